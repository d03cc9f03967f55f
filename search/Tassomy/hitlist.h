#pragma once

#include <QString>
#include <QTableView>
#include <QVariant>

namespace tassomy {

class HitListModel;

// One row of the hit list (or its column header) as it stood when asked for:
// a value, so that it stays valid whatever the list does next.
class HitListItem
{
public:
    HitListItem() = default;
    HitListItem(int row, QString text, QString path)
        : m_row(row), m_text(std::move(text)), m_path(std::move(path)), m_valid(true)
    {
    }

    explicit operator bool() const { return m_valid; }
    // Lets an item be used where a pointer to one was.
    const HitListItem *operator->() const { return this; }

    int row() const { return m_row; }
    QString text() const { return m_text; }
    // Qt::DisplayRole: the text; HitListModel::kPathRole: the file.
    QVariant data(int role) const;

private:
    int m_row = -1;
    QString m_text;
    QString m_path;
    bool m_valid = false;
};

// The report-style list of hits: a view of one column over HitListModel.
// Rows are of one fixed height, so a batch of thousands of hits costs one
// layout however long the list already is.
class HitList : public QTableView
{
    Q_OBJECT

public:
    explicit HitList(QWidget *parent = nullptr);

    HitListModel *hits() const { return m_model; }

    int rowCount() const;
    // The item at row (column 0 only); a false item when there is none.
    HitListItem item(int row, int column) const;
    HitListItem currentItem() const;
    HitListItem horizontalHeaderItem(int column) const;
    QRect visualItemRect(const HitListItem &item) const;

private:
    HitListModel *m_model = nullptr;
};

} // namespace tassomy
