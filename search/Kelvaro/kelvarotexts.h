/*
 * Holds the captions, status words and messages of the search program, together with the two
 * folders that copies go to. The naming dialogs hand their caption and failure message from here
 * to their common base class. The folder names come from the shared program layout and are
 * relative; Form2 and Form3 turn them into full paths with vex::AppFile when a copy is made.
 */
#pragma once

#include "common/programlayout.h"
#include <QString>

// The program's own texts, in one place so that the forms and the tests read
// the same words.
namespace kelvaro::texts {

inline QString programTitle() { return QStringLiteral("Kelvaro"); }
inline QString form1Caption() { return QStringLiteral("Vexaly之\"Kelvaro\""); }
inline QString browserCaption() { return QStringLiteral("Kelvaro预览"); }
inline QString form2Caption() { return QStringLiteral("文件起名"); }
inline QString form3Caption() { return QStringLiteral("为图片起名称"); }

inline QString searching() { return QStringLiteral("正在搜索"); }
inline QString searchEnded() { return QStringLiteral("搜索结束"); }
inline QString searchStopped() { return QStringLiteral("搜索停止"); }

inline QString instructions()
{
    return QStringLiteral("“Kelvaro”是“Vexaly”专用的文件和图片搜索工具。它可以方便快速的把搜索到的“东东”"
                          "添加到“收藏”或“素材”里，以供用户使用！");
}

inline QString pictureNotForFavourites()
{
    return QStringLiteral("图片不能添加到“收藏”！请选择htm,html,txt,rtf,等文本文件导入！");
}
inline QString onlyPicturesForMaterials()
{
    return QStringLiteral("只有图片才能添加到“素材”！请选择gif,jpg,jpeg,bmp,dib,等图片导入！");
}
inline QString emptyName() { return QStringLiteral("文件名称不能为空！"); }
inline QString favouriteCopyFailed()
{
    // Shown whenever the copy step returns false, so a forbidden character is only one possible
    // cause.
    return QStringLiteral("导入不成功！文件名称中不能有“ / \\ * < >  ? |等符号！");
}
inline QString pictureCopyFailed()
{
    return QStringLiteral("导入不成功！图片名称中不能有“ / \\ * < >  ? | 等符号！");
}

// Where the copies go, relative to the program folder.
inline QString favouritesFolder() { return vex::layout::Favourites.toString(); }
inline QString pictureMaterialsFolder() { return vex::layout::PictureMaterials.toString(); }

} // namespace kelvaro::texts
