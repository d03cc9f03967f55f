#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <optional>

class QMenuBar;
class QWidget;
class cNeoCaption;

// Everything a form hands the skinned caption. Colours are OLE colours:
// &HBBGGRR, or &H80000000 + a system colour index (&H8000000F = button face).
struct CaptionSkinOptions
{
    qint32 ActiveCaptionColor = 0xCCCCCC;     // caption text, window active
    qint32 InActiveCaptionColor = 0x999999;   // caption text, window inactive
    qint32 ActiveMenuColor = 0;               // menu title and popup item text
    qint32 ActiveMenuColorOver = 0;           // ... of the hot, pressed or selected one
    qint32 InActiveMenuColor = 0x808080;      // kept; nothing draws with it
    qint32 MenuBackgroundColor = 0xFFFFFF;    // popup item background
    QString CaptionFontName = QStringLiteral("MS Sans Serif");   // caption text and menu titles
    int CaptionFontSize = 8;                  // points
    QString MenuFontName = QStringLiteral("MS Sans Serif");      // popup items
    int MenuFontSize = 8;
    // Skin pictures (caption 48 high with its strips and button cells, border
    // seven square tiles); null pictures take the kit's own skin.
    QImage PicCaption;
    QImage PicBorder;
    int lButtonWidth = 19;
    int lButtonHeight = 20;
    int lActiveLeftEnd = 90;
    int lActiveRightStart = 140;
    int lActiveRightEnd = 240;
    int lInactiveOffset = 400;
    // The form's own background colour after attaching; none leaves it.
    std::optional<QColor> FormColor = QColor(207, 203, 207);
};

// The settings the main window's caption takes, as text from system.ini.
struct CaptionSkinSettings
{
    QString ControlBackColor;   // [文本背景颜色] 控件背景颜色
    QString MainMenuFontSize;   // [菜单] 主菜单字体大小
    QString MenuTextColor;      // [菜单] 菜单字体主颜色VB
    QString SubMenuFontSize;    // [菜单] 子菜单字体大小
    QString MenuFocusColor;     // [菜单] 菜单焦点时颜色VB
    QString SubMenuFontFace;    // [菜单] 子菜单字体设置
};

// Reads the six keys with ReadIniValue (which reports missing keys itself).
CaptionSkinSettings ReadCaptionSkinSettings(const QString &iniPath);

// The main window's options: caption text 控件背景颜色 (active) and
// 菜单字体主颜色VB (inactive); menu text 菜单字体主颜色VB, hot 菜单焦点时颜色VB,
// inactive 65280; popup background 控件背景颜色; caption font "宋体" at
// 主菜单字体大小; popup font 子菜单字体设置 at 子菜单字体大小. A value that is
// not a whole number (or an empty face) keeps the default for that option.
CaptionSkinOptions MainWindowCaptionSkin(const CaptionSkinSettings &settings);

// The settings centre's fixed options.
CaptionSkinOptions DialogCaptionSkin();

// A colour or size as the settings file keeps it: decimal, or "&H" hex
// ("&H8000000F", read as a 32-bit value); nullopt when it is not a number.
std::optional<qint32> WholeNumberFromText(const QString &text);

// Skins the form: it becomes frameless, draws its own caption (title, icon
// area, minimise/maximise/close as its window flags allow), borders and the
// menu bar's titles inside the caption; the menu bar itself is hidden (its
// leaf actions are added to the form so shortcuts keep working). Clicking a
// title or Alt+its letter opens the menu; Left/Right move between menus.
// Popups over the form are owner-drawn for each menu loop.
// menuBar may be null (the form's own menu bar is used when it has one).
// The returned caption belongs to the form and is deleted with it.
// Throws ChromeError (number 0x80040000 + n, source "<program>.WindowProc").
cNeoCaption *AttachCaptionSkin(QWidget *form, QMenuBar *menuBar, const CaptionSkinOptions &options);

// The kit's own skin pictures.
QImage DefaultCaptionPicture();
QImage DefaultBorderPicture();
