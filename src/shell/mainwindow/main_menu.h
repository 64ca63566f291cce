#pragma once

#include "shell/mainwindow/menu_item.h"

#include <functional>

namespace tervona {

// The main menu of the main window as data: the menu bar, the navigation
// tree, the menu panel and the toolbar are all derived from it.
struct MainMenu {
    std::vector<MenuItem> items;  // the top-level items, in menu order

    MenuItem* find(const QString& name);
    const MenuItem* find(const QString& name) const;

    // Visits every item, top-level items first in menu order, each followed
    // by its children (depth first).
    void forEach(const std::function<void(MenuItem&)>& visit);
    void forEach(const std::function<void(const MenuItem&)>& visit) const;
};

// The maker's web site, shown as the caption of its help-menu item.
inline constexpr char kDefaultWebAddress[] = "www.kavrelon.com.tr";

MainMenu BuildMainMenu(const QString& webAddress = QString::fromLatin1(kDefaultWebAddress));

// Applies each item's visibility rule for the session's kind of user.
void ApplyVisibilityRules(MainMenu& menu, bool administrator, bool authorisedUser);

} // namespace tervona
