#include "color/frmcolor.h"
#include "color/pictures.h"
#include "platform/programstart.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    vex::PrepareProgram(QStringLiteral("Vexaly---屏幕取色"));
    QApplication::setWindowIcon(PickerIcon());

    // Closing the picker closes the palette with it; then no window is left
    // and the program ends.
    frmColor picker;
    picker.show();
    return app.exec();
}
