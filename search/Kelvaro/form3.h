#pragma once

#include "search/Kelvaro/namingdialog.h"

namespace kelvaro {

// "为图片起名称": names the copy of a found picture in the picture materials;
// the extension of the picture pattern that found it follows the typed name.
class Form3 : public NamingDialog
{
    Q_OBJECT

public:
    Form3(QWidget *owner, const QByteArray &rawFind, const QString &extension);

protected:
    bool copyUnder(const QString &name) override;

private:
    QByteArray m_find;
    QString m_extension;
};

} // namespace kelvaro
