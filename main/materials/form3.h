#pragma once

#include "main/materials/materialexportdialog.h"

class QLabel;

// "导出音乐": copies the music file selected on the materials tab into a
// folder.
class Form3 : public MaterialExportDialog
{
    Q_OBJECT

public:
    explicit Form3(MaterialTabLink tab, QWidget *parent = nullptr);

    // The materials tab's "导出" for music: the dialog, modally.
    static void ShowModal(const MaterialTabLink &tab, QWidget *owner);

    // Frame1: 音乐导出后放在下面位置：; Text3 is read-only.
    QLabel *Label1 = nullptr;

    void Drive1_Change();
    void Command1_Click();
};
