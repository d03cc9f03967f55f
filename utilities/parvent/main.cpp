#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/translations.h"
#include "utilities/parvent/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The converter's boxes carry the main program's title.
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    vex::setAppPath(vex::executableFolder());
    vex::InstallFontSubstitutions();
    vex::InstallQtTranslations();

    parvent::Form1 form;
    form.show();
    return app.exec();
}
