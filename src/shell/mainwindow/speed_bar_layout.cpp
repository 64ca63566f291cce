/*
 * Turns the main menu into toolbar sections and buttons, and computes where buttons sit on the
 * grid. DeriveSpeedBar gives one section per visible top item, with buttons taken from leaf items
 * up to two levels down. PlaceButtons, DefaultSpeedBarArrangement and KeepExistingButtons produce
 * the arrangements that SpeedBar applies and stores, all in reading order.
 */
#include "shell/mainwindow/speed_bar_layout.h"

#include "common/text_rules.h"

#include <QSet>

#include <algorithm>

namespace tervona {

namespace {

bool onToolbar(const MenuItem& m)
{
    return m.visible && !m.isSeparator();
}

SpeedButton buttonFor(const MenuItem& m)
{
    SpeedButton b;
    b.name = SpeedButtonName(m.name);
    b.itemName = m.name;
    b.caption = StripAmpersand(m.caption);
    b.shortCaption = m.hint;
    b.imageIndex = m.imageIndex;
    b.tag = m.tag;
    return b;
}

const QString kHelpSection = QStringLiteral("Yardım");
const QStringList kDefaultHelpButtons = {QStringLiteral("Yardim1_SP"), QStringLiteral("Hakkinda1_SP"),
                                         QStringLiteral("WebSitesi1_SP"), QStringLiteral("Kapat1_SP")};

} // namespace

QString SpeedButtonName(const QString& itemName)
{
    return itemName + QStringLiteral("_SP");
}

std::vector<SpeedSection> DeriveSpeedBar(const MainMenu& menu)
{
    std::vector<SpeedSection> sections;
    for (const MenuItem& top : menu.items) {
        // A top item whose caption contains "Raporlar" is left out together with all of its items.
        if (!top.visible || top.caption.contains(QLatin1String("Raporlar")))
            continue;
        SpeedSection section;
        section.caption = StripAmpersand(top.caption);
        for (const MenuItem& sub : top.children) {
            // The hidden-from-panel tag is checked only on the second level; a third-level item is
            // kept whatever its tag.
            if (!onToolbar(sub) || sub.tag == kHiddenFromPanelTag)
                continue;
            if (!sub.hasChildren()) {
                section.buttons.push_back(buttonFor(sub));
                continue;
            }
            // An item with children gives no button itself; its leaf children do, and deeper items
            // are never reached.
            for (const MenuItem& child : sub.children) {
                if (onToolbar(child) && !child.hasChildren())
                    section.buttons.push_back(buttonFor(child));
            }
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

QStringList SpeedBarArrangement::shownButtons() const
{
    QStringList names;
    for (const Placed& p : shown)
        names << p.button;
    return names;
}

std::vector<SpeedBarArrangement::Placed> PlaceButtons(const QStringList& buttons, int columns)
{
    columns = std::max(columns, 1);
    std::vector<SpeedBarArrangement::Placed> placed;
    for (int i = 0; i < buttons.size(); ++i) {
        // Index i goes to column i % columns and row i / columns: with 2 columns, i = 3 sits at
        // left 2 + 65 = 67 and top 4 + 65 = 69.
        placed.push_back({buttons.at(i), kSpeedGridLeft + kSpeedButtonSize * (i % columns),
                          kSpeedGridTop + kSpeedButtonSize * (i / columns)});
    }
    return placed;
}

SpeedBarArrangement DefaultSpeedBarArrangement(const std::vector<SpeedSection>& sections)
{
    QStringList shown;
    for (const SpeedSection& section : sections) {
        // The help section is found by its caption after the '&' is stripped, matched exactly.
        if (section.caption != kHelpSection)
            continue;
        // Buttons come in the fixed list's order, each only if the section has it, and are placed
        // at tops 4, 69, 134 and 199.
        for (const QString& wanted : kDefaultHelpButtons) {
            const bool present = std::any_of(section.buttons.begin(), section.buttons.end(),
                                             [&](const SpeedButton& b) { return b.name == wanted; });
            if (present)
                shown << wanted;
        }
    }
    SpeedBarArrangement a;
    a.dock = SpeedBarArrangement::Dock::Right;
    a.shown = PlaceButtons(shown, 1);
    return a;
}

SpeedBarArrangement KeepExistingButtons(SpeedBarArrangement arrangement, const std::vector<SpeedSection>& sections)
{
    QSet<QString> existing;
    for (const SpeedSection& section : sections)
        for (const SpeedButton& b : section.buttons)
            existing.insert(b.name);
    QSet<QString> seen;
    std::vector<SpeedBarArrangement::Placed> kept;
    for (const auto& p : arrangement.shown) {
        // Names the menu no longer gives, and repeats of a name, are dropped; the first entry of a
        // name is kept.
        if (existing.contains(p.button) && !seen.contains(p.button)) {
            kept.push_back(p);
            seen.insert(p.button);
        }
    }
    // The stable sort puts the buttons in reading order by top, then by left; equal places keep
    // the order they were read in.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    arrangement.shown = std::move(kept);
    return arrangement;
}

} // namespace tervona
