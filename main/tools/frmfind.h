#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace vex {
class RichTextBox;
}

// The edit tool window: formatting tags, entities, symbols, input element
// builders, ASP words and tag templates written into the main window's
// editor, and a find and replace over it. Modeless and always on top; the
// user goes on working in the editor while it is open.
//
// Sizes are those of the window with its caption and border, in twips; the
// client area is what the border leaves.
class Frmfind : public QWidget
{
    Q_OBJECT

public:
    // What the main window's "编辑 ..." and toolbar button "编辑" call (after
    // their own sound) over its editor: loads the window on first use, shows
    // it without blocking and brings it to the front; a second call shows the
    // same one. The owner keeps the window above itself and takes it down
    // with it.
    static Frmfind *ShowTool(vex::RichTextBox *editor, QWidget *owner);
    // The loaded window, or null.
    static Frmfind *loaded();

    // Position of the last match, 1-based; 0 before the first find and after
    // a miss. It outlives the window: closing and opening again goes on from
    // the last match.
    static qint32 FindPosition;

    Frmfind(vex::RichTextBox *editor, QWidget *owner = nullptr);
    ~Frmfind() override;

    // The window's own height and top edge, in twips.
    int Height() const { return m_heightTwips; }
    int Top() const { return m_topTwips; }
    // The font colour as a colour value &HBBGGRR (the swatch's background).
    qint32 fontColorValue() const;

    // ---- Tabs
    QTabWidget *SSTab2 = nullptr;

    // Tab "字体设置"
    QToolBar *Toolbar3 = nullptr;
    QComboBox *Combo1 = nullptr; // font face
    QComboBox *Combo2 = nullptr; // font size
    QLabel *Picture4 = nullptr;  // colour swatch
    QPushButton *Command1 = nullptr;
    QLabel *lblSample = nullptr;

    // Tab "插入特殊符号"
    QToolBar *Toolbar5 = nullptr;
    QPlainTextEdit *Text8 = nullptr;
    QPushButton *Command5 = nullptr;

    // Tab "插入控件"
    QGroupBox *Frame5 = nullptr; // 可用
    QToolButton *picCheckBox = nullptr;
    QToolButton *picRadioBut = nullptr;
    QToolButton *picTxtVis = nullptr;
    QGroupBox *Frame6 = nullptr; // 不可用
    QList<QToolButton *> unavailablePictures;

    // Tab "查找文本"
    QGroupBox *Frame1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QCheckBox *Check1 = nullptr;
    QPushButton *CmdFind = nullptr;
    QPushButton *CmdReplace = nullptr;
    QToolBar *Toolbar6 = nullptr;

    // Tab "插入语言标记"
    QGroupBox *Frame7 = nullptr;
    QComboBox *Combo3 = nullptr; // ASP
    QComboBox *Combo5 = nullptr; // HTML

    // ---- Builder frames below the tabs
    QGroupBox *Frame2 = nullptr; // 复选框属性
    QLineEdit *txtName = nullptr;
    QLineEdit *txtValue = nullptr;
    QLineEdit *txtCaption = nullptr;
    QCheckBox *Checked = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    QGroupBox *Frame3 = nullptr; // 单选框属性
    QLineEdit *Text5 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLineEdit *Text4 = nullptr;
    QCheckBox *Check2 = nullptr;
    QPushButton *cmdOK2 = nullptr;
    QPushButton *Command2 = nullptr;

    QGroupBox *Frame4 = nullptr; // 文本框属性
    QLineEdit *Text7 = nullptr;
    QLineEdit *Text6 = nullptr;
    QLineEdit *txtSize = nullptr;
    QLineEdit *txtMax = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;

    // ---- Handlers, in the order of the window's description
    void Form_Load();
    void SSTab2_Click();
    void Toolbar3_ButtonClick(QAction *button);
    void Combo1_Click();
    void Combo2_Click();
    void Command1_Click();
    void Toolbar5_ButtonClick(QAction *button);
    void Command5_Click();
    void picCheckBox_Click();
    void picRadioBut_Click();
    void picTxtVis_Click();
    void cmdOK_Click();
    void cmdOK2_Click();
    void Command3_Click();
    void cmdCancel_Click();
    void Command2_Click();
    void Command4_Click();
    void Combo3_Click();
    void Combo5_Click();
    void CmdFind_Click();
    void CmdReplace_Click();
    void Text1_Change();
    void Text2_Change();

private:
    void createFontTab(QWidget *tab);
    void createSymbolTab(QWidget *tab);
    void createControlsTab(QWidget *tab);
    void createFindTab(QWidget *tab);
    void createLanguageTab(QWidget *tab);
    void createBuilderFrames();

    // Height and top edge of the whole window, in twips.
    void setHeightAndTop(int heightTwips, int topTwips);
    void Collapse();
    void openBuilderFrame(QGroupBox *frame);
    void closeBuilderFrame(QGroupBox *frame);
    void setFontColor(const QColor &color);
    // Replaces the editor's selection, as typing would.
    void Insert(const QString &text);
    void focusEditor();

    QPointer<vex::RichTextBox> m_editor;
    QColor m_fontColor = Qt::black;
    int m_heightTwips = 0;
    int m_topTwips = 0;
};
