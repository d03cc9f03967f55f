#pragma once

#include "search/Kelvaro/namingdialog.h"

namespace kelvaro {

// "文件起名": names the copy of a find in the favourites folder, exactly as
// typed, without adding an extension.
class Form2 : public NamingDialog
{
    Q_OBJECT

public:
    Form2(QWidget *owner, const QByteArray &rawFind);

protected:
    bool copyUnder(const QString &name) override;

private:
    QByteArray m_find;
};

} // namespace kelvaro
