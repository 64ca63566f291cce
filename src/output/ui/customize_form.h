#pragma once

#include "output/column_customisation.h"

#include <QColor>
#include <QDialog>
#include <QFont>

#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStatusBar;

namespace tervona {

// "Tablo Özelleştirme": the columns of a grid as a check list to reorder,
// show or hide and restyle; the grid changes only after "Tamam".
class CustomizeForm : public QDialog {
    Q_OBJECT
public:
    explicit CustomizeForm(const GridLayout& layout, QWidget* parent = nullptr);

    // The layout to take once the dialog was accepted.
    const GridLayout& chosenLayout() const { return result_; }
    const ColumnCustomisation& work() const { return work_; }

    // Unset: the standard font and colour dialogs; tests put their own choice here.
    using FontPicker = std::function<std::optional<QFont>(const QFont& initial, QWidget* parent)>;
    using ColourPicker = std::function<std::optional<QColor>(const QColor& initial, QWidget* parent)>;
    static FontPicker pickFont;
    static ColourPicker pickColour;

    void accept() override;

private:
    void fillList();
    void showSelection();
    void moveSelected(bool up);
    void chooseFont();
    void chooseColour();

    ColumnCustomisation work_;
    GridLayout result_;
    bool filling_ = false;
    QListWidget* list_;
    QPushButton* up_;
    QPushButton* down_;
    QPushButton* font_;
    QPushButton* colour_;
    QCheckBox* checkAll_;
    QLineEdit* search_;
    QSpinBox* fixed_;
    QStatusBar* status_;
};

} // namespace tervona
