#pragma once

#include <QString>

#include <vector>

namespace tervona {

// What choosing a menu item does. The windows behind most of them are
// built elsewhere; the main window maps each action to its window, and an
// action without a window leaves its item disabled.
enum class MenuAction {
    None,
    MemberCard,           // Yeni Kayıt Ekle
    MemberSearch,         // Üye Arama
    MemberImport,         // Excelden Üye Bilgisi Al
    MemberNumbering,      // Üye Numarası Ver
    TransferList,         // Tayin Listesi
    ChangeLogSearch,      // Değişiklik Listesi
    DuesList,             // Aidat Listesi
    DeductionImport,      // Kesinti Listesi Aktar
    ResignedMembers,      // İstifa Eden Üyeler
    MemberHistory,        // Değişiklik Geçmişi
    MemberListPrint,      // Üye Listesi
    Statistics,           // argument: 0..14, the entry's place
    Institutions,
    Workplaces,
    WorkplaceTypes,
    JobTitles,
    EducationLevels,
    LawNumbers,
    Sms,                  // argument: 0..4, the entry's place
    LogOff,
    EditToolbar,
    ResetToolbar,
    Branches,
    Users,
    ProgramSettings,
    PasswordChange,
    Backup,
    Restore,
    EditToolsMenu,
    NewNote,
    ShowNotes,
    HideNotes,
    Help,
    ContactHelp,
    About,
    VersionImport,
    News,
    WebSite,
    VersionCheck,
    Close,
};

// Who sees an item; the login applies it (administrators see everything).
enum class Visibility {
    Everyone,
    AuthorisedUsers,  // administrator and users with YETKILI_DUZEYI "1"
    HeadOfficeUsers,  // administrator and users of the head office
    Administrator,
};

// One entry of the main menu. A caption "-" is a separator.
struct MenuItem {
    QString name;
    QString caption;
    QString hint;                 // the short caption on its toolbar button
    int tag = 0;                  // 2: tree node; 65: report column; -1: neither panel nor toolbar
    QString shortcut;             // portable key text, e.g. "Esc"
    Visibility visibility = Visibility::Everyone;
    bool visible = true;
    bool enabled = true;
    int imageIndex = -1;
    MenuAction action = MenuAction::None;
    int actionArgument = 0;
    std::vector<MenuItem> children;

    bool isSeparator() const { return caption == QLatin1String("-"); }
    bool hasChildren() const { return !children.empty(); }
};

inline constexpr int kTreeNodeTag = 2;
inline constexpr int kReportColumnTag = 65;
inline constexpr int kHiddenFromPanelTag = -1;

} // namespace tervona
