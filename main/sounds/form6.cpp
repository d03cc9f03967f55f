#include "main/sounds/form6.h"

namespace {
Form6 *g_form6 = nullptr;
}

Form6::Form6()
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
    if (g_form6 == this)
        g_form6 = nullptr;
}

Form6 *Form6::instance()
{
    if (!g_form6)
        g_form6 = new Form6;
    return g_form6;
}

bool Form6::isLoaded() { return g_form6 != nullptr; }

void Form6::unload()
{
    if (!g_form6)
        return;
    for (vex::MciPlayer *p : {g_form6->MM1, g_form6->MM3, g_form6->My2})
        p->setCommand(QStringLiteral("Close"));
    delete g_form6;
    g_form6 = nullptr;
}
