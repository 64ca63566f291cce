/*
 * Builds the dialog for one tool entry: an editable caption, a program path with a browse button,
 * and a shortcut field. fill loads an existing entry and decides whether the caption may change.
 * "Tamam" hands the three texts to accepted and then accepts the dialog. browse writes the chosen
 * file into the path and, when the caption is editable, into the caption too.
 */
#include "utilities/ui/tool_entry_dialog.h"

#include "common/ui/dialog_button.h"
#include "uicore/window_parts.h"
#include "utilities/ui/shortcut_field.h"

#include <QLabel>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tervona {

ToolEntryDialog::ToolEntryDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AraclarEkleF"));
    setWindowTitle(ProgramWindowCaption());
    // The default picker is the platform file dialog. Any other function may replace it, and an
    // empty result means nothing was picked.
    chooseFile = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Program Seç"));
    };

    caption_ = new QLineEdit(this);
    caption_->setObjectName(QStringLiteral("ProgramAdiEdit"));
    path_ = new QLineEdit(this);
    path_->setObjectName(QStringLiteral("ProgramYoluEdit"));
    path_->setMinimumWidth(320);
    auto* browse = new QToolButton(this);
    browse->setObjectName(QStringLiteral("GozatBtn"));
    browse->setText(QStringLiteral("..."));
    shortcut_ = new ShortcutField(this);
    shortcut_->setObjectName(QStringLiteral("KisayolEdit"));

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(path_);
    pathRow->addWidget(browse);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Program Adı"), caption_);
    form->addRow(QStringLiteral("Program Yolu"), pathRow);
    form->addRow(QStringLiteral("Kısayol"), shortcut_);

    QPushButton* ok = DialogButton(QStringLiteral("TamamBtn"), QStringLiteral("Tamam"), this);
    QPushButton* cancel = DialogButton(QStringLiteral("IptalBtn"), QStringLiteral("İptal"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(MakeTitleStrip(QStringLiteral("Menü Ekle/Düzenle"), this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 4, 10, 0);
    body->addLayout(form);
    body->addLayout(buttons);
    layout->addLayout(body);

    connect(browse, &QToolButton::clicked, this, &ToolEntryDialog::browse);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The callback runs while the dialog is still open and the fields are intact. accept()
        // follows whether or not a callback is set.
        if (accepted)
            accepted(caption_->text(), path_->text(), shortcut_->shortcutText());
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ToolEntryDialog::fill(const QString& caption, const QString& fileName, const QString& shortCut,
                           bool captionEditable)
{
    caption_->setText(caption);
    // Only an editable entry makes the caption writable again; otherwise MakeShownOnly governs the
    // caption field.
    if (captionEditable)
        caption_->setReadOnly(false);
    else
        MakeShownOnly(caption_);
    path_->setText(fileName);
    // The shortcut passes through the field's own parsing, so an unparsable stored shortcut shows
    // as none.
    shortcut_->setShortcutText(shortCut);
}

void ToolEntryDialog::browse()
{
    const QString file = chooseFile ? chooseFile(this) : QString();
    // An empty result means the picker was cancelled or no picker is set; both fields are then
    // left unchanged.
    if (file.isEmpty())
        return;
    // The path is stored absolute, so a relative name returned by the picker still points at the
    // same file later.
    path_->setText(QFileInfo(file).absoluteFilePath());
    // Example: picking /opt/app/bin/tool sets the path to that file and, when the caption is not
    // read-only, the caption to "tool".
    if (!caption_->isReadOnly())
        caption_->setText(QFileInfo(file).fileName());
}

} // namespace tervona
