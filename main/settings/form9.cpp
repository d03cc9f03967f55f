/*
 * Builds the profile dialog and moves 28 numbered texts between its controls and the settings
 * file. The constructor enters every input control and its caption in two arrays under the field
 * number, and loading, saving and the failure message reach the controls through that number.
 * ShowModal creates the form, fills it from the settings and runs it; nothing is written back
 * until the save button is clicked. The spin bars only write a number with its unit into a text
 * box, and it is the box's text that gets stored. The multi-line note is escaped on its way out
 * and unescaped on its way in.
 */
#include "main/settings/form9.h"

#include "common/moduleini.h"
#include "common/settingskeys.h"
#include "main/sounds/module1.h"
#include "platform/modal.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/twips.h"
#include "platform/formcontrols.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

using vex::twipsRect;

using vex::named;

namespace {

// Each literal is read up to its terminating zero, so an entry cannot contain a zero character
// itself.
QStringList items(std::initializer_list<const char16_t *> list)
{
    QStringList out;
    for (const char16_t *s : list)
        out << QString::fromUtf16(s);
    return out;
}

} // namespace

// Doubling the backslash keeps a typed backslash followed by n apart from a line break: the first
// is stored as two backslashes and n, the second as one backslash and n. CR, LF and the pair CR LF
// are all stored alike, so the kind of line break is not kept.
QString EncodeProfileNote(const QString &note)
{
    QString out;
    for (int i = 0; i < note.size(); ++i) {
        const QChar c = note.at(i);
        if (c == QLatin1Char('\\')) {
            out += QStringLiteral("\\\\");
        } else if (c == QLatin1Char('\r')) {
            out += QStringLiteral("\\n");
            // The LF of a CR LF pair is skipped here, otherwise one line break would be stored as
            // two.
            if (i + 1 < note.size() && note.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            out += QStringLiteral("\\n");
        } else {
            out += c;
        }
    }
    return out;
}

// Scans from left to right and consumes an escape as a pair, which makes the result unambiguous:
// two backslashes and n give a backslash and the letter n, not a line break. Replacing the two
// escapes in separate passes over the whole text would lose that distinction.
QString DecodeProfileNote(const QString &value)
{
    QString out;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash at the very end has no partner to look at and is copied as it stands.
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value.at(i + 1);
            if (next == QLatin1Char('\\')) {
                out += QLatin1Char('\\');
                ++i;
                continue;
            }
            if (next == QLatin1Char('n')) {
                out += QLatin1Char('\n');
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// The signals are connected last, after the spin bars have their start values, so building the
// form runs no change handler and the boxes stay empty until the load.
Form9::Form9(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("用户：个人资料"));
    setFixedSize(vex::twipsSize(7665, 5250));

    Frame1 = named(new QGroupBox(QStringLiteral("个人基本小档案"), this), QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(120, 60, 4155, 3720));
    Frame3 = named(new QGroupBox(QStringLiteral("个人网络小资料"), this), QStringLiteral("Frame3"));
    Frame3->setGeometry(twipsRect(4380, 60, 3165, 3720));
    Frame2 = named(new QGroupBox(QStringLiteral("备注"), this), QStringLiteral("Frame2"));
    Frame2->setGeometry(twipsRect(120, 3840, 7425, 1290));

    auto labelled = [](QWidget *parent, const QString &caption, int left, int top, int labelWidth) {
        auto *l = new QLabel(caption, parent);
        l->setGeometry(twipsRect(left, top + 30, labelWidth, 255));
    };
    // The number n is both the slot in the arrays and the number of the settings key, so it must
    // be unique and must not be changed for a field that already has stored values. The member is
    // passed by reference because the lambda creates the control it points to.
    auto text = [&](int n, QLineEdit *&member, const char *name, QWidget *parent, const QString &caption,
                    int left, int top, int labelWidth, int width) {
        labelled(parent, caption, left, top, labelWidth);
        member = named(new QLineEdit(parent), QLatin1String(name));
        member->setGeometry(twipsRect(left + labelWidth, top, width, 300));
        m_fields[n] = member;
        m_captions[n] = caption;
    };
    // The box has to be editable, because setFieldText sets its text with setEditText, which has
    // no effect on a fixed list. Typed text may differ from the entries and is not added to them.
    auto list = [&](int n, QComboBox *&member, const char *name, QWidget *parent, const QString &caption,
                    const QStringList &entries, int left, int top, int labelWidth, int width) {
        labelled(parent, caption, left, top, labelWidth);
        member = named(new QComboBox(parent), QLatin1String(name));
        member->setEditable(true);
        member->setInsertPolicy(QComboBox::NoInsert);
        member->addItems(entries);
        // Adding entries to an empty box selects the first one; this clears the choice so that an
        // unset field does not look answered.
        member->setCurrentIndex(-1);
        member->setGeometry(twipsRect(left + labelWidth, top, width, 300));
        m_fields[n] = member;
        m_captions[n] = caption;
    };

    // Basic record: two columns, and the birthday's two spin fields on a row
    // of their own below them, where numbers and units have room. The right
    // column's labels run to five characters.
    const int l1 = 120, l2 = 2130, lw = 720, lw2 = 900, w = 1020, w2 = 960, spinField2 = 840;
    // Rows are 420 twips apart. The last one, row 7, starts at 300 + 7 * 420 = 3240 and its fields
    // end at 3540, inside the frame's height of 3720.
    auto row = [](int r) { return 300 + r * 420; };
    text(1, Text1, "Text1", Frame1, QStringLiteral("姓名"), l1, row(0), lw, w);
    text(2, Text2, "Text2", Frame1, QStringLiteral("英文名"), l1, row(1), lw, w);
    list(3, text3, "text3", Frame1, QStringLiteral("性别"), items({u"男", u"女"}), l1, row(2), lw, w);
    text(4, Text4, "Text4", Frame1, QStringLiteral("年龄"), l1, row(3), lw, w);
    VScroll1 = spinBar(Frame1, "VScroll1", 100, 12, 100, l1 + lw + w, row(3));
    text(6, Text6, "Text6", Frame1, QStringLiteral("出生地"), l1, row(4), lw, w);
    text(7, Text7, "Text7", Frame1, QStringLiteral("特长"), l1, row(5), lw, w);
    list(8, text8, "text8", Frame1, QStringLiteral("学历"),
         items({u"本科", u"专科", u"高中", u"中专", u"初中", u"小学", u"----"}), l1, row(6), lw, w);
    text(5, Text5, "Text5", Frame1, QStringLiteral("生日"), l1, row(7), lw, 600);
    VScroll4 = spinBar(Frame1, "VScroll4", 12, 1, 12, l1 + lw + 600, row(7));
    // Built by hand because the day has no label of its own. With its bar it reaches 120 + 720 +
    // 1500 + 240 = 2580, past the start of the right column at 2130, so that column must leave row
    // 7 free.
    Text28 = named(new QLineEdit(Frame1), QStringLiteral("Text28"));
    Text28->setGeometry(twipsRect(l1 + lw + 900, row(7), 600, 300));
    m_fields[28] = Text28;
    // This copies the text, so it has to come after the call for field 5 that fills the slot.
    m_captions[28] = m_captions[5]; // the day shares the birthday's label
    VScroll5 = spinBar(Frame1, "VScroll5", 31, 1, 1, l1 + lw + 1500, row(7));
    text(9, Text9, "Text9", Frame1, QStringLiteral("体重"), l2, row(0), lw2, spinField2);
    VScroll3 = spinBar(Frame1, "VScroll3", 200, 30, 200, l2 + lw2 + spinField2, row(0));
    text(10, Text10, "Text10", Frame1, QStringLiteral("身高"), l2, row(1), lw2, spinField2);
    VScroll2 = spinBar(Frame1, "VScroll2", 215, 80, 215, l2 + lw2 + spinField2, row(1));
    text(11, Text11, "Text11", Frame1, QStringLiteral("喜欢的艺人"), l2, row(2), lw2, w2);
    list(12, text12, "text12", Frame1, QStringLiteral("喜欢的颜色"),
         items({u"棕色", u"红色", u"橙色", u"黄色", u"绿色", u"兰色", u"紫色", u"灰色", u"白色", u"黑色", u"金色",
                u"银色", u"----"}),
         l2, row(3), lw2, w2);
    list(13, text13, "text13", Frame1, QStringLiteral("喜欢的运动"),
         items({u"足球", u"篮球", u"排球", u"棒球", u"台球", u"高尔夫", u"乒乓球", u"羽毛球", u"旱冰", u"游泳",
                u"自行车", u"摩托车", u"汽车", u"跳远", u"跳高", u"中国象棋", u"国际象棋", u"围棋", u"五子棋", u"跳棋",
                u"黑白棋", u"其它（自添）", u"--------"}),
         l2, row(4), lw2, w2);
    list(14, text14, "text14", Frame1, QStringLiteral("经济收入"),
         items({u"500以下", u"500-1000", u"1000-1500", u"1500-2000", u"2000-2500", u"2500-3000", u"3000-3500",
                u"3500-4000", u"4000-4500", u"4500-5000", u"5000以上"}),
         l2, row(5), lw2, w2);
    list(15, text15, "text15", Frame1, QStringLiteral("从事职业"),
         items({u"计算机", u"旅游", u"教师", u"科研人员", u"售货员", u"农民", u"学生", u"职工", u"其它(请自添)",
                u"---------"}),
         l2, row(6), lw2, w2);

    // Net record.
    const int nl = 120, nlw = 1350, nw = 1620;
    // Row 7 starts at 270 + 7 * 360 = 2790 and ends at 3090, exactly where the frame below it
    // begins (nrow(8) - 60).
    auto nrow = [](int r) { return 270 + r * 360; };
    text(17, Text17, "Text17", Frame3, QStringLiteral("网名"), nl, nrow(0), nlw, nw);
    text(18, Text18, "Text18", Frame3, QStringLiteral("呢称"), nl, nrow(1), nlw, nw);
    text(19, Text19, "Text19", Frame3, QStringLiteral("网易泡泡"), nl, nrow(2), nlw, nw);
    text(20, Text20, "Text20", Frame3, QStringLiteral("QQ号码"), nl, nrow(3), nlw, nw);
    text(21, Text21, "Text21", Frame3, QStringLiteral("电子信箱"), nl, nrow(4), nlw, nw);
    text(22, Text22, "Text22", Frame3, QStringLiteral("个人网站"), nl, nrow(5), nlw, nw);
    list(23, text23, "text23", Frame3, QStringLiteral("最喜欢的聊天室"),
         items({u"QQ聊天", u"网易聊天", u"碧海银沙聊天", u"新浪聊天", u"263聊天", u"tom聊天室"}), nl, nrow(6), nlw, nw);
    list(24, text24, "text24", Frame3, QStringLiteral("最喜欢的网站"),
         items({u"新 浪 网", u"163 信 箱", u"雅虎搜索", u"中 华 网", u"第九城市", u"中央电视台", u"联众游戏", u"搜  狐",
                u"21cn信箱", u"联想FM365", u"凤凰卫视", u"广州视窗", u"首都在线", u"17173", u"电脑之家", u"千 龙 网",
                u"联合早报", u"上海热线", u"网  易", u"天空软件站", u"天 极 网", u"中国人", u"在线宽带电影", u"华军软件园",
                u"Lycos中国", u"商都信息港", u"当当网上书", u"百度搜索", u"网易免费邮箱", u"硅谷动力", u"人 民 网",
                u"深圳之窗", u"可乐吧kele8", u"Hotmail", u"Yahoo", u"天 虎 网", u"腾讯QQ", u"搜狐免费邮箱", u"google搜索",
                u"新华网", u"碧海银沙", u"中国同学录", u"太平洋硬件", u"黄金书屋", u"QQ聊天宝典", u"其它（请自添）",
                u"--------------"}),
         nl, nrow(7), nlw, nw);
    Frame4 = named(new QGroupBox(QStringLiteral("最喜欢的网友"), Frame3), QStringLiteral("Frame4"));
    Frame4->setGeometry(twipsRect(nl, nrow(8) - 60, 2925, 600));
    // These boxes have no labels, so the frame's title serves as their caption in a failure
    // message. From left to right they hold fields 25, 27 and 26.
    auto friendBox = [&](int n, QLineEdit *&member, const char *name, int left) {
        member = named(new QLineEdit(Frame4), QLatin1String(name));
        member->setGeometry(twipsRect(left, 240, 900, 300));
        member->setToolTip(QStringLiteral("最喜欢的网友"));
        m_fields[n] = member;
        m_captions[n] = Frame4->title();
    };
    friendBox(25, Text25, "Text25", 30);
    friendBox(27, Text27, "Text27", 990);
    friendBox(26, Text26, "Text26", 1950);

    // Note and buttons.
    Text16 = named(new QPlainTextEdit(Frame2), QStringLiteral("Text16"));
    Text16->setGeometry(twipsRect(120, 240, 5400, 930));
    Text16->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The note is the one field in a plain text edit, the type by which fieldText and setFieldText
    // know that it needs escaping.
    m_fields[16] = Text16;
    m_captions[16] = Frame2->title();
    Command1 = named(new QPushButton(QStringLiteral("确认修改"), Frame2), QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(5760, 240, 1455, 390));
    Command4 = named(new QPushButton(QStringLiteral("退出窗口"), Frame2), QStringLiteral("Command4"));
    Command4->setGeometry(twipsRect(5760, 720, 1455, 390));
    Command2 = named(new QPushButton(QStringLiteral("查看资料"), Frame2), QStringLiteral("Command2"));
    Command2->hide();
    // Buttons in a dialog are auto-default unless told otherwise, and Enter in a text box would
    // then press one of them.
    for (QPushButton *b : {Command1, Command4, Command2})
        b->setAutoDefault(false);

    connect(Command1, &QPushButton::clicked, this, &Form9::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &Form9::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &Form9::Command2_Click);
    connect(VScroll1, &QScrollBar::valueChanged, this, &Form9::VScroll1_Change);
    connect(VScroll2, &QScrollBar::valueChanged, this, &Form9::VScroll2_Change);
    connect(VScroll3, &QScrollBar::valueChanged, this, &Form9::VScroll3_Change);
    connect(VScroll4, &QScrollBar::valueChanged, this, &Form9::VScroll4_Change);
    connect(VScroll5, &QScrollBar::valueChanged, this, &Form9::VScroll5_Change);
}

Form9::~Form9() = default;

// The arguments top and bottom are the numbers at the two ends, and top must be the larger. For
// 100 and 12 the bar runs from -100 to -12; one step down from the top gives -99, which spinValue
// reads as 99.
QScrollBar *Form9::spinBar(QWidget *parent, const char *name, int top, int bottom, int start, int left, int topTwips)
{
    // Qt's minimum stands at the top; the bar keeps the negated number so
    // that the upper arrow raises it.
    auto *bar = named(new QScrollBar(Qt::Vertical, parent), QLatin1String(name));
    bar->setRange(-top, -bottom);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    // The range has to be set first. A new bar runs from 0 to 99 and would clamp -100 to 0, and
    // the later range would turn that into -12, a start of 12 instead of 100.
    bar->setValue(-start);
    bar->setGeometry(twipsRect(left, topTwips, 240, 300));
    return bar;
}

int Form9::spinValue(const QScrollBar *bar) { return -bar->value(); }

// The form deletes itself on closing, so it must be created on the heap, and the pointer must not
// be used after RunModal.
void Form9::ShowModal(QWidget *owner)
{
    auto *form = new Form9(owner);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->Form_Load();
    vex::RunModal(form);
}

// Tries the three control types in turn. A number outside 1 to 28 leaves a null pointer, which
// fails every cast and ends in an empty string.
QString Form9::fieldText(int n) const
{
    QWidget *w = (n >= 1 && n <= 28) ? m_fields[n] : nullptr;
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        return EncodeProfileNote(p->toPlainText());
    return {};
}

// The counterpart of fieldText: a note stored by one reads back through the other. A number out of
// range changes nothing.
void Form9::setFieldText(int n, const QString &text)
{
    QWidget *w = (n >= 1 && n <= 28) ? m_fields[n] : nullptr;
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(text);
    else if (auto *c = qobject_cast<QComboBox *>(w))
        c->setEditText(text);
    else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        p->setPlainText(DecodeProfileNote(text));
}

// Uses the name in the box at this moment, stored or not, so it has to run after the box is
// filled. An empty name gives 用户的个人资料.
void Form9::setCaption()
{
    setWindowTitle(QStringLiteral("用户") + Text1->text() + QStringLiteral("的个人资料"));
}

void Form9::Form_Load() { Command2_Click(); }

// Replaces whatever is in the controls, including edits not yet saved. Form_Load uses it as the
// initial load.
void Form9::Command2_Click()
{
    for (int n = 1; n <= 28; ++n)
        setFieldText(n, vex::ini::text(vex::ini::ProfileField(n)));
    setCaption();
}

QString Form9::fieldCaption(int n) const
{
    return (n >= 1 && n <= 28) ? m_captions[n] : QString();
}

void Form9::Command1_Click()
{
    PlayButtonSound();
    QList<vex::IniEntry> entries;
    // Field n lands at index n - 1 of the list. The failure message relies on this order, and on
    // each call adding exactly one entry.
    for (int n = 1; n <= vex::ini::ProfileFieldCount; ++n)
        entries += vex::ini::entries({{vex::ini::ProfileField(n), fieldText(n)}});
    // One write: a field the file cannot hold leaves every key as it was.
    try {
        WriteIniValues(vex::IniPath(), entries);
    } catch (const vex::IniWriteError &e) {
        // The index of the refused entry leads back to its field: index 4 is field 5, so the
        // message names 生日. A negative index points to no field, and the message blames the file
        // instead.
        if (e.entry() >= 0)
            vex::MsgBox(QStringLiteral("个人资料没有能保存！“") + fieldCaption(e.entry() + 1)
                            + QStringLiteral("”里有设置文件不能保存的字符。"),
                        vex::vbExclamation);
        else
            vex::MsgBox(QStringLiteral("个人资料没有能保存！设置文件不能写入。"), vex::vbExclamation);
    }
    setCaption();
}

// Closes without storing, so edits made since the last save are dropped.
void Form9::Command4_Click()
{
    PlayButtonSound();
    close();
}

// The unit becomes part of the stored text: a bar value of -30 puts "30 周岁" in the box. Each of
// these handlers replaces the whole text of its box.
void Form9::VScroll1_Change() { Text4->setText(QString::number(spinValue(VScroll1)) + QStringLiteral(" 周岁")); }
// The numbers cross here: bar 2 belongs to field 10 and bar 3 to field 9.
void Form9::VScroll2_Change() { Text10->setText(QString::number(spinValue(VScroll2)) + QStringLiteral(" CM")); }
void Form9::VScroll3_Change() { Text9->setText(QString::number(spinValue(VScroll3)) + QStringLiteral(" KG")); }
void Form9::VScroll4_Change() { Text5->setText(QString::number(spinValue(VScroll4)) + QStringLiteral("月")); }
void Form9::VScroll5_Change() { Text28->setText(QString::number(spinValue(VScroll5)) + QStringLiteral("日")); }
