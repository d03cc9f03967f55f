#pragma once

#include <QWidget>

class QPushButton;

namespace vex {
class WebBrowser;
}

namespace kelvaro {

// The preview window: a hit shown in the embedded web browser.
class Browser : public QWidget
{
    Q_OBJECT

public:
    explicit Browser(QWidget *owner = nullptr);

    vex::WebBrowser *Web = nullptr;
    QPushButton *Command2 = nullptr;

    // Navigations asked of Web since the window was made.
    int navigations() const { return m_navigations; }
    // Shows the window and navigates Web to the address.
    void showAndNavigate(const QString &address);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Form_Resize();
    void Command2_Click();

    int m_navigations = 0;
};

} // namespace kelvaro
