#pragma once

#include <QColor>
#include <QDialog>
#include <QList>

#include "common/moduleini.h"
#include "common/settingskeys.h"

#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class cNeoCaption;
struct ColorSchemePreset;

// The decimal value stored for a menu colour name ("红色" 255 …), or nothing
// for any other text.
std::optional<qint32> MenuColourValue(const QString &name);

// Whether a menu font face can be drawn here (itself or its substitute).
bool FontFaceInstalled(const QString &face);

// The settings centre. It has no OK or Cancel: every control stores its key
// the moment it changes, and opening the window sets every control from its
// key, which runs that control's handler exactly as a click would.
class Form2 : public QDialog
{
    Q_OBJECT

public:
    explicit Form2(QWidget *parent = nullptr);
    ~Form2() override;

    // The background colour of the main window's editor, which the swatch
    // shows when the window opens. Given before the load by whoever opens
    // the window; without it the swatch keeps its design.
    void setEditorColour(const QColor &colour);

    // Loads the window and shows it modally; it deletes itself when it
    // closes. The password frame comes up in the first-password state while
    // none was ever set. The opener connects the signals first.
    void ShowModal();

    // The load: everything the window does when it opens.
    void Form_Load();
    void AttachDialogCaptionSkin();

    // True while the password frame is in its first-password state.
    bool firstPasswordState() const { return m_firstPassword; }

    QLabel *PicCaption = nullptr;
    QLabel *PicBorder = nullptr;
    QTabWidget *SSTab1 = nullptr;
    QLineEdit *Text4 = nullptr; // stored digest, for the match
    QLineEdit *Text5 = nullptr; // password3 as read at load

    // ---- 音效
    QGroupBox *Frame1 = nullptr;
    QList<QRadioButton *> Option3; // a control array of one
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option4 = nullptr;
    QRadioButton *Option5 = nullptr;
    QRadioButton *Option6 = nullptr;
    QRadioButton *Option7 = nullptr;
    QRadioButton *Option8 = nullptr;
    QRadioButton *Option9 = nullptr;
    QRadioButton *Option29 = nullptr;
    QRadioButton *Option30 = nullptr;
    QRadioButton *Option31 = nullptr;
    QRadioButton *Option32 = nullptr;
    QRadioButton *Option33 = nullptr;
    QRadioButton *Option34 = nullptr;
    QRadioButton *Option35 = nullptr;
    QRadioButton *Option36 = nullptr;
    QRadioButton *Option2 = nullptr;
    QCheckBox *Check1 = nullptr;
    QPushButton *Command10 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command13 = nullptr;
    QPushButton *Command12 = nullptr;
    QPushButton *Command11 = nullptr;

    // ---- 密码
    QGroupBox *Frame4 = nullptr;
    QLabel *Label1 = nullptr; // 旧密码：
    QLabel *Label2 = nullptr; // 新密码：
    QLabel *Label4 = nullptr; // 再一次输入新密码：
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QLabel *Label3 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QCheckBox *Check4 = nullptr;
    QCheckBox *Check3 = nullptr;
    QCheckBox *Check2 = nullptr;

    // ---- 高级
    QGroupBox *Frame2 = nullptr;
    QComboBox *Combo2 = nullptr;
    QComboBox *Combo3 = nullptr;
    QComboBox *Combo6 = nullptr;
    QComboBox *Combo4 = nullptr;
    QComboBox *Combo5 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label13 = nullptr;
    QGroupBox *Frame8 = nullptr;
    QLabel *Label10 = nullptr;
    QComboBox *Combo1 = nullptr;
    QRadioButton *Option27 = nullptr;
    QRadioButton *Option28 = nullptr;

    // ---- 其它
    QGroupBox *Frame5 = nullptr;
    QRadioButton *Option10 = nullptr;
    QRadioButton *Option11 = nullptr;

    // ---- 窗体风格
    QGroupBox *Frame7 = nullptr;
    QRadioButton *Option12 = nullptr; // 系统
    QRadioButton *Option13 = nullptr; // 青春
    QRadioButton *Option14 = nullptr; // 古典
    QRadioButton *Option15 = nullptr; // 浪漫
    QRadioButton *Option16 = nullptr; // 淡雅
    QRadioButton *Option17 = nullptr; // 温馨
    QRadioButton *Option18 = nullptr; // 热情
    QRadioButton *Option19 = nullptr; // 文静
    QRadioButton *Option20 = nullptr; // 纯洁
    QRadioButton *Option21 = nullptr; // 典雅
    QRadioButton *Option22 = nullptr; // NET式
    QRadioButton *Option23 = nullptr; // 冰石
    QRadioButton *Option24 = nullptr; // 瀑布
    QRadioButton *Option25 = nullptr; // XP式
    QRadioButton *Option26 = nullptr; // ME式
    QRadioButton *Option37 = nullptr; // 草绿
    QRadioButton *Option38 = nullptr; // 银色
    QGroupBox *Frame6 = nullptr;
    QPushButton *Command5 = nullptr;
    QLabel *Colourpreview = nullptr;
    QLabel *Label5 = nullptr; // 颜色数值：
    QLineEdit *Colour = nullptr;
    QPushButton *Command7 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command8 = nullptr;
    QPushButton *Command9 = nullptr;
    QLineEdit *Text7 = nullptr;

    // ---- Handlers
    void Option3_Click(int index);
    void Option1_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void Option7_Click();
    void Option8_Click();
    void Option9_Click();
    void Option29_Click();
    void Option30_Click();
    void Option31_Click();
    void Option32_Click();
    void Option33_Click();
    void Option34_Click();
    void Option35_Click();
    void Option36_Click();
    void Option2_Click();
    void Check1_Click();
    void Command10_Click();
    void Command1_Click();
    void Command13_Click();
    void Command12_Click();
    void Command11_Click();
    void Command2_Click();
    void Command3_Click();
    void Check2_Click();
    void Check4_Click();
    void Check3_Click();
    void Combo2_Click();
    void Combo4_Click();
    void Combo5_Click();
    void Combo3_Click();
    void Combo6_Click();
    void Combo1_Click();
    void Option27_Click();
    void Option28_Click();
    void Option10_Click();
    void Option11_Click();
    void SSTab1_MouseDown();

    void Option12_Click();
    void Option13_Click();
    void Option14_Click();
    void Option15_Click();
    void Option16_Click();
    void Option17_Click();
    void Option18_Click();
    void Option19_Click();
    void Option20_Click();
    void Option21_Click();
    void Option22_Click();
    void Option23_Click();
    void Option24_Click();
    void Option25_Click();
    void Option26_Click();
    void Option37_Click();
    void Option38_Click();
    void Command5_Click();
    void Command7_Click();
    void Command6_Click();
    void Command8_Click();
    void Command9_Click();

    // The preset option of a preset of ColorSchemePresets().
    QRadioButton *presetOption(const ColorSchemePreset &preset) const;

signals:
    // 设置为文本背景色: the editor takes the colour at once; the other text
    // areas take it at the next application of the scheme.
    void editorColourChosen(const QColor &colour);
    // The three colour keys were stored anew (a preset, a custom control or
    // button colour): the main window applies the scheme again.
    void colorSchemeChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    cNeoCaption *m_caption = nullptr; // owned by the form
    void createSoundTab();
    void createPasswordTab();
    void createAdvancedTab();
    void createOtherTab();
    void createStyleTab();
    void connectHandlers();

    // Stores one key. A failure during the load stops the load; afterwards it
    // is reported and the window stays open. False when it failed.
    bool store(vex::ini::Key key, const QString &value);
    // Stores several keys as one write: all of them or, on failure, none.
    bool storeAll(const QList<vex::IniEntry> &entries);
    // The caption of the box whose typed text a key of a refused store holds.
    QString typedFieldCaption(const QString &key) const;
    void storeMenuColour(QComboBox *combo, vex::ini::Key nameKey, vex::ini::Key valueKey, QLabel *sample);
    // Throws vex::IniWriteError or the digest's std::runtime_error; the
    // password buttons report either themselves.
    void storeNewPassword();
    void storeSoundSet(const char *value);
    void clickPreset(int index);
    void clearPresetMarks(const QList<QRadioButton *> &options);
    void selectComboItem(QComboBox *combo, const QString &value, void (Form2::*handler)());
    void selectFocusedText();
    void passwordStoreFailed();
    void loadSteps();

    QButtonGroup *m_soundGroup = nullptr;
    QButtonGroup *m_presetGroup = nullptr;
    QList<QRadioButton *> m_presetOptions; // in the order of ColorSchemePresets()
    QColor m_editorColour; // invalid while none was given
    qint32 m_previewColour = 0;
    bool m_loading = false;
    bool m_loadStopped = false;
    bool m_firstPassword = false;
};
