#pragma once

#include "common/moduleini.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringView>

#include <initializer_list>
#include <optional>
#include <utility>

// Every (section, key) of system.ini, named once by what it holds, and the
// typed reads and stores over ReadIniValue/WriteIniValue. Nothing is cached:
// each call reads or writes the file at the moment of use, and the file
// format and its writer stay those of moduleini.
namespace vex::ini {

struct Key
{
    QStringView section;
    QStringView key;
};

inline constexpr QStringView EditorSection = u"编辑器";
inline constexpr QStringView PictureEditorSection = u"图片编辑器";

// "0" on, "1" off.
inline constexpr Key PasswordCheck{u"password", u"password1"};
// The start-up password as a salted digest (or, in an old file, the password itself).
inline constexpr Key PasswordDigest{u"password", u"password2"};
// "1" once a password has been set.
inline constexpr Key PasswordSet{u"password", u"password3"};
// "0" on, "1" off.
inline constexpr Key TypingSound{u"打字", u"打字1"};
// A disabled option of the settings centre: "1" ticked.
inline constexpr Key ViewOption{u"查看", u"查看1"};
// "0" plays the tune at start, "1" not.
inline constexpr Key StartupTune{u"背景音乐", u"背景音乐1"};
inline constexpr Key MainMenuFontSize{u"菜单", u"主菜单字体大小"};
inline constexpr Key SubMenuFontSize{u"菜单", u"子菜单字体大小"};
inline constexpr Key SubMenuFontFace{u"菜单", u"子菜单字体设置"};
// The menu colours by name ("红色" …) and the same colour as a number.
inline constexpr Key MenuTextColourName{u"菜单", u"菜单字体主颜色"};
inline constexpr Key MenuTextColour{u"菜单", u"菜单字体主颜色VB"};
inline constexpr Key MenuFocusColourName{u"菜单", u"菜单焦点时颜色"};
inline constexpr Key MenuFocusColour{u"菜单", u"菜单焦点时颜色VB"};
// "1" … "16" name a sound-set folder, "0" no operation sounds.
inline constexpr Key SoundSet{u"音效", u"总音效"};
// "1" on, "0" off.
inline constexpr Key AutoBackup{u"自动备份", u"自动备份"};
// "1" the last run ended cleanly.
inline constexpr Key CleanExit{u"自动备份", u"ff"};
// The start permit of Tassomy (values in common/tassomypermit.h).
inline constexpr Key TassomyPermit{u"自动备份", u"pnod"};
inline constexpr Key TextColour{u"文本背景颜色", u"文本背景颜色"};
inline constexpr Key ControlColour{u"文本背景颜色", u"控件背景颜色"};
inline constexpr Key ButtonColour{u"文本背景颜色", u"按钮背景颜色"};
// The default external editor by its caption.
inline constexpr Key DefaultEditor{EditorSection, u"默认编辑"};
// "1" the advanced-edit button starts the default editor at once.
inline constexpr Key UseDefaultEditor{EditorSection, u"指定默认编辑"};
inline constexpr Key CustomEditorName{EditorSection, u"myselfsetname"};
inline constexpr Key CustomEditorPath{EditorSection, u"myselfsetlaod"};
// "0" docked left, "1" docked right, "2" hidden.
inline constexpr Key EffectBarPosition{u"窗体位置", u"特效栏位置"};
// "1" on, "0" off.
inline constexpr Key WindowAnimation{u"窗体动画", u"窗体动画"};

inline constexpr int ProfileFieldCount = 28;
// database/资料n, n 1 … ProfileFieldCount; 资料1 is the user name.
Key ProfileField(int n);

// The command-path keys of the web editors and of the picture editors.
inline constexpr Key FrontPagePath{EditorSection, u"FrontPage"};
inline constexpr Key DreamweaverPath{EditorSection, u"Dreamweaver"};
inline constexpr Key WordPath{EditorSection, u"MS Word"};
inline constexpr Key NotepadPath{EditorSection, u"NOTEPAD"};
inline constexpr Key FlashPath{PictureEditorSection, u"FLASH"};
inline constexpr Key FireworksPath{PictureEditorSection, u"Fireworks"};
inline constexpr Key PhotoshopPath{PictureEditorSection, u"Photoshop"};
// A key of the editor tables by its name (the key must outlive the Key).
Key EditorPath(QStringView key);
Key PictureEditorPath(QStringView key);

// Every key above, the 28 profile fields included, in the shipped file's order.
const QList<Key> &AllKeys();

// ReadIniValue(IniPath(), …): the raw text, or the empty text after a
// failure the reader reported with its own box.
QString text(Key k);
// The text as a whole number, blanks around ignored; any other text is 0.
int number(Key k);
// Whether the text is exactly onValue ("0" means on for password1, 打字1 and
// 背景音乐1, "1" for the other flags).
bool flagOn(Key k, QStringView onValue);
// The text as NumberFromText reads it: decimal, or "&H…"/"&O…" as a signed
// 32-bit value; nullopt for any other text.
std::optional<double> strictNumber(Key k);
// The colour a stored value names: &HBBGGRR, or &H80000000 + n for system
// colour n taken from the application's palette; nullopt otherwise.
std::optional<QColor> colour(Key k);

// The same conversions on a text already read.
int numberFromText(const QString &text);
std::optional<double> strictNumberFromText(const QString &text);
std::optional<QColor> colourFromNumber(double value);

// WriteIniValue(IniPath(), …): throws vex::IniWriteError as it does.
void store(Key k, const QString &value);
void store(Key k, int value);
// WriteIniValueIfPossible: false when the value was not stored.
bool storeIfPossible(Key k, const QString &value);
bool storeIfPossible(Key k, int value);
// WriteIniValuesIfPossible: all of them or none.
bool storeAllIfPossible(std::initializer_list<std::pair<Key, QString>> entries);
// The entries for a WriteIniValues under a lock the caller holds.
QList<IniEntry> entries(std::initializer_list<std::pair<Key, QString>> e);

// ReadIniValue(iniPath, …), for a reader that is handed its settings file.
QString text(const QString &iniPath, Key k);

} // namespace vex::ini
