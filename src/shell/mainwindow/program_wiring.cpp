/*
 * Puts the program together: the constructor calls each wire step in turn. Each step fills in
 * callbacks that capture this: menu action handlers, main-window steps, window dressing functions
 * and module hooks. Windows of different areas reach each other only through these callbacks; the
 * member card's payment, transfer and history actions, for instance, are set by those areas'
 * steps. wireLogin sets showLogin, and the first-start and exit-at-login steps each wrap whatever
 * step is there. Their call order decides what runs first on each login.
 */
#include "shell/mainwindow/program_wiring.h"

#include "shell/mainwindow/first_start.h"

#include "common/folders.h"
#include "common/shell_open.h"
#include "common/user_dialogs.h"
#include "common/workstation_settings.h"
#include "data/database_creation.h"
#include "data/d_genel.h"
#include "data/engine_access.h"
#include "data/session_state.h"
#include "members/member_list_filter.h"
#include "printing/prn_uye_list.h"
#include "printing/rapor_sec.h"
#include "shell/mainwindow/main_window.h"
#include "shell/mainwindow/error_actions.h"
#include "shell/mainwindow/form_ayar.h"
#include "shell/mainwindow/menu_images.h"
#include "shell/mainwindow/session_notices.h"
#include "shell/mainwindow/single_instance.h"
#include "shell/tervona_application.h"
#include "uicore/form_registry.h"
#include "uicore/wait_form.h"
#include "utilities/ui/tool_icon.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QDir>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace tervona {

ProgramWiring::ProgramWiring(TervonaApplication& application, MainWindow& window, D_Genel& genel,
                             SingleInstanceGuard& instance)
    : application_(application),
      window_(window),
      genel_(genel),
      instance_(instance),
      settings_(genel),
      users_(genel),
      reference_(genel),
      members_(genel),
      payments_(genel),
      transfers_(genel),
      documents_(genel),
      history_(genel),
      backup_(genel),
      numbering_(genel),
      messaging_(genel)
{
    // Held until the constructor returns, so it spans every wire step below.
    const MainWindow::MenuStateBatch settleMenuOnce(window_);
    wireErrorHandler();
    wireDataModule();
    wireSettings();
    wireReferenceWindows();
    wireMemberWindows();
    wirePaymentWindows();
    wireTransferWindows();
    wireHistoryWindows();
    wireNumberingWindows();
    wireStatistics();
    wireMemberImport();
    wirePrinting();
    wireBackup();
    wireMessaging();
    wirePreviousVersion();
    wireLogin();
    // Must follow wireLogin and precede wireExitAtLogin. Each showLogin call then queues the exit
    // timer (when enabled), runs the first-start check, and only then shows the login.
    wireFirstStartDatabases();
    wireExitAtLogin();
    wireNotes();
    wireTools();
}

void ProgramWiring::wireErrorHandler()
{
    // Captures nothing. Each error reads the open forms, the stored server name and the session
    // user at the moment it is reported.
    application_.errorContext = [] {
        ErrorContext c;
        c.loginFormOpen = isFormOpen(QStringLiteral("K_PasswordF"));
        c.educationFormOpen = isFormOpen(QStringLiteral("K_OgrenimF"));
        c.storedServerName = LoadWorkstationSettings().serverName;
        c.userFirstName = session().UserFirstName;
        c.userLastName = session().UserLastName;
        return c;
    };
    // One set of steps is shared by the before-message and after-message handlers and stays alive
    // as long as either handler is kept.
    auto steps = std::make_shared<ErrorActionSteps>();
    steps->hideWaitForm = [] { HideWaitForm(); };
    // The disconnect and drop steps end in the same Disconnect call on the main data module.
    steps->disconnectMainDatabase = [this] { genel_.Disconnect(); };
    steps->dropMainConnection = [this] { genel_.Disconnect(); };
    steps->showConnectionSettings = [this] {
        // Tells the connection settings whether the login form is open at the moment of the error.
        settingsWindows_.showConnectionSettings(&window_, isFormOpen(QStringLiteral("K_PasswordF")));
    };
    steps->closeMainWindow = [this] { window_.closeByProgram(); };
    application_.beforeMessage = [steps](ErrorAction action) { BeforeErrorMessage(action, *steps); };
    application_.performAction = [steps](ErrorAction action) { AfterErrorMessage(action, *steps); };
}

void ProgramWiring::wireDataModule()
{
    genel_.openFile = [](const QString& file) { ShellOpen(file); };
}

void ProgramWiring::wireSettings()
{
    settingsWindows_.closeProgram = [this] { window_.closeByProgram(); };
    settingsWindows_.dress = [this](QWidget* form) { FormAyar(&window_, form); };
    // The same program settings window opens both as a start-up step and from the menu.
    window_.steps().showProgramSettings = [this] { settingsWindows_.showProgramSettings(&window_); };
    window_.setActionHandler(MenuAction::ProgramSettings,
                             [this](const MenuItem&) { settingsWindows_.showProgramSettings(&window_); });
}

void ProgramWiring::wireReferenceWindows()
{
    window_.setActionHandler(MenuAction::Branches,
                             [this](const MenuItem&) { referenceWindows_.showBranchCard(&window_); });
    const std::pair<MenuAction, LookupCardKind> cards[] = {
        {MenuAction::Institutions, LookupCardKind::Institution},
        {MenuAction::Workplaces, LookupCardKind::Workplace},
        {MenuAction::WorkplaceTypes, LookupCardKind::WorkplaceType},
        {MenuAction::JobTitles, LookupCardKind::Title},
        {MenuAction::EducationLevels, LookupCardKind::Education},
        {MenuAction::LawNumbers, LookupCardKind::LawNumber},
    };
    for (const auto& [action, kind] : cards) {
        // Copied out because a C++17 lambda cannot capture a structured binding; each handler
        // keeps its own card kind.
        const LookupCardKind card = kind;
        window_.setActionHandler(action,
                                 [this, card](const MenuItem&) { referenceWindows_.showLookupCard(card, &window_); });
    }
}

void ProgramWiring::wireMemberWindows()
{
    MemberWindows& members = memberWindows_;
    // Cards and lists are dressed with different images, so the same helper gives each window type
    // its own look.
    members.dressCard = [this](QWidget* card) { FormAyar(&window_, card, nullptr, img::MemberCard); };
    members.dressList = [this](QWidget* list) { FormAyar(&window_, list, nullptr, img::MemberSearch); };
    members.cardActions.registrationForm = [this](QWidget* card, const QString& layoutListFile) {
        // The registration form goes through the report chooser with the card as parent and the
        // layout list file the card passes in.
        RaporSec(genel_, layoutListFile, false, false, card);
    };
    window_.setActionHandler(MenuAction::MemberCard,
                             [this](const MenuItem&) { memberWindows_.showNewMemberCard(&window_); });
    window_.setActionHandler(MenuAction::MemberSearch,
                             [this](const MenuItem&) { memberWindows_.showMemberList(kMemberListTitle, &window_); });
    window_.setActionHandler(MenuAction::ResignedMembers, [this](const MenuItem&) {
        memberWindows_.showMemberList(kResignedListTitle, &window_);
    });
    window_.steps().showBirthdayList = [this] { memberWindows_.showBirthdayList(&window_); };
}

void ProgramWiring::wirePaymentWindows()
{
    paymentWindows_.dressPayments = [this](QWidget* window) { FormAyar(&window_, window); };
    paymentWindows_.dressDuesList = [this](QWidget* list) { FormAyar(&window_, list, nullptr, img::DuesList); };
    // The card's payment action is set here rather than in wireMemberWindows; the card actions are
    // filled across several wire steps.
    memberWindows_.cardActions.payments = [this](QWidget* card) { paymentWindows_.showPayments(card); };
    window_.setActionHandler(MenuAction::DuesList, [this](const MenuItem&) { paymentWindows_.showDuesList(&window_); });
    paymentWindows_.dressDeductionImport = [this](QWidget* w) { FormAyar(&window_, w, nullptr, img::DuesList); };
    window_.setActionHandler(MenuAction::DeductionImport,
                             [this](const MenuItem&) { paymentWindows_.showDeductionImport(&window_); });
}

void ProgramWiring::wireTransferWindows()
{
    TransferWindows& transfers = transferWindows_;
    transfers.dressList = [this](QWidget* list) { FormAyar(&window_, list, nullptr, img::MemberSearch); };
    transfers.dressDialog = [this](QWidget* dialog) { FormAyar(&window_, dialog); };
    memberWindows_.cardActions.transfer = [this](QWidget* card) { transferWindows_.showTransferDialog(card); };
    window_.setActionHandler(MenuAction::TransferList,
                             [this](const MenuItem&) { transferWindows_.showTransferList(&window_); });
    window_.setActionHandler(MenuAction::ChangeLogSearch, [this](const MenuItem&) {
        // Only head-office users get the change-log search; for any other user the menu command
        // does nothing.
        if (session().HeadOfficeUser)
            transferWindows_.showChangeLogSearch(&window_);
    });
    window_.steps().changedRecordsNotice = [this] {
        // Called after login; ChangedRecordsNoticeDue limits it to branch users whose branch had
        // changes today.
        if (ChangedRecordsNoticeDue(genel_))
            transferWindows_.showTodaysChanges(&window_);
    };
}

void ProgramWiring::wireHistoryWindows()
{
    historyWindows_.dressList = [this](QWidget* list) { FormAyar(&window_, list, nullptr, img::TransferList); };
    historyWindows_.dressDialog = [this](QWidget* dialog) { FormAyar(&window_, dialog); };
    memberWindows_.cardActions.history = [this](QWidget* card) { historyWindows_.showMemberHistory(card); };
    window_.setActionHandler(MenuAction::MemberHistory,
                             [this](const MenuItem&) { historyWindows_.showHistoryList(&window_); });
}

void ProgramWiring::wireNumberingWindows()
{
    numberingWindows_.dressList = [this](QWidget* list) { FormAyar(&window_, list, nullptr, img::MemberNumbering); };
    window_.setActionHandler(MenuAction::MemberNumbering,
                             [this](const MenuItem&) { numberingWindows_.showNumbering(&window_); });
}

void ProgramWiring::wireStatistics()
{
    statisticsWindows_.dress = [this](QWidget* w, bool resigned) {
        // The resigned flag picks between the two statistics images.
        FormAyar(&window_, w, nullptr, resigned ? img::StatisticsResigned : img::StatisticsActive);
    };
    window_.setActionHandler(MenuAction::Statistics, [this](const MenuItem& item) {
        // The menu item's action argument chooses which statistics are shown, so several menu
        // items can share this one handler.
        statisticsWindows_.showStatistics(item.actionArgument, &window_);
    });
}

void ProgramWiring::wireMemberImport()
{
    memberImportWindows_.dress = [this](QWidget* w) { FormAyar(&window_, w, nullptr, img::MemberImport); };
    window_.setActionHandler(MenuAction::MemberImport,
                             [this](const MenuItem&) { memberImportWindows_.showImport(&window_); });
}

void ProgramWiring::wirePrinting()
{
    window_.setActionHandler(MenuAction::MemberListPrint, [this](const MenuItem&) {
        // A local form, built and shown with the current session, and destroyed when the handler
        // returns.
        PrnUyeListF list(genel_);
        list.Goster(session());
    });
}

void ProgramWiring::wireBackup()
{
    // These hooks let the backup module open its windows, check for the login form and log off
    // without knowing the main window.
    BackupHooks& hooks = backup_.hooks;
    hooks.showManualBackup = [this](const BackupRequest& r) { backupWindows_.showManualBackup(r, &window_); };
    hooks.showAutoBackup = [this](const BackupRequest& r) { backupWindows_.showAutoBackup(r, &window_); };
    hooks.showRestore = [this] { backupWindows_.showRestore(&window_); };
    hooks.showMaintenance = [this](const QString& data, const QString& log) {
        backupWindows_.showMaintenance(data, log, &window_);
    };
    hooks.loginOpen = [] { return isFormOpen(QStringLiteral("K_PasswordF")); };
    hooks.logOff = [this] { window_.OturumuKapatClick(); };
    backup_.openFile = [](const QString& file) { ShellOpen(file); };
    backupWindows_.dress = [this](QWidget* w) { FormAyar(&window_, w, nullptr, img::Backup); };
    window_.setActionHandler(MenuAction::Backup, [this](const MenuItem&) { backup_.manualBackup(); });
    window_.setActionHandler(MenuAction::Restore, [this](const MenuItem&) { backup_.restore(); });
    // restore mode: only after a successful login; the program ends after it
    window_.steps().runRestore = [this] {
        if (genel_.isConnected())
            backup_.restore();
    };
    // The reminder is checked against today's date each time the step runs.
    window_.steps().backupReminder = [this] { backup_.autoBackupCheck(QDate::currentDate()); };
}

void ProgramWiring::wireMessaging()
{
    messagingWindows_.dress = [this](QWidget* w) { FormAyar(&window_, w, nullptr, img::SmsBulk); };
    window_.setActionHandler(MenuAction::Sms, [this](const MenuItem& item) {
        // The action argument picks the messaging entry, so one handler serves every SMS menu
        // item.
        messagingWindows_.menuEntry(item.actionArgument, &window_);
    });
    // Member lists pass the chosen members' keys and whether the list is the birthday list.
    memberWindows_.openBulkSms = [this](QWidget* list, const QString& memberKeys, bool birthday) {
        messagingWindows_.showBulkSmsFor(list, memberKeys, birthday);
    };
}

void ProgramWiring::wirePreviousVersion()
{
    previousVersionWindows_.dress = [this](QWidget* w) { FormAyar(&window_, w, nullptr, img::VersionImport); };
    window_.setActionHandler(MenuAction::VersionImport,
                             [this](const MenuItem&) { previousVersionWindows_.showUpgrade(&window_); });
}

void ProgramWiring::wireLogin()
{
    LoginHooks& hooks = loginWindows_.hooks;
    hooks.setMenuItemVisible = [this](const QString& name, bool visible) { window_.setMenuItemVisible(name, visible); };
    hooks.showSession = [this](const SessionDisplay& d) {
        window_.showSession(d.sessionLabel, d.branchLabel, d.unionNameSource);
    };
    hooks.afterLogin = [this] {
        // Runs after every login, so a later branch-user login hides the change list again. The
        // first tree node is then selected and the speed bar loaded.
        window_.setMenuItemVisible(QStringLiteral("DegisiklikListesi1"), session().HeadOfficeUser);
        window_.selectFirstTreeNode();
        window_.SpeedBarAktar();
    };
    hooks.openNetworkSettings = [this](QWidget* login) { settingsWindows_.showConnectionSettings(login, true); };
    hooks.closeMainWindow = [this] { window_.closeByProgram(); };
    hooks.dressForm = [this](QDialog* form) { FormAyar(&window_, form); };
    hooks.chooseBranch = [this](QWidget* parent) -> std::optional<QString> {
        // A search that returns false yields no branch.
        if (!referenceWindows_.runLookupSearch(LookupKind::Branch, parent))
            return std::nullopt;
        DataSet& chosen = referenceWindows_.chosenRow(LookupKind::Branch);
        const QString code = chosen.value(QStringLiteral("SUBEKODU")).toString();
        // The chosen row's data set is closed after its code is read, so it is not left open.
        chosen.close();
        return code;
    };

    window_.steps().showLogin = [this] { loginWindows_.runLogin(&window_); };
    window_.setActionHandler(MenuAction::Users, [this](const MenuItem&) { loginWindows_.showUsersForm(&window_); });
    window_.setActionHandler(MenuAction::PasswordChange, [this](const MenuItem&) {
        // Only a completed password change logs the user off.
        if (loginWindows_.showPasswordChange(&window_))
            window_.OturumuKapatClick();
    });
}

void ProgramWiring::wireFirstStartDatabases()
{
    // On the first start without databases the program asks where the
    // data is kept, before the first login asks for a password.
    auto login = window_.steps().showLogin;
    // Shared so the flag survives copies of the lambda inside std::function. The check runs on the
    // first showLogin call only; logins after a log-off skip it.
    auto checked = std::make_shared<bool>(false);
    window_.steps().showLogin = [this, login, checked] {
        if (!*checked) {
            *checked = true;
            PrepareFirstStart(QString::fromLatin1(kFirstAdministratorPassword),
                              [this] { settingsWindows_.showConnectionSettings(&window_, false); });
            // Without the engine's lock folder no database opens; the user
            // learns why and what to do instead of a database error.
            const QString refused = LoadWorkstationSettings().serverMode
                                        ? EngineAccessProblem(CurrentEngineLockFolder(), CurrentUserName())
                                        : QString();
            if (!refused.isEmpty()) {
                InfoBox(refused);
                // Closes the program and returns before the wrapped login can run.
                window_.closeByProgram();
                return;
            }
        }
        // An empty wrapped step is skipped, as for any ShellSteps step.
        if (login)
            login();
    };
}

void ProgramWiring::wireExitAtLogin()
{
    // Without the variable, showLogin is left untouched.
    if (qEnvironmentVariableIsEmpty(kExitAtLoginVariable))
        return;
    auto login = window_.steps().showLogin;
    window_.steps().showLogin = [this, login] {
        // Fires inside the login window's own event loop, once it is up.
        QTimer::singleShot(0, [this] {
            std::puts("login shown");
            // _exit does not flush stdio buffers, so the line is flushed here or it could be lost.
            std::fflush(stdout);
            // _exit runs no destructors, so the guard's destructor would never unlock; the lock is
            // freed by hand first.
            instance_.release();
            ::_exit(0);
        });
        // The timer is queued before the login is called. It fires once the login's event loop
        // processes it.
        if (login)
            login();
    };
}

void ProgramWiring::wireNotes()
{
    noteWindows_.setParentForm(&window_, [this] {
        // Looked up on every call; empty when the window has no such label.
        const auto* label = window_.findChild<QLabel*>(QStringLiteral("Label1"));
        return label ? label->text() : QString();
    });
    noteWindows_.dress = [this](QWidget* dialog) { FormAyar(&window_, dialog); };
    window_.steps().startNotes = [this] {
        // Notes come from the notes folder, and not.dat is read from the program folder.
        noteWindows_.start(NotesFolder(), ProgramFolder() + QStringLiteral("not.dat"));
    };
    // All notes are saved when the main window closes.
    window_.onClosing = [this] { noteWindows_.TumNotlariKaydet(); };
    window_.setActionHandler(MenuAction::NewNote, [this](const MenuItem&) { noteWindows_.YeniNotEkle(); });
    window_.setActionHandler(MenuAction::ShowNotes, [this](const MenuItem&) { noteWindows_.NotlariGoster(); });
    window_.setActionHandler(MenuAction::HideNotes, [this](const MenuItem&) { noteWindows_.NotlariGizle(); });
}

void ProgramWiring::wireTools()
{
    // Both tool file names are set before AraclarYukle loads the tools.
    tools_.SbtFileName = IniFolder() + QStringLiteral("AraclarSabit.Ini");
    tools_.TnmFileName = IniFolder() + QStringLiteral("AraclarTanim.Ini");
    tools_.showCalculator = [this] { toolsWindows_.showCalculator(&window_); };
    toolsWindows_.dress = [this](QWidget* w) { FormAyar(&window_, w); };
    toolsWindows_.builtInIcon = [](int imageIndex) { return BuiltInToolIcon(imageIndex); };
    // The menu is found by object name and set before loading.
    toolsWindows_.setMenu(window_.findChild<QMenu*>(QStringLiteral("Araclar1_Menu")));
    toolsWindows_.AraclarYukle();
    window_.setActionHandler(MenuAction::EditToolsMenu,
                             [this](const MenuItem&) { toolsWindows_.MenuDuzenle(&window_); });
}

} // namespace tervona
