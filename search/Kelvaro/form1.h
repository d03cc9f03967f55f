#pragma once

#include "search/Kelvaro/browser.h"
#include "search/Kelvaro/foldersearch.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace vex {
class ClassicListBox;
class DriveListBox;
} // namespace vex

namespace kelvaro {


// The search window: a pattern, one drive or all drives, the hits with their
// full paths, a preview and the two ways into the library.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    vex::DriveListBox *Drive1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QPushButton *Command3 = nullptr;
    QLineEdit *Text2 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command10 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command8 = nullptr;
    QPushButton *Command9 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command7 = nullptr;
    vex::ClassicListBox *List1 = nullptr;
    QFrame *Frame1 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;

    QMenu *menuyj = nullptr;
    QAction *menusopen = nullptr;
    QAction *menussall = nullptr;
    QAction *menustopss = nullptr;
    QAction *menuyj1 = nullptr;
    QAction *menucbd = nullptr;
    QAction *menuyj2 = nullptr;
    QAction *menutjdsc = nullptr;
    QAction *menudrsc = nullptr;

    bool StopRequested = false;
    int DriveIndex = 0;
    bool PreviewShown = false;

    // Walks one folder tree for the pattern, appending the hits to List1.
    WalkEnd SearchFolder(const QString &path, const QString &pattern);
    // Walks every drive of Drive1 in turn.
    void Search();

    // What runs pending window messages during a walk; tests put their own
    // here to act at each hand-back of a search (after every hit and before
    // every subfolder). Empty: the application's events, several times a frame.
    void setEventPump(std::function<void()> pump) { m_pump = std::move(pump); }

    bool isSearching() const { return m_searching; }
    // The selected hit as shown (empty when none) and as raw bytes.
    QString selectedHit() const;
    QByteArray selectedRawHit() const;
    // The preview window while it exists.
    Browser *previewWindow() const { return m_browser; }

Q_SIGNALS:
    // The window was closed: the program ends.
    void Unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenu();
    void setSearchingStyle();
    void setEndedStyle(const QString &caption);
    void setAddCommandsEnabled(bool enabled);
    void setSearchCommandsEnabled(bool enabled);
    void beginSearch();
    void endSearch();
    void showPendingHits();
    void showWalkStatus();
    QString searchPattern() const;

    void Combo1_Change(const QString &text);
    void Combo1_Click(int index);
    void Command3_Click();
    void Command5_Click();
    void Command10_Click();
    void Command6_Click();
    void Command1_Click();
    void Command8_Click();
    void Command9_Click();
    void Command2_Click();
    void Command7_Click();
    void List1_Click();
    void List1_DblClick();
    void List1_MouseUp(int button, int shift, int x, int y);
    void menusopen_Click();
    void menussall_Click();
    void menustopss_Click();
    void menucbd_Click();
    void menutjdsc_Click();
    void menudrsc_Click();

    FolderSearch m_walk;
    std::function<void()> m_pump;
    QPointer<Browser> m_browser;
    QStringList m_pendingHits; // found, not yet in List1
    QList<QByteArray> m_pendingRawHits;
    QString m_shownFolder; // the folder the status is to show next; null when shown
    bool m_searching = false;
    bool m_closing = false;
    bool m_searchingStyle = false; // Label1 wears the searching style
};

} // namespace kelvaro
