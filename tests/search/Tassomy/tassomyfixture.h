#pragma once

#include "common/effectcategories.h"
#include "platform/gbk.h"
#include "platform/programfolder.h"
#include "platform/rtf/rtfwriter.h"
#include "tests/support/programfoldercopy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

namespace tassomy::test {

// A small program folder of its own for each test: the shipped settings
// file, the system folder and empty category folders, made the program
// folder of this process while it lives.
class SearchFolder
{
public:
    SearchFolder()
    {
        const QString shipped = vex::test::ProgramFolderCopy::buildAppDir() + QStringLiteral("/system.ini");
        m_ok = m_dir.isValid() && QDir().mkpath(file(QStringLiteral("system")))
               && QFile::copy(shipped, iniPath());
        for (const vex::EffectCategory &category : vex::EffectCategories())
            m_ok = QDir().mkpath(file(vex::effectRelativeFolder(category))) && m_ok;
        vex::setAppPath(m_dir.path());
    }

    bool isValid() const { return m_ok; }
    QString path() const { return m_dir.path(); }
    QString file(const QString &relative) const { return m_dir.path() + QLatin1Char('/') + relative; }
    QString iniPath() const { return file(QStringLiteral("system.ini")); }
    QString category(const QString &folder) const { return file(QStringLiteral("html/最新/") + folder); }

    // An effect: a rich-text document whose plain text is code.
    static bool writeEffect(const QString &path, const QString &code)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QTextDocument doc;
        doc.setPlainText(code);
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(vex::writeRtf(&doc)) >= 0;
    }
    static bool writeBytes(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

// Replaces the value of one key line of a settings file (or drops the line
// when value is null), without going through the code under test.
inline bool setIniLine(const QString &iniPath, const QString &key, const QString &value)
{
    QFile f(iniPath);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QStringList lines = vex::fromGbk(f.readAll()).split(QStringLiteral("\r\n"));
    f.close();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(key + QLatin1Char('='))) {
            if (value.isNull())
                lines.removeAt(i);
            else
                lines[i] = key + QLatin1Char('=') + value;
            break;
        }
    }
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(vex::toGbk(lines.join(QStringLiteral("\r\n")))) >= 0;
}

} // namespace tassomy::test
