#pragma once

#include "members/documents_module.h"
#include "members/member_history.h"
#include "backup/backup_module.h"
#include "backup/ui/backup_windows.h"
#include "maintenance/previous_version/ui/previous_version_windows.h"
#include "members/members_module.h"
#include "members/numbering_module.h"
#include "members/ui/numbering_windows.h"
#include "output/ui/statistics_window.h"
#include "members/payments_module.h"
#include "members/transfers_module.h"
#include "members/ui/member_history_windows.h"
#include "members/ui/member_windows.h"
#include "members/ui/payment_windows.h"
#include "members/ui/transfer_windows.h"
#include "messaging/messaging_module.h"
#include "messaging/ui/messaging_windows.h"
#include "output/ui/member_import_windows.h"
#include "reference/reference_module.h"
#include "reference/ui/reference_windows.h"
#include "shell/login/login_windows.h"
#include "shell/login/users_module.h"
#include "shell/settings/settings_module.h"
#include "shell/settings/settings_windows.h"
#include "utilities/notes_module.h"
#include "utilities/tools_module.h"
#include "utilities/ui/note_windows.h"
#include "utilities/ui/tools_windows.h"

namespace tervona {

class MainWindow;
class D_Genel;
class SingleInstanceGuard;
class TervonaApplication;

// The program put together: the feature modules of the session, each with
// the rules of its data sets, the windows that show them, and the main
// window's menu, steps and error handler connected to both. Lives as long
// as the main window.
class ProgramWiring {
public:
    ProgramWiring(TervonaApplication& application, MainWindow& window, D_Genel& genel, SingleInstanceGuard& instance);
    ProgramWiring(const ProgramWiring&) = delete;
    ProgramWiring& operator=(const ProgramWiring&) = delete;

private:
    void wireErrorHandler();
    void wireDataModule();
    void wireSettings();
    void wireReferenceWindows();
    void wireMemberWindows();
    void wirePaymentWindows();
    void wireTransferWindows();
    void wireHistoryWindows();
    void wireNumberingWindows();
    void wireStatistics();
    void wireMemberImport();
    void wirePrinting();
    void wireBackup();
    void wireMessaging();
    void wirePreviousVersion();
    void wireLogin();
    void wireFirstStartDatabases();
    void wireExitAtLogin();
    void wireNotes();
    void wireTools();

    TervonaApplication& application_;
    MainWindow& window_;
    D_Genel& genel_;
    SingleInstanceGuard& instance_;

    // The modules, in the order their rules go in place.
    SettingsModule settings_;
    UsersModule users_;
    ReferenceModule reference_;
    MembersModule members_;
    PaymentsModule payments_;
    TransfersModule transfers_;
    DocumentsModule documents_;
    MemberHistoryModule history_;
    BackupModule backup_;
    NumberingModule numbering_;
    MessagingModule messaging_;
    NotesModule notes_;
    ToolsModule tools_;

    SettingsWindows settingsWindows_{settings_};
    ReferenceWindows referenceWindows_{reference_};
    MemberWindows memberWindows_{members_, referenceWindows_, &documents_};
    PaymentWindows paymentWindows_{payments_, memberWindows_};
    TransferWindows transferWindows_{transfers_, memberWindows_};
    MemberHistoryWindows historyWindows_{history_, memberWindows_};
    BackupWindows backupWindows_{backup_};
    NumberingWindows numberingWindows_{numbering_, memberWindows_};
    StatisticsWindows statisticsWindows_{genel_};
    MessagingWindows messagingWindows_{messaging_, referenceWindows_};
    MemberImportWindows memberImportWindows_{members_};
    PreviousVersionWindows previousVersionWindows_{genel_};
    LoginWindows loginWindows_{genel_, users_};
    NoteWindows noteWindows_{notes_};
    ToolsWindows toolsWindows_{tools_};
};

// The administrator password of the databases the program makes on its
// first start; the README says how to change it.
inline constexpr char kFirstAdministratorPassword[] = "masterkey";

// For measuring the start-up: with TERVONA_EXIT_AT_LOGIN set, the program
// writes "login shown" on its output and ends as soon as the login window
// is up.
inline constexpr char kExitAtLoginVariable[] = "TERVONA_EXIT_AT_LOGIN";

} // namespace tervona
