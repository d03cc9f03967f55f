/*
 * Shows the hits in a one-column table view and hands out rows as HitListItem values. The view
 * owns the model and reads counts, names and paths from it; an item holds copies, so its row
 * number can go stale while its text and path do not.
 */
#include "search/Tassomy/hitlist.h"

#include "search/Tassomy/hitlistmodel.h"

#include <QHeaderView>

namespace tassomy {

QVariant HitListItem::data(int role) const
{
    if (!m_valid)
        return {};
    if (role == Qt::DisplayRole)
        return m_text;
    // A header item has row -1 and therefore no path.
    if (role == HitListModel::kPathRole && m_row >= 0)
        return m_path;
    return {};
}

HitList::HitList(QWidget *parent) : QTableView(parent), m_model(new HitListModel(this))
{
    setModel(m_model);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setShowGrid(false);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

int HitList::rowCount() const
{
    return m_model->rowCount();
}

HitListItem HitList::item(int row, int column) const
{
    // Rejecting a bad row here is what makes currentItem() false on an empty list or without a
    // selection.
    if (column != 0 || row < 0 || row >= m_model->rowCount())
        return {};
    return HitListItem(row, m_model->name(row), m_model->path(row));
}

HitListItem HitList::currentItem() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? item(current.row(), current.column()) : HitListItem();
}

HitListItem HitList::horizontalHeaderItem(int column) const
{
    if (column != 0)
        return {};
    return HitListItem(-1, m_model->headerData(0, Qt::Horizontal).toString(), QString());
}

QRect HitList::visualItemRect(const HitListItem &item) const
{
    if (!item || item.row() < 0)
        return {};
    // Goes by the stored row: after an insertion above, this is the place of whichever hit is
    // there now.
    return visualRect(m_model->index(item.row(), 0));
}

} // namespace tassomy
