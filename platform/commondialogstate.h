#pragma once

#include <QString>

// A common dialog of a form keeps its properties between uses: the next
// open or save starts from the name the last one chose.
struct CommonDialogState
{
    QString objectName;
    QString FileName;
};
