#include "main/window/frmtest.h"

#include "main/window/decorations.h"
#include "main/window/layoutmodel.h"
#include "main/window/operationbar.h"
#include "platform/twips.h"

#include <QAction>
#include <QPushButton>

// Clock, banner and window animation: the decorations run them; the window
// answers for its caption, the browser bar's code button and the walking
// picture of the bar layout.

void frmTest::connectDecorations()
{
    m_decorations = new Decorations(*m_operationBar, *m_effectBar, this);
    menuchuangtidonghaun->setChecked(true); // design value

    connect(m_decorations, &Decorations::secondBegins, this, &frmTest::restoreCaptionAndBlink);
    connect(m_decorations, &Decorations::secondEnds, this, &frmTest::walkPicture);
    connect(menuchuangtidonghaun, &QAction::triggered, this, [this](bool checked) {
        menuchuangtidonghaun->setChecked(!checked);
        menuchuangtidonghaun_Click();
    });
}

void frmTest::Timer1_Timer()
{
    m_decorations->Timer1_Timer();
}

void frmTest::Timer2_Timer()
{
    m_decorations->Timer2_Timer();
}

void frmTest::restoreCaptionAndBlink()
{
    if (windowTitle() == QStringLiteral("http:///---本地浏览器"))
        setWindowTitle(frmTestCaption());

    m_browserBar->blinkCodeButton();
}

void frmTest::walkPicture()
{
    m_barLayout->stepWalkingPicture();
    m_operationBar->setWalkingPictureX(vex::twips(m_barLayout->Picture1Left));
}

void frmTest::menuchuangtidonghaun_Click()
{
    const bool on = !menuchuangtidonghaun->isChecked();
    menuchuangtidonghaun->setChecked(on);
    m_decorations->switchAnimation(on);
}
