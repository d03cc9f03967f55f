#include "color/frmcolor.h"

#include "color/colorparts.h"
#include "color/form1.h"
#include "color/pictures.h"
#include "color/screensampler.h"
#include "common/module5.h"
#include "platform/msgbox.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

using vex::twipsRect;

namespace {

const QString kCaption = QStringLiteral("Vexaly---屏幕取色");

// The layouts give the outer size of a window with a fixed single border:
// three pixels of border on each side and a caption of nineteen.
constexpr int kBorderTwips = 45;
constexpr int kCaptionTwips = 285;

QSize clientSizeOfWindow(int windowWidth, int windowHeight)
{
    return vex::twipsSize(windowWidth - 2 * kBorderTwips, windowHeight - kCaptionTwips - 2 * kBorderTwips);
}

QPushButton *makeButton(const QString &name, const QString &caption, int left, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(twipsRect(left, 120, 255, 180));
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QLabel *makeLabel(const QString &name, const QString &caption, const QRect &place, QWidget *parent)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setGeometry(place);
    return l;
}

QScrollBar *makeSlider(const QString &name, const QRect &place, QWidget *parent)
{
    auto *s = new QScrollBar(Qt::Horizontal, parent);
    s->setObjectName(name);
    s->setGeometry(place);
    return s;
}

} // namespace

frmColor::frmColor(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmColor"));
    setWindowTitle(kCaption);
    setWindowIcon(PickerIcon());
    QFont f(QStringLiteral("宋体"));
    f.setPointSize(9);
    setFont(f);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->move(0, 0);

    Command1 = makeButton(QStringLiteral("Command1"), QStringLiteral("+"), 240, Frame1);
    Command2 = makeButton(QStringLiteral("Command2"), QStringLiteral("-"), 600, Frame1);
    Command5 = makeButton(QStringLiteral("Command5"), QStringLiteral("*"), 960, Frame1);
    Command3 = makeButton(QStringLiteral("Command3"), QStringLiteral("?"), 1320, Frame1);
    Command4 = makeButton(QStringLiteral("Command4"), QStringLiteral("!"), 1680, Frame1);

    Label1 = makeLabel(QStringLiteral("Label1"), QStringLiteral("网页颜色为："), twipsRect(1920, 120, 1095, 255), Frame1);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtHex = new QLineEdit(Frame1);
    txtHex->setObjectName(QStringLiteral("txtHex"));
    txtHex->setGeometry(twipsRect(3120, 120, 1095, 270));

    Picture2 = new QLabel(Frame1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(twipsRect(240, 480, 495, 495));
    Picture2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture2->setAlignment(Qt::AlignCenter);
    Picture2->setPixmap(QPixmap::fromImage(PipetteImage()));
    Picture2->installEventFilter(this);

    Picture1 = new QLabel(Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(1200, 480, 3015, 495));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setAutoFillBackground(true);
    QPalette face = Picture1->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    Picture1->setPalette(face);

    lblRed = makeLabel(QStringLiteral("lblRed"), QStringLiteral("R:"), twipsRect(240, 1440, 735, 255), Frame1);
    hslRed = makeSlider(QStringLiteral("hslRed"), twipsRect(960, 1440, 3255, 280), Frame1);
    lblGreen = makeLabel(QStringLiteral("lblGreen"), QStringLiteral("G:"), twipsRect(240, 1920, 615, 255), Frame1);
    hslGreen = makeSlider(QStringLiteral("hslGreen"), twipsRect(960, 1920, 3255, 285), Frame1);
    lblBlue = makeLabel(QStringLiteral("lblBlue"), QStringLiteral("B:"), twipsRect(240, 2400, 615, 255), Frame1);
    hslBlue = makeSlider(QStringLiteral("hslBlue"), twipsRect(960, 2400, 3255, 280), Frame1);

    Picture333 = new QLabel(Frame1);
    Picture333->setObjectName(QStringLiteral("Picture333"));
    Picture333->setGeometry(twipsRect(4320, 120, 3135, 2655));
    Picture333->setPixmap(QPixmap::fromImage(SpectrumImage(Picture333->size())));

    Form_Load();

    connect(Command1, &QPushButton::clicked, this, &frmColor::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmColor::Command2_Click);
    connect(Command5, &QPushButton::clicked, this, &frmColor::Command5_Click);
    connect(Command3, &QPushButton::clicked, this, &frmColor::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmColor::Command4_Click);
    connect(hslRed, &QScrollBar::valueChanged, this, &frmColor::hslRed_Change);
    connect(hslRed, &QScrollBar::sliderMoved, this, &frmColor::hslRed_Scroll);
    connect(hslGreen, &QScrollBar::valueChanged, this, &frmColor::hslGreen_Change);
    connect(hslGreen, &QScrollBar::sliderMoved, this, &frmColor::hslGreen_Scroll);
    connect(hslBlue, &QScrollBar::valueChanged, this, &frmColor::hslBlue_Change);
    connect(hslBlue, &QScrollBar::sliderMoved, this, &frmColor::hslBlue_Scroll);
}

frmColor::~frmColor()
{
    delete m_form1.data();
}

Form1 *frmColor::paletteWindow() const { return m_form1; }

void frmColor::applyLayout(int frameWidth, int frameHeight, int windowWidth, int windowHeight)
{
    Frame1->resize(vex::twips(frameWidth), vex::twips(frameHeight));
    setFixedSize(clientSizeOfWindow(windowWidth, windowHeight));
}

void frmColor::Form_Load()
{
    Command2_Click();

    // Topmost at the screen's top-left corner, whoever started it.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().topLeft());
    else
        move(0, 0);

    for (QScrollBar *s : {hslRed, hslGreen, hslBlue})
        s->setMaximum(255);
    for (QScrollBar *s : {hslRed, hslGreen, hslBlue}) {
        s->setPageStep(10);
        s->setSingleStep(1);
    }
}

void frmColor::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void frmColor::Form_Unload()
{
    if (m_form1)
        m_form1->close();
}

void frmColor::Command1_Click()
{
    applyLayout(7545, 2855, 7579, 3225);
}

void frmColor::Command2_Click()
{
    Picture1->resize(Picture1->width(), vex::twips(495));
    applyLayout(4305, 1095, 4410, 1500);
}

void frmColor::Command5_Click()
{
    if (!m_form1)
        m_form1 = new Form1;
    m_form1->show();
    m_form1->raise();
    m_form1->activateWindow();
}

void frmColor::Command3_Click()
{
    vex::MsgBox(QStringLiteral("单击左侧的小取色器按住不放,移动到要获取的颜色处松手，即可取色。"), vex::vbOKOnly, kCaption);
}

void frmColor::Command4_Click()
{
    vex::MsgBox(QStringLiteral("Vexaly---屏幕取色：Vexaly 主程序的屏幕取色工具。\n版权所有 (C) Vexaly 开发组"),
                vex::vbOKOnly, kCaption);
}

void frmColor::hslRed_Change()
{
    UpdateReadout();
    UpdatePreview();
}

void frmColor::hslRed_Scroll()
{
    UpdateReadout();
    UpdatePreview();
}

void frmColor::hslGreen_Change()
{
    UpdateReadout();
    UpdatePreview();
}

void frmColor::hslGreen_Scroll()
{
    UpdateReadout();
    UpdatePreview();
}

void frmColor::hslBlue_Change()
{
    UpdateReadout();
    UpdatePreview();
}

void frmColor::hslBlue_Scroll()
{
    UpdateReadout();
    UpdatePreview();
}

void frmColor::UpdateReadout()
{
    lblRed->setText(QStringLiteral("R: ") + QString::number(hslRed->value()));
    lblGreen->setText(QStringLiteral("G: ") + QString::number(hslGreen->value()));
    lblBlue->setText(QStringLiteral("B: ") + QString::number(hslBlue->value()));
    txtHex->setText(WebColorText(ColorValue(hslRed->value(), hslGreen->value(), hslBlue->value())));
}

void frmColor::UpdatePreview()
{
    QPalette p = Picture1->palette();
    p.setColor(QPalette::Window, QColor(hslRed->value(), hslGreen->value(), hslBlue->value()));
    Picture1->setPalette(p);
}

void frmColor::PickScreenColor()
{
    if (!picking)
        return;
    vex::ScreenSampler *screen = activeScreenSampler();
    const QPoint pos = screen->cursorPos();
    if (pos == m_lastSample)
        return;
    m_lastSample = pos;

    // A pixel the window system will not give leaves every slider as it is.
    const std::optional<qint32> color = screen->pixelAt(pos);
    if (!color)
        return;

    // A part that no slider can take is skipped; the others are still set,
    // one after another, each slider's change handler following it.
    const ColorParts parts = SplitScreenColor(*color);
    if (IsColorComponent(parts.red))
        hslRed->setValue(parts.red);
    if (IsColorComponent(parts.green))
        hslGreen->setValue(parts.green);
    if (IsColorComponent(parts.blue))
        hslBlue->setValue(parts.blue);
}

void frmColor::Picture2_MouseDown()
{
    Picture2->setCursor(PipetteCursor());
    picking = true;
    PickScreenColor();
}

void frmColor::Picture2_MouseMove()
{
    if (picking)
        PickScreenColor();
}

void frmColor::Picture2_MouseUp()
{
    picking = false;
}

bool frmColor::eventFilter(QObject *watched, QEvent *event)
{
    // The pipette keeps the mouse from the press to the release, so its
    // moves keep coming while the cursor crosses the whole screen.
    if (watched == Picture2) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            Picture2_MouseDown();
            return true;
        case QEvent::MouseMove:
            Picture2_MouseMove();
            return true;
        case QEvent::MouseButtonRelease:
            Picture2_MouseUp();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
