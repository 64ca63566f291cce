/*
 * Edits one ItemFont. The constructor copies initial into the widgets, and font() reads them back
 * into a new ItemFont once the dialog is closed. The colour lives in colour_ as its stored value,
 * not in a widget. The colour button converts it with colourOf for QColorDialog and back with
 * storedColour, and showColour repaints the button. The style bit set is split into four check
 * boxes and put together again from them.
 */
#include "font_choice_dialog.h"

#include "designer/layoutdoc/layout_document.h"
#include "designer/model/stored_colour.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace tervona::designer {

namespace ld = layoutdoc;

FontChoiceDialog::FontChoiceDialog(const ItemFont& initial, QWidget* parent) : QDialog(parent), colour_(initial.colour)
{
    setWindowTitle(QStringLiteral("Yazı Tipi"));
    auto* form = new QFormLayout(this);
    name_ = new QFontComboBox(this);
    name_->setObjectName(QStringLiteral("fontName"));
    name_->setCurrentFont(QFont(initial.name));
    // Sets the stored name as the edit text even after choosing the closest font, so font()
    // returns the name unchanged when the user does not touch it.
    name_->setEditText(initial.name);
    size_ = new QSpinBox(this);
    size_->setObjectName(QStringLiteral("fontSize"));
    // QSpinBox clamps to the range, so an initial size of 0 comes back as 1.
    size_->setRange(1, 200);
    size_->setValue(initial.size);
    bold_ = new QCheckBox(QStringLiteral("Kalın"), this);
    italic_ = new QCheckBox(QStringLiteral("İtalik"), this);
    underline_ = new QCheckBox(QStringLiteral("Altı Çizili"), this);
    strikeOut_ = new QCheckBox(QStringLiteral("Üstü Çizili"), this);
    bold_->setChecked(initial.style & ld::kBold);
    italic_->setChecked(initial.style & ld::kItalic);
    underline_->setChecked(initial.style & ld::kUnderline);
    strikeOut_->setChecked(initial.style & ld::kStrikeOut);
    colourButton_ = new QPushButton(this);
    colourButton_->setObjectName(QStringLiteral("fontColour"));
    connect(colourButton_, &QPushButton::clicked, this, [this] {
        // A cancelled colour dialog returns an invalid colour, which leaves colour_ as it was.
        const QColor chosen = QColorDialog::getColor(colourOf(colour_), this);
        if (chosen.isValid()) {
            colour_ = storedColour(chosen);
            showColour();
        }
    });
    showColour();
    form->addRow(QStringLiteral("Yazı tipi"), name_);
    form->addRow(QStringLiteral("Boyut"), size_);
    form->addRow(QString(), bold_);
    form->addRow(QString(), italic_);
    form->addRow(QString(), underline_);
    form->addRow(QString(), strikeOut_);
    form->addRow(QStringLiteral("Renk"), colourButton_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Tamam"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Vazgeç"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void FontChoiceDialog::showColour()
{
    colourButton_->setText(colourOf(colour_).name());
    // The button shows the colour both as its #rrggbb name and as its background.
    colourButton_->setStyleSheet(QStringLiteral("background-color: %1").arg(colourOf(colour_).name()));
}

ItemFont FontChoiceDialog::font() const
{
    ItemFont f;
    f.name = name_->currentText();
    f.size = size_->value();
    f.colour = colour_;
    // Built from the four boxes alone, so any other bits in the initial style are not carried
    // over.
    f.style = quint8((bold_->isChecked() ? ld::kBold : 0) | (italic_->isChecked() ? ld::kItalic : 0) |
                     (underline_->isChecked() ? ld::kUnderline : 0) | (strikeOut_->isChecked() ? ld::kStrikeOut : 0));
    return f;
}

} // namespace tervona::designer
