/*
 * Turns each text file listed for the chosen folder into an HTML page beside it, with the four
 * edit boxes setting title, font and colours. Dir1 hands its path to File1, whose count goes into
 * the frame's caption; the convert button then reads folder and names from File1. The run stays
 * inside the click handler, and a callback from the file conversion feeds the bar. A file that
 * fails does not stop the rest: failures are gathered and reported together at the end.
 */
#include "utilities/parvent/form1.h"

#include "platform/files/dirlistbox.h"
#include "platform/files/drivelistbox.h"
#include "platform/files/filelistbox.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "utilities/parvent/pagefile.h"
#include "utilities/parvent/textpage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace parvent {

namespace {

const QString kIdleCaption = QStringLiteral("Vexaly---超文本");

QGroupBox *makeFrame(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *frame = new QGroupBox(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(geometry);
    // Only the caption is blue; the frame's controls keep the ordinary colours
    // (see keepOrdinaryColours).
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    frame->setPalette(palette);
    return frame;
}

// Call this after the frame's children are made, since it changes just those that exist. The
// colour is read from the frame's parent, because the frame's own is already blue. Nested widgets
// are left to inherit from the direct children.
void keepOrdinaryColours(QGroupBox *frame)
{
    // A role must be set on the child itself, or it inherits the frame's.
    const QColor ordinary = frame->parentWidget()->palette().color(QPalette::WindowText);
    for (QWidget *child : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QPalette palette = child->palette();
        palette.setColor(QPalette::WindowText, ordinary);
        child->setPalette(palette);
    }
}

template <typename T>
T *place(T *widget, const char *name, const QRect &geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

QString failureLine(const QString &name, PageFileResult::Status status)
{
    switch (status) {
    case PageFileResult::SourceUnreadable:
        return name + QStringLiteral("：无法读取文本文件");
    case PageFileResult::PageUnwritable:
        return name + QStringLiteral("：无法写入网页文件");
    case PageFileResult::Converted:
        break;
    }
    return name;
}

} // namespace

// CustomizeWindowHint drops the default title bar buttons, so the wanted ones are listed. A
// maximise button is left out, in keeping with the fixed size.
Form1::Form1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kIdleCaption);
    // The outer size was about 5865 x 3360 twips; the client area is what is left
    // inside the border and the caption.
    setFixedSize(vex::twipsSize(5745, 2895));
    move(vex::twipsPoint(1905, 2205));

    // Control positions are relative to their frame, not the window. The frames span 120 to 2895
    // and 3000 to 5625 twips, which leaves 120 at the right edge of 5745.
    Frame1 = makeFrame(this, "Frame1", vex::twipsRect(120, 60, 2775, 2460));
    Drive1 = place(new vex::DriveListBox(Frame1), "Drive1", vex::twipsRect(120, 300, 2535, 315));
    Dir1 = place(new vex::DirListBox(Frame1), "Dir1", vex::twipsRect(120, 690, 2535, 870));
    File1 = place(new vex::FileListBox(Frame1), "File1", vex::twipsRect(120, 1620, 2535, 735));

    Frame2 = makeFrame(this, "Frame2", vex::twipsRect(3000, 60, 2625, 2460));
    Frame2->setTitle(QStringLiteral("转换后的文本属性"));
    Lbltitle = place(new QLabel(QStringLiteral("窗口标题"), Frame2), "Lbltitle", vex::twipsRect(120, 360, 855, 255));
    Txtitle = place(new QLineEdit(QStringLiteral("Vexaly"), Frame2), "Txtitle", vex::twipsRect(1020, 300, 1455, 315));
    Lblfont = place(new QLabel(QStringLiteral("字体大小"), Frame2), "Lblfont", vex::twipsRect(120, 780, 855, 255));
    Txtfont = place(new QLineEdit(QStringLiteral("3"), Frame2), "Txtfont", vex::twipsRect(1020, 720, 1455, 315));
    Lblcolor = place(new QLabel(QStringLiteral("字体颜色"), Frame2), "Lblcolor", vex::twipsRect(120, 1200, 855, 255));
    Txtcolor = place(new QLineEdit(QStringLiteral("#000000"), Frame2), "Txtcolor", vex::twipsRect(1020, 1140, 1455, 315));
    Lblback = place(new QLabel(QStringLiteral("背景颜色"), Frame2), "Lblback", vex::twipsRect(120, 1620, 855, 255));
    Txtback = place(new QLineEdit(QStringLiteral("#FFFFFF"), Frame2), "Txtback", vex::twipsRect(1020, 1560, 1455, 315));
    Command1 = place(new QPushButton(QStringLiteral("说明"), Frame2), "Command1", vex::twipsRect(120, 1995, 735, 375));
    Cmdt2h = place(new QPushButton(QStringLiteral("转换(&C)"), Frame2), "Cmdt2h", vex::twipsRect(945, 1995, 735, 375));
    Cmdexit = place(new QPushButton(QStringLiteral("退出(&X)"), Frame2), "Cmdexit", vex::twipsRect(1770, 1995, 735, 375));

    keepOrdinaryColours(Frame1);
    keepOrdinaryColours(Frame2);

    ProgressBar1 = place(new QProgressBar(this), "ProgressBar1", vex::twipsRect(0, 2640, 5745, 255));
    ProgressBar1->setRange(0, kProgressMax);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    connect(Dir1, &vex::DirListBox::Change, this, &Form1::Dir1_Change);
    connect(Drive1, &vex::DriveListBox::Change, this, &Form1::Drive1_Change);
    connect(Cmdt2h, &QPushButton::clicked, this, &Form1::Cmdt2h_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Cmdexit, &QPushButton::clicked, this, &Form1::Cmdexit_Click);

    // Comes last, because it uses File1 and Frame1.
    Form_Load();
}

void Form1::Form_Load()
{
    setWindowTitle(kIdleCaption);
    // Set before the count is taken, so the caption counts text files alone. The pattern also
    // ensures the four-character ending that PageNameFor cuts off.
    File1->setPattern(QStringLiteral("*.txt"));
    SetFileCountCaption();
}

void Form1::SetFileCountCaption()
{
    Frame1->setTitle(QStringLiteral("共有") + QString::number(File1->ListCount()) + QStringLiteral("个文件需要转换"));
}

void Form1::Dir1_Change()
{
    // The path goes over as raw bytes, so a folder name that does not decode to text keeps its
    // exact form. The caption follows, as it counts the new list.
    File1->setRawPath(Dir1->rawPath());
    SetFileCountCaption();
}

void Form1::Drive1_Change()
{
    if (!Dir1->setPath(Drive1->DrivePath())) {
        vex::MsgBox(QStringLiteral("无法访问：") + Drive1->Drive() + QStringLiteral("\\。") + QLatin1Char('\r')
                        + QStringLiteral("设备没有准备好！"),
                    vex::vbOKOnly | vex::vbCritical, QStringLiteral("错误"));
    }
    SetFileCountCaption();
}

void Form1::MoveProgress(int value)
{
    // Different counts can give the same value: from 0, both 1000 and 1011 lines give 1000.
    if (ProgressBar1->value() == value)
        return;
    ProgressBar1->setValue(value);
}

void Form1::Cmdt2h_Click()
{
    ProgressBar1->setValue(0);
    // A member, so it would otherwise still hold the names from the last run.
    m_failures.clear();
    QStringList failureLines;

    QByteArray folder = File1->rawPath();
    if (!folder.endsWith('/'))
        folder += '/';

    // Filled by position: title, font size, font colour, background. All are strings, so a swap
    // would still compile. The header is built once, as the boxes cannot change during the run.
    const PageProperties properties{Txtitle->text(), Txtfont->text(), Txtcolor->text(), Txtback->text()};
    const std::optional<QByteArray> header = PageHeaderLine(properties);

    // The window takes no input for the whole run (no events are let through);
    // the bar is repainted now and then so that a long run still shows it moving.
    QElapsedTimer sinceRepaint;
    sinceRepaint.start();
    const int count = File1->ListCount();
    // With no files the loop is skipped and the run counts as complete.
    for (int i = 0; i < count; ++i) {
        const QByteArray entry = File1->rawList(i);
        const QString name = File1->List(i);
        setWindowTitle(QStringLiteral("文件正在转换，请等待。。。。"));
        Cmdt2h->setEnabled(false);

        // Without a header no page can be written, so each file is reported as failed and old
        // pages stay as they are.
        if (!header) {
            m_failures << name;
            failureLines << name + QStringLiteral("：标题、字体或颜色中有GBK无法表示的字符");
            continue;
        }

        // Taken before the conversion, because the callback reports the running total for this
        // file. Starting from 1000, a report of 500 gives 994; adding each total to the bar's
        // current value would count lines twice.
        const int startValue = ProgressBar1->value();
        const PageFileResult result = ConvertTextFile(
            folder + entry, folder + PageNameFor(entry), *header, [&](qint64 lines) {
                MoveProgress(ProgressAfterLines(startValue, lines));
                // repaint draws at once, whereas update would wait for the event loop, which gets
                // no turn until this handler returns. The 50 ms gap limits the time spent on
                // painting.
                if (sinceRepaint.elapsed() >= 50) {
                    ProgressBar1->repaint();
                    sinceRepaint.restart();
                }
            });
        if (!result.ok()) {
            m_failures << name;
            failureLines << failureLine(name, result.status);
        }
    }

    // A run with failures did not complete, so the window goes back to its
    // idle caption instead of claiming it did.
    setWindowTitle(m_failures.isEmpty() ? QStringLiteral("转化完成") : kIdleCaption);
    Cmdt2h->setEnabled(true);
    // A short run would otherwise end low: one file of 3 lines leaves the bar at 3.
    ProgressBar1->setValue(kProgressMax);
    if (m_failures.isEmpty()) {
        vex::MsgBox(QStringLiteral("转化完成!"), vex::vbOKOnly);
    } else {
        vex::MsgBox(QStringLiteral("以下文件没有转换成功：") + QLatin1Char('\n') + failureLines.join(QLatin1Char('\n')),
                    vex::vbOKOnly | vex::vbExclamation);
    }
}

void Form1::Command1_Click()
{
    vex::MsgBox(QStringLiteral("本工具可以方便的把纯文本格式转换为超文本格式！"), vex::vbOKOnly);
}

void Form1::Cmdexit_Click()
{
    close();
}

} // namespace parvent
