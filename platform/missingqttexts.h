#pragma once

#include <QTranslator>

namespace vex {

// Chinese for the few texts of Qt's file dialogs that Qt's own Chinese
// catalogue lacks (the type column's "Folder", "Drive" and the like). It
// answers only those and leaves every other text to the catalogues.
class MissingQtTexts : public QTranslator
{
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

} // namespace vex
