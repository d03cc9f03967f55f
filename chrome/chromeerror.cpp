/*
 * Builds the numbered errors the kit throws: the constructor composes the source and the full text
 * from the number, and RaiseSubclassError picks the description for a dispatcher number and
 * throws.
 */
#include "chrome/chromeerror.h"

#include <QCoreApplication>
#include <QFileInfo>

QString ChromeErrorSource()
{
    QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (program.isEmpty())
        program = QCoreApplication::applicationName();
    return program + QStringLiteral(".WindowProc");
}

ChromeError::ChromeError(int n, QString description)
    : m_code(n), m_source(ChromeErrorSource()), m_description(std::move(description))
{
    // Composed once here, because what() is noexcept and only hands out a pointer into m_what. For
    // n = 13082 the number is 0x80040000 + 0x331A, shown as "0x8004331a".
    m_what = QStringLiteral("%1 (0x%2): %3")
                 .arg(m_source)
                 .arg(number(), 8, 16, QLatin1Char('0'))
                 .arg(m_description)
                 .toStdString();
}

void RaiseSubclassError(int n)
{
    switch (n) {
    case 13081: throw ChromeError(n, QStringLiteral("Can't subclass window"));
    case 13082: throw ChromeError(n, QStringLiteral("Message already handled by another class"));
    case 13083: throw ChromeError(n, QStringLiteral("Invalid window"));
    case 13084: throw ChromeError(n, QStringLiteral("Can't modify external window"));
    default: throw ChromeError(n, QString());
    }
}
