#include "main/settings/colorscheme.h"

#include "common/programlayout.h"
#include "common/settingskeys.h"
#include "main/settings/colorschemepresets.h"
#include "main/settings/graphicalbutton.h"
#include "platform/msgbox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace {

struct SchemeFailure
{
};

double storedNumber(vex::ini::Key key)
{
    const std::optional<double> number = vex::ini::strictNumber(key);
    if (!number)
        throw SchemeFailure{};
    return *number;
}

QColor colourOf(double number)
{
    const std::optional<QColor> colour = vex::ini::colourFromNumber(number);
    if (!colour)
        throw SchemeFailure{};
    return *colour;
}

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
    if (qobject_cast<QLineEdit *>(w)) {
        setRoles(w, {QPalette::Base}, c);
        return;
    }
    if (qobject_cast<QToolButton *>(w))
        setRoles(w, {QPalette::Window, QPalette::Button}, c);
    else
        setRoles(w, {QPalette::Window}, c);
    w->setAutoFillBackground(true);
}

QPixmap schemePicture(const QString &file)
{
    const QString path = vex::layout::full(vex::layout::schemePicture(file));
    QPixmap picture;
    if (!picture.load(path))
        throw SchemeFailure{};
    return picture;
}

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

void apply(const ColorSchemeTargets &t)
{
    const QColor text = colourOf(storedNumber(vex::ini::TextColour));
    for (QWidget *c : t.textAreas)
        setTextBackground(c, text);

    const QColor control = colourOf(storedNumber(vex::ini::ControlColour));
    for (QWidget *c : t.panels)
        setPanelBackground(c, control);

    const double buttonValue = storedNumber(vex::ini::ButtonColour);
    if (const ColorSchemePreset *preset = FindPresetByButtonColor(buttonValue)) {
        const QPixmap buttonPicture = schemePicture(preset->buttonPicture);
        for (QPushButton *b : t.pictureButtons)
            setButtonPicture(b, buttonPicture, preset->buttonPicture);
        const QPixmap panelPicture = schemePicture(preset->panelPicture);
        for (QLabel *image : t.panelPictures)
            setPanelPicture(image, panelPicture, preset->panelPicture);
    }

    const QColor buttonColour = colourOf(buttonValue);
    for (QPushButton *b : t.colouredButtons)
        setRoles(b, {QPalette::Button}, buttonColour);
}

} // namespace

void ApplyColorScheme(const ColorSchemeTargets &targets)
{
    try {
        apply(targets);
    } catch (const SchemeFailure &) {
        vex::MsgBox(QStringLiteral("你设置的背景颜色不合法，系统无法调用。现在将恢复最初设置！"), vex::vbCritical | vex::vbOKCancel);
        // The reset takes effect at the next call; a settings file that
        // cannot be written keeps its values, and the next call says so again.
        vex::ini::storeAllIfPossible({{vex::ini::TextColour, resetTextColorText()},
                                      {vex::ini::ControlColour, resetControlColorText()},
                                      {vex::ini::ButtonColour, resetControlColorText()}});
    }
}
