// What the card's buttons and keys do.
#include "members/ui/member_card.h"

#include "common/folders.h"
#include "data/helpers/record_navigation.h"
#include "common/shell_open.h"
#include "common/sql_literal.h"
#include "common/user_dialogs.h"
#include "data/d_genel.h"
#include "members/ui/member_windows.h"
#include "members/ui/private_note_window.h"
#include "printing/ozel_rapor.h"
#include "uicore/form_registry.h"

#include <QPushButton>
#include <QUrl>

namespace tervona {

namespace {

// Text of a member field; empty while there is no row.
QString fieldText(DataSet& members, const char* field)
{
    // Reads a trimmed member column as text. The set counts as having no row when it is closed, or
    // when it is browsing an empty result. A row being inserted still counts, so values typed into
    // a new member can be read.
    if (!members.isActive() || (!members.isEditing() && members.isEmpty()))
        return QString();
    return members.value(QLatin1String(field)).toString().trimmed();
}

// The buttons that need a stored member call this. A row whose BLUYEKODU is still null counts as
// having no key, the same as having no row at all.
bool hasNoKey(DataSet& members)
{
    return !members.isActive() || (!members.isEditing() && members.isEmpty())
           || members.value(QStringLiteral("BLUYEKODU")).isNull();
}

} // namespace

// Payments, Kayıt Formu, Tayin Et and Geçmiş are each enabled only when windows_.cardActions holds
// a handler for it. Üye Kartı is left as it is.
void MemberCard::enableDeferredButtons()
{
    const MemberCardActions& a = windows_.cardActions;
    payments_->setEnabled(bool(a.payments));
    registrationForm_->setEnabled(bool(a.registrationForm));
    transfer_->setEnabled(bool(a.transfer));
    history_->setEnabled(bool(a.history));
}

// The pending edit is checked before the key. So a new member that has not been saved gets the
// "save first" message rather than "select a member".
void MemberCard::openPayments()
{
    if (members_.isEditing()) {
        InfoBox(QStringLiteral("Lütfen önce yaptığınız değişiklikleri kaydediniz"));
        return;
    }
    if (hasNoKey(members_)) {
        InfoBox(QStringLiteral("Üye seçmelisiniz."));
        return;
    }
    if (windows_.cardActions.payments)
        windows_.cardActions.payments(this);
}

void MemberCard::printMemberCard()
{
    const QString layout = QStringLiteral("UYEKART.RAP");
    // Without reportPreview, the shipped UYEKART.RAP goes to the program's own preview. With it,
    // an OzelRaporF loads the layout from the default layouts folder and hands the built job to
    // reportPreview.
    auto preview = [&] {
        if (!reportPreview) {
            PreviewShippedLayout(genel_, layout);
            return;
        }
        OzelRaporF report(genel_);
        report.preview = reportPreview;
        report.Yukle(DefaultLayoutsFolder() + layout);
    };
    // The card prints the member on it. After a cancelled new member the
    // card's rows are all members; for the preview they are narrowed to the
    // current one, and afterwards the card is back on all of them.
    const bool severalRows = members_.isActive() && !members_.isEditing() && !members_.isEmpty()
                             && (members_.fetchedCount() > 1 || !members_.allFetched());
    // The set is narrowed only when more than one row may be open. With one row fetched and all
    // rows fetched, or while editing or empty, the preview runs on the set as it is. With one row
    // fetched but more still pending, the set is narrowed first.
    if (!severalRows) {
        preview();
        return;
    }
    // The full SELECT and the current key are kept so that back() can reopen every row and land on
    // this member again.
    const QStringList allRows = members_.selectSql();
    const QVariant key = members_.value(QStringLiteral("BLUYEKODU"));
    members_.setSelectSql(QStringList{QStringLiteral("SELECT * FROM UYE"),
                                      QStringLiteral("WHERE BLUYEKODU=") + SqlNumber(key.toDouble())});
    members_.open();
    // back() runs on both paths. A preview that throws restores the full row set before the
    // exception goes on.
    auto back = [&] {
        members_.setSelectSql(allRows);
        members_.open();
        members_.locate(QStringLiteral("BLUYEKODU"), key);
    };
    try {
        preview();
    } catch (...) {
        back();
        throw;
    }
    back();
}

void MemberCard::printRegistrationForm()
{
    if (members_.isEditing()) {
        InfoBox(QStringLiteral("Kayıt İşlemin Tamamlamalısınız..."));
        return;
    }
    // The registration form gets an ini path in the ini folder, built from the window's object
    // name followed by "OZR.ini".
    if (windows_.cardActions.registrationForm)
        windows_.cardActions.registrationForm(this, IniFolder() + objectName() + QStringLiteral("OZR.ini"));
}

void MemberCard::transferMember()
{
    // A call made while the button is hidden does nothing, so a caller other than the button
    // cannot transfer the member then.
    if (!transfer_->isVisible())
        return;
    if (members_.isEditing()) {
        InfoBox(QStringLiteral("Öncelikle üye kaydını tamamlayınız..."));
        return;
    }
    if (hasNoKey(members_)) {
        InfoBox(QStringLiteral("Üye seçmelisiniz..."));
        return;
    }
    if (windows_.cardActions.transfer)
        windows_.cardActions.transfer(this);
}

void MemberCard::showHistory()
{
    // The history holds what was saved; a member not saved yet has none.
    if (hasNoKey(members_) || members_.state() == DataSetState::Insert) {
        InfoBox(QStringLiteral("Üye seçmelisiniz."));
        return;
    }
    if (windows_.cardActions.history)
        windows_.cardActions.history(this);
}

void MemberCard::showDecisionInfo()
{
    DataSet& settings = genel_.Ayar_Ds;
    if (!settings.isActive())
        settings.open();
    // Automatic only when the settings table has a row and MRZKARARNO_DRM is 1. An empty settings
    // table gives the "not set up" text.
    const bool automatic = !settings.isEmpty() && settings.value(QStringLiteral("MRZKARARNO_DRM")).toInt() == 1;
    const QString text = automatic
                             ? QStringLiteral(" Tarih ve Sayı otomatik verilecek şekilde ayarlanmış.\r\n"
                                              " Tarih ve Sayı kayıt onayından sonra otomatik verilecektir.")
                             : QStringLiteral(" Tarih ve Sayı otomatik verilecek şekilde ayarlı değil.\r\n"
                                              " Otomatik verilebilmesi için Genel Ayarlar menüsündeki ayarları yapınız.");
    // A plain message, not an information box.
    userDialogs().information(applicationTitle(), text);
}

void MemberCard::openWebAddress()
{
    const QString address = fieldText(members_, "WEB");
    if (address.isEmpty()) {
        InfoBox(QStringLiteral("Web adresi girilmemiş"));
        return;
    }
    // "www.ornek.org" is an address to the user; the desktop needs its scheme.
    const bool hasScheme = QUrl(address, QUrl::StrictMode).scheme().size() > 1;
    ShellOpenOrTell(hasScheme ? address : QStringLiteral("http://") + address);
}

void MemberCard::writeMail()
{
    const QString address = fieldText(members_, "EMAIL");
    if (address.isEmpty()) {
        InfoBox(QStringLiteral("Mail adresi boş olduğu için E-mail atılamaz"));
        return;
    }
    // The trimmed EMAIL value follows "mailto:", so the desktop opens a new mail to it.
    ShellOpenOrTell(QStringLiteral("mailto:") + address);
}

void MemberCard::goToNeighbour(bool prior)
{
    // The button's object name picks the direction. The walk follows list_, which may be null, and
    // lands members_ on the neighbour by BLUYEKODU in table UYE.
    NavigateRecord(prior ? QStringLiteral("PriorBtn") : QStringLiteral("NextBtn"), list_, members_,
                   QStringLiteral("BLUYEKODU"), QStringLiteral("UYE"));
}

void MemberCard::openPrivateNote()
{
    ShowFormModal(new PrivateNoteWindow(members_, this));
}

} // namespace tervona
