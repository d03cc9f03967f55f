/*
 * Pins the results of the colour conversion and of the effect category tables against literal
 * values. The colour test takes its rows from a data function, while the category test holds its
 * expectations inline. The two tests share no state, so their order does not matter.
 */
#include "common/effectcategories.h"
#include "common/module5.h"

#include <QtTest>

class tst_Common : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void colorNumbersBecomeWebColorText_data()
    {
        QTest::addColumn<qint32>("color");
        QTest::addColumn<QString>("text");
        QTest::addRow("red") << 255 << "#FF0000";
        QTest::addRow("green") << 65280 << "#00FF00";
        QTest::addRow("blue") << 16711680 << "#0000FF";
        QTest::addRow("black") << 0 << "#000000";
        QTest::addRow("white") << 16777215 << "#FFFFFF";
        // The lowest byte comes first in the text: 0xABCDEF ends in EF, then has CD, then AB,
        // which gives #EFCDAB.
        QTest::addRow("mixed, upper case") << 0xABCDEF << "#EFCDAB";
        // Beyond six hex digits the result fits the last two, the third and fourth, and the first
        // two digits: 8000000F gives 0F, 00, 80, and 1234567 below gives 67, 34, 12.
        QTest::addRow("system colour keeps eight digits") << qint32(0x8000000F) << "#0F0080";
        QTest::addRow("seven digits") << 0x1234567 << "#673412";
        QTest::addRow("negative") << -1 << "#FFFFFF";
    }
    void colorNumbersBecomeWebColorText()
    {
        QFETCH(qint32, color);
        QFETCH(QString, text);
        QCOMPARE(WebColorText(color), text);
    }

    void categoryTablesListTheirFoldersInOrder()
    {
        const auto rows = [](const QList<vex::EffectCategory> &categories) {
            QStringList out;
            for (const vex::EffectCategory &c : categories)
                out << c.name + u'|' + c.folder + u'|' + c.refreshVia;
            return out;
        };
        QCOMPARE(rows(vex::EffectCategories()),
                 (QStringList{"最新特效|4.0|页面", "1.0版特效|1.0|页面", "菜单链接|菜单|页面", "图片特效|图片|其它",
                              "文字特效|文字|其它", "鼠标特效|鼠标|其它", "超链接类|链接|其它", "时间特效|时间|其它",
                              "页面特效|页面|其它", "窗口特效|窗口|其它", "娱乐特效|娱乐|页面", "其它特效|其它|页面"}));
        // From index 9 on the order differs from EffectCategories: here 娱乐特效 comes after 其它特效.
        QCOMPARE(rows(vex::MoveDialogCategories()).mid(9),
                 (QStringList{"窗口特效|窗口|其它", "其它特效|其它|页面", "娱乐特效|娱乐|页面"}));
        QCOMPARE(vex::effectRelativeFolder(vex::EffectCategories().at(3)), QStringLiteral("html/最新/图片"));
        QCOMPARE(vex::userCategoryRelativeFolder(), QStringLiteral("html/用户自添加"));
        QCOMPARE(vex::EffectCategories().size(), 12);
        QCOMPARE(vex::EffectCategories().first().folder, QStringLiteral("4.0"));
        const auto move = vex::MoveDialogCategories();
        QCOMPARE(move.at(10).name, QStringLiteral("其它特效"));
        QCOMPARE(move.at(11).name, QStringLiteral("娱乐特效"));
        const auto search = vex::KeywordSearchCategories();
        QCOMPARE(search.size(), 11);
        for (const auto &c : search)
            QVERIFY(c.name != QStringLiteral("娱乐特效"));
        // The lookup goes by the full name: 时间特效 is found, while 时间, the folder of that same
        // entry, gives an empty result.
        QCOMPARE(vex::findEffectCategory(QStringLiteral("时间特效"))->refreshVia, QStringLiteral("其它"));
        QVERIFY(!vex::findEffectCategory(QStringLiteral("时间")));
    }
};

QTEST_MAIN(tst_Common)
#include "tst_common.moc"
