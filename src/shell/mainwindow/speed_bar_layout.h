#pragma once

#include "shell/mainwindow/main_menu.h"

#include <QStringList>

#include <vector>

namespace tervona {

// The toolbar is derived from the main menu: one section per visible
// top-level item (the reports item excepted) and one button per visible
// item in it that is not a separator and not kept off the toolbar.
struct SpeedButton {
    QString name;          // the menu item's name + "_SP"
    QString itemName;
    QString caption;       // the caption without its first '&'; also the hint
    QString shortCaption;  // the menu item's hint
    int imageIndex = -1;
    int tag = 0;
};

struct SpeedSection {
    QString caption;
    std::vector<SpeedButton> buttons;
};

std::vector<SpeedSection> DeriveSpeedBar(const MainMenu& menu);

QString SpeedButtonName(const QString& itemName);

// Where the bar sits and which buttons it shows where. Buttons are placed
// on a grid of 65-pixel cells that starts at left 2, top 4; a button's
// place is its cell's corner.
struct SpeedBarArrangement {
    enum class Dock { Left, Top, Right, Bottom, Floating };
    struct Placed {
        QString button;
        int left = 0;
        int top = 0;
        friend bool operator==(const Placed&, const Placed&) = default;
    };

    Dock dock = Dock::Right;
    int width = 0;    // the bar's size across; 0: as the buttons need
    int height = 0;
    int floatingLeft = 0;  // only when floating
    int floatingTop = 0;
    std::vector<Placed> shown;  // reading order: by top, then by left

    QStringList shownButtons() const;
    friend bool operator==(const SpeedBarArrangement&, const SpeedBarArrangement&) = default;
};

inline constexpr int kSpeedButtonSize = 65;
inline constexpr int kSpeedGridLeft = 2;
inline constexpr int kSpeedGridTop = 4;

// Places the buttons in reading order on a grid with the given number of
// columns (at least one).
std::vector<SpeedBarArrangement::Placed> PlaceButtons(const QStringList& buttons, int columns);

// The arrangement without a layout file: docked at the right edge, the
// help section's help, about, web-site and close buttons shown one under
// the other; every other button hidden.
SpeedBarArrangement DefaultSpeedBarArrangement(const std::vector<SpeedSection>& sections);

// Drops buttons the bar no longer has and orders the rest by place.
SpeedBarArrangement KeepExistingButtons(SpeedBarArrangement arrangement, const std::vector<SpeedSection>& sections);

} // namespace tervona
