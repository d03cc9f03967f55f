#pragma once

#include "main/materials/materialimportdialog.h"

class QRadioButton;

// "导入音乐": copies music files into the music materials; it stays open for
// the next one.
class Form12 : public MaterialImportDialog
{
    Q_OBJECT

public:
    explicit Form12(MaterialTabLink tab, QWidget *parent = nullptr);

    // The materials tab's "导入" for music: the dialog, modally.
    static void ShowModal(const MaterialTabLink &tab, QWidget *owner);

    // Frame1: 音乐格式：; Command1 and Command2 sit in it.
    QRadioButton *Option1 = nullptr; // .MID
    QRadioButton *Option3 = nullptr; // .AVI

    void Option1_Click();
    void Option3_Click();
    void Drive1_Change();
    void File1_Click();
    void Command1_Click();
};
