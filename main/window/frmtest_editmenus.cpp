/*
 * Fills and wires the window's File and Edit menus, the toolbar buttons and the HTML template box.
 * Edit commands act on the selection of text1. Opening and saving run a file dialog first and then
 * load or write through text1, with failures going to one shared message. Most toolbar buttons
 * only pass on to the matching menu handler or action, so a change to a menu command reaches its
 * button too. Open and Save share one remembered file name, while Save As and the new-document
 * command each keep their own.
 */
#include "main/window/frmtest.h"

#include "common/programlayout.h"
#include "main/tools/htmltagtemplates.h"
#include "main/sounds/module1.h"
#include "main/tools/frmfind.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/gbk.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/rtf/richtextbox.h"
#include "platform/runtimeerror.h"

#include <QAction>
#include <QComboBox>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <exception>

// Edit and File menus, the toolbar and the tag templates.

namespace {

// One entry of a file dialog's type list; dialogFilter turns a list of these into the single
// string the dialog takes.
struct FilterRow
{
    // Text shown to the user. A pattern list in parentheses at its end is dropped and rebuilt from
    // patterns, so it never has to match that field.
    QString label;
    // The patterns that really filter, with ";" between them.
    QString patterns;
};

// The file dialog takes its patterns from the label's last parentheses,
// separated by blanks; the rows list them with ";" as the old dialog did.
QString dialogFilter(const QList<FilterRow> &rows)
{
    QStringList out;
    for (const FilterRow &r : rows) {
        // A copy, since the row is const and truncate() works in place.
        QString label = r.label;
        // The last parenthesis is sought, so that earlier ones in the label survive. "htm (*.htm)"
        // is cut to "htm " and becomes "htm (*.htm)" again; the last row of openFilter, "所有格式
        // (*.*)" with the pattern "*", comes out as "所有格式 (*)".
        const qsizetype open = label.lastIndexOf(QLatin1Char('('));
        if (open >= 0 && label.endsWith(QLatin1Char(')')))
            label.truncate(open);
        else
            label += QLatin1Char(' ');
        // replace() changes the string it is called on, hence the temporary copy of the patterns.
        // "*.htm;*.html" becomes "*.htm *.html".
        out << label + QLatin1Char('(') + QString(r.patterns).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    }
    // Qt's filter syntax sets ";;" between entries; a single ";" would not part them.
    return out.join(QStringLiteral(";;"));
}

QString openFilter()
{
    // The last row filters by "*" and not by the "*.*" of its label, because as a glob "*.*" asks
    // for a dot and would pass over names that have none.
    return dialogFilter({
        {QStringLiteral("网页 (*.htm;*.html;*.xml;*.shtm)"), QStringLiteral("*.htm;*.html;*.xml;*.shtm")},
        {QStringLiteral("脚本语言(*.js;*.jsp;*.asp;*.php;*.css)"), QStringLiteral("*.js;*.jsp;*.asp;*.php;*.css")},
        {QStringLiteral("文本文件(*.txt;*.ini;*.rtf;*.log;*.qmx)"), QStringLiteral("*.txt;*.ini;*.rtf;*.log;*.qmx")},
        {QStringLiteral(" Visual Basic (*.vbp;*.frm;*.bas;*.cla)"), QStringLiteral("*.vbp;*.frm;*.bas;*.cla")},
        {QStringLiteral("所有格式 (*.*)"), QStringLiteral("*")},
    });
}

QString saveFilter()
{
    return dialogFilter({
        {QStringLiteral("htm (*.htm)"), QStringLiteral("*.htm")},
        {QStringLiteral("html (*.html)"), QStringLiteral("*.html")},
    });
}

// The extension chosen here decides the format as well: SaveEditorAs writes rich text for a name
// ending in rtf and plain text for the other three.
QString saveAsFilter()
{
    return dialogFilter({
        {QStringLiteral("网页格式 (*.htm)"), QStringLiteral("*.htm")},
        {QStringLiteral("网页格式 (*.html)"), QStringLiteral("*.html")},
        {QStringLiteral("写字扳格式 (*.rtf)"), QStringLiteral("*.rtf")},
        {QStringLiteral("纯文本格式 (*.txt)"), QStringLiteral("*.txt")},
    });
}

// Shared by loading and saving. It only informs; the caller carries on with the editor as it is.
void showFileError(const vex::RuntimeError &failure)
{
    vex::MsgBox(QStringLiteral("An error has occured. ") + vex::RuntimeErrorText(failure), vex::vbOKOnly);
}

// The toolbar's own pictures for the clipboard commands, drawn once.
enum class ToolPicture { Cut, Copy, Paste, Delete };

// Paints one 32 by 32 picture for a toolbar button. Shapes overlap in drawing order, so whatever
// should lie in front has to come later within its case.
QIcon drawToolPicture(ToolPicture kind)
{
    QPixmap pm(32, 32);
    // A new pixmap has undefined contents, so it must be filled before anything is painted with
    // transparency around it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 60, 110);
    // Draws a sheet with text lines and leaves the painter with a changed pen and brush, so later
    // shapes must set their own.
    auto page = [&](const QRectF &r, const QColor &fill) {
        p.setPen(QPen(ink, 1.5));
        p.setBrush(fill);
        p.drawRect(r);
        p.setPen(QPen(ink.lighter(160), 1));
        // Lines start 5 below the top edge and stop short of the bottom one. A sheet with top 3
        // and height 20 ends at 23, so y runs 8, 12, 16, 20 and gives four lines.
        for (qreal y = r.top() + 5; y < r.bottom() - 2; y += 4)
            p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
    };
    switch (kind) {
    case ToolPicture::Cut:
        p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 3), QPointF(21, 20));
        p.drawLine(QPointF(22, 3), QPointF(11, 20));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(180, 30, 30), 2.5));
        p.drawEllipse(QPointF(9, 25), 4.5, 4.5);
        p.drawEllipse(QPointF(23, 25), 4.5, 4.5);
        break;
    case ToolPicture::Copy:
        page(QRectF(4, 3, 16, 20), QColor(235, 240, 250));
        // The white sheet covers the lower right part of the first one, which makes the pair read
        // as a stack.
        page(QRectF(12, 9, 16, 20), Qt::white);
        break;
    case ToolPicture::Paste:
        p.setPen(QPen(ink, 1.5));
        p.setBrush(QColor(190, 140, 70));
        p.drawRoundedRect(QRectF(4, 5, 20, 24), 2, 2);
        p.setBrush(QColor(150, 150, 160));
        p.drawRect(QRectF(10, 2, 8, 6));
        // Board and clip are already painted; the sheet goes over the board's lower right corner.
        page(QRectF(13, 12, 15, 18), Qt::white);
        break;
    case ToolPicture::Delete:
        p.setPen(QPen(QColor(200, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 7), QPointF(25, 25));
        p.drawLine(QPointF(25, 7), QPointF(7, 25));
        break;
    }
    return QIcon(pm);
}

} // namespace

void frmTest::connectEditMenus()
{
    connect(meunKbwy, &QAction::triggered, this, &frmTest::meunKbwy_Click);
    connect(meunOpen, &QAction::triggered, this, &frmTest::meunOpen_Click);
    connect(menuSave, &QAction::triggered, this, &frmTest::menuSave_Click);
    connect(menuSaveAs, &QAction::triggered, this, &frmTest::menuSaveAs_Click);

    connect(menucut, &QAction::triggered, this, &frmTest::menucut_Click);
    connect(menucopy, &QAction::triggered, this, &frmTest::menucopy_Click);
    connect(menuZhante, &QAction::triggered, this, &frmTest::menuZhante_Click);
    connect(meunDelelt, &QAction::triggered, this, &frmTest::meunDelelt_Click);
    connect(menuall, &QAction::triggered, this, &frmTest::menuall_Click);
    connect(menuwbyl, &QAction::triggered, this, &frmTest::menuwbyl_Click);
    connect(menuallclear, &QAction::triggered, this, &frmTest::menuallclear_Click);

    asPopup4->setIcon(drawToolPicture(ToolPicture::Cut));
    asPopup5->setIcon(drawToolPicture(ToolPicture::Copy));
    asPopup6->setIcon(drawToolPicture(ToolPicture::Paste));
    asPopup7->setIcon(drawToolPicture(ToolPicture::Delete));
    connect(asPopup2, &QToolButton::clicked, this, &frmTest::asPopup2_Click);
    connect(asPopup3, &QToolButton::clicked, this, &frmTest::asPopup3_Click);
    connect(asPopup10, &QToolButton::clicked, this, &frmTest::asPopup10_Click);
    connect(asPopup4, &QToolButton::clicked, this, &frmTest::asPopup4_Click);
    connect(asPopup5, &QToolButton::clicked, this, &frmTest::asPopup5_Click);
    connect(asPopup6, &QToolButton::clicked, this, &frmTest::asPopup6_Click);
    connect(asPopup7, &QToolButton::clicked, this, &frmTest::asPopup7_Click);
    connect(asPopup8, &QToolButton::clicked, this, &frmTest::asPopup8_Click);
    connect(asPopup11, &QToolButton::clicked, this, &frmTest::asPopup11_Click);
    connect(asPopup12, &QToolButton::clicked, this, &frmTest::asPopup12_Click);

    // The box lets the user only pick; its first item (the placeholder) was
    // put there with the box.
    Combo3->setEditable(false);
    // The templates are appended, which leaves the placeholder at index 0.
    Combo3->addItems(HtmlTagTemplates());
    Combo3->setMaxVisibleItems(20);
    // activated reports user picks only, and also a repeated pick of the current item, so the same
    // template can be inserted twice in a row. currentIndexChanged would miss the second one.
    connect(Combo3, &QComboBox::activated, this, &frmTest::Combo3_Click);
}

// ---- File menu

bool frmTest::SavesAsRichText(const QString &fileName)
{
    return fileName.right(3).toUpper() == QLatin1String("RTF");
}

// Picks the format from the file name, not from the dialog's filter, and returns whether the file
// was written. A failure has already been shown to the user by then, so callers need no message of
// their own.
bool frmTest::SaveEditorAs(const QString &fileName)
{
    vex::RuntimeError failure;
    if (SavesAsRichText(fileName)) {
        if (!text1->SaveFile(fileName, vex::RtfFileType::RichText))
            failure = vex::RuntimeError::forWriting(fileName);
    } else {
        // Plain text is tried in GBK before the file is touched: text with characters outside that
        // set is refused with its own error and SaveFile is not called. Rich text skips this test.
        bool encodable = false;
        vex::toGbk(text1->Text(), &encodable);
        if (!encodable)
            failure = vex::RuntimeError::unencodableText();
        else if (!text1->SaveFile(fileName, vex::RtfFileType::PlainText))
            failure = vex::RuntimeError::forWriting(fileName);
    }
    if (!failure.isError())
        return true;
    showFileError(failure);
    return false;
}

void frmTest::meunKbwy_Click()
{
    PlayButtonSound();
    // The template's path goes into a dialog record of its own. Stored in dlgRTFDialogs, it would
    // be the name suggested by the next Save.
    dlgRTFDialogs2.FileName = vex::layout::full(vex::layout::NewDocument);
    // A missing or damaged template leaves the editor as it was; there is no
    // message for it.
    text1->LoadFileEx(dlgRTFDialogs2.FileName, vex::RtfFileType::RichText);
}

void frmTest::meunOpen_Click()
{
    PlayButtonSound();
    vex::FileDialogRequest request;
    request.title = QStringLiteral("打开");
    request.filter = openFilter();
    request.initialDir = vex::AppPath();
    request.fileName = dlgRTFDialogs.FileName;
    const std::optional<QString> chosen = vex::ShowOpen(this, request);
    if (!chosen)
        return;
    // Remembered before loading, so the name is suggested again by Open and Save even if the file
    // turns out to be unreadable.
    dlgRTFDialogs.FileName = *chosen;

    // Rich text is tried first, and only the answer NotRichText leads to a second, plain reading.
    // An HTML page therefore takes both steps, while other failures go straight to the message.
    vex::LoadResult result = text1->LoadFileEx(*chosen, vex::RtfFileType::RichText);
    if (result == vex::LoadResult::NotRichText)
        result = text1->LoadFileEx(*chosen, vex::RtfFileType::PlainText);
    if (result != vex::LoadResult::Ok)
        showFileError(vex::RuntimeError::forReading(*chosen));
}

// Asks for a name each time, with the last opened or saved file as the suggestion.
void frmTest::menuSave_Click()
{
    PlayButtonSound();
    vex::FileDialogRequest request;
    request.title = QStringLiteral("保存");
    request.filter = saveFilter();
    request.fileName = dlgRTFDialogs.FileName;
    const std::optional<QString> chosen = vex::ShowSave(this, request);
    if (!chosen)
        return;
    dlgRTFDialogs.FileName = *chosen;
    SaveEditorAs(*chosen);
}

// Starts without a suggested name, and the name chosen here stays out of dlgRTFDialogs, so a later
// Save does not offer it.
void frmTest::menuSaveAs_Click()
{
    PlayButtonSound();
    dlgRTFDialogs3.FileName.clear();
    vex::FileDialogRequest request;
    request.title = QStringLiteral("另存为");
    request.filter = saveAsFilter();
    request.initialDir = vex::AppPath();
    const std::optional<QString> chosen = vex::ShowSave(this, request);
    if (!chosen)
        return;
    dlgRTFDialogs3.FileName = *chosen;
    SaveEditorAs(*chosen);
}

// ---- Edit menu

void frmTest::menucut_Click()
{
    PlayButtonSound();
    vex::ClearClipboard();
    // The selection must reach the clipboard before the next line empties it.
    vex::SetClipboardText(text1->SelText());
    text1->setSelText(QString());
}

void frmTest::menucopy_Click()
{
    PlayButtonSound();
    vex::ClearClipboard();
    vex::SetClipboardText(text1->SelText());
}

void frmTest::menuZhante_Click()
{
    PlayButtonSound();
    // Replaces the selection, or inserts at the caret if nothing is selected.
    text1->setSelText(vex::ClipboardText());
}

void frmTest::meunDelelt_Click()
{
    PlayButtonSound();
    text1->setSelText(QString());
}

void frmTest::menuall_Click()
{
    PlayButtonSound();
    // Focus goes to the editor first, so that the selection shows and the next keystrokes act on
    // it.
    text1->setFocus();
    text1->setSelStart(0);
    text1->setSelLength(text1->TextLength());
}

void frmTest::menuwbyl_Click()
{
    PlayButtonSound();
    menuall_Click();
    vex::ClearClipboard();
    // Copies the whole text directly instead of reading the selection back; selecting everything
    // only shows the user what was taken.
    vex::SetClipboardText(text1->Text());
}

void frmTest::menuallclear_Click()
{
    // The question comes before the sound, so a cancel is silent and changes nothing.
    if (vex::MsgBox(QStringLiteral("你确定要删除编辑窗口中的所有文本吗？"), vex::vbOKCancel | vex::vbQuestion) != vex::vbOK)
        return;
    PlayButtonSound();
    text1->setText(QString());
}

// ---- Toolbar

void frmTest::asPopup2_Click() { meunOpen_Click(); }
void frmTest::asPopup3_Click() { menuSaveAs_Click(); }

void frmTest::asPopup10_Click()
{
    PlayWindowSound();
    // The search tool gets the editor itself and works on its text from there.
    Frmfind::ShowTool(text1, this);
}

void frmTest::asPopup4_Click() { menucut_Click(); }
void frmTest::asPopup5_Click() { menucopy_Click(); }
void frmTest::asPopup6_Click() { menuZhante_Click(); }
void frmTest::asPopup7_Click() { meunDelelt_Click(); }
// The windows these open report their own failures.
void frmTest::asPopup8_Click() { menuGrzl->trigger(); }
// Goes through the menu action, so whatever is connected to that action runs, just as from the
// menu.
void frmTest::asPopup11_Click() { menuSet->trigger(); }

void frmTest::asPopup12_Click()
{
    PlayWindowSound();
    menuHelpZX->trigger();
}

// ---- Template box

void frmTest::Combo3_Click()
{
    PlayRefreshSound();
    // Picking the placeholder plays the sound but inserts nothing. Other items replace the
    // selection with their own text.
    if (Combo3->currentText() != HtmlTagTemplatesPlaceholder())
        text1->setSelText(Combo3->currentText());
}
