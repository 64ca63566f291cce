#pragma once

#include "common/workstation_settings.h"

#include <functional>

namespace tervona::settings {

// The settings windows change a few keys of Data/Ini/Ayar.Ini at a time.

// True when Ayar.Ini exists in the settings folder, its name compared
// without regard to case.
bool WorkstationSettingsFileExists();

// Reads the file as it is now, applies change and writes the whole file
// back, so that keys written meanwhile by another window are kept. False
// when the file could not be written; the user has then been told.
bool ChangeWorkstationSettings(const std::function<void(WorkstationSettings&)>& change);

} // namespace tervona::settings
