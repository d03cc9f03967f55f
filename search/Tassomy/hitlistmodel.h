#pragma once

#include <QAbstractTableModel>
#include <QStringList>

namespace tassomy {

// The hits of the search window: one column, "文件名称", of bare file names;
// each row also keeps the full path of its file (role kPathRole). Hits come
// in batches, each one insertion however many it holds.
class HitListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kPathRole = Qt::UserRole;

    explicit HitListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Inserts the hits (names and paths pairwise) before row; a row past the
    // end appends.
    void insertHits(int row, const QStringList &names, const QStringList &paths);
    void clear();

    QString name(int row) const { return m_names.value(row); }
    QString path(int row) const { return m_paths.value(row); }
    const QStringList &paths() const { return m_paths; }

private:
    QStringList m_names;
    QStringList m_paths;
};

} // namespace tassomy
