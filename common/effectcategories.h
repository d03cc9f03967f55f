#pragma once

#include <QList>
#include <QString>

namespace vex {

struct EffectCategory
{
    QString name;          // the caption the lists show
    QString folder;        // folder under html/最新/
    QString refreshVia;    // the neighbour folder a refresh passes through
    bool inKeywordSearch;  // offered by the effect keyword search
};

// The twelve categories of the effect library, in the order of the lists.
const QList<EffectCategory> &EffectCategories();

// The category of a caption, or nullptr.
const EffectCategory *findEffectCategory(const QString &name);

// The rows the move dialog offers: 其它特效 stands before 娱乐特效 there.
QList<EffectCategory> MoveDialogCategories();

// The rows the effect keyword search offers (all but 娱乐特效).
QList<EffectCategory> KeywordSearchCategories();

// The new-effect dialog's thirteenth row and its folder.
QString userCategoryName();          // "用户自添加"
QString userCategoryRelativeFolder(); // the favourites folder

// Relative folder of a category: the effects root + "/" + folder.
QString effectRelativeFolder(const EffectCategory &category);

} // namespace vex
