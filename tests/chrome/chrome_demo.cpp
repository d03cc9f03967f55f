// Shows a skinned test window (for a look under a virtual display); with
// "--open" it also opens the first menu after a moment.
#include "chrome/captionskin.h"
#include "chrome/cneocaption.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

// The menus hold one item of each look the popup has to draw: with a shortcut, checked, a
// separator and disabled.
int main(int argc, char **argv)
{
    // Set before the application object is made, so it starts with Fusion instead of first picking
    // the platform's own style.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);
    vex::InstallFontSubstitutions();
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Vexaly 7.26"));
    QMenuBar *bar = w.menuBar();
    QMenu *file = bar->addMenu(QStringLiteral("文件(&F)"));
    file->addAction(QStringLiteral("新建"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    file->addAction(QStringLiteral("打开"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    QAction *tick = file->addAction(QStringLiteral("自动备份"));
    tick->setCheckable(true);
    tick->setChecked(true);
    file->addSeparator();
    file->addAction(QStringLiteral("退出"))->setEnabled(false);
    bar->addMenu(QStringLiteral("编辑(&E)"))->addAction(QStringLiteral("撤消"));
    bar->addMenu(QStringLiteral("帮助(&H)"))->addAction(QStringLiteral("关于"));
    auto *label = new QLabel(QStringLiteral("客户区"));
    label->setAlignment(Qt::AlignCenter);
    w.setCentralWidget(label);
    w.setGeometry(40, 40, 600, 400);
    // Every setting is text here, numbers included; MainWindowCaptionSkin turns the set into the
    // options AttachCaptionSkin takes.
    CaptionSkinSettings keys{QStringLiteral("&H8000000F"), QStringLiteral("9"), QStringLiteral("0"),
                             QStringLiteral("9"), QStringLiteral("16711680"), QStringLiteral("宋体")};
    AttachCaptionSkin(&w, bar, MainWindowCaptionSkin(keys));
    w.show();
    w.activateWindow();
    if (app.arguments().contains(QStringLiteral("--open")))
        QTimer::singleShot(500, &w, [&w] {
            // Alt+F matches the letter in the first title, 文件(&F). The event goes to the central
            // widget, as if typed with the focus in the client area.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier);
            QApplication::sendEvent(w.centralWidget(), &press);
        });
    // The program ends by itself after six seconds; with --open that leaves about five and a half
    // for the menu.
    QTimer::singleShot(6000, &app, &QApplication::quit);
    return app.exec();
}
