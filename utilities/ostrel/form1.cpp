/*
 * Constructing the form only names it; the caller runs Form_Load, which opens the home page and
 * closes.
 */
#include "utilities/ostrel/form1.h"

#include "utilities/ostrel/homepage.h"

namespace ostrel {

Form1::Form1(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
}

void Form1::Form_Load()
{
    OpenHomePage();
    close();
}

} // namespace ostrel
