#pragma once

#include "shell/mainwindow/speed_bar_layout.h"

#include <QDockWidget>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QTimer>

#include <functional>

class QMainWindow;
class QToolButton;

namespace tervona {

// The toolbar: a bar of 65-pixel buttons derived from the main menu, that
// the user drags to any edge of the main window or off it, widens, and
// chooses the buttons of. Its arrangement is kept in the user's layout
// file.
class SpeedBar : public QDockWidget {
public:
    explicit SpeedBar(QMainWindow* mainWindow);

    // Clicking a button runs this with the button's menu item name.
    std::function<void(const QString& itemName)> onButton;
    // While this says so (the first activation), position changes are not saved.
    std::function<bool()> savingSuspended;

    // Builds the sections and buttons again and restores the arrangement
    // from the layout file, or puts the default one in place and saves it.
    void rebuild(const std::vector<SpeedSection>& sections, const QString& layoutFile);
    // Deletes the layout file and rebuilds.
    void reset();
    void customize();

    const std::vector<SpeedSection>& sections() const { return sections_; }
    QStringList shownButtons() const { return shown_; }
    QToolButton* button(const QString& name);  // null for a name the bar has no button of
    void setButtonShown(const QString& name, bool shown);
    void moveButton(const QString& name, int steps);  // among the shown ones
    void setButtonEnabled(const QString& itemName, bool enabled);

    SpeedBarArrangement arrangement() const;
    void applyArrangement(const SpeedBarArrangement& arrangement);
    // Writes the arrangement to the layout file; not while rebuilding, and
    // during the first activation only when forced.
    void save(bool evenDuringFirstActivation = false);
    QString layoutFile() const { return file_; }

    // Opens the toolbar's customisation dialog, from the bar or the menu.
    std::function<void()> onCustomize;
    // The context entry "Orjinal durumuna getir" and the reset menu item.
    std::function<void()> onReset;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutButtons();
    void positionChanged();
    bool vertical() const;
    int columnsFor(int count) const;

    QMainWindow* mainWindow_;
    QWidget* content_;
    std::vector<SpeedSection> sections_;
    QMap<QString, SpeedButton> buttonDefs_;
    QMap<QString, QToolButton*> buttons_;  // those made so far
    QMultiHash<QString, QToolButton*> buttonsOfItem_;  // the same, by their menu item
    QSet<QString> disabledItems_;
    QStringList shown_;
    QString file_;
    bool rebuilding_ = false;
    bool laying_ = false;
    QTimer saveLater_;
};

} // namespace tervona
