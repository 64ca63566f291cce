#include "shell/mainwindow/program_wiring.h"

#include "common/folders.h"
#include "common/user_dialogs.h"
#include "common/workstation_settings.h"
#include "data/database_creation.h"
#include "data/d_genel.h"
#include "data/session_state.h"
#include "shell/form_registry.h"
#include "members/ui/member_list_window.h"
#include "members/ui/member_windows.h"
#include "printing/prn_uye_list.h"
#include "printing/rapor_sec.h"
#include "reference/ui/reference_windows.h"
#include "shell/login/login_api.h"
#include "shell/mainwindow/ana_form.h"
#include "shell/mainwindow/error_actions.h"
#include "shell/mainwindow/form_ayar.h"
#include "shell/mainwindow/islem_form.h"
#include "shell/mainwindow/menu_images.h"
#include "shell/mainwindow/single_instance.h"
#include "shell/settings/settings_windows.h"
#include "shell/tervona_application.h"

#include <QDialog>
#include <QDir>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace tervona {

ProgramWiring::ProgramWiring(TervonaApplication& application, AnaF& window, D_Genel& genel,
                             SingleInstanceGuard& instance)
    : application_(application), window_(window), genel_(genel), instance_(instance)
{
    wireErrorHandler();
    wireSettings();
    wireReferenceWindows();
    wireMemberWindows();
    wirePrinting();
    wireLogin();
    wireFirstStartDatabases();
    wireExitAtLogin();
}

void ProgramWiring::wireErrorHandler()
{
    application_.errorContext = [] {
        ErrorContext c;
        c.loginFormOpen = isFormOpen(QStringLiteral("K_PasswordF"));
        c.educationFormOpen = isFormOpen(QStringLiteral("K_OgrenimF"));
        c.storedServerName = LoadWorkstationSettings().serverName;
        c.userFirstName = session().UserFirstName;
        c.userLastName = session().UserLastName;
        return c;
    };
    auto steps = std::make_shared<ErrorActionSteps>();
    steps->hideWaitForm = [] { HideIslemF(); };
    steps->disconnectMainDatabase = [this] { genel_.Disconnect(); };
    steps->dropMainConnection = [this] { genel_.Disconnect(); };
    steps->showConnectionSettings = [this] {
        ShowConnectionSettings(&window_, isFormOpen(QStringLiteral("K_PasswordF")));
    };
    steps->closeMainWindow = [this] { window_.closeByProgram(); };
    application_.beforeMessage = [steps](ErrorAction action) { BeforeErrorMessage(action, *steps); };
    application_.performAction = [steps](ErrorAction action) { AfterErrorMessage(action, *steps); };
}

void ProgramWiring::wireSettings()
{
    InstallAyarSaveRules(genel_);
    setCloseProgramHook([this] { window_.closeByProgram(); });
    window_.steps().showProgramSettings = [this] { ShowProgramSettings(&window_); };
    window_.setActionHandler(MenuAction::ProgramSettings, [this](const MenuItem&) { ShowProgramSettings(&window_); });
}

void ProgramWiring::wireReferenceWindows()
{
    InstallReferenceRules(genel_);
    window_.setActionHandler(MenuAction::Branches, [this](const MenuItem&) { ShowBranchCard(&window_); });
    const std::pair<MenuAction, LookupCardKind> cards[] = {
        {MenuAction::Institutions, LookupCardKind::Institution},
        {MenuAction::Workplaces, LookupCardKind::Workplace},
        {MenuAction::WorkplaceTypes, LookupCardKind::WorkplaceType},
        {MenuAction::JobTitles, LookupCardKind::Title},
        {MenuAction::EducationLevels, LookupCardKind::Education},
        {MenuAction::LawNumbers, LookupCardKind::LawNumber},
    };
    for (const auto& [action, kind] : cards) {
        const LookupCardKind card = kind;
        window_.setActionHandler(action, [this, card](const MenuItem&) { ShowLookupCard(card, &window_); });
    }
}

void ProgramWiring::wireMemberWindows()
{
    InstallMemberWindowHooks(genel_);
    setMemberCardDresser([](QWidget* card) { FormAyar(card, nullptr, img::MemberCard); });
    window_.setActionHandler(MenuAction::MemberCard, [this](const MenuItem&) { ShowNewMemberCard(&window_); });
    setMemberListDresser([](QWidget* list) { FormAyar(list, nullptr, img::MemberSearch); });
    window_.setActionHandler(MenuAction::MemberSearch,
                             [this](const MenuItem&) { ShowMemberList(kMemberListTitle, &window_); });
    window_.setActionHandler(MenuAction::ResignedMembers,
                             [this](const MenuItem&) { ShowMemberList(kResignedListTitle, &window_); });
    window_.steps().showBirthdayList = [this] { ShowBirthdayList(&window_); };
    MemberCardActions actions = memberCardActions();
    actions.registrationForm = [this](QWidget* card, const QString& layoutListFile) {
        RaporSec(genel_, layoutListFile, false, false, card);
    };
    setMemberCardActions(actions);
}

void ProgramWiring::wirePrinting()
{
    window_.setActionHandler(MenuAction::MemberListPrint, [this](const MenuItem&) {
        PrnUyeListF list(genel_);
        list.Goster(session());
    });
}

void ProgramWiring::wireLogin()
{
    LoginHooks hooks;
    hooks.setMenuItemVisible = [this](const QString& name, bool visible) { window_.setMenuItemVisible(name, visible); };
    hooks.showSession = [this](const SessionDisplay& d) {
        window_.showSession(d.sessionLabel, d.branchLabel, d.unionNameSource);
    };
    hooks.afterLogin = [this] {
        window_.selectFirstTreeNode();
        window_.SpeedBarAktar();
    };
    hooks.openNetworkSettings = [](QWidget* login) { ShowConnectionSettings(login, true); };
    hooks.closeMainWindow = [this] { window_.closeByProgram(); };
    hooks.dressForm = [](QDialog* form) { FormAyar(form); };
    hooks.chooseBranch = [this](QWidget* parent) -> std::optional<QString> {
        if (!RunLookupSearch(LookupKind::Branch, parent))
            return std::nullopt;
        DataSet* chosen = lookupDialog(LookupKind::Branch).query(genel_);
        const QString code = chosen->value(QStringLiteral("SUBEKODU")).toString();
        chosen->close();
        return code;
    };
    setLoginHooks(hooks);

    window_.steps().showLogin = [this] { RunLogin(&window_); };
    window_.setActionHandler(MenuAction::Users, [this](const MenuItem&) { ShowUsersForm(&window_); });
    window_.setActionHandler(MenuAction::PasswordChange, [this](const MenuItem&) {
        if (ShowPasswordChange(&window_))
            window_.OturumuKapatClick();
    });
}

void ProgramWiring::wireFirstStartDatabases()
{
    // On the first start in server mode the program makes its two empty
    // databases, before the first login asks for their password.
    auto login = window_.steps().showLogin;
    auto checked = std::make_shared<bool>(false);
    window_.steps().showLogin = [login, checked] {
        if (!*checked) {
            *checked = true;
            if (LoadWorkstationSettings().serverMode
                && CreateDatabasesIfMissing(DataFolder(), kFirstAdministratorPassword)) {
                InfoBox(QStringLiteral("Boş veritabanları oluşturuldu:\r\n%1\r\nYetkili parolası: %2")
                            .arg(QDir::toNativeSeparators(DataFolder()), kFirstAdministratorPassword));
            }
        }
        if (login)
            login();
    };
}

void ProgramWiring::wireExitAtLogin()
{
    if (qEnvironmentVariableIsEmpty(kExitAtLoginVariable))
        return;
    auto login = window_.steps().showLogin;
    window_.steps().showLogin = [this, login] {
        // Fires inside the login window's own event loop, once it is up.
        QTimer::singleShot(0, [this] {
            std::puts("login shown");
            std::fflush(stdout);
            instance_.release();
            ::_exit(0);
        });
        if (login)
            login();
    };
}

} // namespace tervona
