#pragma once

namespace vex {

// Makes Qt's own texts (file, colour and input dialogs, the overwrite
// question, standard buttons, the web view's right-button menu) Chinese like
// the rest of the interface. Call once after the application object exists; a
// missing translation leaves the English texts and is not reported. Returns
// whether Qt's catalogues were found.
bool InstallQtTranslations();

// Whatever the desktop's locale, the program formats numbers, sizes and dates
// as a Chinese desktop does, and the web engine shows its own pages (errors,
// folder listings) in Chinese. Call before the first web view is made.
void InstallChineseLocale();

} // namespace vex
