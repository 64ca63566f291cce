#pragma once

#include <functional>

class QWidget;

namespace tervona {

class MembersModule;

// The member import as the main window reaches it: "Excelden Üye Bilgisi
// Al" opens the window modally; the members module's rules know it is
// open by its name.
class MemberImportWindows {
public:
    explicit MemberImportWindows(MembersModule& members);
    MemberImportWindows(const MemberImportWindows&) = delete;
    MemberImportWindows& operator=(const MemberImportWindows&) = delete;

    void showImport(QWidget* parent);

    std::function<void(QWidget* window)> dress;

private:
    MembersModule& members_;
};

} // namespace tervona
