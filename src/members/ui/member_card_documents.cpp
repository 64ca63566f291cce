// The photo on "&Özel Bilgiler" and the page "Dosya-Resim": what is
// shown, and the buttons, which leave the work to the documents module.
#include "members/ui/member_card.h"

#include "data/d_dosya.h"
#include "dataui/dataset_grid.h"
#include "dataui/field_binder.h"
#include "dataui/record_navigator.h"
#include "members/documents_module.h"
#include "uicore/picture_box.h"
#include "uicore/picture_window.h"
#include "uicore/window_parts.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace tervona {

namespace {

// Like the bar buttons, but with an enabled flag. The photo and document buttons are made disabled
// when there is no documents module.
QPushButton* pageButton(QWidget* parent, const char* name, const QString& text, bool enabled)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setEnabled(enabled);
    return b;
}

// The default dialog when chooseDocumentFiles is unset. A cancelled dialog gives an empty list.
QStringList askForDocuments(QWidget* card)
{
    return QFileDialog::getOpenFileNames(card, QStringLiteral("Dosya Ekle"));
}

QString askForPicture(QWidget* card)
{
    // The default when choosePhotoFile is unset. It offers the common image types first, with
    // every file as a second filter; Cancel gives an empty string.
    return QFileDialog::getOpenFileName(card, QStringLiteral("Resim ekle"), QString(),
                                        QStringLiteral("Resimler (*.jpg *.jpeg *.bmp *.gif *.png);;Tüm dosyalar (*)"));
}

} // namespace

QWidget* MemberCard::makePhotoPanel()
{
    auto* panel = new QGroupBox;
    panel->setObjectName(QStringLiteral("ResimPanel"));
    auto* column = new QVBoxLayout(panel);
    photo_ = new PictureBox(panel);
    photo_->setObjectName(QStringLiteral("Resim"));
    photo_->setFrameShape(QFrame::StyledPanel);
    photo_->setMinimumSize(150, 180);
    column->addWidget(photo_, 1);
    // photo_ is created even without a documents module; only the three buttons depend on it.
    const bool on = documents_ != nullptr;
    QPushButton* add = pageButton(panel, "ResimEkleBtn", QStringLiteral("Resim ekle"), on);
    QPushButton* full = pageButton(panel, "ResimGosterBtn", QStringLiteral("Resmi orjinal boyutunda göster"), on);
    QPushButton* remove = pageButton(panel, "ResimKaldirBtn", QStringLiteral("Resmi kaldır"), on);
    connect(add, &QPushButton::clicked, this, &MemberCard::addPhoto);
    connect(full, &QPushButton::clicked, this, &MemberCard::showPhotoFullSize);
    connect(remove, &QPushButton::clicked, this, &MemberCard::removePhoto);
    for (QPushButton* b : {add, full, remove})
        column->addWidget(b);
    return panel;
}

QWidget* MemberCard::makeDocumentsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("DosyaResimPage"));
    auto* column = new QVBoxLayout(page);
    auto* split = new QSplitter(Qt::Horizontal, page);
    // Without a documents module, the page shows only an empty framed placeholder with the same
    // object name. makeDocumentEditor is not called, so preview_ and documentNavigator_ stay null.
    if (documents_) {
        DataSet& list = documents_->dosya().Dosya_Ds;
        auto* grid = new DataSetGrid(list, {{QStringLiteral("DOSYAADI"), QStringLiteral("Dosya Adı")},
                                            {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")},
                                            {QStringLiteral("OZELKODU"), QStringLiteral("Özel Kodu")}},
                                     split);
        grid->setObjectName(QStringLiteral("DosyaListesi"));
        // The description is the long one.
        grid->horizontalHeader()->setStretchLastSection(false);
        // Every column fits its contents except section 1, ACIKLAMA, which takes the remaining
        // width. Stretch-last is off so that Özel Kodu does not grow as well.
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        split->addWidget(grid);
        split->addWidget(makeDocumentEditor());
    } else {
        auto* list = new QFrame(split);
        list->setObjectName(QStringLiteral("DosyaListesi"));
        list->setFrameShape(QFrame::StyledPanel);
        split->addWidget(list);
    }
    // With both panes present, the list gets three parts of extra width to the editor's two.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    column->addWidget(split, 1);
    column->addWidget(makeDocumentButtons());
    return page;
}

QWidget* MemberCard::makeDocumentEditor()
{
    // Called only from the branch where documents_ is set, so dereferencing it here relies on
    // that.
    DataSet& list = documents_->dosya().Dosya_Ds;
    auto* side = new QWidget;
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    // The editor has its own binder on Dosya_Ds, owned by side. The member binder_ is not
    // involved.
    auto* binder = new FieldBinder(list, side);
    const std::pair<const char*, const char*> edits[] = {
        {"DOSYAADI", "Dosya Adı"}, {"ACIKLAMA", "Açıklama"}, {"OZELKODU", "Özel Kodu"}};
    for (const auto& [field, caption] : edits) {
        auto* edit = new QLineEdit(side);
        edit->setObjectName(QStringLiteral("Dosya_") + QLatin1String(field));
        binder->bind(edit, QLatin1String(field), TextCase::AsTyped);
        form->addRow(MakePlainLabel(QString::fromUtf8(caption) + QStringLiteral(" : "), side), edit);
    }
    column->addLayout(form);
    using B = RecordNavigator;
    // There is no Insert button; new document rows come from "Dosya Ekle" through the documents
    // module.
    documentNavigator_ = new RecordNavigator(list, {B::First, B::Prior, B::Next, B::Last, B::Delete, B::Post, B::Cancel, B::Refresh},
                                             side);
    documentNavigator_->setObjectName(QStringLiteral("DosyaNavigator"));
    const std::pair<B::Button, const char*> hints[] = {
        {B::First, "Ilk kayit"},   {B::Prior, "Onceki kayit"}, {B::Next, "Sonraki kayit"},
        {B::Last, "Son kayit"},    {B::Delete, "Kaydi sil"},   {B::Post, "Kaydet"},
        {B::Cancel, "Degisiklikleri iptal et"}, {B::Refresh, "Kaydi yenile"}};
    for (const auto& [button, hint] : hints)
        documentNavigator_->button(button)->setToolTip(QLatin1String(hint));
    column->addWidget(documentNavigator_);
    preview_ = new PictureBox(side);
    preview_->setObjectName(QStringLiteral("DosyaOnizleme"));
    preview_->setToolTip(QStringLiteral("Fotograf Onizleme"));
    preview_->setFrameShape(QFrame::StyledPanel);
    preview_->setMinimumSize(160, 160);
    column->addWidget(preview_, 1);
    return side;
}

QWidget* MemberCard::makeDocumentButtons()
{
    auto* bar = new QWidget;
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(0, 0, 0, 0);
    const bool on = documents_ != nullptr;
    const struct {
        const char* name;
        const char* text;
        // Each entry pairs an object name and caption with the member function its click is
        // connected to.
        void (MemberCard::*action)();
    } buttons[] = {{"DosyaEkleBtn", "Dosya Ekle", &MemberCard::addDocuments},
                   {"DosyaAcBtn", "Dosyayı Aç", &MemberCard::openDocument},
                   {"DosyaYazdirBtn", "Dosyayı Yazdır", &MemberCard::printDocument},
                   {"DosyaDuzenleBtn", "Dosyayı Düzenle", &MemberCard::editDocument},
                   {"TamEkranBtn", "Tam Ekran", &MemberCard::showPreviewFullScreen}};
    for (const auto& b : buttons) {
        QPushButton* button = pageButton(bar, b.name, QString::fromUtf8(b.text), on);
        connect(button, &QPushButton::clicked, this, b.action);
        line->addWidget(button);
    }
    line->addStretch();
    return bar;
}

// preview_ is null when the page was built without a documents module, and then nothing is shown.
void MemberCard::showDocumentPreview(const std::optional<QImage>& image)
{
    if (!preview_)
        return;
    if (image)
        preview_->setPicture(*image);
    else
        preview_->clearPicture();
}

// There is no null check here, because photo_ is made by makePhotoPanel whether or not a documents
// module exists.
void MemberCard::showPhoto(const std::optional<QImage>& image)
{
    if (image)
        photo_->setPicture(*image);
    else
        photo_->clearPicture();
}

void MemberCard::addPhoto()
{
    if (!documents_)
        return;
    DataSet& m = members_;
    // For a member without a stored key, the module is called with an empty path so it can give
    // its message, and no file dialog opens. A cancelled dialog passes nothing to the module.
    if (!m.isActive() || (!m.isEditing() && m.isEmpty()) || m.value(QStringLiteral("BLUYEKODU")).isNull()) {
        documents_->addPhoto(QString());  // tells the user the member is not saved yet
        return;
    }
    const QString file = choosePhotoFile ? choosePhotoFile(this) : askForPicture(this);
    if (!file.isEmpty())
        documents_->addPhoto(file);
}

void MemberCard::showPhotoFullSize()
{
    // The module decides whether there is a photo to show. If photo() then gives nothing, an empty
    // image is shown.
    if (!documents_ || !documents_->checkPhotoForFullSize())
        return;
    ShowPictureOwnSize(documents_->photo().value_or(QImage()), this);
}

void MemberCard::removePhoto()
{
    if (documents_)
        documents_->removePhoto(true);
}

void MemberCard::addDocuments()
{
    if (!documents_)
        return;
    DataSet& m = members_;
    // Same rule as addPhoto: an unsaved member gets the module's message with an empty list, and a
    // cancelled dialog adds nothing.
    if (!m.isActive() || (!m.isEditing() && m.isEmpty()) || m.value(QStringLiteral("BLUYEKODU")).isNull()) {
        documents_->addDocuments({});  // tells the user the member is not saved yet
        return;
    }
    const QStringList files = chooseDocumentFiles ? chooseDocumentFiles(this) : askForDocuments(this);
    if (!files.isEmpty())
        documents_->addDocuments(files);
}

void MemberCard::openDocument()
{
    // Open, print and edit all act on the module's current document, chosen by the Action value.
    if (documents_)
        documents_->runDocument(DocumentsModule::Action::Open);
}

void MemberCard::printDocument()
{
    if (documents_)
        documents_->runDocument(DocumentsModule::Action::Print);
}

void MemberCard::editDocument()
{
    if (documents_)
        documents_->runDocument(DocumentsModule::Action::Edit);
}

void MemberCard::showPreviewFullScreen()
{
    // Full screen shows the picture already on preview_ rather than reading the file again.
    // Nothing happens when there is no preview or it is empty.
    if (preview_ && preview_->hasPicture())
        ShowPicture(preview_->picture(), this);
}

} // namespace tervona
