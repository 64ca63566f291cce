/*
 * Builds the program's title, caption and about-box texts, reads the web address from the settings
 * ini, and asks the close and toolbar-reset questions.
 */
#include "shell/mainwindow/program_texts.h"

#include "common/folders.h"
#include "common/ini_file.h"
#include "common/program_version.h"
#include "shell/mainwindow/main_menu.h"
#include "common/user_dialogs.h"

namespace tervona {

QString ApplicationTitleText()
{
    return kMakerName + u' ' + kProgramName;
}

QString ProgramCaptionText()
{
    return ApplicationTitleText() + u' ' + ProgramVersionText();
}

AboutTexts AboutBoxTexts()
{
    return {ProgramCaptionText(), kProgramName, ProgramVersionText()};
}

QString ConfiguredWebAddress()
{
    IniFile ini;
    ini.load(IniFolder() + QStringLiteral("Ayar.Ini"));
    // The value is trimmed first, so a missing entry and one holding only spaces both fall back to
    // the built-in address.
    const QString address = ini.value(QStringLiteral("Ayar"), QStringLiteral("WebAdresi")).trimmed();
    return address.isEmpty() ? QString::fromLatin1(kDefaultWebAddress) : address;
}

bool ConfirmProgramClose()
{
    return AskOkCancel(kCloseQuestion) == DialogAnswer::Ok;
}

bool ConfirmToolbarReset()
{
    // Any answer other than No, not only Yes, confirms the reset.
    return AskYesNo(kToolbarResetQuestion, kNoPreselected) != DialogAnswer::No;
}

} // namespace tervona
