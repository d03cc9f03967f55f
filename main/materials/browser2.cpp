/*
 * Shows a picture in an embedded browser and starts one of four picture editors on a material path
 * supplied by a callback. A row number from 0 to 3 ties the parts together: it picks the radio
 * button, its settings button and the entry in PictureEditors(). Choosing a radio button recolours
 * the rows and updates the settings buttons, which store an editor's path through StoreSetting.
 * Confirming finds the checked row, asks the callback for the path and starts the editor. The
 * viewer is either a reused modeless window or a modal one on the stack.
 */
#include "main/materials/browser2.h"

#include "common/settingskeys.h"
#include "main/library/filehelpers.h"
#include "main/settings/storesetting.h"
#include "main/sounds/module1.h"
#include "main/tools/pictureeditors.h"
#include "platform/dialogs.h"
#include "platform/modal.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "platform/web/webbrowser.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

using filedialogs::button;
using filedialogs::named;
using filedialogs::option;
using vex::twipsRect;

Browser2::Browser2(SelectedMaterial selectedMaterial, QWidget *owner)
    : QDialog(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint)
    , m_selectedMaterial(std::move(selectedMaterial))
{
    setObjectName(QStringLiteral("Browser2"));
    setWindowTitle(QStringLiteral("图片查看"));
    setFixedSize(vex::twipsSize(6915, 3135));

    Web = named(new vex::WebBrowser(this), "Web");
    Web->setGeometry(twipsRect(60, 120, 3975, 2895));

    Frame1 = named(new QGroupBox(QStringLiteral("选择图片编辑器"), this), "Frame1");
    Frame1->setGeometry(twipsRect(4140, 60, 2655, 2955));
    auto *choice = new QButtonGroup(this);
    // The four arrays run in parallel and in the order of PictureEditors(), which must have an
    // entry for each row.
    const char *options[] = {"Option1", "Option2", "Option3", "Option4"};
    const char *setButtons[] = {"Command1", "Command2", "Command3", "Command4"};
    QRadioButton **optionMembers[] = {&Option1, &Option2, &Option3, &Option4};
    QPushButton **setMembers[] = {&Command1, &Command2, &Command3, &Command4};
    for (int row = 0; row < 4; ++row) {
        // Rows are 540 twips apart: 300, 840, 1380 and 1920.
        const int top = 300 + row * 540;
        *optionMembers[row] = option(Frame1, options[row], PictureEditors().at(row).caption, 120, top, 1575, 375);
        choice->addButton(*optionMembers[row]);
        *setMembers[row] = button(Frame1, setButtons[row], QStringLiteral("设置"), 1800, top, 735, 375);
        (*setMembers[row])->setEnabled(false);
    }
    Command5 = button(Frame1, "Command5", QStringLiteral("确定"), 720, 2460, 1215, 405);
    // Selected at each load without the click's colours, as designed.
    Option1->setChecked(true);

    // toggled also fires for the button that loses its check, so the test lets just the newly
    // chosen one through. The connections come after the initial setChecked, so chooseRow does not
    // run while the dialog is built.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });
    connect(Option3, &QRadioButton::toggled, this, [this](bool on) { if (on) Option3_Click(); });
    connect(Option4, &QRadioButton::toggled, this, [this](bool on) { if (on) Option4_Click(); });
    connect(Command2, &QPushButton::clicked, this, &Browser2::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Browser2::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Browser2::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Browser2::Command5_Click);
}

bool Browser2::ShowPicture(QPointer<Browser2> &viewer, QWidget *owner, const SelectedMaterial &selectedMaterial,
                           const QString &picturePath)
{
    // The QPointer turns null when closing deletes the viewer, so the next call builds a new one.
    // A viewer still open keeps the callback and owner of the call that made it.
    if (!viewer) {
        viewer = new Browser2(selectedMaterial, owner);
        viewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    const bool shown = viewer->showPicture(picturePath);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return shown;
}

void Browser2::ShowModalPicture(QWidget *owner, const SelectedMaterial &selectedMaterial, const QString &picturePath)
{
    // Lives on the stack, so it must not get WA_DeleteOnClose as the modeless viewer does. The
    // result of the navigation is not used; the window opens either way.
    Browser2 viewer(selectedMaterial, owner);
    viewer.showPicture(picturePath);
    vex::RunModal(&viewer);
}

bool Browser2::showPicture(const QString &picturePath) { return Web->Navigate(picturePath); }

QRadioButton *Browser2::optionOf(int row) const
{
    // row must be 0 to 3, the bounds of this plain array.
    QRadioButton *const rows[] = {Option1, Option2, Option3, Option4};
    return rows[row];
}

QPushButton *Browser2::setButtonOf(int row) const
{
    QPushButton *const rows[] = {Command1, Command2, Command3, Command4};
    return rows[row];
}

void Browser2::chooseRow(int row)
{
    // With row 2, Command3 alone is enabled and Option3 alone turns red; with row 0, Option1 turns
    // red and no settings button is enabled.
    for (int i = 0; i < 4; ++i) {
        // The paint program needs no path: its "设置" never comes on.
        setButtonOf(i)->setEnabled(i == row && i != 0);
        filedialogs::setCaptionColor(optionOf(i), i == row ? filedialogs::red() : QColor(Qt::black));
    }
}

void Browser2::Option1_Click() { chooseRow(0); }
void Browser2::Option2_Click() { chooseRow(1); }
void Browser2::Option3_Click() { chooseRow(2); }
void Browser2::Option4_Click() { chooseRow(3); }

void Browser2::setEditorPath(int row)
{
    PlayButtonSound();
    const PictureEditor &editor = PictureEditors().at(row);
    vex::MsgBox(editor.setPathMessage(), vex::vbOKOnly | vex::vbExclamation);
    vex::FileDialogRequest request;
    request.kind = vex::FileDialogRequest::Open;
    request.title = editor.setPathTitle();
    request.filter = editor.setPathFilter();
    // Starts from the file chosen last in this viewer, whichever row it was for; it is empty at
    // first.
    request.fileName = dlgRTFDialogs.FileName;
    const std::optional<QString> chosen = vex::ShowOpen(this, request);
    // A cancel is no choice, whatever an earlier "设置" left in the dialog.
    if (!chosen || chosen->isEmpty())
        return;
    dlgRTFDialogs.FileName = *chosen;
    const vex::ini::Key key = vex::ini::PictureEditorPath(editor.key);
    // The stored value is the path plus one space, so "/a/b" is saved as "/a/b ", while FileName
    // keeps it without the space.
    StoreSetting(key.section.toString(), key.key.toString(), *chosen + QLatin1Char(' '));
}

void Browser2::Command2_Click() { setEditorPath(1); }
void Browser2::Command3_Click() { setEditorPath(2); }
void Browser2::Command4_Click() { setEditorPath(3); }

void Browser2::Command5_Click()
{
    PlayButtonSound();
    int row = 0;
    for (int i = 0; i < 4; ++i)
        if (optionOf(i)->isChecked())
            row = i;
    // An empty callback is not called; the editor is then handed an empty path.
    const QString picture = m_selectedMaterial ? m_selectedMaterial() : QString();
    if (!StartPictureEditor(PictureEditors().at(row), picture))
        vex::MsgBox(PictureEditorFailedMessage(), vex::vbOKOnly | vex::vbExclamation);
}
