#pragma once

#include "main/window/frmtest.h" // CommonDialogState

#include <QObject>

class QAction;
class QMenu;
class QWidget;

// The background music of the 音乐 menu. All music shares the one music
// player of Form6 with the start-up tune and the auditions of the materials
// tab; the marks of the song items say only which song was last started from
// the menu.
class MusicMenu : public QObject
{
    Q_OBJECT

public:
    // Fills menu with the song items, 自选歌曲 and 背景音乐停止; window takes
    // their keys and is the file dialog's owner.
    MusicMenu(QMenu *menu, QWidget *window);

    // Song items munyy1 … munyy8 are Index 0 … 7. The handlers own the check
    // marks: they read the mark as it was before the click.
    void munyy_Click(int Index);
    void menuZxuan_Click(); // 自选歌曲
    void munyyStop_Click(); // 背景音乐停止 (F8): pause, or resume when paused

    const CommonDialogState &dialogState() const { return CMDialog1; }

private:
    void clearSongMarks();

    QWidget *m_window;
    QAction *munyy[8] = {}; // munyy1 … munyy8
    QAction *menM3 = nullptr;
    QAction *menuZxuan = nullptr;
    QAction *munyyStop = nullptr;
    CommonDialogState CMDialog1{QStringLiteral("CMDialog1"), {}};
};
