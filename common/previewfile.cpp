/*
 * Encodes preview text as GBK, replaces the shared preview file with it and can open that file in
 * the browser. The functions form a chain, each calling the one above it. A failed write stops the
 * chain with a message box, before the browser is started.
 */
#include "common/previewfile.h"

#include "common/programlayout.h"
#include "platform/gbk.h"
#include "platform/launcher.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"

#include <QList>

QString PreviewFilePath()
{
    return vex::layout::full(vex::layout::PreviewFile);
}

QByteArray PreviewFileContent(const QString &text)
{
    const QString whole = text + QStringLiteral("\r\n");
    bool ok = true;
    // The whole text is tried in one call; the loop below runs only when some character did not
    // fit.
    QByteArray bytes = vex::toGbk(whole, &ok);
    if (ok)
        return bytes;
    // Only the characters GBK lacks are spelled out; the rest stays as typed.
    bytes.clear();
    for (qsizetype i = 0; i < whole.size();) {
        // A high surrogate takes the next unit along, so U+1F600 is encoded as one character,
        // written as &#128512;, and i advances by 2.
        const qsizetype n = (whole.at(i).isHighSurrogate() && i + 1 < whole.size()) ? 2 : 1;
        const QString one = whole.mid(i, n);
        bool oneOk = true;
        const QByteArray encoded = vex::toGbk(one, &oneOk);
        if (oneOk)
            bytes += encoded;
        else
            bytes += "&#" + QByteArray::number(one.toUcs4().value(0)) + ';';
        i += n;
    }
    return bytes;
}

bool WritePreviewFile(const QString &text, QString *error)
{
    return vex::writeFileAtomically(PreviewFilePath(), PreviewFileContent(text), error);
}

bool WritePreviewFileOrSay(const QString &text)
{
    QString error;
    if (WritePreviewFile(text, &error))
        return true;
    vex::MsgBox(QStringLiteral("无法写入预览文件：") + error, vex::vbOKOnly | vex::vbExclamation);
    return false;
}

void OpenPreviewInDefaultBrowser(const QString &text)
{
    if (WritePreviewFileOrSay(text))
        vex::ShellOpenOrSay(PreviewFilePath());
}
