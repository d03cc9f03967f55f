#pragma once

#include <QGroupBox>
#include <QList>
#include <QString>

class QColor;
class QLabel;
class QLineEdit;
class QPixmap;
class QProgressBar;
class QPushButton;

// The operation bar (Frame1) along the foot of the main window: its move
// mode, the preview buttons, 高级编辑, the banner with the chosen effect's
// name, the three small pictures that close, dock and compact it, the
// animation picture and the download progress. The window places the bar
// and writes the lists' counts into its title; what the buttons and
// pictures do is the window's, told by the signals.
class OperationBar : public QGroupBox
{
    Q_OBJECT

public:
    explicit OperationBar(QWidget *client);

    // The banner (Text5): typed out by the decorations, stopped on a name.
    QString banner() const;
    void setBanner(const QString &text);
    QColor bannerColour() const;
    void setBannerColour(const QColor &colour);

    // The move mode's caption (Command31), as the bar layout says.
    void setMoveCaption(const QString &caption);
    void setAdvancedEditEnabled(bool on);
    // Picture1 walks along the top line; x in pixels.
    void setWalkingPictureX(int x);

    // Picture9: the frame it shows is kept in its tip.
    QString animationFrame() const;
    void setAnimationFrame(const QString &frame);
    void setAnimationPicture(const QPixmap &picture);

    // The download progress of the local preview.
    void showProgress();
    void hideProgress();
    void setProgress(int percent);
    void setProgressTip(const QString &tip);

    // What the colour scheme dresses: the panels in the control colour, the
    // buttons in its picture and in the button colour.
    QList<QWidget *> schemePanels();
    QList<QPushButton *> schemeButtons();

signals:
    void moveModeClicked();         // Command31
    void htmlCodeClicked();         // Command2: HTML代码
    void localPreviewClicked();     // Command4: 本地预览
    void outsidePreviewClicked();   // Command1: 外部预览
    void fullScreenPreviewClicked(); // Command21: 全屏预览
    void advancedEditClicked();     // Command3: 高级编辑
    void closeClicked();            // Picture7
    void dockAtBottomClicked();     // Picture3
    void compactClicked();          // Picture1

private:
    void Text5_Change();

    QPushButton *Command31 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command21 = nullptr;
    QPushButton *Command3 = nullptr;
    QLineEdit *Text5 = nullptr;
    QLabel *Picture7 = nullptr;
    QLabel *Picture3 = nullptr;
    QLabel *Picture1 = nullptr;
    QLabel *Picture9 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
};
