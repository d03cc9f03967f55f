#pragma once

#include <QString>

#include <functional>

// What a material dialog is given of the materials tab it serves: the
// material selected there, read at the moment the dialog acts on it (a
// viewer stays open while the selection moves on), and the re-read of the
// tab's list in a material folder. A link without functions serves no tab:
// nothing is selected and nothing can be re-read.
struct MaterialTabLink
{
    std::function<QString()> selectedPath; // full path of the selected material
    std::function<QString()> selectedName; // the name the tab's file list has selected
    // Re-reads the list in the folder with nothing selected; false when the
    // folder cannot be shown.
    std::function<bool(const QString &materialFolder)> rereadList;

    bool servesATab() const { return bool(rereadList); }
    QString path() const { return selectedPath ? selectedPath() : QString(); }
    QString name() const { return selectedName ? selectedName() : QString(); }
    bool reread(const QString &materialFolder) const { return rereadList && rereadList(materialFolder); }
};
