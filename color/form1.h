#pragma once

#include <QWidget>

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The colour palette: 40 fixed swatches and the system colour dialog. A
// swatch shows in the preview block; "确定" writes the preview colour as web
// colour text into Text1 for the user to copy.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);

    QGroupBox *Frame1 = nullptr;
    // Picture[2] to Picture[41] are the swatches Picture2 to Picture41.
    std::array<QLabel *, 42> Picture {};
    QGroupBox *Frame2 = nullptr;
    QFrame *Shape2 = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command4 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Picture_Click(int index);
    void Command2_Click();
    void Command4_Click();

    void setPreviewColor(const QColor &color);
};
