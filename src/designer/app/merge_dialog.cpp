/*
 * Collects up to four layout file paths, one per line edit. Each has a browse button that asks
 * prompts_ for a file in layoutsFolder, filtered by kMergeSourceFilter. Kaydet calls save, which
 * passes the four texts in slot order to saveMergedLayout along with mergedFolder_, and then
 * accepts. Vazgeç rejects. The object name is one of the window names the F1 help key uses as a
 * page fragment.
 */
#include "merge_dialog.h"

#include "designer/model/merge_layouts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tervona::designer {

MergeDialog::MergeDialog(DesignerPrompts& prompts, const QString& layoutsFolder, const QString& mergedFolder,
                         const QString& caption, QWidget* parent)
    : QDialog(parent), prompts_(prompts), mergedFolder_(mergedFolder)
{
    setObjectName(QStringLiteral("TRaporBirlestirF"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Rapor Birleştirme İşlemi"), this);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    // The heading is three points larger than the label's default font, and bold.
    headingFont.setPointSize(headingFont.pointSize() + 3);
    heading->setFont(headingFont);
    layout->addWidget(heading);
    auto* grid = new QGridLayout;
    for (int slot = 0; slot < 4; ++slot) {
        auto* label = new QLabel(QStringLiteral("%1. Rapor").arg(slot + 1), this);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("layout%1").arg(slot + 1));
        edit->setMinimumWidth(360);
        auto* browse = new QToolButton(this);
        browse->setObjectName(QStringLiteral("browse%1").arg(slot + 1));
        browse->setText(QStringLiteral("..."));
        connect(browse, &QToolButton::clicked, this, [this, edit, layoutsFolder] {
            // Each button's lambda fills only its own box; a cancelled choice returns an empty
            // path and leaves the box as it was.
            const QString path = prompts_.openFileName(layoutsFolder, kMergeSourceFilter);
            if (!path.isEmpty())
                edit->setText(path);
        });
        grid->addWidget(label, slot, 0);
        grid->addWidget(edit, slot, 1);
        grid->addWidget(browse, slot, 2);
        // Slot order here is the order save passes the paths on in.
        boxes_[size_t(slot)] = edit;
    }
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* saveButton = new QPushButton(QStringLiteral("Kaydet"), this);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    auto* cancelButton = new QPushButton(QStringLiteral("Vazgeç"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(saveButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    connect(saveButton, &QPushButton::clicked, this, [this] {
        // The dialog closes as accepted once save returns, whatever path it returns.
        save();
        accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QString MergeDialog::save()
{
    QStringList texts;
    for (QLineEdit* edit : boxes_)
        texts << edit->text();
    // All four texts go on in slot order, empty ones included.
    return saveMergedLayout(prompts_, mergedFolder_, texts);
}

} // namespace tervona::designer
