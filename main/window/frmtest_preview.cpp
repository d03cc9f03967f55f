/*
 * Shows the editor's text as a web page in the window, in a separate viewer or in the default
 * browser. The first two write the text to the preview file and navigate to it. The local preview
 * swaps text1 for Web and locks the editing menus until Command2_Click swaps them back. Meanwhile
 * the browser's signals feed the progress, status text and caption.
 */
#include "main/window/frmtest.h"
#include "main/window/autobackup.h"

#include "main/window/operationbar.h"

#include "main/window/listtab.h"

#include "main/viewer/browser.h"
#include "main/sounds/module1.h"
#include "common/previewfile.h"
#include "platform/files/filelistbox.h"
#include "platform/launcher.h"
#include "platform/msgbox.h"
#include "platform/rtf/richtextbox.h"
#include "platform/twips.h"
#include "platform/web/webbrowser.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using vex::twips;
using vex::twipsRect;

void frmTest::connectPreview()
{
    connect(m_browserBar, &BrowserBar::codeRequested, this, &frmTest::Command2_Click);
    connect(menuIEwbyl, &QAction::triggered, this, &frmTest::Command1_Click);
    connect(menuAllqpyl, &QAction::triggered, this, &frmTest::Command21_Click);
    connectWeb(Web);
}

// The handlers do not ask which browser sent a signal, so each browser connected here drives the
// same bar and caption.
void frmTest::connectWeb(vex::WebBrowser *browser)
{
    connect(browser, &vex::WebBrowser::DownloadBegin, this, &frmTest::Web_DownloadBegin);
    connect(browser, &vex::WebBrowser::DownloadComplete, this, &frmTest::Web_DownloadComplete);
    connect(browser, &vex::WebBrowser::ProgressChange, this, &frmTest::Web_ProgressChange);
    connect(browser, &vex::WebBrowser::StatusTextChange, this, &frmTest::Web_StatusTextChange);
    connect(browser, &vex::WebBrowser::TitleChange, this, &frmTest::Web_TitleChange);
}

// Switches the commands that make no sense while the editor is hidden, and hands its argument back
// unchanged.
bool frmTest::setEditingMenusEnabled(bool on)
{
    m_autoBackup->setImportEnabled(on);
    for (QAction *a : {menuSctx, meunOpen, menuSave, menuSaveAs, menucut, menucopy,
                       menuZhante, meunDelelt, menuall, meunKbwy, menuFind, menuallclear})
        a->setEnabled(on);
    return on;
}

void frmTest::Command4_Click()
{
    PlayButtonSound();
    // Written before anything on screen changes, so a failure leaves the editor view as it was.
    if (!WritePreviewFileOrSay(text1->Text()))
        return;
    setWindowTitle(QString());

    text1->hide();
    Web->show();
    // The result is only acted on at the end, once the preview layout is complete, so that
    // Command2_Click has a full state to undo.
    const bool shown = Web->Navigate(PreviewFilePath());

    m_favourites->setPreviewing(true);
    m_browserBar->show();
    m_operationBar->hideProgress();
    setEditingMenusEnabled(false);
    menuTXl->setVisible(false);
    m_effects->setPreviewing(true);
    m_browserBar->showAddress(PreviewFilePath());

    LayoutForLocalPreview();

    m_browserBar->arrangeForLocalPreview();

    if (!shown) {
        Command2_Click();
        vex::MsgBox(QStringLiteral("由于刚才执行了含有关闭窗体的的html代码，“本地预览”已经关闭。现在只能使用“外部预览”和“全屏预览”，重启Vexaly即可恢复“本地预览”！"),
                    vex::vbOKOnly | vex::vbExclamation);
    }
}

void frmTest::Command2_Click()
{
    PlayButtonSound();
    menuTXl->setVisible(true);
    // The browser's status text was shown in this title and would otherwise remain.
    m_operationBar->setTitle(QString());

    Web->hide();
    text1->show();
    setWindowTitle(frmTestCaption());
    m_browserBar->hide();

    setEditingMenusEnabled(true);

    LayoutAfterLocalPreview();

    m_favourites->setPreviewing(false);
    m_effects->setPreviewing(false);
}

void frmTest::Command1_Click()
{
    PlayWindowSound();
    OpenPreviewInDefaultBrowser(text1->Text());
}

void frmTest::Command21_Click()
{
    PlayWindowSound();
    if (!WritePreviewFileOrSay(text1->Text()))
        return;
    Browser *viewer = Browser::open(this);
    viewer->show();
    viewer->raise();
    if (!viewer->Web->Navigate(PreviewFilePath())) {
        viewer->hide();
        // A failure here also ends a local preview that may be open and brings the editor back.
        Command2_Click();
        vex::MsgBox(QStringLiteral("由于刚才执行了含有关闭窗体的的html代码，“全屏预览”已经关闭。现在只能使用“外部预览”和“本地预览”，重启Vexaly即可恢复“全屏预览”！"),
                    vex::vbOKOnly | vex::vbExclamation);
    }
}

void frmTest::Web_DownloadBegin()
{
    m_operationBar->showProgress();
}

void frmTest::Web_DownloadComplete()
{
    m_operationBar->setProgress(100);
    m_operationBar->hideProgress();
}

void frmTest::Web_ProgressChange(int progress, int progressMax)
{
    // Guards the division. The product is taken in 64 bits, since 30000000 * 100 no longer fits an
    // int.
    if (progressMax != 0)
        m_operationBar->setProgressTip(QString::number(qint64(progress) * 100 / progressMax));
    // The browser control reports -1 when loading has finished.
    if (progress == -1)
        m_operationBar->setProgress(100);
    // 1500 of 2000 gives 75; 250 of 200 would give 125 and is held at 100.
    if (progress > 0 && progressMax > 0)
        m_operationBar->setProgress(int(std::min<qint64>(100, qint64(progress) * 100 / progressMax)));
}

void frmTest::Web_StatusTextChange(const QString &text)
{
    m_operationBar->setTitle(QStringLiteral("       ") + text);
}

void frmTest::Web_TitleChange(const QString &title)
{
    setWindowTitle(title + QStringLiteral("---本地浏览器"));
}
