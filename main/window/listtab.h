#pragma once

#include "platform/controlsfwd.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class EffectBar;
class QTabWidget;
class QWidget;

struct ListTabVariant;

// One of the effect bar's two list tabs: the effect library (a category box
// over the effects of one category) or the favourites. Both list the files
// of one folder, load a clicked file into the editor and rename, delete and
// save the file shown, asking the same questions; what differs between them
// stands in one table in listtab.cpp.
//
// The tab owns its page, its list, its buttons and the hidden folder list the
// list follows. What lies outside the tab (the banner of the operation bar,
// the count in its title, the previews, the dialogs behind the two bottom
// buttons) it asks for by signals.
class ListTab : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Effects, Favourites };

    // A command button of the window's kind (the colour scheme dresses them).
    using ButtonMaker = std::function<QPushButton *(QWidget *parent, const char *name, const QString &caption)>;

    // Adds the tab's page to tabs and its hidden folder list to hiddenParent;
    // a click loads into editor, 保存 writes it.
    ListTab(Kind kind, EffectBar *bar, QWidget *hiddenParent, vex::RichTextBox *editor,
            const ButtonMaker &makeButton, QObject *parent);

    Kind kind() const { return m_kind; }

    // The full path of the file the last click chose; a refresh keeps it.
    QString selectedPath() const { return m_selectedPath; }
    // From a click on a file until the next refresh.
    bool favouriteSelected() const { return m_selected; }
    // The file the list's selection names, as the questions name it.
    QString selectedName() const;
    // selectedPath() while the list's selection names it, else empty: after a
    // change of category the buttons stay on while the list names nothing,
    // and no command may touch a file of another category.
    QString namedPath() const;

    // The effects tab's category box: its text, and a change of it that shows
    // the category as a pick does.
    QString category() const;
    void showCategory(const QString &name);
    // Points the hidden folder list (and so the list) at a folder.
    void showFolder(const QString &path);

    // A local preview covers the editor: the lists take no clicks, and the
    // favourites' buttons rest until the return to the code.
    void setPreviewing(bool on);

    // What the colour scheme dresses.
    QGroupBox *frame() const { return m_frame; }
    QLabel *image() const { return m_image; }
    vex::FileListBox *list() const { return m_list; }
    QComboBox *categoryBox() const { return m_categoryBox; } // null on the favourites tab
    // 改名, 刷新, 保存, 删除 and the two bottom buttons, in that order.
    QList<QPushButton *> buttons() const;

    // The handlers, one per event of the tab's controls.
    void Combo_Click();
    void List_Click();
    void List_DblClick();
    void List_MouseDown(int button, int shift, int x, int y);
    void Rename_Click();
    void Refresh_Click();
    void Save_Click();
    void Delete_Click();

signals:
    // The banner of the operation bar shows text.
    void nameShown(const QString &text);
    // The operation bar's title shows how many files the list holds.
    void countShown(int count);
    void previewRequested();        // double click: 本地预览
    void outsidePreviewRequested(); // right button: 外部预览
    void bottomLeftClicked();       // 转移 / 导入
    void bottomRightClicked();      // 查找 / 导出

private:
    enum Command { Rename, Refresh, Save, Delete, BottomLeft, BottomRight, CommandCount };

    void createPage(EffectBar *bar, const ButtonMaker &makeButton);
    void connectControls();
    // Every button but 刷新.
    void setCommandsEnabled(bool on);
    // The list read again with nothing selected; false when its folder
    // cannot be shown.
    bool reread();
    QString folder() const;
    QString refreshVia() const;
    void showSlogan();

    Kind m_kind;
    const ListTabVariant &m_v;
    vex::RichTextBox *m_editor;
    QGroupBox *m_frame = nullptr;
    QLabel *m_image = nullptr;
    QComboBox *m_categoryBox = nullptr;
    vex::FileListBox *m_list = nullptr;
    vex::DirListBox *m_dir = nullptr;
    QPushButton *m_commands[CommandCount] = {};
    QString m_selectedPath;
    bool m_selected = false;
};
