/*
 * Builds the operation bar once, in the constructor, and afterwards passes things through: setters
 * write into the child widgets, getters read the same widgets back, and clicks leave as signals.
 * The widgets are the state, so the banner's text and colour live in Text5 and the animation's
 * frame in the tip of Picture9, with no second copy to keep in step. The bar's one reaction of its
 * own is Text5_Change, which renews the banner's tip.
 */
#include "main/window/operationbar.h"

#include "main/window/titleclearstyle.h"
#include "main/window/windowcontrols.h"
#include "platform/formcontrols.h"
#include "platform/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

using vex::twipsRect;

OperationBar::OperationBar(QWidget *client)
    : QGroupBox(client)
{
    setObjectName(QStringLiteral("Frame1"));
    setGeometry(twipsRect(0, 7080, 11895, 735));

    // member is a reference to the class's pointer, so the loop below fills Command31 and the
    // others through the table. Lefts lie 1200 twips apart and buttons are 1095 wide, which leaves
    // gaps of 105: the first ends at 1215, the next starts at 1320.
    struct ButtonDef { QPushButton *&member; const char *name; const char *caption; int left; int height; const char *tip; };
    const ButtonDef buttons[] = {
        {Command31, "Command31", "Stop Move", 120, 360, "单击\"Start Move\"可以移动"},
        {Command2, "Command2", "HTML代码", 1320, 375, "显示HTML源程序"},
        {Command4, "Command4", "本地预览", 2520, 375, "在Vexaly中预览"},
        {Command1, "Command1", "外部预览", 3720, 375, "调用IE预览"},
        {Command21, "Command21", "全屏预览", 4920, 375, "全屏状态预览"},
        {Command3, "Command3", "高级编辑", 6120, 375, "直接导入网页编辑器"},
    };
    for (const ButtonDef &d : buttons)
        d.member = windowButton(this, d.name, QString::fromUtf8(d.caption), d.left, 240, 1095, d.height,
                                QString::fromUtf8(d.tip));
    Command3->setEnabled(false);

    Text5 = vex::named(new QLineEdit(QStringLiteral("谢谢使用Vexaly"), this), "Text5");
    Text5->setGeometry(twipsRect(7680, 240, 3135, 375));
    Text5->setAlignment(Qt::AlignCenter);
    Text5->setFont(QFont(QStringLiteral("宋体"), 12));
    Text5->setToolTip(QStringLiteral("当前你选取的特效名称"));
    Text5->setReadOnly(true);
    // Changes the Text role in a copy of the palette, so the other colours stay; bannerColour
    // reads this same role.
    QPalette green = Text5->palette();
    green.setColor(QPalette::Text, QColor(0, 128, 0));
    Text5->setPalette(green);

    Picture7 = windowPicture(this, "Picture7", 0, 0, 210, 165, QStringLiteral("单击关闭"));
    Picture3 = windowPicture(this, "Picture3", 480, 0, 165, 165, QStringLiteral("最大化工具栏"));
    Picture1 = windowPicture(this, "Picture1", 720, 0, 165, 165, QStringLiteral("最小化工具栏"));
    Picture7->setPixmap(style()->standardPixmap(QStyle::SP_TitleBarCloseButton));
    Picture3->setPixmap(style()->standardPixmap(QStyle::SP_TitleBarMaxButton));
    Picture1->setPixmap(style()->standardPixmap(QStyle::SP_TitleBarMinButton));
    Picture9 = windowPicture(this, "Picture9", 11040, 120, 720, 525);
    // The counts written into the title begin right of the small pictures
    // on its top line: the two fixed ones and the walking one at the start
    // of its walk (where it goes on from is its own business).
    auto *titleStyle = new TitleClearStyle(Picture1->geometry().right() + 1 + 3);
    // setStyle takes no ownership, so the style needs a parent to be deleted. right() is the last
    // pixel inside the picture: if Picture1 covers 48 to 58, the title may begin at 62.
    titleStyle->setParent(client->window()); // outlives the bar, which is destroyed with the window's client
    setStyle(titleStyle);

    // Made after Picture9 and therefore stacked above it where the two overlap, from 11640 to
    // 11760.
    ProgressBar1 = vex::named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setGeometry(twipsRect(11640, 120, 175, 520));
    ProgressBar1->setOrientation(Qt::Vertical);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);

    connect(Command31, &QPushButton::clicked, this, &OperationBar::moveModeClicked);
    connect(Command2, &QPushButton::clicked, this, &OperationBar::htmlCodeClicked);
    connect(Command4, &QPushButton::clicked, this, &OperationBar::localPreviewClicked);
    connect(Command1, &QPushButton::clicked, this, &OperationBar::outsidePreviewClicked);
    connect(Command21, &QPushButton::clicked, this, &OperationBar::fullScreenPreviewClicked);
    connect(Command3, &QPushButton::clicked, this, &OperationBar::advancedEditClicked);
    // Connected after the first text is set, so the slogan keeps the plain tip until the banner
    // changes.
    connect(Text5, &QLineEdit::textChanged, this, &OperationBar::Text5_Change);
    onPictureClick(Picture1, [this] { emit compactClicked(); });
    onPictureClick(Picture3, [this] { emit dockAtBottomClicked(); });
    onPictureClick(Picture7, [this] { emit closeClicked(); });
}

QString OperationBar::banner() const { return Text5->text(); }
void OperationBar::setBanner(const QString &text) { Text5->setText(text); }
QColor OperationBar::bannerColour() const { return Text5->palette().color(QPalette::Text); }

void OperationBar::setBannerColour(const QColor &colour)
{
    QPalette p = Text5->palette();
    p.setColor(QPalette::Text, colour);
    Text5->setPalette(p);
}

void OperationBar::setMoveCaption(const QString &caption) { Command31->setText(caption); }
void OperationBar::setAdvancedEditEnabled(bool on) { Command3->setEnabled(on); }
// The title's clearance was fixed from the starting position and does not follow the picture.
void OperationBar::setWalkingPictureX(int x) { Picture1->move(x, Picture1->y()); }

QString OperationBar::animationFrame() const { return Picture9->toolTip(); }
void OperationBar::setAnimationFrame(const QString &frame) { Picture9->setToolTip(frame); }
// Leaves the tip alone: a caller changing the picture must also call setAnimationFrame, or
// animationFrame keeps answering the old frame.
void OperationBar::setAnimationPicture(const QPixmap &picture) { Picture9->setPixmap(picture); }

void OperationBar::showProgress() { ProgressBar1->show(); }
void OperationBar::hideProgress() { ProgressBar1->hide(); }
// QProgressBar ignores values outside its range, so 101 leaves the display as it was.
void OperationBar::setProgress(int percent) { ProgressBar1->setValue(percent); }
void OperationBar::setProgressTip(const QString &tip) { ProgressBar1->setToolTip(tip); }

QList<QWidget *> OperationBar::schemePanels()
{
    return {this, Text5, Picture9};
}

QList<QPushButton *> OperationBar::schemeButtons()
{
    return {Command1, Command3, Command2, Command4, Command21, Command31};
}

void OperationBar::Text5_Change()
{
    Text5->setToolTip(QStringLiteral("当前你选取的特效名称:") + Text5->text());
}
