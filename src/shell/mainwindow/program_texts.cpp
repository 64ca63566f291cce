#include "shell/mainwindow/program_texts.h"

#include "common/program_version.h"
#include "common/user_dialogs.h"

namespace tervona {

QString ApplicationTitleText()
{
    return kMakerName + u' ' + kProgramName;
}

QString MainWindowCaption()
{
    return ApplicationTitleText() + u' ' + ProgramVersionText();
}

AboutTexts AboutBoxTexts()
{
    return {MainWindowCaption(), kProgramName, ProgramVersionText()};
}

bool ConfirmProgramClose()
{
    return AskYesNo(kCloseQuestion) == DialogAnswer::Yes;
}

bool ConfirmToolbarReset()
{
    return AskYesNo(kToolbarResetQuestion, kNoPreselected) != DialogAnswer::No;
}

} // namespace tervona
