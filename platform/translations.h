#pragma once

namespace vex {

// Makes Qt's own texts (file, colour and input dialogs, the overwrite
// question, standard buttons) Chinese like the rest of the interface. Call
// once after the application object exists; a missing translation leaves the
// English texts and is not reported. Returns whether it was loaded.
bool InstallQtTranslations();

} // namespace vex
