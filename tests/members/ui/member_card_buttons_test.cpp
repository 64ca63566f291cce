// The card's buttons: their checks, what they open, and the pick lists.
#include "member_card_fixture.h"

#include "common/folders.h"
#include "common/shell_open.h"
#include "members/member_codes.h"
#include "designer/layoutdoc/rap_file.h"
#include "members/ui/member_pick_lists.h"
#include "pdf_text.h"
#include "printing/report_job.h"
#include "printing/report_output.h"

#include <QFile>
#include <QPushButton>
#include <QToolButton>

using namespace tervona;
using tervona::test::MemberCardTest;

// cardActions is replaced by recorders, so a button that passes its checks records its name
// instead of opening a window.
TEST_F(MemberCardTest, ButtonsOfOtherWindowsCheckTheMemberFirst)
{
    asUser(true, true);
    QStringList calls;
    memberWindows.cardActions = {[&](QWidget*) { calls << "payments"; },
                                 [&](QWidget*, const QString& list) { calls << "form " + list; },
                                 [&](QWidget*) { calls << "transfer"; }};
    struct Case {
        // Member -1 opens the card on a new member. Member 99 deletes member 3 on the card first,
        // leaving no member.
        double member;  // -1 a new member, 99 none left (deleted on the card)
        QString payments, form, transfer;  // the message, or the action taken
    } cases[] = {
        {-1, "Lütfen önce yaptığınız değişiklikleri kaydediniz", "Kayıt İşlemin Tamamlamalısınız...",
         "Öncelikle üye kaydını tamamlayınız..."},
        {99, "Üye seçmelisiniz.", "form", "Üye seçmelisiniz..."},
        {1, "payments", "form", "transfer"},
    };
    for (const Case& c : cases) {
        if (c.member < 0)
            onNextModal([](QWidget* dialog) { dialog->findChild<QPushButton*>("TamamBtn")->click(); });
        if (c.member == 99) {
            openCard(3);
            s.dialogs.answer(DialogAnswer::Yes);
            press(RecordNavigator::Delete);
        } else {
            openCard(c.member);
        }
        const std::pair<const char*, QString> buttons[] = {
            {"OdentilerBtn", c.payments}, {"KayitFormuBtn", c.form}, {"TayinEtBtn", c.transfer}};
        for (const auto& [name, expected] : buttons) {
            s.dialogs.clear();
            calls.clear();
            ASSERT_TRUE(field(name)->isEnabled()) << name;
            field<QPushButton>(name)->click();
            // The first message wins. Otherwise the first word of the first call is used, so "form
            // <path>" compares as "form". It stays empty if nothing happened.
            const QString what = !s.dialogs.texts().isEmpty() ? s.dialogs.texts().first()
                                 : calls.isEmpty()           ? QString()
                                                             : calls.first().section(' ', 0, 0);
            EXPECT_EQ(what, expected) << c.member << " " << name;
            if (expected == "form")
                EXPECT_EQ(calls.first(), "form " + IniFolder() + "K_UyeFOZR.ini");
        }
    }
}

TEST_F(MemberCardTest, ButtonsWithoutTheirWindowAreDisabled)
{
    // Here cardActions is left empty, so the three buttons that need another window stay disabled.
    openCard(1);
    for (const char* name : {"OdentilerBtn", "KayitFormuBtn", "TayinEtBtn"})
        EXPECT_FALSE(field(name)->isEnabled()) << name;
    EXPECT_TRUE(field("UyeKartiBtn")->isEnabled());
    for (const char* name : {"ResimEkleBtn", "DosyaEkleBtn"})
        EXPECT_TRUE(field(name)->isEnabled()) << name << " with the documents module";
    closeCard();

    // Windows made without the documents module: its buttons stay disabled.
    MemberWindows bare(members, referenceWindows);
    MemberCard withoutDocuments(bare);
    for (const char* name : {"ResimEkleBtn", "ResimGosterBtn", "ResimKaldirBtn", "DosyaEkleBtn", "DosyaAcBtn", "TamEkranBtn"})
        EXPECT_FALSE(withoutDocuments.findChild<QWidget*>(name)->isEnabled()) << name;
}

TEST_F(MemberCardTest, WebAndMailButtonsOpenTheAddress)
{
    QStringList opened;
    // Records each address instead of opening it, and returns true so the button treats it as
    // opened.
    ScopedShellOpenHandler handler([&](const QString& file, const QString&) {
        opened << file;
        return true;
    });
    openCard(1);
    field<QToolButton>("BaglanBtn")->click();
    field<QToolButton>("MailYazBtn")->click();
    EXPECT_EQ(s.dialogs.texts(),
              QStringList({"Web adresi girilmemiş", "Mail adresi boş olduğu için E-mail atılamaz"}));
    EXPECT_TRUE(opened.isEmpty());

    type(field("WEB"), "www.ornek.org");
    type(field("EMAIL"), "Ali@Ornek.org");
    field<QToolButton>("BaglanBtn")->click();
    field<QToolButton>("MailYazBtn")->click();
    field<QLineEdit>("WEB")->setText("https://ornek.org/Uye");
    // The edit and the data set both get the new address, so the button sees it whichever one it
    // reads.
    s.genel.Uye_Ds.setValue("WEB", "https://ornek.org/Uye");
    field<QToolButton>("BaglanBtn")->click();
    EXPECT_EQ(opened, QStringList({"http://www.ornek.org", "mailto:Ali@Ornek.org", "https://ornek.org/Uye"}));
}

TEST_F(MemberCardTest, TheInformationButtonTellsHowDecisionsAreGiven)
{
    openCard(1);
    field<QToolButton>("KararBilgiBtn")->click();
    // The first click ran before any scheme was set. After setDecisionScheme(1) the second click
    // gives the other message.
    setDecisionScheme(1);
    field<QToolButton>("KararBilgiBtn")->click();
    ASSERT_EQ(s.dialogs.shown().size(), 2);
    EXPECT_EQ(s.dialogs.shown().at(0).caption, applicationTitle()) << "a plain message";
    EXPECT_EQ(s.dialogs.texts().at(0), " Tarih ve Sayı otomatik verilecek şekilde ayarlı değil.\r\n"
                                       " Otomatik verilebilmesi için Genel Ayarlar menüsündeki ayarları yapınız.");
    EXPECT_EQ(s.dialogs.texts().at(1), " Tarih ve Sayı otomatik verilecek şekilde ayarlanmış.\r\n"
                                       " Tarih ve Sayı kayıt onayından sonra otomatik verilecektir.");
}

TEST_F(MemberCardTest, TheMemberCardButtonPreviewsTheShippedLayout)
{
    // Copies the shipped card layout into the default layouts folder that the card prints from.
    QDir().mkpath(ProgramFolder() + "Defdizayn");  // the program folder's own shipped layouts
    ASSERT_TRUE(QFile::copy(QStringLiteral(TERVONA_SOURCE_DIR "/Defdizayn/UYEKART.RAP"),
                            DefaultLayoutsFolder() + "UYEKART.RAP"));
    openCard(1);
    int pages = 0;
    // Replaces the preview with a page counter, so nothing is shown.
    card->reportPreview = [&](ReportJob& job) { pages = job.pageCount(); };
    field<QPushButton>("UyeKartiBtn")->click();
    EXPECT_EQ(pages, 1);
    pages = 0;
    QTest::keyClick(card.get(), Qt::Key_F4);
    EXPECT_EQ(pages, 1) << "F4 prints the card too";
}

// The card's yes/no fields print "Evet" when set and nothing otherwise.
TEST_F(MemberCardTest, YesNoFieldsPrintEvetOrNothing)
{
    // '1' must print "Evet", while '0' and NULL print nothing.
    s.exec(QStringLiteral("UPDATE UYE SET KONFGYK = '1', SENGYK = '0', SUBEGYK = NULL, TAYIN = '1' WHERE BLUYEKODU = 1"));
    namespace ld = layoutdoc;
    ld::LayoutDocument layout;
    layout.page.table = QStringLiteral("Üye Kartı");
    layout.setBandPresent(ld::Band::Detail, true, 200);
    // Each entry is "FIELD-Caption". The label prints the part before the dash plus a colon, and
    // the data field keeps the whole string as its field name.
    const char* const fields[] = {"ADI-Adı", "KONFGYK_STR-Konf. GYK Üyesi", "SENGYK_STR-Sned. GYK üyesi",
                                  "SUBEGYK_STR-Şube GYK Üyesi", "TAYIN_STR-Tayin Oldu"};
    int top = 0;
    for (const char* f : fields) {
        ld::LayoutItem label;
        label.placement = ld::placementOf(ld::Band::Detail);
        label.caption = QString::fromUtf8(f).section(QLatin1Char('-'), 0, 0) + QLatin1Char(':');
        label.top = top;
        label.width = 200;
        layout.items.push_back(label);
        // The value starts as a copy of its label, so it shares the label's top. At left 220 it
        // lands on the same line as the label, which gives lines such as "KONFGYK_STR:Evet".
        ld::LayoutItem value = label;
        value.kind = ld::kDataField;
        value.table = layout.page.table;
        value.field = QString::fromUtf8(f);
        value.caption = value.field + QStringLiteral("_1");
        value.left = 220;
        layout.items.push_back(value);
        top += 30;
    }
    QDir().mkpath(ProgramFolder() + "Defdizayn");
    QFile file(DefaultLayoutsFolder() + "UYEKART.RAP");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Overwrites UYEKART.RAP, so F4 prints this layout and not a shipped one.
    file.write(ld::encodeLayout(layout));
    file.close();

    openCard(1);
    const QString pdf = ProgramFolder() + "kart.pdf";
    card->reportPreview = [&](ReportJob& job) { ASSERT_TRUE(saveJobAsPdf(job, pdf)); };
    QTest::keyClick(card.get(), Qt::Key_F4);
    const QStringList lines = test::squeezed(test::pdfLines(pdf));
    EXPECT_TRUE(lines.contains("ADI:AHMET")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("KONFGYK_STR:Evet"));
    EXPECT_TRUE(lines.contains("SENGYK_STR:"));
    EXPECT_TRUE(lines.contains("SUBEGYK_STR:"));
    EXPECT_TRUE(lines.contains("TAYIN_STR:Evet"));
    // A yes/no field must print neither raw truth value.
    EXPECT_FALSE(lines.join(' ').contains("true") || lines.join(' ').contains("false"));
}

TEST_F(MemberCardTest, ThePrivateNoteIsTypedInItsOwnWindow)
{
    openCard(1);
    // The note window is modal, so the typing happens in the handler.
    onNextModal([this](QWidget* window) {
        EXPECT_EQ(window->findChild<QLabel*>("BaslikPanel")->text(), "Özel Notlar");
        type(window->findChild<QPlainTextEdit*>("OZELNOT"), "gizli");
        window->findChild<QPushButton*>("KapatBtn")->click();
    });
    field<QToolButton>("OzelNotBtn")->click();
    // Closing the note window leaves the member in Edit. Only Post writes the note.
    EXPECT_EQ(s.genel.Uye_Ds.state(), DataSetState::Edit);
    press(RecordNavigator::Post);
    EXPECT_EQ(s.scalar("SELECT OZELNOT FROM UYE WHERE BLUYEKODU = 1").toString(), "gizli");
}

TEST_F(MemberCardTest, ShowingAMemberFromAListSettlesThePendingEditFirst)
{
    DataSet& m = s.genel.Uye_Ds;
    m.setSelectSql("SELECT * FROM UYE WHERE BLUYEKODU = 3");
    m.open();
    m.edit();
    m.setValue("ADI", "MEHMET ALİ");
    // With Cancel on the pending-edit question, the card does not open and the edit stays in hand.
    s.dialogs.answer(DialogAnswer::Cancel);
    memberWindows.showMemberCard(1, nullptr, nullptr);
    EXPECT_EQ(m.value("ADI").toString(), "MEHMET ALİ") << "Cancel: the card does not open";

    QString shownName;
    bool open = false;
    onNextModal([&](QWidget* c) {
        open = isFormOpen("K_UyeF");
        shownName = c->findChild<QLineEdit*>("ADI")->text();
        s.dialogs.answer(DialogAnswer::No);  // nothing pending; asked only if it were
        static_cast<QDialog*>(c)->reject();
    });
    // Yes saves member 3's pending edit before the card opens on member 1.
    s.dialogs.answer(DialogAnswer::Yes);
    memberWindows.showMemberCard(1, nullptr, nullptr);
    EXPECT_TRUE(open);
    EXPECT_EQ(shownName, "AHMET");
    EXPECT_EQ(s.scalar("SELECT ADI FROM UYE WHERE BLUYEKODU = 3").toString(), "MEHMET ALİ");
    EXPECT_FALSE(m.isActive()) << "the card closes the member data set";
}

TEST(MemberPickLists, ProvincesInTurkishOrderAndEachGivesItsPlateCode)
{
    const QStringList& work = WorkplaceProvinceList();
    const QStringList& home = HomeCityList();
    // Each list holds 81 names.
    ASSERT_EQ(work.size(), 81);
    ASSERT_EQ(home.size(), 81);
    EXPECT_EQ(work.mid(work.indexOf("MALATYA"), 4), QStringList({"MALATYA", "MANİSA", "MARAŞ", "MARDİN"}));
    EXPECT_EQ(home.mid(home.indexOf("İZMİR"), 2), QStringList({"İZMİR", "K. MARAŞ"}));
    EXPECT_EQ(work.mid(0, 4), QStringList({"ADANA", "ADIYAMAN", "AFYON", "AĞRI"}));
    EXPECT_EQ(work.mid(work.indexOf("BURSA"), 5), QStringList({"BURSA", "ÇANAKKALE", "ÇANKIRI", "ÇORUM", "DENİZLİ"}));
    EXPECT_LT(work.indexOf("IĞDIR"), work.indexOf("İÇEL")) << "I before İ";
    EXPECT_LT(work.indexOf("ISPARTA"), work.indexOf("İSTANBUL"));
    EXPECT_LT(work.indexOf("ŞANLIURFA"), work.indexOf("TEKİRDAĞ"));
    EXPECT_TRUE(home.contains("BİLECİK"));
    for (const QStringList* list : {&work, &home}) {
        for (const QString& name : *list) {
            const auto match = MatchProvince(name);
            ASSERT_TRUE(match.has_value()) << name.toStdString();
            // The plate table is indexed by the numeric code, and the name at that code must equal
            // the matched name.
            EXPECT_EQ(PlateCodeTable().at(match->code.toInt()), match->name) << name.toStdString();
            // MARAŞ and K. MARAŞ may resolve to a line named otherwise. Every other name matches a
            // line of its own name.
            if (name != "MARAŞ" && name != "K. MARAŞ")
                EXPECT_EQ(match->name, name) << "every name chooses its own line";
        }
    }
}

TEST_F(MemberCardTest, AfterACancelledNewMemberTheCardPrintsOnlyTheCurrentMember)
{
    QDir().mkpath(ProgramFolder() + "Defdizayn");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TERVONA_SOURCE_DIR "/Defdizayn/UYEKART.RAP"),
                            DefaultLayoutsFolder() + "UYEKART.RAP"));
    openCard(3);
    type(field("ADI"), "X");
    // F3 drops the typed change, and the card then holds every member, so PageDown reaches AYŞE.
    QTest::keyClick(card.get(), Qt::Key_F3);  // cancel: the card holds every member
    QTest::keyClick(card.get(), Qt::Key_PageDown);
    ASSERT_EQ(shown("ADI"), "AYŞE");
    int pages = 0;
    QStringList printed;
    card->reportPreview = [&](ReportJob& job) {
        pages = job.pageCount();
        printed << s.genel.Uye_Ds.value("ADI").toString();
    };
    QTest::keyClick(card.get(), Qt::Key_F4);
    // The layout is printed for the current member only, not once for each member the card holds.
    EXPECT_EQ(pages, 1) << "\"Üye Kartı\": the card of the current member, not one per member";
    EXPECT_EQ(printed, QStringList{"AYŞE"});
    EXPECT_EQ(shown("ADI"), "AYŞE") << "the card stays on the member";
    QTest::keyClick(card.get(), Qt::Key_PageDown);
    EXPECT_EQ(shown("ADI"), "MEHMET") << "and walks all members again";
}
