/*
 * Checks names character by character and rejects at the first forbidden one; the listed-name
 * check adds the leading dot rule to the plain one.
 */
#include "common/filenames.h"

bool IsPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        // The category test also catches the controls U+0080 to U+009F.
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            return false;
        switch (c.unicode()) {
        case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
            return false;
        default:
            break;
        }
    }
    return true;
}

bool IsListedFileName(const QString &name)
{
    return IsPlainFileName(name) && !name.startsWith(QLatin1Char('.'));
}
