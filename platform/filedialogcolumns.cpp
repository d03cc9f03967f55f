/*
 * Replaces the display text of the size and date columns and passes other cells and roles on to
 * the source model.
 */
#include "platform/filedialogcolumns.h"

#include <QFileSystemModel>
#include <QLocale>

namespace vex {

namespace {
// The columns of QFileSystemModel.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;
} // namespace

QVariant FileDialogColumns::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    // Sizes and dates come from QFileSystemModel's own calls, so any other source model is passed
    // through unchanged.
    if (!files || role != Qt::DisplayRole || (index.column() != kSizeColumn && index.column() != kDateColumn))
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QLocale locale;
    // Folders get an empty size.
    if (index.column() == kSizeColumn)
        return files->isDir(source) ? QString() : locale.formattedDataSize(files->size(source));
    return locale.toString(files->lastModified(source), QLocale::ShortFormat);
}

} // namespace vex
