#pragma once

#include "common/program_version.h"

#include <QString>

namespace tervona {


// "Kavrelon Tervona": the application title, the prefix of every
// information box's caption.
QString ApplicationTitleText();

// The main window's caption: maker, program and version text,
// "Kavrelon Tervona s5.05 (Beta-03)".
QString ProgramCaptionText();

// What the about box shows.
struct AboutTexts {
    QString caption;      // the main window's caption
    QString programName;  // "Tervona"
    QString version;      // the version text
};
AboutTexts AboutBoxTexts();

// The maker's web address for the help menu: WebAdresi in the [Ayar]
// section of Data/Ini/Ayar.Ini when someone put it there, else the
// maker's own.
QString ConfiguredWebAddress();

inline const QString kCloseQuestion = QStringLiteral("Programı kapatmak istediğinizden emin misiniz?");
inline const QString kToolbarResetQuestion =
    QStringLiteral("Araç çubuğu sıfırlanacak. Devam etmek istiyor musunuz");

// Asks before the program closes; true to close.
bool ConfirmProgramClose();
// Asks before the toolbar is reset (No preselected); true unless the answer is No.
bool ConfirmToolbarReset();

} // namespace tervona
