// Takes the start permit of the settings file given, as a start of the
// search program does, and ends with the answer as its exit code.

#include "search/Tassomy/startpermit.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 99;
    return int(tassomy::TakeStartPermit(QString::fromLocal8Bit(argv[1])));
}
