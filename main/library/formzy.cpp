/*
 * Moves one effect into the category picked in a combo box, by copying its file and then deleting
 * the original. ShowModal hands the caller's EffectMove to a dialog on the stack, whose
 * constructor fills the category list and selects a start value. Confirming runs moveEffect, which
 * works from the combo's text, and the dialog is accepted only if that succeeds. With tracking
 * chosen, the caller's follow callback learns the new category once both file steps are done.
 */
#include "main/library/formzy.h"

#include "common/effectcategories.h"
#include "common/programlayout.h"
#include "main/library/libraryfiles.h"
#include "main/sounds/module1.h"
#include "platform/modal.h"
#include "main/library/filehelpers.h"
#include "platform/files/filelistbox.h"
#include "platform/msgbox.h"
#include "platform/twips.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

using filedialogs::button;
using filedialogs::named;
using filedialogs::option;
using vex::twipsRect;

Formzy::Formzy(EffectMove move, QWidget *parent)
    : QDialog(parent, filedialogs::fixedDialogFlags())
    , m_move(std::move(move))
{
    setObjectName(QStringLiteral("Formzy"));
    setWindowTitle(QStringLiteral("请选择要转移到的目标："));
    setFixedSize(vex::twipsSize(4785, 2475));

    Frame1 = named(new QGroupBox(QStringLiteral("请选择要转移到："), this), "Frame1");
    Frame1->setGeometry(twipsRect(120, 60, 4545, 855));
    Option1 = option(Frame1, "Option1", QStringLiteral("跟踪目标"), 360, 360, 1695, 375);
    filedialogs::setCaptionColor(Option1, filedialogs::darkRed());
    Option2 = option(Frame1, "Option2", QStringLiteral("不跟踪目标"), 2400, 360, 1695, 375);
    auto *follow = new QButtonGroup(this);
    follow->addButton(Option1);
    follow->addButton(Option2);
    Option2->setChecked(true);

    Combo1 = named(new QComboBox(this), "Combo1");
    Combo1->setGeometry(twipsRect(120, 1080, 4545, 300));
    Combo1->setFont(filedialogs::systemFont(QStringLiteral("宋体"), 9.75));
    Combo1->setToolTip(QStringLiteral("这里选择特效"));
    // moveEffect finds the category again by this text, so each name added must be one that
    // findEffectCategory knows.
    for (const vex::EffectCategory &category : vex::MoveDialogCategories())
        Combo1->addItem(category.name);

    Command1 = button(this, "Command1", QStringLiteral("确定"), 960, 1680, 1215, 495);
    Command2 = button(this, "Command2", QStringLiteral("取消"), 2640, 1680, 1215, 495);

    connect(Combo1, &QComboBox::activated, this, &Formzy::Combo1_Click);
    connect(Command1, &QPushButton::clicked, this, &Formzy::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Formzy::Command2_Click);
    Form_Load();
}

void Formzy::ShowModal(EffectMove move, QWidget *window)
{
    Formzy dialog(std::move(move), window);
    vex::RunModal(&dialog);
}

// Selects by name, as the combo is filled from MoveDialogCategories and not from this list; a name
// the combo lacks leaves its selection as it was. The list must not be empty, because first()
// needs an element.
void Formzy::Form_Load() { Combo1->setCurrentText(vex::EffectCategories().first().name); }

void Formzy::Combo1_Click() { PlayWindowSound(); }

bool Formzy::moveEffect()
{
    const vex::EffectCategory *category = vex::findEffectCategory(Combo1->currentText());
    const QString source = m_move.path;
    const QString name = m_move.name;
    if (!category || source.isEmpty() || !IsPlainFileName(name))
        return false;
    const QString target = JoinLibraryPath(vex::layout::full(vex::layout::category(*category)), name);
    // A move into the category the effect is in would copy it over itself
    // and then delete it: the copy refuses, and the effect stays.
    if (!CopyFileReplacing(source, target))
        return false;
    // The copy is in place by now, so a failed delete returns false with the effect present in
    // both categories.
    if (!DeleteLibraryFile(source))
        return false;
    // follow may be empty, and calling an empty std::function throws, so it is tested first.
    if (Option1->isChecked() && m_move.follow)
        m_move.follow(category->name);
    return true;
}

void Formzy::Command1_Click()
{
    PlayButtonSound();
    // On failure the dialog stays open with its choices, so another category can be tried.
    if (!moveEffect()) {
        vex::MsgBox(QStringLiteral("无法转移！"), vex::vbOKOnly);
        return;
    }
    accept();
    PlayButtonSound();
}

void Formzy::Command2_Click()
{
    PlayButtonSound();
    reject();
}
