#pragma once

#include <QString>
#include <functional>

namespace tervona {

class D_Genel;

// The organisation settings of a session: the save rules of the AYAR row
// (Ayar_Ds), put in place when the module is made and taken off when it
// goes. The settings window gets the module.
class SettingsModule {
public:
    explicit SettingsModule(D_Genel& genel);
    ~SettingsModule();
    SettingsModule(const SettingsModule&) = delete;
    SettingsModule& operator=(const SettingsModule&) = delete;

    D_Genel& genel() const { return genel_; }

    // Set by the settings window while it is shown: what to do when a
    // union field is missing (show its page).
    std::function<void(const QString& field)> unionFieldMissing;

private:
    D_Genel& genel_;
};

} // namespace tervona
