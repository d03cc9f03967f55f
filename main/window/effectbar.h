#pragma once

#include <QFrame>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QTabWidget;

// The effect bar (Frame6) beside the editor: its move mode and close
// picture, the tab control SSTab1 that holds the materials, effects and
// favourites tabs (their pages are built by whoever fills them), and under
// it the credit and the clock the decorations keep going. The window places
// the bar; what its button and picture do is the window's, told by the
// signals.
class EffectBar : public QFrame
{
    Q_OBJECT

public:
    explicit EffectBar(QWidget *client);

    // Adds a page under caption. Presses on background (the page's own frame)
    // count as presses on the tab control; the controls on the page take
    // their presses themselves.
    void addTab(QWidget *page, const QString &caption, QWidget *background);
    void setCurrentTab(int index);

    // The move mode's caption (Command30), as the bar layout says.
    void setMoveCaption(const QString &caption);

    // The clock (Label1) and the credit (Label2).
    void showClock(const QString &time, const QString &tip);
    QString credit() const;
    void showCredit(const QString &caption, const QString &tip);

    // What the colour scheme dresses: the panels in the control colour, the
    // button in its picture and in the button colour, the background image
    // in the panel picture.
    QList<QWidget *> schemePanels();
    QList<QPushButton *> schemeButtons();
    QLabel *schemeImage();

signals:
    void moveModeClicked(); // Command30
    void closeClicked();    // PicCloseTab

private:
    void SSTab1_MouseDown(int button, int shift, int x, int y);
    void watchPresses(QWidget *w);

    QLabel *Image4 = nullptr;
    QPushButton *Command30 = nullptr;
    QLabel *PicCloseTab = nullptr;
    QTabWidget *SSTab1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;
};
