#pragma once

#include "designer/model/designer_prompts.h"

#include <QDialog>

class QCheckBox;
class QFontComboBox;
class QSpinBox;
class QPushButton;

namespace tervona::designer {

// Font name, size, style and colour of items in one dialog.
class FontChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontChoiceDialog(const ItemFont& initial, QWidget* parent = nullptr);
    ItemFont font() const;

private:
    void showColour();

    QFontComboBox* name_;
    QSpinBox* size_;
    QCheckBox* bold_;
    QCheckBox* italic_;
    QCheckBox* underline_;
    QCheckBox* strikeOut_;
    QPushButton* colourButton_;
    quint32 colour_;
};

} // namespace tervona::designer
