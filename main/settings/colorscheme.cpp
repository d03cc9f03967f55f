/*
 * Dresses the main window in the colours stored under three settings keys, read again at each
 * call. apply works through the text, control and button colours in that order, and the button
 * colour also picks the preset whose pictures go on buttons and tab panels. The helpers throw
 * SchemeFailure for a value or picture that cannot be used; ApplyColorScheme catches it, tells the
 * user and resets the keys. Nothing is rolled back, so widgets coloured before the failure keep
 * their new colours.
 */
#include "main/settings/colorscheme.h"

#include "common/moduleini.h"
#include "main/window/frmtest.h"
#include "main/settings/colorschemepresets.h"
#include "main/settings/graphicalbutton.h"
#include "platform/files/filelistbox.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/rtf/richtextbox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Carries no data: whichever key or picture failed, the answer is the same message and the same
// reset.
struct SchemeFailure
{
};

// Gives the number behind a settings key, or throws when the text is not a number, so callers need
// no check of their own.
double storedNumber(const QString &key)
{
    const std::optional<double> number = NumberFromText(ReadIniValue(vex::IniPath(), colorSchemeSection(), key));
    if (!number)
        throw SchemeFailure{};
    return *number;
}

QColor colourOf(double number)
{
    const std::optional<QColor> colour = ColorFromValue(number);
    if (!colour)
        throw SchemeFailure{};
    return *colour;
}

// Changes only the listed roles; the copy of the palette keeps the others and has to be set back
// on the widget to take effect.
void setRoles(QWidget *w, std::initializer_list<QPalette::ColorRole> roles, const QColor &c)
{
    QPalette p = w->palette();
    for (QPalette::ColorRole r : roles)
        p.setColor(r, c);
    w->setPalette(p);
}

// A text area's background: list and edit boxes paint it as Base; a
// drop-down box that cannot be typed in paints its face as Button.
void setTextBackground(QWidget *w, const QColor &c)
{
    if (qobject_cast<QComboBox *>(w))
        setRoles(w, {QPalette::Base, QPalette::Button}, c);
    else
        setRoles(w, {QPalette::Base}, c);
}

void setPanelBackground(QWidget *w, const QColor &c)
{
    // A line edit paints its area with Base, so it returns before the Window role and the
    // background fill below.
    if (qobject_cast<QLineEdit *>(w)) {
        setRoles(w, {QPalette::Base}, c);
        return;
    }
    if (qobject_cast<QToolButton *>(w))
        setRoles(w, {QPalette::Window, QPalette::Button}, c);
    else
        setRoles(w, {QPalette::Window}, c);
    // A child widget does not paint its Window colour by itself, so without this the new colour
    // would not show.
    w->setAutoFillBackground(true);
}

// Loads a picture from the ico folder under the program folder; a file that is missing or
// unreadable fails the whole scheme.
QPixmap schemePicture(const QString &file)
{
    const QString path = vex::AppFile(QStringLiteral("动画图片\\ico\\") + file);
    QPixmap picture;
    if (!picture.load(path))
        throw SchemeFailure{};
    return picture;
}

// Only a GraphicalButton can show the picture, but the file name is recorded in the Picture
// property of each button passed in.
void setButtonPicture(QPushButton *b, const QPixmap &picture, const QString &file)
{
    if (auto *g = qobject_cast<GraphicalButton *>(b))
        g->setPicture(picture);
    b->setProperty("Picture", file);
}

void setPanelPicture(QLabel *image, const QPixmap &picture, const QString &file)
{
    image->setPixmap(picture);
    image->setProperty("Picture", file);
}

void apply(frmTest *w)
{
    // The key is read and converted before the first widget is touched, so a bad text colour
    // changes nothing.
    const QColor text = colourOf(storedNumber(textColorKey()));
    for (QWidget *c : std::initializer_list<QWidget *>{w->editorBox(), w->File1, w->File2, w->Combo1, w->Combo3, w->File3, w->Combo2})
        setTextBackground(c, text);

    const QColor control = colourOf(storedNumber(controlColorKey()));
    for (QWidget *c : std::initializer_list<QWidget *>{
             w->Frame1, w->Frame2, w->Frame3, w->Frame8, w->Frame4, w->Frame5, w->Frame6, w->Label2, w->Label1,
             w->Text5, w->Toolbar1, w->SSTab1, w->Picture9, w->cmdUndo, w->asPopup2, w->asPopup3, w->asPopup4,
             w->asPopup5, w->asPopup6, w->asPopup7, w->asPopup8, w->asPopup10, w->asPopup12, w->asPopup11,
             w->cmdRedo})
        setPanelBackground(c, control);

    // Kept as a number first, because the presets are looked up by value; it becomes a colour only
    // further down.
    const double buttonValue = storedNumber(buttonColorKey());
    if (const ColorSchemePreset *preset = FindPresetByButtonColor(buttonValue)) {
        // Loaded once, ahead of the loop, so a missing picture cannot leave the buttons half
        // dressed. A custom colour matches no preset and skips this block, leaving the present
        // pictures in place.
        const QPixmap buttonPicture = schemePicture(preset->buttonPicture);
        for (QPushButton *b : {w->Command11, w->Command13, w->Command27, w->Command14, w->Command28, w->Command29,
                               w->Command30, w->Command1, w->Command3, w->Command2, w->Command4, w->Command12,
                               w->Command15, w->Command16, w->Command17, w->Command18, w->Command19, w->Command20,
                               w->Command5, w->Command6, w->Command7, w->Command8, w->Command9, w->Command10,
                               w->Command21, w->Command22, w->Command23, w->Command24, w->Command25, w->Command26,
                               w->Command31})
            setButtonPicture(b, buttonPicture, preset->buttonPicture);
        const QPixmap panelPicture = schemePicture(preset->panelPicture);
        for (QLabel *image : {w->Image3, w->Image1, w->Image2, w->Image4})
            setPanelPicture(image, panelPicture, preset->panelPicture);
    }

    // These buttons are a part of the pictured ones above, and they get the stored colour whether
    // or not a preset matched.
    const QColor buttonColour = colourOf(buttonValue);
    for (QPushButton *b : {w->Command1, w->Command3, w->Command2, w->Command4, w->Command15, w->Command16,
                           w->Command17, w->Command18, w->Command19, w->Command20, w->Command21, w->Command22,
                           w->Command23, w->Command24, w->Command25, w->Command26, w->Command30, w->Command31})
        setRoles(b, {QPalette::Button}, buttonColour);
}

} // namespace

// Contains the failure handling for the whole scheme: a SchemeFailure ends here and does not reach
// the caller. A null window is ignored.
void ApplyColorScheme(frmTest *window)
{
    if (!window)
        return;
    try {
        apply(window);
    } catch (const SchemeFailure &) {
        vex::MsgBox(QStringLiteral("你设置的背景颜色不合法，系统无法调用。现在将恢复最初设置！"), vex::vbCritical | vex::vbOKCancel);
        // The reset takes effect at the next call; a settings file that
        // cannot be written keeps its values, and the next call says so again.
        WriteIniValuesIfPossible(vex::IniPath(), {{colorSchemeSection(), textColorKey(), resetTextColorText()},
                                                  {colorSchemeSection(), controlColorKey(), resetControlColorText()},
                                                  {colorSchemeSection(), buttonColorKey(), resetControlColorText()}});
    }
}

void ApplyColorScheme()
{
    if (!frmTest::isLoaded()) {
        // Loading the window applies the scheme on its way up.
        frmTest::Load();
    }
    // Also runs after a fresh load, so the settings are read once more and applied to the loaded
    // window.
    ApplyColorScheme(frmTest::instance());
}
