/*
 * Keeps names and paths in two parallel lists, in which one row number addresses both. Changes go
 * through insertHits and clear, which bracket them with the begin and end calls that keep attached
 * views in step.
 */
#include "search/Tassomy/hitlistmodel.h"

namespace tassomy {

HitListModel::HitListModel(QObject *parent) : QAbstractTableModel(parent) {}

int HitListModel::rowCount(const QModelIndex &parent) const
{
    // A table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_names.size());
}

int HitListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant HitListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() != 0 || index.row() >= m_names.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_names.at(index.row());
    if (role == kPathRole)
        return m_paths.at(index.row());
    return {};
}

QVariant HitListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section == 0 && role == Qt::DisplayRole)
        return QStringLiteral("文件名称");
    return QAbstractTableModel::headerData(section, orientation, role);
}

void HitListModel::insertHits(int row, const QStringList &names, const QStringList &paths)
{
    Q_ASSERT(names.size() == paths.size());
    if (names.isEmpty())
        return;
    row = qBound(0, row, int(m_names.size()));
    // The last row is inclusive: three hits at row 2 occupy rows 2 to 4, hence the - 1.
    beginInsertRows(QModelIndex(), row, row + int(names.size()) - 1);
    // Appending avoids rebuilding both lists, which an insertion in the middle has to do.
    if (row == m_names.size()) {
        m_names.append(names);
        m_paths.append(paths);
    } else {
        m_names = m_names.mid(0, row) + names + m_names.mid(row);
        m_paths = m_paths.mid(0, row) + paths + m_paths.mid(row);
    }
    endInsertRows();
}

void HitListModel::clear()
{
    if (m_names.isEmpty())
        return;
    beginResetModel();
    m_names.clear();
    m_paths.clear();
    endResetModel();
}

} // namespace tassomy
