#include "main/sounds/form6.h"

Form6::Form6(QObject *owner)
    : QObject(owner)
{
    setObjectName(QStringLiteral("Form6"));
    MM1 = new vex::MciPlayer(this);
    MM1->setObjectName(QStringLiteral("MM1"));
    MM3 = new vex::MciPlayer(this);
    MM3->setObjectName(QStringLiteral("MM3"));
    My2 = new vex::MciPlayer(this);
    My2->setObjectName(QStringLiteral("My2"));
}

Form6::~Form6()
{
    // Unloading the form closes its devices, whatever they were doing.
    for (vex::MciPlayer *p : {MM1, MM3, My2})
        p->setCommand(QStringLiteral("Close"));
}
