/*
 * Gives the favourites naming dialog its copy step: the base class's button handler calls
 * copyUnder, which copies the find stored at construction under the typed name.
 */
#include "search/Kelvaro/form2.h"

#include "search/Kelvaro/findcopy.h"
#include "search/Kelvaro/kelvarotexts.h"

#include "platform/programfolder.h"

namespace kelvaro {

Form2::Form2(QWidget *owner, const QByteArray &rawFind)
    : NamingDialog(owner, texts::form2Caption(), texts::favouriteCopyFailed())
    , m_find(rawFind)
{
    setObjectName(QStringLiteral("Form2"));
}

bool Form2::copyUnder(const QString &name)
{
    return CopyFind(m_find, vex::AppFile(texts::favouritesFolder()), name);
}

} // namespace kelvaro
