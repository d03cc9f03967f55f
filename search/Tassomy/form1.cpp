/*
 * Runs the search window: builds its controls, turns the chosen category and keyword into a
 * search, and shows the hits, the progress and the picked hit's code. CmdSearch_Click picks one of
 * two ways to walk, on the window's thread or off it, and both pass their slices to showSlice,
 * which fills the list and moves m_hitIndex on. A click in the list loads the current hit's file
 * into Text and then previews that text. The window can be closed or destroyed while a search is
 * still on the call stack, so the search code checks a QPointer before it touches members again.
 */
#include "search/Tassomy/form1.h"

#include "search/Tassomy/browser.h"
#include "search/Tassomy/findfile.h"
#include "search/Tassomy/hitlist.h"
#include "search/Tassomy/hitlistmodel.h"
#include "search/Tassomy/keywordsearch.h"
#include "common/previewfile.h"
#include "search/Tassomy/startpermit.h"

#include "common/effectcategories.h"
#include "common/programlayout.h"
#include "platform/clipboard.h"
#include "platform/files/folderlister.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/rtf/richtextbox.h"
#include "platform/twips.h"
#include "platform/formcontrols.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>

namespace tassomy {

namespace {

// Clears a flag when the search that set it ends, however it ends.
class SearchingMark
{
public:
    // Sets the flag and disables the button for as long as the object lives. The flag is a
    // reference into the form, so the destructor must leave it alone once the form is gone; the
    // QPointer tells it so.
    SearchingMark(Form1 *form, bool &flag, QPushButton *button)
        : m_form(form), m_flag(flag), m_button(button)
    {
        m_flag = true;
        m_button->setEnabled(false);
    }
    ~SearchingMark()
    {
        if (!m_form)
            return;
        m_flag = false;
        m_button->setEnabled(true);
    }

private:
    QPointer<Form1> m_form;
    bool &m_flag;
    QPushButton *m_button;
};

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vexaly---Tassomy"));
    // 6060 x 5325 twips outside; this is what a single border and the caption
    // leave inside.
    setFixedSize(vex::twipsSize(5970, 4920));
    move(0, vex::twips(2805));
    buildControls();
}

// A search may still be waiting in its nested event loop further up the call chain. Quitting that
// loop lets searchOffThread return, and its null QPointer then keeps it away from the members.
Form1::~Form1()
{
    if (m_searchLoop)
        m_searchLoop->quit();
}

void Form1::buildControls()
{
    Frame2 = vex::frame(this, "Frame2", QString(), vex::twipsRect(60, 0, 5850, 1095));

    Frame3 = vex::frame(Frame2, "Frame3", QStringLiteral("选择要搜索的目录"), vex::twipsRect(120, 150, 1800, 810));
    Combo1 = new QComboBox(Frame3);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    Combo1->setToolTip(QStringLiteral("这里选择特效"));
    Combo1->setGeometry(vex::twipsRect(105, 360, 1590, 315));
    // The folder travels as item data; CmdSearch_Click appends it to the effects root.
    for (const vex::EffectCategory &category : vex::KeywordSearchCategories())
        Combo1->addItem(category.name, category.folder);

    Frame1 = vex::frame(Frame2, "Frame1", QStringLiteral("搜索关键字"), vex::twipsRect(2010, 150, 1740, 810));
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(vex::twipsRect(105, 360, 1530, 315));
    // Outside the frame's visible part: it only remembers the folder.
    Text2 = new QLineEdit(Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(vex::twipsRect(3000, 360, 1200, 315));
    Text2->hide();

    CmdSearch = vex::button(Frame2, "CmdSearch", QStringLiteral("搜索"), vex::twipsRect(3840, 390, 735, 375));
    Command1 = vex::button(Frame2, "Command1", QStringLiteral("预览"), vex::twipsRect(4650, 390, 735, 375));
    Check2 = new QCheckBox(QStringLiteral("重新搜索"), Frame2);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setGeometry(vex::twipsRect(3840, 810, 1215, 255));
    Check2->setChecked(true);
    Command4 = vex::button(Frame2, "Command4", QStringLiteral("！"), vex::twipsRect(5235, 60, 285, 285));
    Command3 = vex::button(Frame2, "Command3", QStringLiteral("？"), vex::twipsRect(5520, 60, 285, 285));

    ListView1 = new HitList(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(vex::twipsRect(60, 1140, 5850, 1695));
    // A scroll area receives its mouse events on the viewport, so the filter has to sit there and
    // not on the list itself.
    ListView1->viewport()->installEventFilter(this);

    Text = new vex::RichTextBox(this);
    Text->setObjectName(QStringLiteral("Text"));
    Text->setGeometry(vex::twipsRect(60, 2880, 5850, 1695));

    Command2 = vex::button(this, "Command2", QStringLiteral("复制代码"), vex::twipsRect(4830, 4215, 1035, 330));
    // The button lies inside the area of Text (Text ends at 2880 + 1695 = 4575, the button at 4215
    // + 330 = 4545), so it must be stacked above it.
    Command2->raise();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    for (int i = 1; i <= 3; ++i) {
        auto *panel = new QLabel(StatusBar1);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        StatusBar1->addWidget(panel);
        m_panels.append(panel);
    }

    connect(CmdSearch, &QPushButton::clicked, this, &Form1::CmdSearch_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
}

bool Form1::Form_Load()
{
    if (TakeStartPermit(vex::IniPath()) != PermitAnswer::Granted)
        return false;
    // findText gives -1 when no entry has this text, which leaves the box without a selection.
    Combo1->setCurrentIndex(Combo1->findText(QStringLiteral("最新特效")));
    m_hitIndex = 1;
    sizePanels();
    return true;
}

Browser *Form1::previewWindow() const
{
    return m_browser;
}

QLabel *Form1::Panels(int index) const
{
    // value() yields null for an index outside 1 to 3; setPanel uses at() and needs an index
    // within that range.
    return m_panels.value(index - 1);
}

QStringList Form1::hitPaths() const
{
    return ListView1->hits()->paths();
}

void Form1::setPanel(int index, const QString &text)
{
    m_panels.at(index - 1)->setText(text);
}

void Form1::sizePanels()
{
    // Needs the bar and the three panels from buildControls. The outer panels take 1500 twips
    // each, so the middle one gets the width less 3000.
    const int inner = width();
    StatusBar1->setGeometry(0, height() - vex::twips(315), inner, vex::twips(315));
    // Fixed in both directions, a panel's new text never asks the status bar
    // for a new layout: a search sets panel 2 for every file it looks at.
    const int panelHeight = vex::twips(315) - 2 * StatusBar1->layout()->contentsMargins().top();
    m_panels.at(0)->setFixedSize(vex::twips(1500), qMax(1, panelHeight));
    m_panels.at(1)->setFixedSize(qMax(0, inner - vex::twips(3000)), qMax(1, panelHeight));
    m_panels.at(2)->setFixedSize(vex::twips(1500), qMax(1, panelHeight));
}

void Form1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    sizePanels();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // A search in progress ends at once: its walk is left after the file it
    // is at, and nothing it found later reaches the list.
    m_closing = true;
    // Makes searchOffThread return, cancel its walk and report Abandoned. m_closing stays set, so
    // CmdSearch_Click starts nothing after this.
    if (m_searchLoop)
        m_searchLoop->quit();
    if (m_browser)
        m_browser->close();
    event->accept();
    emit Unloaded();
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // A left release on empty space counts too. The press has already made the clicked row
    // current, so ListView1_Click can rely on currentItem. The event is passed on, and the list
    // still handles the release itself.
    if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        ListView1_Click();
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::CmdSearch_Click()
{
    // The window stays usable during a search; a second one would mix its
    // hits and its counts into the running one.
    if (m_searching || m_closing)
        return;
    if (Text1->text().isEmpty())
        return;
    QPointer<Form1> self(this);
    try {
        const QString folder = vex::layout::full(vex::layout::EffectsRoot.toString() + u'/' + Combo1->currentData().toString());
        Text2->setText(folder);
        // Unchecked, the older hits stay. As the index restarts at 1, new hits go in above them.
        if (Check2->isChecked())
            ListView1->hits()->clear();
        m_hitIndex = 1;
        const SearchPatterns patterns = BuildSearchPatterns(Text1->text());
        // Tested before the mark is set and a walk begins; the throw leads to the message below,
        // with the list already cleared if that was asked for.
        if (!vex::isReadableFolder(QFile::encodeName(folder)))
            throw SearchError("no category folder");
        // Declared inside the try block, so a throw destroys it before the handler runs: the
        // button is enabled again by the time the message box shows.
        SearchingMark mark(this, m_searching, CmdSearch);
        const SearchEnd end = onFileLooked ? searchFileByFile(folder, patterns) : searchOffThread(folder, patterns);
        // self comes first, because m_closing cannot be read once the window is destroyed.
        if (!self || m_closing || end == SearchEnd::Abandoned)
            return;
        // Hits inserted before the failure stay in the list.
        if (end == SearchEnd::Failed)
            throw SearchError("search failed");
        // Counts all rows, including hits kept from earlier searches.
        setPanel(3, QStringLiteral("已搜索到") + QString::number(ListView1->rowCount())
                        + QStringLiteral("个文件"));
        setPanel(1, QStringLiteral("就绪"));
        setPanel(2, QStringLiteral("已经搜索完毕！"));
    } catch (const SearchError &) {
        if (self && !m_closing)
            vex::MsgBox(QStringLiteral("无法搜索！"));
    }
}

// Shows each file's slice before calling onFileLooked, so the callback sees the list and panels up
// to date. The callback may close or destroy the window, which the return value turns into the end
// of the walk.
SearchEnd Form1::searchFileByFile(const QString &folder, const SearchPatterns &patterns)
{
    QPointer<Form1> self(this);
    const SearchSlice last = KeywordSearch::run(folder, patterns, [&](SearchSlice &&file) {
        showSlice(file);
        if (onFileLooked)
            onFileLooked();
        return self && !m_closing;
    });
    if (!self)
        return SearchEnd::Abandoned;
    // Holds what the walk gathered after its last callback, such as a hit whose handler threw.
    // run() always fills in the end, so reading it is valid.
    showSlice(last);
    return *last.end;
}

SearchEnd Form1::searchOffThread(const QString &folder, const SearchPatterns &patterns)
{
    // The walk hands over what it found a few times a second; the window
    // shows each slice as one insertion and meanwhile answers every click
    // and repaints as usual.
    QPointer<Form1> self(this);
    // The order of these locals matters: walk is destroyed first and joins its thread, so the
    // thread never posts to a dead loop, and showWaiting's references outlive the calls that use
    // them.
    QEventLoop loop;
    std::optional<SearchEnd> end;
    KeywordSearch walk;
    auto showWaiting = [&] {
        // Does nothing once the search is over or the window is closing; self is tested before
        // m_closing.
        if (!self || end || m_closing)
            return;
        const SearchSlice slice = walk.take();
        showSlice(slice);
        if (slice.end) {
            end = slice.end;
            loop.quit();
        }
    };
    // The callback runs on the walk's thread and must not touch widgets. Queuing to loop moves
    // showWaiting to the window's thread; a call posted before exec() waits until the loop runs.
    walk.start(folder, patterns, [&] { QMetaObject::invokeMethod(&loop, showWaiting, Qt::QueuedConnection); });
    m_searchLoop = &loop;
    loop.exec();
    // m_searchLoop died with the window, so it is not reset here; the destructor of walk stops the
    // thread.
    if (!self)
        return SearchEnd::Abandoned;
    m_searchLoop = nullptr;
    walk.cancel();
    // No end was taken if the loop was quit from outside, for example by closeEvent.
    return end.value_or(SearchEnd::Abandoned);
}

void Form1::showSlice(const SearchSlice &slice)
{
    // Null means that no file was looked at since the last slice, so the panels keep their text.
    if (!slice.looked.isNull()) {
        setPanel(2, slice.looked);
        setPanel(1, QStringLiteral("请稍候,正在搜索..."));
    }
    if (slice.names.isEmpty())
        return;
    // A hit may lie in a subfolder, and an older hit in another category:
    // each row keeps its own file.
    ListView1->hits()->insertHits(m_hitIndex - 1, slice.names, slice.paths);
    setPanel(3, QStringLiteral("搜索到") + QString::number(ListView1->rowCount()) + QStringLiteral("个文件"));
    // The walk ends a search at its limit: the index stays at the last hit.
    m_hitIndex = qint16(qMin<int>(kHitLimit, m_hitIndex + int(slice.names.size())));
}

void Form1::ListView1_Click()
{
    if (m_browser)
        m_browser->close();
    // Without a current item Text keeps its content, and the preview below shows that.
    if (const HitListItem item = ListView1->currentItem())
        Text->LoadFile(item.data(HitListModel::kPathRole).toString(), vex::RtfFileType::RichText);
    Command1_Click();
}

void Form1::Command1_Click()
{
    // The file must be written before the browser navigates to it. The QPointer is null again
    // after a browser has been destroyed, and then a new one is made.
    WritePreviewFile(Text->Text());
    if (!m_browser)
        m_browser = new Browser(this);
    m_browser->showAndNavigate(PreviewFilePath());
}

void Form1::Command2_Click()
{
    vex::ClearClipboard();
    vex::SetClipboardText(Text->Text());
}

void Form1::Command3_Click()
{
    vex::MsgBox(QStringLiteral("本程序使用关键字搜索：即在输入“背景”关键字后，将搜索到所有带有“背景”二字的特效！"));
}

void Form1::Command4_Click()
{
    vex::MsgBox(QStringLiteral("Vexaly之Tassomy。\n版权所有 (C) Vexaly。保留所有权利。"));
}

} // namespace tassomy
