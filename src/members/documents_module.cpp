/*
 * Ties the member card to its stored documents and photo. Four data sets of D_Dosya hold DOSYA
 * rows: Dosya_Ds and DosyaKayit_Ds for documents linked by "UYEDS_" plus the member key, Dosya2_Ds
 * and DosyaKayit2_Ds for the photo linked by "UYE_" plus the key. The list sets select only the
 * narrow columns, and the single-row sets are reselected by BLKODU whenever one row's blob is
 * needed. Files go in through storeFile, which compresses them into a blob and posts the row, and
 * come out through fetchAndRun, which decompresses them into a temporary folder for the desktop.
 * Pictures reach the card only through the hooks, via setPreview and setPhoto.
 */
#include "members/documents_module.h"

#include "common/desktop_launch.h"
#include "common/folders.h"
#include "common/picture_loading.h"
#include "common/sql_literal.h"
#include "common/user_dialogs.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/fb/fb_statement.h"
#include "data/helpers/dataset_sql_helpers.h"
#include "data/helpers/pending_edit.h"
#include "members/document_files.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace tervona {

namespace {

const QString kTable = QStringLiteral("DOSYA");

QString keyText(double key)
{
    // Truncates toward zero, so a key of 1234.7 gives "1234".
    return QString::number(qint64(key));
}

// The folder of one fetched or converted file, removed with everything in
// it when it goes.
std::unique_ptr<QTemporaryDir> makeOwnFolder()
{
    const QString temp = TempFolder();
    if (!EnsureFolder(temp))
        throw DocumentFileError(temp + QStringLiteral(" klasörü oluşturulamadı."));
    // QTemporaryDir replaces the trailing XXXXXX with random characters, so each call gets a new
    // folder under TEMP, and the returned object deletes that folder with its contents when
    // destroyed.
    auto dir = std::make_unique<QTemporaryDir>(QDir(temp).filePath(QStringLiteral("XXXXXX")));
    if (!dir->isValid())
        throw DocumentFileError(temp + QStringLiteral(" içinde geçici klasör oluşturulamadı."));
    return dir;
}

} // namespace

DocumentsModule::DocumentsModule(D_Genel& genel) : genel_(genel), dosya_(genel.dosya())
{
    for (DataSet* d : {&dosya_.Dosya_Ds, &dosya_.DosyaKayit_Ds, &dosya_.Dosya2_Ds, &dosya_.DosyaKayit2_Ds}) {
        // Every new row of the four sets gets its BLKODU from generator DOSYA_GEN before it is
        // posted; a row that already has a non-zero key keeps it.
        d->beforePost = [this](DataSet& row) {
            const QVariant key = row.value(QStringLiteral("BLKODU"));
            if (key.isNull() || key.toDouble() == 0)
                row.setValue(QStringLiteral("BLKODU"), dosya_.NewKoduRs(1, QStringLiteral("DOSYA_GEN")));
        };
    }
    // Moving through the document list shows the picture of the row reached.
    dosya_.Dosya_Ds.afterScroll = [this](DataSet&) { showDocumentOfCurrentRow(); };
}

DocumentsModule::~DocumentsModule()
{
    for (DataSet* d : {&dosya_.Dosya_Ds, &dosya_.DosyaKayit_Ds, &dosya_.Dosya2_Ds, &dosya_.DosyaKayit2_Ds})
        d->beforePost = nullptr;
    dosya_.Dosya_Ds.afterScroll = nullptr;
}

QString DocumentsModule::documentLink(double memberKey)
{
    return QStringLiteral("UYEDS_") + keyText(memberKey);
}

QString DocumentsModule::photoLink(double memberKey)
{
    return QStringLiteral("UYE_") + keyText(memberKey);
}

double DocumentsModule::currentMemberKey()
{
    DataSet& m = genel_.Uye_Ds;
    // No member is current when Uye_Ds is closed or empty; a member being inserted into an empty
    // set still counts while it is being edited.
    if (!m.isActive() || (!m.isEditing() && m.isEmpty()))
        return -1;
    const QVariant key = m.value(QStringLiteral("BLUYEKODU"));
    // A null or non-positive key gives -1 too, so callers test only key < 0.
    return key.isNull() || key.toDouble() <= 0 ? -1 : key.toDouble();
}

void DocumentsModule::setPreview(std::optional<QImage> image)
{
    // The image is kept so that preview() can give it later, and the hook, when set, shows the
    // same value.
    preview_ = std::move(image);
    if (hooks.showPreview)
        hooks.showPreview(preview_);
}

void DocumentsModule::setPhoto(std::optional<QImage> image)
{
    photo_ = std::move(image);
    if (hooks.showPhoto)
        hooks.showPhoto(photo_);
}

namespace {

// FILEDATA of the row as stored: the blob's id, read piece by piece by
// whoever needs its bytes (the data set would read the whole blob).
QVariant storedFileData(DataSet& row)
{
    return fb::Statement::scalar(row.connection(), row.transaction(),
                                 QStringLiteral("SELECT FILEDATA FROM DOSYA WHERE BLKODU=")
                                     + SqlNumber(row.value(QStringLiteral("BLKODU")).toDouble()));
}

} // namespace

std::optional<QImage> DocumentsModule::readPicture(DataSet& row)
{
    const QVariant stored = storedFileData(row);
    std::optional<QByteArray> bytes;
    // A blob id is read piece by piece; a non-null value of another type is taken as the stream's
    // bytes already in memory; a null FILEDATA leaves bytes empty and gives no picture.
    if (stored.userType() == qMetaTypeId<fb::BlobId>())
        bytes = DecompressBlob(row.connection(), row.transaction(), stored.value<fb::BlobId>(), kPreviewLimit, nullptr);
    else if (!stored.isNull())
        bytes = DecompressStoredBytes(stored.toByteArray(), kPreviewLimit, nullptr);
    // A broken or oversized stream gives no picture, and its reason is dropped because nullptr was
    // passed.
    if (!bytes)
        return std::nullopt;
    // A picture no reader takes is not shown.
    std::optional<Picture> picture = LoadPicture(*bytes);
    if (!picture)
        return std::nullopt;
    return picture->image;
}

void DocumentsModule::showCurrentMember()
{
    const double key = currentMemberKey();
    DataSet& list = dosya_.Dosya_Ds;
    // The preview is cleared first, so a picture of the previous member does not stay on screen
    // while the new list is read.
    setPreview(std::nullopt);
    if (key < 0) {
        list.close();
        dosya_.DosyaKayit_Ds.close();
    } else {
        // Only the narrow columns are listed; FILEDATA is read later, one row at a time, through
        // DosyaKayit_Ds.
        OpenSelect(list, kTable, QStringLiteral("BLKODU, ACIKLAMA, BAGKODU, DOSYAADI, OZELKODU"),
                   QStringLiteral("BAGKODU=") + SqlText(documentLink(key)));
    }
    // The photo is refreshed in either case, which clears it for a key of -1.
    showPhotoOfMember(key);
}

void DocumentsModule::showDocumentOfCurrentRow()
{
    DataSet& list = dosya_.Dosya_Ds;
    if (list.isEditing())
        return;  // the row being typed into keeps its preview
    // Only rows whose stored name ends in .jpg, .bmp or .gif get a preview; any other document
    // clears it.
    if (!list.isActive() || list.isEmpty() || !IsPictureName(list.value(QStringLiteral("DOSYAADI")).toString())) {
        setPreview(std::nullopt);
        return;
    }
    DataSet& row = dosya_.DosyaKayit_Ds;
    // The single-row set is reselected by the list row's BLKODU, so the blob read is that row's;
    // the set comes back empty when the row no longer exists.
    SetSelectSQL(row, kTable, QStringLiteral("BLKODU=") + SqlNumber(list.value(QStringLiteral("BLKODU")).toDouble()), {});
    setPreview(row.isEmpty() ? std::nullopt : readPicture(row));
}

void DocumentsModule::showPhotoOfMember(double key)
{
    DataSet& photos = dosya_.Dosya2_Ds;
    setPhoto(std::nullopt);
    if (key < 0) {
        photos.close();
        dosya_.DosyaKayit2_Ds.close();
        return;
    }
    // OpenSelect's result tells whether a photo row exists; only the row current after opening is
    // used.
    const bool found = OpenSelect(photos, kTable, QStringLiteral("BLKODU, ACIKLAMA, BAGKODU, DOSYAADI, OZELKODU"),
                                  QStringLiteral("BAGKODU=") + SqlText(photoLink(key)));
    if (!found || !IsPictureName(photos.value(QStringLiteral("DOSYAADI")).toString()))
        return;
    DataSet& row = dosya_.DosyaKayit2_Ds;
    SetSelectSQL(row, kTable, QStringLiteral("BLKODU=") + SqlNumber(photos.value(QStringLiteral("BLKODU")).toDouble()), {});
    // An empty single-row set leaves the photo cleared, as set above.
    if (!row.isEmpty())
        setPhoto(readPicture(row));
}

double DocumentsModule::storeFile(DataSet& row, const QString& path, const QString& link, bool insert)
{
    QString source = path;
    QString storedName = QFileInfo(path).fileName();
    // The JPEG of a bitmap is made in a folder of its own under TEMP, not
    // beside the user's file, where a file of the same name may live.
    std::unique_ptr<QTemporaryDir> conversion;
    // Only ".bmp" names are converted; when the conversion fails, the bitmap itself is stored
    // under its own name.
    if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
        // conversion lives until storeFile returns, so the JPEG still exists while it is
        // compressed; its folder is removed afterwards, also when a later step throws.
        conversion = makeOwnFolder();
        const QString jpeg = ConvertBitmapToJpeg(path, conversion->path(), QDateTime::currentDateTime());
        if (!jpeg.isEmpty()) {
            source = jpeg;
            // The stored name keeps the bitmap's base name with ".jpg", e.g. "scan.v2.bmp" gives
            // "scan.v2.jpg", not the time-based name of the temporary file.
            storedName = QFileInfo(path).completeBaseName() + QStringLiteral(".jpg");
        }
    }
    // The blob is written before the row changes, so a file that cannot be read throws while the
    // row is still untouched.
    const fb::BlobId blob = CompressFileIntoBlob(row.connection(), row.transaction(), source);
    // A closed set is opened on BLKODU IS NULL rather than on the whole table, only so that it can
    // take the insert or edit below.
    if (!row.isActive())
        OpenTableWhere(row, kTable, QStringLiteral("BLKODU IS NULL"));
    if (insert)
        row.insert();
    else if (!row.isEditing())
        row.edit();
    try {
        row.setValue(QStringLiteral("FILEDATA"), QVariant::fromValue(blob));
        row.setValue(QStringLiteral("DOSYAADI"), storedName);
        if (!link.isEmpty())
            row.setValue(QStringLiteral("BAGKODU"), link);
        row.post();
    } catch (...) {
        if (row.isEditing())
            row.cancel();
        throw;
    }
    // After the post, BLKODU holds the key that beforePost assigned to a new row.
    return row.value(QStringLiteral("BLKODU")).toDouble();
}

bool DocumentsModule::fetchAndRun(DataSet& row, bool print, bool disableCard, bool storeBack)
{
    std::unique_ptr<QTemporaryDir> folder;
    QString path;
    try {
        folder = makeOwnFolder();
        // The stored name goes through SafeFileName, so the file lands inside the temporary folder
        // whatever path the name holds.
        path = QDir(folder->path()).filePath(SafeFileName(row.value(QStringLiteral("DOSYAADI")).toString()));
        const QVariant stored = storedFileData(row);
        std::optional<QString> error;
        // Only a blob id can be written out; a null FILEDATA, or any non-blob value, is reported
        // as an empty stored file.
        if (stored.userType() == qMetaTypeId<fb::BlobId>())
            error = DecompressBlobToFile(row.connection(), row.transaction(), stored.value<fb::BlobId>(), path);
        else
            error = QStringLiteral("Kayıtlı dosyanın içeriği boş; dosya açılamadı.");
        if (error) {
            InfoBox(*error);
            return false;
        }
    } catch (const DocumentFileError& e) {
        InfoBox(e.text);
        return false;
    }

    bool started = false;
    {
        if (disableCard && hooks.setCardEnabled)
            hooks.setCardEnabled(false);
        // The guard re-enables the card on leaving this block, even when the desktop call throws,
        // so the card does not stay disabled.
        const auto enable = qScopeGuard([&] {
            if (disableCard && hooks.setCardEnabled)
                hooks.setCardEnabled(true);
        });
        // Waits for the program to finish, so that a file it edited can be stored back below.
        started = RunDesktopCommandAndWait(path, print ? DesktopVerb::Print : DesktopVerb::Open);
        if (!started)
            InfoBox(kNoProgramMessage);
    }
    // An editor that removed its file leaves nothing to store.
    if (storeBack && QFileInfo::exists(path)) {
        try {
            // Stores the edited file into the same row with no insert and no link change,
            // replacing FILEDATA; a ".bmp" document is converted again.
            storeFile(row, path, QString(), false);
        } catch (const DocumentFileError& e) {
            InfoBox(e.text);
        }
    }
    // True even when no program started, since the stored stream itself was sound; the temporary
    // folder and its file are removed when folder goes out of scope.
    return true;
}

void DocumentsModule::addDocuments(const QStringList& files)
{
    const double key = currentMemberKey();
    if (key < 0) {
        InfoBox(kNoSavedMemberMessage);
        return;
    }
    for (const QString& file : files) {
        if (!QFileInfo(file).isFile())
            continue;  // gone since it was chosen
        try {
            // Each file is its own insert and post into DosyaKayit_Ds; one that fails is reported,
            // and the remaining files are still stored.
            storeFile(dosya_.DosyaKayit_Ds, file, documentLink(key), true);
        } catch (const DocumentFileError& e) {
            InfoBox(e.text);
        }
    }
    DataSet& list = dosya_.Dosya_Ds;
    // An open list is requeried in place; a closed one is opened by showing the member afresh.
    if (list.isActive())
        list.requeryKeepPosition();
    else
        showCurrentMember();
}

void DocumentsModule::runDocument(Action action)
{
    if (currentMemberKey() < 0) {
        InfoBox(kNoSavedMemberMessage);
        return;
    }
    DataSet& list = dosya_.Dosya_Ds;
    // A pending edit in the list, such as a changed description, is posted first so that the row's
    // values and key are settled before the file is fetched.
    if (list.isActive() && list.isEditing())
        list.post();
    if (!list.isActive() || list.isEmpty()) {
        InfoBox(kNoDocumentMessage);
        return;
    }
    DataSet& row = dosya_.DosyaKayit_Ds;
    SetSelectSQL(row, kTable, QStringLiteral("BLKODU=") + SqlNumber(list.value(QStringLiteral("BLKODU")).toDouble()), {});
    if (row.isEmpty()) {
        // Deleted at another workstation meanwhile.
        list.requeryKeepPosition();
        InfoBox(kNoDocumentMessage);
        return;
    }
    // Print and Edit disable the card while the program runs; only Edit stores the file back.
    const bool ran = fetchAndRun(row, action == Action::Print, action != Action::Open, action == Action::Edit);
    // After an edit the list is read again, so it shows what was stored back, such as a new name.
    if (ran && action == Action::Edit)
        list.requeryKeepPosition();
}

void DocumentsModule::setMemberPhoto(double key)
{
    DataSet& m = genel_.Uye_Ds;
    // The member is put into edit mode if it is not already, so the new photo key waits for the
    // member's own save.
    if (!m.isEditing())
        m.edit();
    m.setValue(QStringLiteral("BLRESIMKODU"), key);
}

void DocumentsModule::addPhoto(const QString& file)
{
    const double member = currentMemberKey();
    if (member < 0) {
        InfoBox(kNoSavedMemberMessage);
        return;
    }
    if (!QFileInfo(file).isFile())
        return;
    double stored = 0;
    try {
        stored = storeFile(dosya_.DosyaKayit2_Ds, file, photoLink(member), true);
    } catch (const DocumentFileError& e) {
        InfoBox(e.text);
        return;
    }
    // The earlier photo goes only once the new one is stored: a failed
    // store leaves the member with the photo it had.
    fb::Transaction& t = dosya_.Dosya_Tr;
    // Removes every other row of the member's photo link and keeps the one just stored, so the
    // member is left with a single photo row.
    fb::Statement::run(dosya_.Dosya_DB, t,
                       QStringLiteral("DELETE FROM DOSYA WHERE BAGKODU=") + SqlText(photoLink(member))
                           + QStringLiteral(" AND BLKODU<>") + SqlNumber(stored));
    // commitRetaining commits the delete while keeping the transaction open for the data sets that
    // use it.
    t.commitRetaining();
    showPhotoOfMember(member);
    // The member's BLRESIMKODU now points at the new row; it is saved with the member, not here.
    setMemberPhoto(stored);
}

void DocumentsModule::removePhoto(bool askFirst)
{
    const double member = currentMemberKey();
    if (member < 0) {
        InfoBox(kNoSavedMemberMessage);
        return;
    }
    if (askFirst && AskYesNo(kRemovePhotoQuestion) != DialogAnswer::Yes)
        return;
    fb::Transaction& t = dosya_.Dosya_Tr;
    // Unlike addPhoto, every row of the photo link is deleted, and BLRESIMKODU becomes 0, which
    // checkPhotoForFullSize treats as no photo.
    fb::Statement::run(dosya_.Dosya_DB, t, QStringLiteral("DELETE FROM DOSYA WHERE BAGKODU=") + SqlText(photoLink(member)));
    t.commitRetaining();
    showPhotoOfMember(member);
    setMemberPhoto(0);
}

bool DocumentsModule::settlePendingEdit()
{
    DataSet& list = dosya_.Dosya_Ds;
    // A closed list has nothing pending; otherwise ConfirmPendingEdit decides, and false means the
    // user kept the edit.
    return !list.isActive() || ConfirmPendingEdit(list);
}

void DocumentsModule::close()
{
    for (DataSet* d : {&dosya_.Dosya_Ds, &dosya_.DosyaKayit_Ds, &dosya_.Dosya2_Ds, &dosya_.DosyaKayit2_Ds})
        d->close();
    // The images are reset too, so preview() and photo() give nothing after closing; the hooks are
    // not called.
    preview_.reset();
    photo_.reset();
}

bool DocumentsModule::checkPhotoForFullSize()
{
    DataSet& m = genel_.Uye_Ds;
    // The photo key is read only while a member row exists: the set is open and either editing or
    // not empty.
    const QVariant photo = m.isActive() && (m.isEditing() || !m.isEmpty()) ? m.value(QStringLiteral("BLRESIMKODU")) : QVariant();
    // Null and 0 both mean no photo, matching what removePhoto writes.
    if (photo.isNull() || photo.toDouble() == 0) {
        InfoBox(kNoPhotoMessage);
        return false;
    }
    return true;
}

} // namespace tervona
