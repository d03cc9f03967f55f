#include "search/Kelvaro/form3.h"

#include "search/Kelvaro/findcopy.h"
#include "search/Kelvaro/kelvarotexts.h"

#include "platform/programfolder.h"

namespace kelvaro {

Form3::Form3(QWidget *owner, const QByteArray &rawFind, const QString &extension)
    : NamingDialog(owner, texts::form3Caption(), texts::pictureCopyFailed())
    , m_find(rawFind)
    , m_extension(extension)
{
    setObjectName(QStringLiteral("Form3"));
}

bool Form3::copyUnder(const QString &name)
{
    // The typed name alone must be a plain name: "." or ".." with the
    // extension after it would still read as a folder reference to the user.
    if (!IsPlainFileName(name))
        return false;
    return CopyFind(m_find, vex::AppFile(texts::pictureMaterialsFolder()), name + m_extension);
}

} // namespace kelvaro
