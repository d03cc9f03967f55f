#pragma once

#include "common/settingskeys.h"

#include <QString>

// Stores a setting the user has just changed outside the settings centre
// (a menu tick, a bar's place, an editor's path). A settings file that
// cannot take it is reported in the settings centre's words; what the user
// changed still holds for this run. False when it was not stored.
bool StoreSetting(vex::ini::Key key, const QString &value);
bool StoreSetting(const QString &section, const QString &key, const QString &value);

// The report of a settings file that cannot be written.
void ReportSettingsNotSaved();
