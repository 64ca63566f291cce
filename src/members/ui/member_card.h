#pragma once

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace tervona {

class D_Genel;
class DataSet;
class DocumentsModule;
class MemberWindows;
class PictureBox;
class FieldBinder;
class RecordNavigator;
class ReportJob;

// Said when the member a card is opened on is no longer in the database.
inline const QString kMissingMemberMessage =
    QStringLiteral("Bu üye kaydı bulunamadı; başka bir kullanıcı tarafından silinmiş olabilir.");

// K_UyeF, "Üye Kayıtları": one member of Uye_Ds on a header strip and five
// pages. What is stored is decided by the member rules; the card binds the
// fields, offers the lists and searches, applies a code rule when its field
// is left, and keeps the parts that depend on the user and the member's
// branch up to date.
class MemberCard : public QDialog {
    Q_OBJECT
public:
    enum Page { General, Private, Membership, Notes, Documents };

    explicit MemberCard(MemberWindows& windows, QWidget* parent = nullptr);
    ~MemberCard() override;

    // Before showing: the member to show (-1: a new member) and the list
    // the previous and next buttons walk along (may be null).
    void setMember(double key, DataSet* list);
    double memberToShow() const { return memberKey_; }
    DataSet* navigationList() const { return list_; }

    QTabWidget* pages() const { return pages_; }
    RecordNavigator* navigator() const { return navigator_; }

    // Shows the current member afresh: the resignation group, whether the
    // branch number may be typed, the parts only an authorised user may
    // change. Does nothing while the card is not open.
    void refreshCurrentMember();
    void showHighestDecision(const QString& highest);

    // The buttons.
    void openPayments();
    void printMemberCard();
    void printRegistrationForm();
    void transferMember();
    void showHistory();
    void showDecisionInfo();
    void openWebAddress();
    void writeMail();
    void goToNeighbour(bool prior);
    void openPrivateNote();

    // The photo on "&Özel Bilgiler": "Resim ekle", "Resmi orjinal
    // boyutunda göster", "Resmi kaldır".
    void addPhoto();
    void showPhotoFullSize();
    void removePhoto();
    // "Dosya-Resim": "Dosya Ekle", "Dosyayı Aç", "Dosyayı Yazdır",
    // "Dosyayı Düzenle", "Tam Ekran".
    void addDocuments();
    void openDocument();
    void printDocument();
    void editDocument();
    void showPreviewFullScreen();
    // What the documents module shows.
    void showDocumentPreview(const std::optional<QImage>& image);
    void showPhoto(const std::optional<QImage>& image);

    // The file dialogs of "Dosya Ekle" and "Resim ekle"; tests answer them.
    std::function<QStringList(QWidget* card)> chooseDocumentFiles;
    std::function<QString(QWidget* card)> choosePhotoFile;

    // F5: the search of the focused field; false when it has none.
    bool searchFocusedField();
    enum class Search { Institution, Workplace, WorkplaceType, Title, Education };
    void search(Search which);

    // How "Üye Kartı" shows the built report; the program's preview when
    // unset.
    std::function<void(ReportJob&)> reportPreview;

    // Settles a pending edit first: Cancel, or a save that is refused,
    // keeps the card open. Then the member data set is closed.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeTitleStrip();
    QWidget* makeToolBar();
    QWidget* makeHeader();
    QWidget* makeGeneralPage();
    QWidget* makePersonalPart();
    QWidget* makeRegistrationPart();
    QWidget* makeWorkplacePart();
    QWidget* makePrivatePage();
    QWidget* makePhotoPanel();
    QWidget* makeMembershipPage();
    QWidget* makeNotesPage();
    QWidget* makeDocumentsPage();
    QWidget* makeDocumentEditor();
    QWidget* makeDocumentButtons();
    QWidget* makeBottomBar();
    void bindKeys();
    RecordNavigator* keyNavigator() const;
    void openForShowing();
    void focusName();
    void focusNameWhenBack();
    void applyCaptionsFromSettings();
    void showResignationGroup();
    void fieldLeft(QObject* field);
    void fillListOnEntry(QObject* field);
    void enableDeferredButtons();

    MemberWindows& windows_;
    DocumentsModule* documents_;
    D_Genel& genel_;
    DataSet& members_;
    FieldBinder* binder_ = nullptr;
    double memberKey_ = -1;
    DataSet* list_ = nullptr;
    bool shown_ = false;
    bool wasInserting_ = false;
    int subscription_ = 0;

    QTabWidget* pages_ = nullptr;
    RecordNavigator* navigator_ = nullptr;
    QLineEdit* branchNumber_ = nullptr;
    QLineEdit* centralNumber_ = nullptr;
    QLineEdit* acceptanceDate_ = nullptr;
    QLineEdit* decisionNumber_ = nullptr;
    QLineEdit* changeNote_ = nullptr;
    QLineEdit* highestDecision_ = nullptr;
    QLineEdit* secondDecisionNumber_ = nullptr;
    QLabel* secondDecisionCaption_ = nullptr;
    QGroupBox* resignation_ = nullptr;
    QPushButton* payments_ = nullptr;
    QPushButton* memberCardButton_ = nullptr;
    QPushButton* registrationForm_ = nullptr;
    QPushButton* transfer_ = nullptr;
    QPushButton* history_ = nullptr;
    QToolButton* privateNote_ = nullptr;
    PictureBox* photo_ = nullptr;
    PictureBox* preview_ = nullptr;
    RecordNavigator* documentNavigator_ = nullptr;
    QHash<QString, QWidget*> fields_;  // by column, for captions and searches
};

} // namespace tervona
