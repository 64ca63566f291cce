/*
 * Builds the member card fixture on ReferenceWindowTest: SetUp inserts two branches, lookup rows
 * and three members through s, sets the branch and member generators, stores decision scheme 3 and
 * logs in an authorised user of the ANK branch. Each test opens the card with openCard, which ends
 * any earlier card and shows the new one inside an OpenFormScope named K_UyeF; TearDown closes it
 * before the base class tears down. Tests change settings and the user before calling openCard.
 * The helpers find widgets on the card by object name and read values straight from
 * s.genel.Uye_Ds.
 */
#pragma once

// The administrator logged in on fresh databases holding two branches, the
// lookup rows and three members; the member rules installed as the program
// installs them; the card shown as the user meets it.

#include "reference_window_fixture.h"

#include "dataui/record_navigator.h"
#include "data/session_state.h"
#include "members/documents_module.h"
#include "members/ui/member_card.h"
#include "members/ui/member_windows.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QLineEdit>
#include <memory>

namespace tervona::test {

class MemberCardTest : public ReferenceWindowTest {
protected:
    void SetUp() override
    {
        ReferenceWindowTest::SetUp();
        // UYE_GEN and UYENO_GEN start at 3, the number of members inserted, so the next new member
        // gets key and number 4; SUBE_ANK_GEN at 1 with the branch letter A gives the next Ankara
        // member the branch number A2.
        for (const char* sql : {
                 "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU, UYENOYETKI) VALUES (1, 'ANK', 'ANKARA', 'A', '1')",
                 "INSERT INTO SUBE (BLSUBEKODU, SUBEKODU, SUBEADI, SUBEOZELKODU, UYENOYETKI) VALUES (2, 'IST', 'İSTANBUL', 'I', '0')",
                 "CREATE GENERATOR SUBE_ANK_GEN", "SET GENERATOR SUBE_ANK_GEN TO 1", "CREATE GENERATOR SUBE_IST_GEN",
                 "SET GENERATOR SUBE_IST_GEN TO 1", "SET GENERATOR UYE_GEN TO 3", "SET GENERATOR UYENO_GEN TO 3",
                 "INSERT INTO KURUM (BLKURUMKODU, KURUMADI, KURUMKODU) VALUES (1, 'MİLLİ EĞİTİM BAKANLIĞI', 'MEB')",
                 "INSERT INTO KURUM (BLKURUMKODU, KURUMADI, KURUMKODU) VALUES (2, 'ADALET BAKANLIĞI', 'ADB')",
                 "INSERT INTO ISYERI (BLISYERIKODU, ISYERIADI, ISYERIKODU) VALUES (1, 'ATATÜRK LİSESİ', 'AL01')",
                 "INSERT INTO ISYERITIPI (BLISTIPKODU, ISYERITIPI) VALUES (1, 'OKUL')",
                 "INSERT INTO UNVAN (BLUNVANKODU, UNVAN, UNVANKODU) VALUES (1, 'ÖĞRETMEN', 'ÖĞR')",
                 "INSERT INTO OGRENIM (BLOGRKODU, OGRENIM, KODU) VALUES (1, 'LİSE', 2)",
                 "INSERT INTO YASANO (BLYNKODU, YASA_NO) VALUES (1, '657')",
                 "INSERT INTO YASANO (BLYNKODU, YASA_NO) VALUES (2, '4688')",
                 "INSERT INTO UYE (BLUYEKODU, ADI, SOYADI, SUBEKODU, SUBEADI, UYEDURUMU, UYEDURUMKODU, UYENO, SUBEUYENO, "
                 "KARARSAYISI, UYEOLUSTARIHI) VALUES (1, 'AHMET', 'YILMAZ', 'ANK', 'ANKARA', 'AKTİF', '1', 1, 'A1', 5, "
                 "'2020-01-02')",
                 "INSERT INTO UYE (BLUYEKODU, ADI, SOYADI, SUBEKODU, SUBEADI, UYEDURUMU, UYEDURUMKODU, UYENO, SUBEUYENO, "
                 "UYEDURUMSEBEP, ISTIFANO) VALUES (2, 'AYŞE', 'KAYA', 'IST', 'İSTANBUL', 'İSTİFA', '6', 2, 'I1', "
                 "'EMEKLİLİK', 12)",
                 "INSERT INTO UYE (BLUYEKODU, ADI, SOYADI, SUBEKODU, SUBEADI, UYEDURUMU, UYEDURUMKODU, UYENO, SUBEUYENO) "
                 "VALUES (3, 'MEHMET', 'DEMİR', 'ANK', 'ANKARA', 'AKTİF', '1', 3, 'A2')",
             })
            s.exec(QString::fromUtf8(sql));
        setDecisionScheme(3);
        asUser(false, true);
    }

    void TearDown() override
    {
        closeCard();
        ReferenceWindowTest::TearDown();
    }

    // Edits and posts the settings row, then refreshes the settings query so cards opened
    // afterwards read the new values.
    void setDecisionScheme(int scheme)
    {
        DataSet& a = s.genel.Ayar_Ds;
        a.edit();
        a.setValue("MERKEZNO_DRM", "1");
        a.setValue("MRZKARARNO_DRM", scheme);
        a.setValue("KARAR_KULSEKLI", 1);
        a.post();
        s.genel.RefreshSettingsQuery();
    }

    // A head-office user, or a user of the Ankara branch.
    static void asUser(bool headOffice, bool authorised)
    {
        // session() is shared by the whole program, so the user set here stays until the next
        // call; a head-office user gets an empty branch code and name, a branch user the ANK
        // branch.
        SessionState& st = session();
        st.HeadOfficeUser = headOffice;
        st.AuthorisedUser = authorised;
        st.UserBranchCode = headOffice ? QString() : QStringLiteral("ANK");
        st.UserBranchName = headOffice ? QString() : QStringLiteral("ANKARA");
    }

    // Shows the card for a member (-1: a new one) while it counts as open.
    MemberCard* openCard(double key, DataSet* list = nullptr)
    {
        // Only one card and one scope exist at a time: the previous ones are ended first.
        closeCard();
        scope = std::make_unique<OpenFormScope>("K_UyeF");
        card = std::make_unique<MemberCard>(memberWindows);
        card->setMember(key, list);
        present(card.get());
        return card.get();
    }
    void closeCard()
    {
        // The card is destroyed before its scope ends, then the member dataset is closed so the
        // next card starts from a closed dataset.
        card.reset();
        scope.reset();
        s.genel.Uye_Ds.close();
    }

    template <typename T = QWidget>
    T* field(const QString& name)
    {
        return child<T>(card.get(), name);
    }
    QString shown(const QString& name) { return field<QLineEdit>(name)->text(); }
    QString shownList(const QString& name) { return field<QComboBox>(name)->currentText(); }
    QVariant value(const QString& name) { return s.genel.Uye_Ds.value(name); }

    // The focus goes from the field to the next one, as with Tab.
    static void leave(QWidget* w)
    {
        // The event is sent straight to the widget; the real focus does not move, only the
        // widget's own handling of being left runs.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &out);
    }
    static void enter(QWidget* w)
    {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w, &in);
    }

    // Presses the card's member navigator, not the one on the documents page.
    void press(RecordNavigator::Button b) { card->navigator()->press(b); }
    int count(const QString& sql) { return s.scalar(sql).toInt(); }

    // Declaration order is construction order: both modules exist before memberWindows takes them,
    // and card, declared last, is destroyed first.
    MembersModule members{s.genel};
    DocumentsModule documents{s.genel};
    MemberWindows memberWindows{members, referenceWindows, &documents};
    std::unique_ptr<OpenFormScope> scope;
    std::unique_ptr<MemberCard> card;
};

} // namespace tervona::test
