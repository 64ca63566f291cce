#include "shell/settings/settings_module.h"

#include "common/open_forms.h"
#include "data/d_genel.h"
#include "shell/settings/ayar_save_rules.h"

namespace tervona {

SettingsModule::SettingsModule(D_Genel& genel) : genel_(genel)
{
    // Replaces the data module's own handler: the last step here is the
    // one it did.
    genel_.Ayar_Ds.beforePost = [this](DataSet& ayar) {
        AyarBeforePost(ayar, isFormOpen(QStringLiteral("K_PrgAyarF")), unionFieldMissing);
    };
}

SettingsModule::~SettingsModule()
{
    genel_.Ayar_Ds.beforePost = nullptr;
}

} // namespace tervona
