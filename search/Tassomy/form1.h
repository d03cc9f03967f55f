#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QEventLoop;

namespace vex {
class RichTextBox;
}

namespace tassomy {

class Browser;
class HitList;
struct SearchPatterns;
struct SearchSlice;
enum class SearchEnd;

// The search window: a category, a keyword, the hits, the picked hit's code.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    // Takes the start permit. false: the program is to end at once, without
    // showing its window.
    bool Form_Load();

    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QComboBox *Combo1 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QCheckBox *Check2 = nullptr;
    QPushButton *CmdSearch = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    HitList *ListView1 = nullptr;
    vex::RichTextBox *Text = nullptr;
    QPushButton *Command2 = nullptr;
    QStatusBar *StatusBar1 = nullptr;

    // Panel 1 to 3 of StatusBar1.
    QLabel *Panels(int index) const;
    // The position at which the next hit is inserted (1-based).
    int hitIndex() const { return m_hitIndex; }
    // The full path kept with each hit, in list order.
    QStringList hitPaths() const;
    // A search is running.
    bool isSearching() const { return m_searching; }
    // The preview window, while it exists.
    Browser *previewWindow() const;

    // Runs once after every file a search looks at (tests use it to act in
    // the middle of a search). While it is set, a search walks on the
    // window's thread and shows every file as it comes; otherwise the walk
    // runs on a thread of its own and the event loop runs meanwhile.
    std::function<void()> onFileLooked;

signals:
    void Unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void sizePanels();
    SearchEnd searchFileByFile(const QString &folder, const SearchPatterns &patterns);
    SearchEnd searchOffThread(const QString &folder, const SearchPatterns &patterns);
    void showSlice(const SearchSlice &slice);
    void setPanel(int index, const QString &text);

    void CmdSearch_Click();
    void ListView1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    QList<QLabel *> m_panels;
    QPointer<Browser> m_browser;
    qint16 m_hitIndex = 1;
    bool m_searching = false;
    bool m_closing = false;
    QEventLoop *m_searchLoop = nullptr; // while a search runs off the thread
};

} // namespace tassomy
