/*
 * The layout choice dialog edits a LayoutChoiceList it holds by reference. Adding, removing and
 * making a default change that list directly, and showItems rebuilds the list widget after each
 * change. chosen_ records how the dialog closed: a layout from Yazdır or a double click, the
 * kTamam mark from Tamam, or the kBos mark from any rejection. Editing and Yeni Rapor start the
 * layout designer without closing the dialog.
 */
#include "printing/rapor_sec_form.h"

#include "common/ui/file_dialog_texts.h"
#include "common/user_dialogs.h"
#include "designer/layoutdoc/layout_paths.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tervona {

namespace {

QStringList fileDialog(QWidget* parent, const QString& folder)
{
    // The layouts folder of a fresh program folder is made here; a missing
    // start folder would be offered as a file name one level up.
    QDir().mkpath(folder);
    QFileDialog dialog(parent, QStringLiteral("Rapor Dosyası Seçiniz"), folder);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Klasör:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Dosya adı:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Dosya türü:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Aç"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Vazgeç"));
    UseTurkishFileColumns(dialog);
    // The filters offer single and merged layouts. The default suffix adds .rap to a typed name
    // that has none.
    dialog.setNameFilters({QStringLiteral("Rapor Dosyası (*.rap)"), QStringLiteral("Birleşik Rapor Dosyaları (*.brp)")});
    dialog.setDefaultSuffix(QStringLiteral("rap"));
    // A cancelled dialog returns an empty list, which addLayouts ignores.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace

RaporSecForm::RaporSecForm(LayoutChoiceList& list, QString layoutsFolder, QWidget* parent)
    : QDialog(parent), list_(list), layoutsFolder_(std::move(layoutsFolder))
{
    setObjectName(QStringLiteral("K_RaporSecF"));
    setWindowTitle(QStringLiteral("Rapor Seçimi"));
    auto* column = new QVBoxLayout(this);

    column->addWidget(new QLabel(QStringLiteral("Bu filtreleme formu için kullanılacak Rapor şablonları"), this));
    auto* middle = new QHBoxLayout;
    items_ = new QListWidget(this);
    items_->setObjectName(QStringLiteral("RaporListesi"));
    connect(items_, &QListWidget::itemDoubleClicked, this, [this] { printSelected(); });
    middle->addWidget(items_, 1);

    auto* buttons = new QVBoxLayout;
    // autoDefault is turned off on every button but Tamam, so that pressing Enter does not fall to
    // them.
    auto button = [&](const char* name, const QString& text, const QString& hint, void (RaporSecForm::*run)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, run);
        buttons->addWidget(b);
        return b;
    };
    button("EkleBtn", QStringLiteral("Ekle"), QStringLiteral("Yeni rapor ekle"), &RaporSecForm::addLayouts);
    button("SilBtn", QStringLiteral("Sil"), QStringLiteral("Seçilen raporu sil"), &RaporSecForm::removeSelected);
    button("DuzenleBtn", QStringLiteral("Düzenle"), QStringLiteral("Seçilen raporu dizayn programı ile açıp düzenle"),
           &RaporSecForm::editSelected);
    button("YeniRaporBtn", QStringLiteral("Yeni Rapor"), QStringLiteral("Dizayn programını aç ve yeni rapor oluştur"),
           &RaporSecForm::newLayout);
    button("YazdirBtn", QStringLiteral("Yazdır"), QStringLiteral("Seçilen raporu önizle"), &RaporSecForm::printSelected);
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("Tamam"), this);
    ok->setObjectName(QStringLiteral("TamamBtn"));
    // Tamam closes with a mark instead of a layout, so nothing is printed, yet the caller still
    // saves the list.
    connect(ok, &QPushButton::clicked, this, [this] {
        chosen_ = QString::fromUtf8(kTamam);
        accept();
    });
    buttons->addWidget(ok);
    auto* cancel = new QPushButton(QStringLiteral("Vazgeç"), this);
    cancel->setObjectName(QStringLiteral("VazgecBtn"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &RaporSecForm::reject);
    buttons->addWidget(cancel);
    middle->addLayout(buttons);
    column->addLayout(middle, 1);

    auto* makeDefaultButton = new QPushButton(QStringLiteral("V    Varsayılan Yap    V"), this);
    makeDefaultButton->setObjectName(QStringLiteral("VarsayilanYapBtn"));
    makeDefaultButton->setToolTip(QStringLiteral("Seçilen raporu varsayılan yap (Menüden hızlı ulaşım için)"));
    makeDefaultButton->setAutoDefault(false);
    connect(makeDefaultButton, &QPushButton::clicked, this, &RaporSecForm::makeDefault);
    column->addWidget(makeDefaultButton);
    column->addWidget(new QLabel(QStringLiteral("Varsayılan rapor şablonu"), this));
    default_ = new QLineEdit(list_.defaultLayout, this);
    default_->setObjectName(QStringLiteral("VarsayilanRapor"));
    default_->setReadOnly(true);
    column->addWidget(default_);
    auto* folder = new QLabel(QStringLiteral("Kullanıcı tanımlı rapor dizini : ") + layoutsFolder_, this);
    folder->setTextFormat(Qt::PlainText);
    column->addWidget(folder);

    showItems();
    // The default's row is selected when the default is in the list, and the first row otherwise.
    const int at = list_.items.indexOf(list_.defaultLayout);
    if (!list_.items.isEmpty())
        items_->setCurrentRow(at >= 0 ? at : 0);
    resize(640, 420);
}

void RaporSecForm::showItems()
{
    // The current row survives the rebuild, clamped to the new count. For example, removing row 4
    // of 5 leaves 4 items with row 3 current.
    const int row = items_->currentRow();
    items_->clear();
    items_->addItems(list_.items);
    if (items_->count() > 0)
        items_->setCurrentRow(std::clamp(row, 0, items_->count() - 1));
}

QString RaporSecForm::selectedItem() const
{
    const int row = items_->currentRow();
    return row >= 0 && row < list_.items.size() ? list_.items[row] : QString();
}

void RaporSecForm::addLayouts()
{
    // askForFiles, when set, replaces the file dialog.
    const QStringList files = askForFiles ? askForFiles(this, layoutsFolder_) : fileDialog(this, layoutsFolder_);
    if (files.isEmpty())
        return;
    // The message shows whenever addFiles returns true, and the view is rebuilt either way.
    if (list_.addFiles(files, layoutsFolder_))
        InfoBox(QStringLiteral("Bu rapor birkaç ayrı raporun birleşiminden oluşmuştur. Bu nedenle seçtiğiniz raporu "
                               "oluşturan diğer raporlar da listeye eklenecektir"));
    showItems();
}

void RaporSecForm::removeSelected()
{
    const int row = items_->currentRow();
    // Only the list entry goes; removing the default's row leaves defaultLayout unchanged.
    if (row < 0 || row >= list_.items.size())
        return;
    list_.items.removeAt(row);
    showItems();
}

void RaporSecForm::makeDefault()
{
    const QString item = selectedItem();
    if (item.isEmpty())
        return;
    list_.defaultLayout = item;
    default_->setText(item);
}

void RaporSecForm::editSelected()
{
    const QString item = selectedItem();
    if (item.isEmpty())
        return;
    // Merged layouts are not passed to the designer; a message is shown instead.
    if (layoutdoc::isMergedLayoutPath(item)) {
        InfoBox(MergedLayoutEditMessage(item, layoutsFolder_));
        return;
    }
    StartLayoutDesigner(layoutdoc::resolveLayoutPath(item, layoutsFolder_));
}

void RaporSecForm::newLayout()
{
    StartLayoutDesigner(QString());
}

void RaporSecForm::printSelected()
{
    const QString item = selectedItem();
    if (item.isEmpty())
        return;
    // The layout is returned as listed and unresolved, and OzelRaporF resolves it later against
    // the layouts folder.
    chosen_ = item;
    accept();
}

void RaporSecForm::reject()
{
    // Vazgeç, Escape and closing the window all end here and leave the kBos mark.
    chosen_ = QString::fromUtf8(kBos);
    QDialog::reject();
}

} // namespace tervona
