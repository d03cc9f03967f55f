/*
 * Maps named settings keys to reads and writes of the settings file. Typed reads fetch the raw
 * text through text() and then convert it; stores turn numbers into decimal text and pass them to
 * the matching writer. The lenient conversion answers 0 for bad text, while the strict ones answer
 * nullopt, so a caller can tell a bad value from a real 0. A Key holds only views, so the strings
 * behind it must outlive it.
 */
#include "common/settingskeys.h"

#include "platform/programfolder.h"

#include <QGuiApplication>
#include <QPalette>

#include <cmath>

namespace vex::ini {

namespace {

const QStringList &profileKeys()
{
    // Static because ProfileField hands out views into these strings; with a temporary list those
    // views would dangle.
    static const QStringList keys = [] {
        QStringList k;
        for (int n = 1; n <= ProfileFieldCount; ++n)
            k << QStringLiteral("资料%1").arg(n);
        return k;
    }();
    return keys;
}

QString sectionOf(Key k) { return k.section.toString(); }
QString keyOf(Key k) { return k.key.toString(); }

} // namespace

Key ProfileField(int n)
{
    // n counts from 1 and the list from 0, hence n - 1 below. Callers must keep n in range
    // themselves, as Q_ASSERT is compiled out of release builds.
    Q_ASSERT(n >= 1 && n <= ProfileFieldCount);
    return {u"database", profileKeys().at(n - 1)};
}

Key EditorPath(QStringView key) { return {EditorSection, key}; }
Key PictureEditorPath(QStringView key) { return {PictureEditorSection, key}; }

const QList<Key> &AllKeys()
{
    static const QList<Key> keys = [] {
        QList<Key> k{PasswordCheck, PasswordDigest, PasswordSet};
        for (int n = 1; n <= ProfileFieldCount; ++n)
            k << ProfileField(n);
        k << TypingSound << ViewOption << StartupTune << MainMenuFontSize << SubMenuFontSize << SubMenuFontFace
          << MenuTextColourName << MenuTextColour << MenuFocusColourName << MenuFocusColour << SoundSet
          << AutoBackup << CleanExit << TassomyPermit << TextColour << ControlColour << ButtonColour
          << FlashPath << FireworksPath << PhotoshopPath << FrontPagePath << DreamweaverPath << WordPath
          << NotepadPath << CustomEditorName << CustomEditorPath << DefaultEditor << UseDefaultEditor
          << EffectBarPosition << WindowAnimation;
        return k;
    }();
    return keys;
}

QString text(Key k) { return ReadIniValue(vex::IniPath(), sectionOf(k), keyOf(k)); }

int numberFromText(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    // Text such as "12abc", or a number too large for int, also ends as 0.
    return ok ? v : 0;
}

int number(Key k) { return numberFromText(text(k)); }

// The comparison is exact and trims nothing: "1 " does not match "1", although number() would read
// it as 1.
bool flagOn(Key k, QStringView onValue) { return text(k) == onValue; }

std::optional<double> strictNumberFromText(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // A bare "&H" is too short for this branch and is refused by the character check further down,
    // which does not admit "&".
    if (t.size() > 2 && t.at(0) == QLatin1Char('&')) {
        const QChar radix = t.at(1).toUpper();
        const int base = radix == QLatin1Char('H') ? 16 : radix == QLatin1Char('O') ? 8 : 0;
        if (base == 0)
            return std::nullopt;
        bool ok = false;
        const quint64 v = t.mid(2).toULongLong(&ok, base);
        // More than 32 bits is refused rather than cut off: &HFFFFFFFF is still read, as -1, but
        // &H100000000 gives nullopt.
        if (!ok || v > 0xFFFFFFFFull)
            return std::nullopt;
        // Hexadecimal and octal literals are 32-bit values: &H8000000F is negative.
        return double(qint32(quint32(v)));
    }
    // Only plain decimal notation; toDouble alone would also take "inf" and "nan".
    for (QChar c : t)
        if (!(c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.')
              || c == QLatin1Char('e') || c == QLatin1Char('E')))
            return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<double> strictNumber(Key k) { return strictNumberFromText(text(k)); }

std::optional<QColor> colourFromNumber(double value)
{
    const double rounded = std::nearbyint(value);
    if (rounded >= 0 && rounded <= 0xFFFFFF) {
        const quint32 v = quint32(rounded);
        // Red sits in the lowest byte: 255 is pure red, and 16711680 (&HFF0000) is pure blue.
        return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
    }
    // System colours are &H80000000 + index, which read as negative numbers.
    const double index = rounded - double(qint32(0x80000000));
    if (index < 0 || index > 0x18)
        return std::nullopt;
    const QPalette pal = QGuiApplication::palette();
    switch (int(index)) {
    case 0x05: return pal.color(QPalette::Base);            // window background
    case 0x08: return pal.color(QPalette::Text);            // window text
    case 0x0D: return pal.color(QPalette::Highlight);
    case 0x0E: return pal.color(QPalette::HighlightedText);
    case 0x0F: return pal.color(QPalette::Button);          // button face
    case 0x10: return pal.color(QPalette::Dark);            // button shadow
    case 0x11: return pal.color(QPalette::Disabled, QPalette::Text);
    case 0x12: return pal.color(QPalette::ButtonText);
    case 0x14: return pal.color(QPalette::Light);           // button highlight
    case 0x15: return pal.color(QPalette::Shadow);
    case 0x16: return pal.color(QPalette::Midlight);
    case 0x17: return pal.color(QPalette::ToolTipText);
    case 0x18: return pal.color(QPalette::ToolTipBase);
    // Indexes within 0 to &H18 that have no case of their own, such as 0, take the window colour.
    default: return pal.color(QPalette::Window);
    }
}

std::optional<QColor> colour(Key k)
{
    const std::optional<double> value = strictNumber(k);
    // Text that is no number and a number that names no colour both come out as nullopt.
    return value ? colourFromNumber(*value) : std::nullopt;
}

void store(Key k, const QString &value) { WriteIniValue(vex::IniPath(), sectionOf(k), keyOf(k), value); }
void store(Key k, int value) { store(k, QString::number(value)); }

bool storeIfPossible(Key k, const QString &value)
{
    return WriteIniValueIfPossible(vex::IniPath(), sectionOf(k), keyOf(k), value);
}
bool storeIfPossible(Key k, int value) { return storeIfPossible(k, QString::number(value)); }

QList<IniEntry> entries(std::initializer_list<std::pair<Key, QString>> e)
{
    QList<IniEntry> out;
    out.reserve(qsizetype(e.size()));
    // The order of the list is kept, and each entry gets its own copies of section and key, so it
    // does not depend on the views.
    for (const auto &[k, value] : e)
        out.append({sectionOf(k), keyOf(k), value});
    return out;
}

bool storeAllIfPossible(std::initializer_list<std::pair<Key, QString>> e)
{
    return WriteIniValuesIfPossible(vex::IniPath(), entries(e));
}

QString text(const QString &iniPath, Key k) { return ReadIniValue(iniPath, sectionOf(k), keyOf(k)); }

} // namespace vex::ini
