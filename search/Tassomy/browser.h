#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace vex {
class WebBrowser;
}

namespace tassomy {

// The preview window beside the search window: the picked effect's code
// shown as a page, the page's status text under it.
class Browser : public QWidget
{
    Q_OBJECT

public:
    explicit Browser(QWidget *owner = nullptr);

    vex::WebBrowser *Web = nullptr;
    QLineEdit *label1 = nullptr;
    QPushButton *Command2 = nullptr;

    // Shows the window and navigates Web to the address; false when the
    // navigation could not be asked for.
    bool showAndNavigate(const QString &address);

private:
    void Command2_Click();
    void Web_TitleChange(const QString &title);
    void Web_StatusTextChange(const QString &text);
    void Web_WindowClosing();
};

} // namespace tassomy
