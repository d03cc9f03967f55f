#pragma once

#include "main/materials/materialexportdialog.h"

// "图片导出后放在下面位置：": copies the picture selected on the materials
// tab into a folder.
class Form8 : public MaterialExportDialog
{
    Q_OBJECT

public:
    explicit Form8(MaterialTabLink tab, QWidget *parent = nullptr);

    // The materials tab's "导出" for pictures: the dialog, modally.
    static void ShowModal(const MaterialTabLink &tab, QWidget *owner);

    // Frame1: 请选择导出后图片要存放的位置：; Command1 确 定, Command2 取 消.

    void Dir1_Click();
    void Drive1_Change();
    void Command1_Click();
};
