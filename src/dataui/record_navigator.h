#pragma once

#include <QWidget>

#include <initializer_list>

class QToolButton;

namespace tervona {

class DataSet;

// The ten-button bar of a record card: first, prior, next, last, insert,
// delete, edit, post, cancel, refresh. Buttons follow the data set's
// state; their hints carry the keys that the card binds.
class RecordNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh, ButtonCount };

    explicit RecordNavigator(DataSet& dataSet, QWidget* parent = nullptr);
    // Only the buttons listed are shown, in the usual order; the others
    // exist hidden and their keys are not bound.
    RecordNavigator(DataSet& dataSet, std::initializer_list<Button> shown, QWidget* parent = nullptr);
    ~RecordNavigator() override;

    QToolButton* button(Button b) const { return buttons_[b]; }
    // Binds the keys named in the hints of the buttons shown (Ctrl+PgUp,
    // PgUp, PgDn, Ctrl+PgDn, Ctrl+F2, Ctrl+F3, Alt+F2, F3) on the window.
    void bindKeys(QWidget* window);
    void updateButtons();

    // Runs one button's action; errors go on to the caller.
    void press(Button b);

private:
    DataSet& dataSet_;
    QToolButton* buttons_[ButtonCount] = {};
    bool shown_[ButtonCount] = {};
    int subscription_ = 0;
};

} // namespace tervona
