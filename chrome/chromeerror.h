#pragma once

#include <QString>
#include <exception>
#include <string>

// The kit never shows its failures; it raises them to the caller as numbered
// errors. Number = 0x80040000 + n, source = program file name + ".WindowProc".
class ChromeError : public std::exception
{
public:
    ChromeError(int n, QString description);

    int code() const { return m_code; }                  // n, e.g. 13082
    quint32 number() const { return 0x80040000u + quint32(m_code); }
    const QString &source() const { return m_source; }
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    int m_code;
    QString m_source;
    QString m_description;
    std::string m_what;
};

// "<program file name without extension>.WindowProc"
QString ChromeErrorSource();

// Dispatcher errors 13081..13084.
[[noreturn]] void RaiseSubclassError(int n);
