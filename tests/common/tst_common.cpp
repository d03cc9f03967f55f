#include "common/effectcategories.h"
#include "common/module5.h"

#include <QtTest>

class tst_Common : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void webColorText_data()
    {
        QTest::addColumn<qint32>("color");
        QTest::addColumn<QString>("text");
        QTest::addRow("red") << 255 << "#FF0000";
        QTest::addRow("green") << 65280 << "#00FF00";
        QTest::addRow("blue") << 16711680 << "#0000FF";
        QTest::addRow("black") << 0 << "#000000";
        QTest::addRow("white") << 16777215 << "#FFFFFF";
        QTest::addRow("mixed, upper case") << 0xABCDEF << "#EFCDAB";
        QTest::addRow("system colour keeps eight digits") << qint32(0x8000000F) << "#0F0080";
        QTest::addRow("seven digits") << 0x1234567 << "#673412";
        QTest::addRow("negative") << -1 << "#FFFFFF";
    }
    void webColorText()
    {
        QFETCH(qint32, color);
        QFETCH(QString, text);
        QCOMPARE(WebColorText(color), text);
    }

    void categoryTables()
    {
        QCOMPARE(vex::EffectCategories().size(), 12);
        QCOMPARE(vex::EffectCategories().first().folder, QStringLiteral("4.0"));
        const auto move = vex::MoveDialogCategories();
        QCOMPARE(move.at(10).name, QStringLiteral("其它特效"));
        QCOMPARE(move.at(11).name, QStringLiteral("娱乐特效"));
        const auto search = vex::KeywordSearchCategories();
        QCOMPARE(search.size(), 11);
        for (const auto &c : search)
            QVERIFY(c.name != QStringLiteral("娱乐特效"));
        QCOMPARE(vex::findEffectCategory(QStringLiteral("时间特效"))->refreshVia, QStringLiteral("其它"));
        QVERIFY(!vex::findEffectCategory(QStringLiteral("时间")));
    }
};

QTEST_MAIN(tst_Common)
#include "tst_common.moc"
