#pragma once

#include "main/materials/materialtablink.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class Browser2;
class QComboBox;
class QGroupBox;
class QPushButton;
class QWidget;

namespace vex {
class DirListBox;
class FileListBox;
} // namespace vex

// The materials tab (素材): the music and the picture materials of the
// program folder, chosen by kind, auditioned or previewed, renamed, deleted,
// imported and exported. It builds its controls in the tab's frame and owns
// them; the caption of Command5 is the tab's mode ("试听" music idle, "停止"
// auditioning, "预览" pictures), so its click acts on the caption, not on the
// kind box. What it shows elsewhere goes out as signals.
class MaterialsTab : public QObject
{
    Q_OBJECT

public:
    // frame: the tab's page (Frame2); dialogOwner: the window its dialogs
    // and the picture viewer belong to.
    MaterialsTab(QGroupBox *frame, QWidget *dialogOwner);

    // The full path of the material last selected (or auditioned); it stays
    // through a change of kind until the next selection.
    QString selectedMaterial() const { return m_selectedMaterial; }
    // What the material dialogs are given of this tab.
    MaterialTabLink link();
    // Makes the list read materialFolder afresh with nothing selected: the
    // folder list passes through the program folder's system folder (the
    // button sound plays on the way) and comes back. False when the folder
    // cannot be shown.
    bool rereadListIn(const QString &materialFolder);

    // The picture viewer "预览" opened, while it is open.
    Browser2 *pictureViewer() const;

    // The load: the kind by its text, as if picked, and later the folder.
    void chooseKind(const QString &kind);
    void showFolder(const QString &folder);

    // The widgets the colour scheme dresses.
    QGroupBox *frame() const { return Frame2; }
    QComboBox *kindBox() const { return Combo2; }
    vex::FileListBox *fileList() const { return File3; }
    QList<QPushButton *> buttons() const; // Command5 … Command10

    void Combo2_Click();
    void Dir3_Change();
    void File3_Click();
    void File3_DblClick();
    void Command5_Click();  // 试听 / 停止 / 预览, by its caption
    void Command6_Click();  // 刷新
    void Command7_Click();  // 改名
    void Command8_Click();  // 删除
    void Command9_Click();  // 导入: Form12 for music, Form10 for pictures
    void Command10_Click(); // 导出: Form3 for music, Form8 for pictures

signals:
    // For the operation bar's text box: the name just selected, or the
    // slogan again once a command is done.
    void bannerTextChanged(const QString &text);
    // For the operation bar's title: how many materials the kind holds.
    void countTextChanged(const QString &title);

private:
    bool picturesChosen() const;
    QString chosenMaterialFolder() const;
    QString otherMaterialFolder() const;
    QString listedMaterialPath() const;
    void setMaterialButtonsEnabled(bool on); // 试听/预览, 改名, 删除, 导出
    void setMaterialTabLocked(bool locked);
    void showMaterialCount();
    void renameMusicMaterial();
    // The first half of 刷新: buttons off, refresh sound, list re-read with
    // nothing selected; false when the folder cannot be shown.
    bool rereadMaterialList();

    QWidget *m_dialogOwner;
    QGroupBox *Frame2;
    QComboBox *Combo2 = nullptr;
    vex::FileListBox *File3 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command7 = nullptr;
    QPushButton *Command8 = nullptr;
    QPushButton *Command9 = nullptr;
    QPushButton *Command10 = nullptr;
    vex::DirListBox *Dir3 = nullptr; // hidden: the folder File3 lists
    QString m_selectedMaterial;
    QPointer<Browser2> m_viewer;
};
