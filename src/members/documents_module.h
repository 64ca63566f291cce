#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

namespace tervona {

class D_Dosya;
class D_Genel;
class DataSet;

// What the documents rules ask of, and tell, the member card; unset hooks
// mean "no window".
struct DocumentHooks {
    // The preview of the current document on "Dosya-Resim": a picture, or
    // nothing to show.
    std::function<void(const std::optional<QImage>&)> showPreview;
    // The member's photo on "&Özel Bilgiler".
    std::function<void(const std::optional<QImage>&)> showPhoto;
    // The card is disabled while a program prints or edits one of its
    // documents, and enabled again afterwards.
    std::function<void(bool enabled)> setCardEnabled;
};

// The documents and the photo of the current member of Uye_Ds, kept in
// DOSYA of the documents database: the rules of its four data sets (keys
// from DOSYA_GEN, put in place when the module is made and taken off when
// it goes), storing files into rows and fetching them into temporary
// files that the desktop opens, prints or edits.
class DocumentsModule {
public:
    explicit DocumentsModule(D_Genel& genel);
    ~DocumentsModule();
    DocumentsModule(const DocumentsModule&) = delete;
    DocumentsModule& operator=(const DocumentsModule&) = delete;

    D_Genel& genel() const { return genel_; }
    D_Dosya& dosya() const { return dosya_; }

    DocumentHooks hooks;

    // The link codes of a member's documents and photo.
    static QString documentLink(double memberKey);
    static QString photoLink(double memberKey);

    // The current member changed: its document list and photo are read
    // afresh, the preview cleared, a picture document or photo shown.
    void showCurrentMember();

    // "Dosya Ekle": every file that exists is stored as a new document of
    // the current member; then the list is read again.
    void addDocuments(const QStringList& files);

    // "Dosyayı Aç", "Dosyayı Yazdır", "Dosyayı Düzenle" on the current
    // document.
    enum class Action { Open, Print, Edit };
    void runDocument(Action action);

    // "Resim ekle" with the chosen picture, and "Resmi kaldır" (asking
    // first when the user pressed it). Both change BLRESIMKODU of the
    // member, which then waits for the member's save.
    void addPhoto(const QString& file);
    void removePhoto(bool askFirst = true);
    // "Resmi orjinal boyutunda göster": false after telling the user that
    // the member has no photo.
    bool checkPhotoForFullSize();

    // The card closes: a pending edit of a document row is settled first
    // (the save question; false when the user keeps it), then the data
    // sets close.
    bool settlePendingEdit();
    void close();

    const std::optional<QImage>& preview() const { return preview_; }
    const std::optional<QImage>& photo() const { return photo_; }

    // Stores a file into the current row of a DOSYA data set (insert: a
    // new row; otherwise the current one changes); a link code, when
    // given, goes into BAGKODU. A ".bmp" file is stored as a JPEG named
    // by the time. Gives the row's BLKODU.
    double storeFile(DataSet& row, const QString& path, const QString& link, bool insert);

    // Writes the stored file of the data set's current row into its own
    // folder under the program's TEMP, hands it to the desktop with the verb and waits,
    // the card disabled meanwhile when disableCard; stores it back into
    // the row when storeBack; removes it in every case. False when the
    // stored stream was broken (the user was told why).
    bool fetchAndRun(DataSet& row, bool print, bool disableCard, bool storeBack);

private:
    double currentMemberKey();
    void showDocumentOfCurrentRow();
    void showPhotoOfMember(double key);
    std::optional<QImage> readPicture(DataSet& row);
    void setPreview(std::optional<QImage> image);
    void setPhoto(std::optional<QImage> image);
    void setMemberPhoto(double key);

    D_Genel& genel_;
    D_Dosya& dosya_;
    std::optional<QImage> preview_;
    std::optional<QImage> photo_;
};

inline const QString kNoSavedMemberMessage = QStringLiteral("Oncelikle kayit girisi yapmalisiniz.");
inline const QString kNoDocumentMessage = QStringLiteral("Hic dosya eklenmemis.");
inline const QString kNoProgramMessage = QStringLiteral("Bu dosyayi acacak herhangi bir program sisteminizde yuklu degil");
inline const QString kNoPhotoMessage = QStringLiteral("Resim eklenmemiş");
inline const QString kRemovePhotoQuestion = QStringLiteral("Resmi kaldirmak istediginizden emin misiniz.");

} // namespace tervona
