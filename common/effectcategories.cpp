/*
 * Holds the effect library's categories in one table and derives the other lists from it. The move
 * dialog's and keyword search's lists are fresh copies, so changing them leaves the table alone.
 * Captions and folders are separate texts: 最新特效 lives in folder 4.0.
 */
#include "common/effectcategories.h"

#include "common/programlayout.h"

namespace vex {

const QList<EffectCategory> &EffectCategories()
{
    // No row names its own folder as the refresh neighbour, so 页面 goes through 其它 and 其它 through
    // 页面.
    static const QList<EffectCategory> rows = {
        {QStringLiteral("最新特效"), QStringLiteral("4.0"), QStringLiteral("页面"), true},
        {QStringLiteral("1.0版特效"), QStringLiteral("1.0"), QStringLiteral("页面"), true},
        {QStringLiteral("菜单链接"), QStringLiteral("菜单"), QStringLiteral("页面"), true},
        {QStringLiteral("图片特效"), QStringLiteral("图片"), QStringLiteral("其它"), true},
        {QStringLiteral("文字特效"), QStringLiteral("文字"), QStringLiteral("其它"), true},
        {QStringLiteral("鼠标特效"), QStringLiteral("鼠标"), QStringLiteral("其它"), true},
        {QStringLiteral("超链接类"), QStringLiteral("链接"), QStringLiteral("其它"), true},
        {QStringLiteral("时间特效"), QStringLiteral("时间"), QStringLiteral("其它"), true},
        {QStringLiteral("页面特效"), QStringLiteral("页面"), QStringLiteral("其它"), true},
        {QStringLiteral("窗口特效"), QStringLiteral("窗口"), QStringLiteral("其它"), true},
        {QStringLiteral("娱乐特效"), QStringLiteral("娱乐"), QStringLiteral("页面"), false},
        {QStringLiteral("其它特效"), QStringLiteral("其它"), QStringLiteral("页面"), true},
    };
    return rows;
}

// The caption must match exactly. The pointer leads into the static table and stays valid after
// the call.
const EffectCategory *findEffectCategory(const QString &name)
{
    for (const EffectCategory &c : EffectCategories())
        if (c.name == name)
            return &c;
    return nullptr;
}

QList<EffectCategory> MoveDialogCategories()
{
    // The swap goes by position, here indices 10 and 11 of twelve; a row appended to the table
    // would change which two trade places.
    QList<EffectCategory> rows = EffectCategories();
    // The last two rows trade places in the move dialog.
    rows.swapItemsAt(rows.size() - 2, rows.size() - 1);
    return rows;
}

QList<EffectCategory> KeywordSearchCategories()
{
    QList<EffectCategory> rows;
    for (const EffectCategory &c : EffectCategories())
        if (c.inKeywordSearch)
            rows << c;
    return rows;
}

// This caption has no row in the table, so findEffectCategory returns nullptr for it.
QString userCategoryName() { return QStringLiteral("用户自添加"); }
QString userCategoryRelativeFolder() { return vex::layout::Favourites.toString(); }

QString effectRelativeFolder(const EffectCategory &category)
{
    return vex::layout::category(category);
}

} // namespace vex
