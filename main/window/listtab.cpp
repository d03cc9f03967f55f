/*
 * Turns clicks on a list of library files into loads, renames, deletes and saves, with one set of
 * handlers for both tabs; the differences come from a constant table or a test of m_kind. A folder
 * change reaches m_list through the Change signal of m_dir, and a click joins that folder and the
 * file name into m_selectedPath, sets m_selected and enables the buttons. A successful rename or
 * delete ends in reread(), which clears m_selected and turns the buttons off but keeps
 * m_selectedPath. Each command therefore has to decide whether that remembered path still counts,
 * through namedPath() or m_selected.
 */
#include "main/window/listtab.h"

#include "main/window/decorationsteps.h"
#include "main/window/effectbar.h"

#include "common/effectcategories.h"
#include "common/programlayout.h"
#include "main/library/libraryfiles.h"
#include "main/sounds/module1.h"
#include "platform/files/dirlistbox.h"
#include "platform/files/filelistbox.h"
#include "platform/formcontrols.h"
#include "platform/msgbox.h"
#include "platform/rtf/richtextbox.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using vex::named;
using vex::twipsRect;

// What the two tabs do differently. Where they differ in a message or an
// order of steps, each keeps its own, as the users know them.
struct ListTabVariant
{
    QString tabCaption;
    const char *frameName;
    QString frameTitle;
    const char *imageName;
    const char *listName;
    const char *dirName;
    int listTop;    // twips; the effects' list stands under the category box
    int listHeight; // twips
    // Indexed by ListTab::Command, so the order is rename, refresh, save, delete, bottom left,
    // bottom right; createPage() reads this array and tips with the same index.
    const char *commandNames[6];
    // Captions of the commands at index 4 and 5 only; the first four are the same on both tabs and
    // stand in createPage().
    QString bottomCaptions[2];
    QString tips[6];
    // Shown for a cancelled rename box as well as for an empty name.
    QString emptyNameMessage;
    QString saveFailure; // also the favourites' delete failure
    // The effects' commands act on the file their question names; the
    // favourites' on the last one chosen.
    bool actsOnNamedFileOnly;
    // Pages and texts that the search assistant copied in are no rich text.
    bool readsPlainText;
};

namespace {

// The values are matched to the fields by position, so a field added to ListTabVariant needs its
// value at the same place in both tables. The two lists end at the same height: 600 + 3150 here
// and 240 + 3510 for the favourites both give 3750 twips, which is 210 above the first row of
// buttons at 3960.
const ListTabVariant kEffects{
    QStringLiteral("特效"),
    "Frame4",
    QStringLiteral("1.0和2.0版特效"),
    "Image2",
    "File2",
    "Dir2",
    600,
    3150,
    {"Command25", "Command12", "Command24", "Command23", "Command26", "Command22"},
    {QStringLiteral("转移"), QStringLiteral("查找")},
    {QStringLiteral("为特效重新命名"), QStringLiteral("刷新当前特效"), QStringLiteral("保存修改"),
     QStringLiteral("删除选中的特效。"), QStringLiteral("将特效转移"), QStringLiteral("搜索特效")},
    QStringLiteral("文件名不能为空"),
    QStringLiteral("出现未知错误！"),
    true,
    false,
};

const ListTabVariant kFavourites{
    QStringLiteral("收藏"),
    "Frame5",
    QString(),
    "Image3",
    "File1",
    "Dir1",
    240,
    3510,
    {"Command15", "Command16", "Command18", "Command17", "Command19", "Command20"},
    {QStringLiteral("导入"), QStringLiteral("导出")},
    {QStringLiteral("将选中的项目改名"), QStringLiteral("刷新当前“收藏”"), QStringLiteral("将修改的内容保存"),
     QStringLiteral("删除“收藏”中的特效或文本。"), QStringLiteral("将窗体中的文本导入到“收藏”中"),
     QStringLiteral("将“收藏”中的文本导出")},
    QStringLiteral("文件名不能为空!"),
    QStringLiteral("出现求知错误！"),
    false,
    true,
};

// Returns a reference to a namespace-scope constant, which is why ListTab can keep m_v as a
// reference for its whole life.
const ListTabVariant &variantOf(ListTab::Kind kind)
{
    return kind == ListTab::Kind::Effects ? kEffects : kFavourites;
}

} // namespace

ListTab::ListTab(Kind kind, EffectBar *bar, QWidget *hiddenParent, vex::RichTextBox *editor,
                 const ButtonMaker &makeButton, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_v(variantOf(kind))
    , m_editor(editor)
{
    setObjectName(kind == Kind::Effects ? QStringLiteral("effectsTab") : QStringLiteral("favouritesTab"));
    // The order of these steps matters. Filling the category box selects its first entry and so
    // changes its index; as nothing is connected yet, that plays no sound and does not run
    // Combo_Click(), which needs the m_dir created on the next line.
    createPage(bar, makeButton);
    m_dir = named(new vex::DirListBox(hiddenParent), m_v.dirName);
    m_dir->hide();
    connectControls();
}

void ListTab::createPage(EffectBar *bar, const ButtonMaker &makeButton)
{
    auto *page = new QWidget;
    m_image = named(new QLabel(page), m_v.imageName);
    m_image->setGeometry(twipsRect(0, 0, 1650, 5415));
    m_image->setScaledContents(true);
    // Covers the same rectangle as the picture and is created after it, so it stacks above it; the
    // list and the buttons are children of the frame, not of the page.
    m_frame = named(new QGroupBox(m_v.frameTitle, page), m_v.frameName);
    m_frame->setGeometry(twipsRect(0, 0, 1650, 5415));
    m_frame->setFlat(true);
    bar->addTab(page, m_v.tabCaption, m_frame);

    // On the favourites tab m_categoryBox stays null, and the methods that use it test for that.
    if (m_kind == Kind::Effects) {
        m_categoryBox = named(new QComboBox(m_frame), "Combo1");
        m_categoryBox->setGeometry(twipsRect(0, 240, 1575, 315));
        m_categoryBox->setFont(QFont(QStringLiteral("宋体"), 9));
        m_categoryBox->setToolTip(QStringLiteral("这里选择特效"));
        for (const vex::EffectCategory &c : vex::EffectCategories())
            m_categoryBox->addItem(c.name);
    }
    m_list = named(new vex::FileListBox(m_frame), m_v.listName);
    m_list->setGeometry(twipsRect(0, m_v.listTop, 1605, m_v.listHeight));

    const QString captions[CommandCount] = {QStringLiteral("改名"), QStringLiteral("刷新"), QStringLiteral("保存"),
                                            QStringLiteral("删除"), m_v.bottomCaptions[0], m_v.bottomCaptions[1]};
    for (int i = 0; i < CommandCount; ++i) {
        m_commands[i] = makeButton(m_frame, m_v.commandNames[i], captions[i]);
        // Two columns and three rows: an even index goes left, an odd one right, and each pair
        // moves down 480 twips. Index 3 (delete) lands at 840, 3960 + 480 * 1 = 4440; index 4
        // starts the last row at 120, 4920.
        m_commands[i]->setGeometry(twipsRect(i % 2 == 0 ? 120 : 840, 3960 + 480 * (i / 2), 615, 375));
        m_commands[i]->setToolTip(m_v.tips[i]);
    }
    setCommandsEnabled(false);
}

void ListTab::connectControls()
{
    // The list follows its folder list.
    connect(m_dir, &vex::DirListBox::Change, this, [this] { m_list->setPath(m_dir->Path()); });
    // A change of the category from code (the move and new-effect dialogs
    // follow their target) must show that category as a pick does.
    if (m_categoryBox)
        connect(m_categoryBox, &QComboBox::currentIndexChanged, this, &ListTab::Combo_Click);
    connect(m_list, &vex::FileListBox::Click, this, &ListTab::List_Click);
    connect(m_list, &vex::FileListBox::DblClick, this, &ListTab::List_DblClick);
    connect(m_list, &vex::FileListBox::MouseDown, this, &ListTab::List_MouseDown);
    connect(m_commands[Rename], &QPushButton::clicked, this, &ListTab::Rename_Click);
    connect(m_commands[Refresh], &QPushButton::clicked, this, &ListTab::Refresh_Click);
    connect(m_commands[Save], &QPushButton::clicked, this, &ListTab::Save_Click);
    connect(m_commands[Delete], &QPushButton::clicked, this, &ListTab::Delete_Click);
    // The bottom two buttons have no handler in this class: their clicks are passed on as signals
    // of the tab, and whoever is connected does the work.
    connect(m_commands[BottomLeft], &QPushButton::clicked, this, &ListTab::bottomLeftClicked);
    connect(m_commands[BottomRight], &QPushButton::clicked, this, &ListTab::bottomRightClicked);
}

QList<QPushButton *> ListTab::buttons() const
{
    return QList<QPushButton *>(std::begin(m_commands), std::end(m_commands));
}

// Refresh is left as it is because it needs no selected file; with the others off it is still the
// way to read the list again.
void ListTab::setCommandsEnabled(bool on)
{
    for (int i = 0; i < CommandCount; ++i)
        if (i != Refresh)
            m_commands[i]->setEnabled(on);
}

QString ListTab::selectedName() const { return m_list->FileName(); }

// Compares the path the list would give now with the one remembered at the last click. If "a" was
// clicked in one category and the folder then changes, the joined path differs from m_selectedPath
// even when a file "a" is selected there too, and the result is empty.
QString ListTab::namedPath() const
{
    const QString name = m_list->FileName();
    if (name.isEmpty() || JoinLibraryPath(m_dir->Path(), name) != m_selectedPath)
        return {};
    return m_selectedPath;
}

QString ListTab::category() const { return m_categoryBox ? m_categoryBox->currentText() : QString(); }

// The box is not editable, so a name it does not hold changes nothing. The category already shown
// causes no index change either, and then Combo_Click() does not run.
void ListTab::showCategory(const QString &name)
{
    if (m_categoryBox)
        m_categoryBox->setCurrentText(name);
}

void ListTab::showFolder(const QString &path) { m_dir->setPath(path); }

// The effects tab only locks its list and leaves its buttons alone. On the favourites tab even
// refresh goes off, which setCommandsEnabled() would not do, hence the loop over all the buttons.
void ListTab::setPreviewing(bool on)
{
    m_list->setEnabled(!on);
    if (m_kind != Kind::Favourites)
        return;
    if (on) {
        for (QPushButton *b : m_commands)
            b->setEnabled(false);
        return;
    }
    m_commands[Refresh]->setEnabled(true);
    m_commands[Save]->setEnabled(true);
    // These four act on a chosen file, so they come back only if one was selected before the
    // preview and no re-read has cleared m_selected since.
    if (m_selected)
        for (Command c : {Rename, Delete, BottomLeft, BottomRight})
            m_commands[c]->setEnabled(true);
}

// Empty when the box's text matches no known category; callers test for that before they use the
// path.
QString ListTab::folder() const
{
    if (m_kind == Kind::Favourites)
        return vex::layout::full(vex::layout::Favourites);
    const vex::EffectCategory *c = vex::findEffectCategory(category());
    return c ? vex::layout::full(vex::layout::category(*c)) : QString();
}

// The folder that reread() passes through on its way back to folder(), so that the list leaves its
// folder and reads it afresh.
QString ListTab::refreshVia() const
{
    if (m_kind == Kind::Favourites)
        return vex::layout::full(vex::layout::SystemFolder);
    const vex::EffectCategory *c = vex::findEffectCategory(category());
    return c ? vex::layout::full(vex::layout::categoryNeighbour(*c)) : QString();
}

void ListTab::showSlogan() { emit nameShown(BannerSlogan()); }

// Leaves m_selectedPath, m_selected and the buttons untouched. A command pressed after a change of
// category thus still runs, and namedPath() is what keeps it off the file of the earlier category.
void ListTab::Combo_Click()
{
    PlayRefreshSound();
    const QString target = folder();
    if (target.isEmpty() || !m_dir->setPath(target)) {
        vex::MsgBox(QStringLiteral("没有找到！"), vex::vbOKOnly | vex::vbExclamation);
        return;
    }
    // The folder list may already show the folder (the load points it there
    // too): the list is the folder's own either way.
    if (m_list->Path() != m_dir->Path())
        m_list->setPath(m_dir->Path());
    // Counted only now, when the list is sure to stand on the new folder; on failure the old count
    // stays in the title.
    emit countShown(m_list->ListCount());
}

// A click that names no file returns before anything is changed, so the earlier choice stays in
// force. Otherwise the path is remembered and the buttons enabled before the load, and a favourite
// that fails to load remains selected.
void ListTab::List_Click()
{
    const QString name = m_list->FileName();
    if (name.isEmpty())
        return;
    m_selectedPath = JoinLibraryPath(m_dir->Path(), name);
    m_selected = true;
    setCommandsEnabled(true);
    emit nameShown(name);
    if (m_kind == Kind::Favourites)
        emit countShown(m_list->ListCount());
    PlayOpenSound();

    vex::LoadResult loaded = m_editor->LoadFileEx(m_selectedPath, vex::RtfFileType::RichText);
    // Only the answer "not rich text" leads to a second try, and only on the favourites tab; any
    // other failure goes straight to the message.
    if (loaded == vex::LoadResult::NotRichText && m_v.readsPlainText)
        loaded = m_editor->LoadFileEx(m_selectedPath, vex::RtfFileType::PlainText);
    if (loaded != vex::LoadResult::Ok) {
        if (m_kind == Kind::Favourites) {
            vex::MsgBox(QStringLiteral("出现未知错误！"), vex::vbOKCancel | vex::vbCritical);
            return;
        }
        vex::MsgBox(QStringLiteral("出现错误！可能文件已丢失，或者已经转移。“Vexaly”正在试图尝试刷新！"),
                    vex::vbOKOnly | vex::vbExclamation);
        // Takes back what the click set: the buttons go off and m_selected is cleared, and if the
        // re-read works the slogan replaces the file name in the banner.
        Refresh_Click();
        return;
    }
    if (m_kind == Kind::Effects) {
        emit nameShown(name);
        emit countShown(m_list->ListCount());
    }
}

void ListTab::List_DblClick() { emit previewRequested(); }

void ListTab::List_MouseDown(int button, int, int, int)
{
    if (button == 2)
        emit outsidePreviewRequested();
}

// The favourites show the slogan before reading, while for the effects Refresh_Click() shows it
// after a success. An effects category without a folder fails before any folder is visited. The
// buttons go off and m_selected is cleared whatever the result, but m_selectedPath is kept.
bool ListTab::reread()
{
    if (m_kind == Kind::Favourites)
        showSlogan();
    setCommandsEnabled(false);
    const QString via = refreshVia();
    const QString target = folder();
    bool ok = false;
    if (m_kind == Kind::Effects) {
        PlayRefreshSound();
        ok = !target.isEmpty() && RereadFileList(m_dir, m_list, via, target);
    } else {
        ok = RereadFileList(m_dir, m_list, via, target, [] { PlayRefreshSound(); });
    }
    m_selected = false;
    return ok;
}

void ListTab::Refresh_Click()
{
    const bool ok = reread();
    if (m_kind != Kind::Effects)
        return;
    if (!ok) {
        vex::MsgBox(QStringLiteral("没有找到！"), vex::vbOKOnly | vex::vbExclamation);
        return;
    }
    showSlogan();
}

void ListTab::Rename_Click()
{
    PlayButtonSound();
    // Settled before the input box opens. Effects get an empty path when the selection no longer
    // matches the last click, and that ends in the invalid-name message below without any rename.
    const QString path = m_v.actsOnNamedFileOnly ? namedPath() : m_selectedPath;
    const std::optional<QString> typed =
        vex::InputBox(QStringLiteral("请输入新名称："), QString(), m_list->FileName());
    if (!typed || typed->isEmpty()) {
        vex::MsgBox(m_v.emptyNameMessage, vex::vbOKOnly | vex::vbExclamation);
        return;
    }
    const QString target = folder();
    if (path.isEmpty() || target.isEmpty() || RenameLibraryFile(path, target, *typed) != RenameResult::Renamed) {
        vex::MsgBox(InvalidFileNameMessage(), vex::vbOKOnly | vex::vbExclamation);
        return;
    }
    Refresh_Click();
    // Needed although Refresh_Click() shows the slogan too: on the effects tab it does so only
    // when the re-read succeeds.
    showSlogan();
}

void ListTab::Delete_Click()
{
    PlayButtonSound();
    const QString question = QStringLiteral("你真的要删除【") + m_list->FileName() + QStringLiteral("】吗？");
    const bool confirmed = vex::MsgBox(question, vex::vbOKCancel | vex::vbQuestion) == vex::vbOK;
    // The tabs part here. Cancelling leaves the effects' banner as it was but puts the slogan in
    // the favourites' one, and a failed delete re-reads only the effects' list.
    if (m_kind == Kind::Effects) {
        if (!confirmed)
            return;
        if (!DeleteLibraryFile(namedPath())) {
            vex::MsgBox(QStringLiteral("出现错误！"), vex::vbOKOnly | vex::vbExclamation);
            Refresh_Click();
            return;
        }
        showSlogan();
        Refresh_Click();
        return;
    }
    if (confirmed) {
        // A failed delete skips the re-read, so the list and the selection stay. The same message
        // also covers a file that was deleted but whose folder could not be read again.
        if (!DeleteLibraryFile(m_selectedPath) || !reread()) {
            vex::MsgBox(m_v.saveFailure, vex::vbOKCancel | vex::vbCritical);
            return;
        }
        m_commands[Delete]->setEnabled(false);
    }
    showSlogan();
}

void ListTab::Save_Click()
{
    PlayButtonSound();
    const QString question = QStringLiteral("你真的要把窗体中的文本内容保存到【") + m_list->FileName()
                             + QStringLiteral("】吗？警告：保存后的内容将替代原来的内容！");
    if (vex::MsgBox(question, vex::vbOKCancel | vex::vbQuestion) != vex::vbOK)
        return;
    // A refresh keeps the last file while the question names none: only the
    // file the question names is written. The box writes a scratch file and
    // renames it into place, so a failed save leaves the old file whole.
    const QString path = m_v.actsOnNamedFileOnly ? namedPath() : (m_selected ? m_selectedPath : QString());
    // An empty path never reaches SaveFile. The format is rich text in every case, so a favourite
    // that was loaded as plain text becomes a rich text file once saved. Success shows no message.
    if (path.isEmpty() || !m_editor->SaveFile(path, vex::RtfFileType::RichText))
        vex::MsgBox(m_v.saveFailure, vex::vbOKCancel | vex::vbCritical);
}
