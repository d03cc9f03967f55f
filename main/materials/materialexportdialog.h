#pragma once

#include "main/materials/materialdialog.h"

class QGroupBox;
class QLineEdit;

// What the music and the picture export dialogs share: a frame with the
// drive and folder lists, the chosen folder in Text3, and the copy of the
// material selected on the materials tab into it.
class MaterialExportDialog : public MaterialDialog
{
    Q_OBJECT

public:
    QGroupBox *Frame1 = nullptr;
    QLineEdit *Text3 = nullptr; // the target folder

    void Form_Load();
    void Dir1_Change();

protected:
    MaterialExportDialog(MaterialTabLink tab, QWidget *parent);

    // Connects the handlers both dialogs have and fills Text3: the derived
    // dialog calls it once its controls exist.
    void connectCommonHandlers();

    // 确定: copies the selected material into Text3's folder and closes, or
    // says failureMessage and stays open.
    void exportSelected(const QString &failureMessage);

private:
    // Copies the selected material into folder under the name the tab's list
    // shows, replacing a file of that name. False when nothing is selected or
    // the copy fails.
    bool copySelectedInto(const QString &folder) const;
};
