#pragma once

#include "main/startup/mainwindows.h"

#include <QStringList>

#include <functional>

namespace vex::test {

// The start-up chain's openers without windows: each opening is recorded by
// name ("full", "simplified"); the first-password step runs what the test gives.
class RecordingOpeners : public MainWindowOpeners
{
public:
    void showSimplified() override { opened << QStringLiteral("simplified"); }
    void showFull() override { opened << QStringLiteral("full"); }
    QWidget *fullWindow() override { return nullptr; }
    void openFirstPassword() override
    {
        if (onFirstPassword)
            onFirstPassword();
    }

    QStringList opened;
    std::function<void()> onFirstPassword;
};

} // namespace vex::test
