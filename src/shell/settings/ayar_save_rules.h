#pragma once

#include <QString>

#include <functional>

namespace tervona {

class DataSet;

// The rules applied whenever the AYAR row is posted. The checks of the
// fixed decision number and of the union's name, telephone and address
// apply only while the settings window is open; a missing BLAYARKODU is
// always set to 1.
//
// unionFieldMissing is told which field (SENDIKAADI, TEL or ADRES1) was
// found empty, so that the window can show the page it is on; the post is
// then aborted (SilentAbort) after the message.
void AyarBeforePost(DataSet& ayar, bool settingsFormOpen,
                    const std::function<void(const QString& field)>& unionFieldMissing = {});

} // namespace tervona
