#pragma once

#include <QWidget>

namespace ostrel {

// The launcher's only form. It carries the program's icon and is never shown.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    // Opens the home page and unloads the form before it could be shown.
    void Form_Load();
};

} // namespace ostrel
