#pragma once

// The numbering window as the main window reaches it.

#include "members/numbering_module.h"

#include <functional>

class QWidget;

namespace tervona {

class MemberWindows;

class NumberingWindows {
public:
    NumberingWindows(NumberingModule& module, MemberWindows& members);
    NumberingWindows(const NumberingWindows&) = delete;
    NumberingWindows& operator=(const NumberingWindows&) = delete;

    NumberingModule& module() const { return module_; }

    // "Üye İşlemleri" → "Üye Numarası Ver", for the administrator and the
    // authorised users; nothing for the others.
    void showNumbering(QWidget* parent);

    // Dresses the window before it is shown; by default only the
    // program's caption.
    std::function<void(QWidget* window)> dressList;

private:
    NumberingModule& module_;
    MemberWindows& members_;
};

} // namespace tervona
