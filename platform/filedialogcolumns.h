#pragma once

#include <QIdentityProxyModel>

namespace vex {

// Qt's file dialog writes sizes and dates in the desktop's locale, whatever
// the program's own: this view of its model writes them in the program's
// locale (Chinese: "675 字节", "2026/12/27 23:40").
class FileDialogColumns : public QIdentityProxyModel
{
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

} // namespace vex
