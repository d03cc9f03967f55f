/*
 * Lets the user choose between the simplified and the full edition, then opens that main window
 * through the openers it was given. It keeps only a reference to them, so they must outlive this
 * window.
 */
#include "main/startup/formbb.h"

#include "main/startup/mainwindows.h"
#include "platform/twips.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

using vex::twipsRect;

Formbb::Formbb(MainWindowOpeners &open, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_open(open)
{
    setObjectName(QStringLiteral("Formbb"));
    // The window deletes itself after closing, so it has to be created with new and not used by
    // its creator afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("请选择"));
    setFixedSize(vex::twipsSize(4680, 1875));

    Frame1 = new QGroupBox(QStringLiteral("请选择要启动的版本。"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(120, 60, 4440, 1140));

    Option1 = new QRadioButton(QStringLiteral("简化版（操作简便、适用于新用户。）"), Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setToolTip(QStringLiteral("简化版（操作简便、内存占用量小、适用于新用户。）"));
    Option1->setGeometry(twipsRect(240, 300, 4080, 315));

    Option2 = new QRadioButton(QStringLiteral("完全版（功能强大、适用于熟练用户。）"), Frame1);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setToolTip(QStringLiteral("完全版（功能强大、内容丰富、适用于熟练用户。）"));
    Option2->setGeometry(twipsRect(240, 700, 4080, 315));

    // Neither edition is ticked in advance.
    auto *group = new QButtonGroup(this);
    group->addButton(Option1);
    group->addButton(Option2);

    Command1 = new QPushButton(QStringLiteral("确定"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(1800, 1290, 1095, 375));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &Formbb::Command1_Click);
}

void Formbb::Command1_Click()
{
    // The choice is read before close(), since the radio buttons go away with the window. With
    // neither option ticked this is false, and the full edition opens.
    const bool simplified = Option1->isChecked();
    // The openers outlive the chooser, which may be gone once it closed.
    MainWindowOpeners &open = m_open;
    close();
    if (simplified)
        open.showSimplified();
    else
        open.showFull();
}
