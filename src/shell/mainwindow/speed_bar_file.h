#pragma once

#include "shell/mainwindow/speed_bar_layout.h"

#include <optional>

namespace tervona {

// The per-user toolbar layout, Data/Ini/Speed_<LOGIN NAME>.Ini:
//
//   [SpeedBar]
//   Dock=Right            (Left, Top, Right, Bottom or Floating)
//   Width=69
//   Height=0
//   FloatLeft=0
//   FloatTop=0
//   [Buttons]
//   Yardim1_SP=2,4        (each shown button: left,top)
//
// Buttons not listed are hidden. The login names the file of each user
// (session().SpeedBarFile).

bool SaveSpeedBarFile(const QString& path, const SpeedBarArrangement& arrangement);

// Empty when the file is missing or holds no toolbar section.
std::optional<SpeedBarArrangement> LoadSpeedBarFile(const QString& path);

} // namespace tervona
