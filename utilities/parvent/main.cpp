#include "platform/programstart.h"
#include "utilities/parvent/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The converter's boxes carry the main program's title.
    vex::PrepareProgram(QStringLiteral("Vexaly"));

    parvent::Form1 form;
    form.show();
    return app.exec();
}
