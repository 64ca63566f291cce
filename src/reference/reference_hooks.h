#pragma once

#include <QString>
#include <functional>

namespace tervona {

// What the rules of the reference tables need to know about, and do to,
// the windows around them. The program sets these; unset hooks mean "no
// window is open" and do nothing.
struct ReferenceHooks {
    // Is the window of that name open (e.g. "K_SubeF", "K_OgrenimF")?
    std::function<bool(const QString& formName)> isFormOpen;
    // The import from the previous version is running.
    std::function<bool()> importRunning;
    // Puts the focus on the first field of an open card.
    std::function<void(const QString& formName)> focusFirstField;
    // The branch card shows its counter: the branch code field is enabled
    // only while inserting, and the last branch member number given.
    std::function<void(bool inserting, const QString& lastNumber)> showBranchCounter;

    bool formOpen(const QString& name) const { return isFormOpen && isFormOpen(name); }
    bool importing() const { return importRunning && importRunning(); }
};

} // namespace tervona
