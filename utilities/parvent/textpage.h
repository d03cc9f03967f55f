#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace parvent {

// What the four boxes of the window put into every page, verbatim.
struct PageProperties
{
    QString title;
    QString fontSize;
    QString fontColor;
    QString backColor;
};

// The page's first line in GBK, CR LF included. The texts are not checked,
// quoted or escaped; nullopt when GBK cannot hold one of them, because the
// page must not silently show "?" where the user typed something else.
std::optional<QByteArray> PageHeaderLine(const PageProperties &properties);

// Turns the bytes of a text file into the bytes of its page, fed in pieces
// of any size. A source line ends at CR or CR LF (a lone LF stays inside the
// line), and each line's bytes are copied unchanged, followed by "<br>" and
// CR LF. Line bodies are never decoded: whatever the source holds, valid GBK
// or not, reaches the page byte for byte.
class TextPageConverter
{
public:
    // Appends the header to out.
    TextPageConverter(const QByteArray &headerLine, QByteArray &out);

    void feed(const char *data, qsizetype size);
    void feed(const QByteArray &bytes) { feed(bytes.constData(), bytes.size()); }
    // Closes a last line that has no line end and appends "</font>" CR LF.
    void finish();

    // Source lines completed so far.
    qint64 lines() const { return m_lines; }

private:
    void endLine();

    QByteArray &m_out;
    qint64 m_lines = 0;
    bool m_lineOpen = false;  // bytes of a line seen since the last line end
    bool m_afterCr = false;   // the last byte was a CR, so an LF now belongs to it
};

// The whole page for a whole source.
QByteArray ConvertTextToPage(const QByteArray &source, const QByteArray &headerLine);

// The progress bar counts source lines over a whole run: one step per line
// adds 1 until the bar is full (1000) and then sets it back to 990. This is
// the value after `lines` such steps from `value`, without taking them one
// by one (a run may have millions of lines).
constexpr int kProgressMax = 1000;
constexpr int kProgressFallback = 990;
int ProgressAfterLines(int value, qint64 lines);

} // namespace parvent
