#include "color/form1.h"

#include "color/colorparts.h"
#include "color/paletteswatches.h"
#include "common/module5.h"
#include "platform/dialogs.h"
#include "platform/twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

using vex::twipsRect;

namespace {

void fill(QWidget *w, QPalette::ColorRole role, const QColor &color)
{
    QPalette p = w->palette();
    p.setColor(role, color);
    w->setPalette(p);
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("颜色配制"));
    QFont f(QStringLiteral("宋体"));
    f.setPointSize(9);
    setFont(f);
    // The design position is that of the client area, below the picker.
    setGeometry(twipsRect(45, 3855, 6135, 2070));
    setFixedSize(size());

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(0, 0, 3975, 2055));

    for (const PaletteSwatch &s : PaletteSwatches()) {
        auto *swatch = new QLabel(Frame1);
        swatch->setObjectName(QStringLiteral("Picture%1").arg(s.number));
        swatch->setGeometry(twipsRect(swatchLeftTwips(s.column), swatchTopTwips(s.row),
                                      kSwatchWidthTwips, kSwatchHeightTwips));
        swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        swatch->setAutoFillBackground(true);
        fill(swatch, QPalette::Window, QColor::fromRgb(s.color));
        swatch->installEventFilter(this);
        Picture[s.number] = swatch;
    }

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twipsRect(4080, 0, 2055, 2055));

    Label1 = new QLabel(Frame2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(120, 240, 1815, 855));
    Label1->setAutoFillBackground(true);
    fill(Label1, QPalette::Window, Qt::black);
    fill(Label1, QPalette::WindowText, Qt::white);

    Shape2 = new QFrame(Frame2);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setGeometry(twipsRect(120, 240, 1815, 855));
    Shape2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape2->setAttribute(Qt::WA_TransparentForMouseEvents);

    Text1 = new QLineEdit(QStringLiteral("颜色数值"), Frame2);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(120, 1200, 1815, 270));

    Command2 = new QPushButton(QStringLiteral("确定"), Frame2);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twipsRect(120, 1560, 855, 375));
    Command4 = new QPushButton(QStringLiteral("更多"), Frame2);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setGeometry(twipsRect(1080, 1560, 855, 375));

    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
}

void Form1::setPreviewColor(const QColor &color)
{
    fill(Label1, QPalette::Window, color);
    fill(Label1, QPalette::WindowText, color);
}

void Form1::Picture_Click(int index)
{
    setPreviewColor(Picture[index]->palette().color(QPalette::Window));
}

void Form1::Command2_Click()
{
    const QColor preview = Label1->palette().color(QPalette::Window);
    Text1->setText(QStringLiteral("颜色数值:") + WebColorText(ColorValue(preview)));
}

void Form1::Command4_Click()
{
    // The dialog opens on its own default colour; a cancel changes nothing.
    const std::optional<QColor> chosen = vex::ShowColor(this, QColor());
    if (!chosen)
        return;
    setPreviewColor(*chosen);
    Command2_Click();
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // A swatch is clicked when the left button goes up over it.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        for (int i = 2; i <= 41; ++i) {
            if (watched == Picture[i]) {
                if (mouse->button() == Qt::LeftButton && Picture[i]->rect().contains(mouse->position().toPoint()))
                    Picture_Click(i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
