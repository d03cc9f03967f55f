/*
 * Paints a frameless about box and makes plain labels act as two links and a button. The labels'
 * mouse events pass through eventFilter, which turns them into hover colours and clicks, while
 * moves over the bare background reach mouseMoveEvent and put the resting colours back. Both
 * halves rely on mouse tracking, since hovering happens with no button held.
 */
#include "main/tools/frmabout.h"

#include "common/addresses.h"
#include "common/programlayout.h"
#include "platform/launcher.h"
#include "platform/twips.h"
#include "platform/formcontrols.h"

#include <QFrame>

#include <algorithm>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

using vex::twipsRect;

using vex::named;

namespace {

// &HBBGGRR values of the box.
const QColor kBackground(0xFF, 0xC0, 0xC0); // &HC0C0FF
const QColor kYellow(0xFF, 0xFF, 0x00);     // &HFFFF
// The hex form keeps blue in its high byte while QColor takes red first, so &HFF0000 becomes
// (0x00, 0x00, 0xFF).
const QColor kBlue(0x00, 0x00, 0xFF);       // &HFF0000
const QColor kRed(0xFF, 0x00, 0x00);        // &HFF

// Works on a copy because palette() returns a const reference. A label draws its text with the
// WindowText role.
void setTextColor(QLabel *label, const QColor &color)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

// A line is an empty frame seen only by its background, so its colour is the Window role that
// autofill paints with.
void setLineColor(QFrame *line, const QColor &color)
{
    QPalette p = line->palette();
    p.setColor(QPalette::Window, color);
    line->setPalette(p);
}

// A line of one pixel from (x1, y1) to (x2, y2), horizontal or vertical.
QFrame *line(QWidget *parent, const char *name, int x1, int y1, int x2, int y2)
{
    auto *l = named(new QFrame(parent), name);
    l->setAutoFillBackground(true);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Both end points belong to the line, hence the + 1. Line2 runs from x 4680 to 4680, a
    // difference of 0, and so is one pixel wide.
    l->setGeometry(vex::twips(x1), vex::twips(y1), qMax(1, vex::twips(x2 - x1) + 1),
                   qMax(1, vex::twips(y2 - y1) + 1));
    return l;
}

QLabel *link(QWidget *parent, const char *name, const QString &text, const QRect &place, const QString &tip)
{
    auto *l = named(new QLabel(text, parent), name);
    l->setGeometry(place);
    QFont f(QStringLiteral("宋体"), 9);
    f.setUnderline(true);
    l->setFont(f);
    // The addresses are settings: a longer one than the drawn width must
    // still show whole, so the link grows to its text within the window.
    const int needed = l->fontMetrics().horizontalAdvance(text) + 2;
    // The limit takes the left margin off twice, so a grown link keeps the same margin on the
    // right. The place is already in pixels, which is why only 5895 is converted.
    if (needed > place.width())
        l->resize(std::min(needed, vex::twips(5895) - 2 * place.left()), place.height());
    setTextColor(l, kYellow);
    l->setCursor(Qt::PointingHandCursor);
    l->setToolTip(tip);
    l->setMouseTracking(true);
    return l;
}

} // namespace

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("关于《Vexaly》"));
    setFixedSize(vex::twipsSize(5895, 3870));
    move(vex::twipsPoint(3240, 2235));
    setMouseTracking(true);
    m_picture.load(vex::layout::full(vex::layout::AboutPicture));

    Shape1 = named(new QFrame(this), "Shape1");
    Shape1->setGeometry(twipsRect(0, 0, 5895, 3855));
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 4px solid black; background: transparent; }"));
    // The frame covers the window and would otherwise stand between the mouse and the dialog.
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    Label11 = link(this, "Label11", vex::HomePageAddress(), twipsRect(120, 2760, 2175, 255),
                   QStringLiteral("这是我的网址，在这里有此软件的最新信息！"));
    Label8 = link(this, "Label8", shownMailAddress(), twipsRect(120, 3120, 2055, 255), QStringLiteral("给作者写信"));
    Label1 = named(new QLabel(QStringLiteral("  确定"), this), "Label1");
    Label1->setGeometry(twipsRect(4800, 3435, 735, 240));
    Label1->setMouseTracking(true);
    setTextColor(Label1, kBlue);

    Line2 = line(this, "Line2", 4680, 3360, 4680, 3720);
    Line3 = line(this, "Line3", 4680, 3360, 5640, 3360);
    Line4 = line(this, "Line4", 4680, 3720, 5640, 3720);
    Line5 = line(this, "Line5", 5640, 3360, 5640, 3720);
    // The four lines must exist by now, since setButtonLook writes to them without a check.
    setButtonLook(Qt::white, Qt::black);

    for (QLabel *l : {Label11, Label8, Label1})
        l->installEventFilter(this);
}

void frmAbout::ShowModal(QWidget *mainWindow)
{
    frmAbout box(mainWindow);
    box.exec();
}

QString frmAbout::shownMailAddress()
{
    QString address = vex::ContactMailAddress();
    // The prefix is seven characters long and is matched in any case, so "MailTo:x" is shown as
    // "x".
    if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        address.remove(0, 7);
    return address;
}

// Stripping first and adding afterwards leaves exactly one scheme, whether or not the setting
// carries one.
QString frmAbout::mailLinkTarget()
{
    return QStringLiteral("mailto:") + shownMailAddress();
}

// White on the left and top with black on the other two looks raised, the reverse looks pressed,
// and black all round looks flat.
void frmAbout::setButtonLook(const QColor &leftTop, const QColor &bottomRight)
{
    setLineColor(Line2, leftTop);
    setLineColor(Line3, leftTop);
    setLineColor(Line4, bottomRight);
    setLineColor(Line5, bottomRight);
}

// The links are created yellow and turn blue with the first move over the background. After that
// they change only between blue and red.
void frmAbout::Form_MouseMove()
{
    setTextColor(Label11, kBlue);
    setTextColor(Label8, kBlue);
    setButtonLook(Qt::black, Qt::black);
    setTextColor(Label1, kBlue);
}

void frmAbout::Label1_MouseMove()
{
    setButtonLook(Qt::white, Qt::black);
    setTextColor(Label1, kRed);
}

// The box closes on the press, not on the release, so the release branch of eventFilter has no
// action for this label.
void frmAbout::Label1_MouseDown()
{
    setButtonLook(Qt::black, Qt::white);
    accept();
}

void frmAbout::Label11_MouseMove() { setTextColor(Label11, kRed); }
void frmAbout::Label11_Click() { vex::ShellOpenOrSay(vex::HomePageAddress()); }
void frmAbout::Label8_MouseMove() { setTextColor(Label8, kRed); }
void frmAbout::Label8_Click() { vex::ShellOpenOrSay(mailLinkTarget()); }

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (!label)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        if (label == Label1)
            Label1_MouseMove();
        else if (label == Label11)
            Label11_MouseMove();
        else if (label == Label8)
            Label8_MouseMove();
        return true; // the background's move must not follow
    case QEvent::MouseButtonPress:
        if (label == Label1) {
            Label1_MouseDown();
            return true;
        }
        // A press on a link does nothing yet; the click is decided when the button comes up.
        break;
    case QEvent::MouseButtonRelease: {
        auto *e = static_cast<QMouseEvent *>(event);
        // The label that took the press also gets the release, even outside its area. Dragging off
        // a link before letting go therefore cancels the click.
        if (e->button() != Qt::LeftButton || !label->rect().contains(e->position().toPoint()))
            break;
        if (label == Label11)
            Label11_Click();
        else if (label == Label8)
            Label8_Click();
        return true;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::mouseMoveEvent(QMouseEvent *)
{
    Form_MouseMove();
}

// The box's colour under its picture, which fills the window.
void frmAbout::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    // A picture that could not be loaded stays null and leaves the plain colour. Otherwise it is
    // scaled to the window's size.
    if (!m_picture.isNull())
        p.drawPixmap(rect(), m_picture);
}
