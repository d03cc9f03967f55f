#include "main/window/frmtest.h"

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
    connect(Command4, &QPushButton::clicked, this, &frmTest::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &frmTest::Command1_Click);
    connect(Command21, &QPushButton::clicked, this, &frmTest::Command21_Click);
    connect(Command2, &QPushButton::clicked, this, &frmTest::Command2_Click);
    connect(Command14, &QPushButton::clicked, this, &frmTest::Command2_Click);
    connect(menuIEwbyl, &QAction::triggered, this, &frmTest::Command1_Click);
    connect(menuAllqpyl, &QAction::triggered, this, &frmTest::Command21_Click);
    connectWeb(Web);
}

void frmTest::connectWeb(vex::WebBrowser *browser)
{
    connect(browser, &vex::WebBrowser::DownloadBegin, this, &frmTest::Web_DownloadBegin);
    connect(browser, &vex::WebBrowser::DownloadComplete, this, &frmTest::Web_DownloadComplete);
    connect(browser, &vex::WebBrowser::ProgressChange, this, &frmTest::Web_ProgressChange);
    connect(browser, &vex::WebBrowser::StatusTextChange, this, &frmTest::Web_StatusTextChange);
    connect(browser, &vex::WebBrowser::TitleChange, this, &frmTest::Web_TitleChange);
}

bool frmTest::setEditingMenusEnabled(bool on)
{
    for (QAction *a : {meundrzdbf, menuSctx, meunOpen, menuSave, menuSaveAs, menucut, menucopy,
                       menuZhante, meunDelelt, menuall, meunKbwy, menuFind, menuallclear})
        a->setEnabled(on);
    return on;
}

void frmTest::Command4_Click()
{
    PlayButtonSound();
    if (!WritePreviewFileOrSay(text1->Text()))
        return;
    setWindowTitle(QString());

    text1->hide();
    Web->show();
    const bool shown = Web->Navigate(PreviewFilePath());

    for (QPushButton *b : {Command15, Command17, Command16, Command18, Command19, Command20})
        b->setEnabled(false);
    Frame8->show();
    ProgressBar1->hide();
    setEditingMenusEnabled(false);
    menuTXl->setVisible(false);
    File2->setEnabled(false);
    File1->setEnabled(false);
    Combo4->setEditText(PreviewFilePath());

    LayoutForLocalPreview();

    Command27->move(twips(9840), Command27->y());
    Command28->move(twips(10440), Command28->y());
    Command29->move(twips(11040), Command29->y());
    Combo4->resize(twips(7725), Combo4->height());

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
    Frame1->setTitle(QString());

    Web->hide();
    text1->show();
    setWindowTitle(frmTestCaption());
    Frame8->hide();

    Command16->setEnabled(true);
    Command18->setEnabled(true);
    if (Text3->text() == QStringLiteral("1"))
        for (QPushButton *b : {Command15, Command17, Command19, Command20})
            b->setEnabled(true);

    setEditingMenusEnabled(true);

    LayoutAfterLocalPreview();

    File1->setEnabled(true);
    File2->setEnabled(true);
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
        Command2_Click();
        vex::MsgBox(QStringLiteral("由于刚才执行了含有关闭窗体的的html代码，“全屏预览”已经关闭。现在只能使用“外部预览”和“本地预览”，重启Vexaly即可恢复“全屏预览”！"),
                    vex::vbOKOnly | vex::vbExclamation);
    }
}

void frmTest::Web_DownloadBegin()
{
    ProgressBar1->show();
}

void frmTest::Web_DownloadComplete()
{
    ProgressBar1->setValue(100);
    ProgressBar1->hide();
}

void frmTest::Web_ProgressChange(int progress, int progressMax)
{
    if (progressMax != 0)
        ProgressBar1->setToolTip(QString::number(qint64(progress) * 100 / progressMax));
    if (progress == -1)
        ProgressBar1->setValue(100);
    if (progress > 0 && progressMax > 0)
        ProgressBar1->setValue(int(std::min<qint64>(100, qint64(progress) * 100 / progressMax)));
}

void frmTest::Web_StatusTextChange(const QString &text)
{
    Frame1->setTitle(QStringLiteral("       ") + text);
}

void frmTest::Web_TitleChange(const QString &title)
{
    setWindowTitle(title + QStringLiteral("---本地浏览器"));
}
