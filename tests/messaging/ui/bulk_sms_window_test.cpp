// The bulk SMS window and the message templates, off-screen on the sample
// members of the card tests, opened as the clerk opens them: from the
// member list, its birthday list and the "SMS" menu.
#include "qstring_stream.h"
#include "member_card_fixture.h"
#include "screenshots.h"
#include "stand_in_gateway.h"

#include "common/ui/filter_form.h"
#include "members/member_list_filter.h"
#include "members/ui/member_list_window.h"
#include "messaging/sms_list_file.h"
#include "messaging/sms_texts.h"
#include "messaging/ui/bulk_sms_window.h"
#include "messaging/ui/messaging_windows.h"
#include "messaging/ui/recipient_model.h"
#include "messaging/ui/sms_template_window.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

using namespace tervona;
using tervona::test::MemberCardTest;

namespace {

class BulkSmsWindowTest : public MemberCardTest {
protected:
    void SetUp() override
    {
        MemberCardTest::SetUp();
        s.exec("UPDATE UYE SET CEPTEL = '0532 123 45 67' WHERE BLUYEKODU = 1");
        s.exec("UPDATE UYE SET CEPTEL = '0212 555 44 33', SOYADI = 'ÇELİK' WHERE BLUYEKODU = 2");
        memberWindows.openBulkSms = [this](QWidget* list, const QString& keys, bool birthday) {
            messagingWindows.showBulkSmsFor(list, keys, birthday);
        };
    }
    void TearDown() override
    {
        window.reset();
        MemberCardTest::TearDown();
    }

    BulkSmsWindow* open()
    {
        window = std::make_unique<BulkSmsWindow>(messagingWindows);
        present(window.get());
        return window.get();
    }
    void grab(QWidget* w, const QString& name) { tervona::test::SaveScreenshot(w, name); }

    static QStringList rows(BulkSmsWindow* w)
    {
        QStringList out;
        QAbstractItemModel* m = w->grid()->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c)
                cells << m->index(r, c).data().toString();
            out << cells.join('|');
        }
        return out;
    }
    static void setCurrentRow(BulkSmsWindow* w, int row)
    {
        w->grid()->setCurrentIndex(w->grid()->model()->index(row, RecipientModel::Name));
    }
    static void typeMessage(BulkSmsWindow* w, const QString& text)
    {
        auto* edit = child<QPlainTextEdit>(w, "MesajMetni");
        edit->setFocus();
        edit->clear();
        type(edit, text);
    }
    // Types into the template the grid is editing.
    static void typeTemplate(SmsTemplateWindow* t, const QString& text)
    {
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : t->grid()->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        ASSERT_NE(editor, nullptr) << "no template is being edited";
        type(editor, text);
    }
    static QString countShown(BulkSmsWindow* w) { return child<QLabel>(w, "KayitSayisi")->text(); }

    MessagingModule messaging{s.genel};
    MessagingWindows messagingWindows{messaging, referenceWindows};
    std::unique_ptr<BulkSmsWindow> window;
};

} // namespace

TEST_F(BulkSmsWindowTest, AktarWithoutFilterListsTheOwnBranchByNumberUnmarked)
{
    open();
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->filterPages()->tabText(window->filterPages()->currentIndex()), "Filtre1");
    EXPECT_FALSE(window->filterForm()->widget("SUBEKODU")->isEnabled());
    EXPECT_EQ(window->filterForm()->value("SUBEKODU").toString(), "ANK");
    EXPECT_EQ(window->messageCounter(), "160/160");
    for (int page = 0; page < window->filterPages()->count(); ++page) {
        window->filterPages()->setCurrentIndex(page);
        grab(window.get(), "TopluMesaj_F_page" + QString::number(page));
    }
    child<QPushButton>(window.get(), "Aktar")->click();
    EXPECT_EQ(rows(window.get()), QStringList({"|1|AHMET|YILMAZ|0532 123 45 67|90-532-1234567",
                                               "|3|MEHMET|DEMİR||????????????"}));
    EXPECT_EQ(countShown(window.get()), "2");
    QAbstractItemModel* m = window->grid()->model();
    EXPECT_EQ(m->index(0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(0xAE, 0xFF, 0xD7));
    EXPECT_EQ(m->index(1, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xCA, 0xCA));
    EXPECT_EQ(m->headerData(5, Qt::Horizontal).toString(), "Düzeltilmiş Gsm No");
}

TEST_F(BulkSmsWindowTest, HeadOfficeFiltersByEnterF2AndHepsi)
{
    asUser(true, true);
    open();
    EXPECT_TRUE(window->filterForm()->widget("SUBEKODU")->isEnabled());
    window->filterForm()->setValue("ADI", "ay");
    QTest::keyClick(window->filterForm()->widget("ADI"), Qt::Key_Return);
    EXPECT_EQ(rows(window.get()), QStringList({"|2|AYŞE|ÇELİK|0212 555 44 33|????????????"}));

    window->filterForm()->setValue("ADI", "");
    window->filterForm()->setValue(sms_filter::kMobileOnly, true);
    QApplication::processEvents();  // the window is active again after the wait form
    QTest::keyClick(window.get(), Qt::Key_F2);
    EXPECT_EQ(rows(window.get()).size(), 2) << "only members with a mobile number";
    EXPECT_EQ(countShown(window.get()), "2");

    child<QPushButton>(window.get(), "Hepsi")->click();
    EXPECT_FALSE(window->filterForm()->value(sms_filter::kMobileOnly).toBool()) << "Hepsi clears the fields";
    EXPECT_EQ(rows(window.get()).size(), 3);
}

TEST_F(BulkSmsWindowTest, PreviewAndCountersFollowTheMessageAndTheRow)
{
    asUser(true, true);
    open();
    window->listAll();
    typeMessage(window.get(), QString::fromUtf8("Sn #2 #3"));
    EXPECT_EQ(window->messageCounter(), "152/160");
    setCurrentRow(window.get(), 1);  // AYŞE ÇELİK
    EXPECT_EQ(window->preview(), "Sn AYSE CELIK");
    EXPECT_EQ(window->previewCounter(), "147/160");
    setCurrentRow(window.get(), 2);
    EXPECT_EQ(window->preview(), QString::fromUtf8("Sn MEHMET DEMIR"));
    grab(window.get(), "TopluMesaj_F_preview");

    // at most 160 characters, a line break counting two
    typeMessage(window.get(), QString(170, u'a'));
    EXPECT_EQ(window->message().size(), 160);
    EXPECT_EQ(window->messageCounter(), "0/160");
    window->setMessage("a\r\nb");
    EXPECT_EQ(window->message(), "a\r\nb");
    EXPECT_EQ(window->messageCounter(), "156/160");
    EXPECT_EQ(window->preview(), "a b");
}

TEST_F(BulkSmsWindowTest, MarksSaveAndLoadOfAList)
{
    asUser(true, true);
    open();
    window->listAll();
    child<QAction>(window.get(), "HepsiniIsaretle")->trigger();
    EXPECT_EQ(window->recipients().markedCount(), 3);
    const QModelIndex mark = window->grid()->model()->index(1, RecipientModel::Mark);
    emit window->grid()->doubleClicked(mark);
    EXPECT_EQ(mark.data().toString(), "");
    emit window->grid()->doubleClicked(window->grid()->model()->index(0, RecipientModel::Name));
    EXPECT_EQ(window->recipients().markedCount(), 2) << "only the X cell toggles";

    QTemporaryDir dir;
    const QString file = dir.filePath("uyeler.sms");
    window->chooseSaveFile = [&](QWidget*) { return file; };
    child<QAction>(window.get(), "ListeyiKaydet")->trigger();
    EXPECT_EQ(QFileInfo(file).size(), 3 * 302);

    child<QAction>(window.get(), "ListeyiTemizle")->trigger();
    EXPECT_EQ(window->grid()->model()->rowCount(), 0);
    window->chooseSaveFile = [&](QWidget*) -> QString {
        ADD_FAILURE() << "an empty list is not saved";
        return {};
    };
    window->saveList();

    window->chooseOpenFile = [&](QWidget*) { return file; };
    child<QAction>(window.get(), "ListeYukle")->trigger();
    EXPECT_EQ(rows(window.get()), QStringList({"X|1|AHMET|YILMAZ|0532 123 45 67|90-532-1234567",
                                               "|2|AYŞE|ÇELİK|0212 555 44 33|????????????",
                                               "X|3|MEHMET|DEMİR||????????????"}));
    child<QAction>(window.get(), "HepsiniKaldir")->trigger();
    EXPECT_EQ(window->recipients().markedCount(), 0);

    // a damaged list: what is whole is read and the user is told
    QFile f(file);
    ASSERT_TRUE(f.resize(302 + 100));
    child<QAction>(window.get(), "ListeYukle")->trigger();
    EXPECT_EQ(window->grid()->model()->rowCount(), 1);
    ASSERT_EQ(s.dialogs.texts().size(), 1);
    EXPECT_TRUE(s.dialogs.texts()[0].contains("yarım")) << s.dialogs.texts()[0];
    window->chooseOpenFile = [&](QWidget*) { return dir.filePath("yok.sms"); };
    window->loadList();
    EXPECT_EQ(window->grid()->model()->rowCount(), 1) << "a missing file does nothing";
}

TEST_F(BulkSmsWindowTest, GonderHandsTheMarkedRowsToTheGateway)
{
    tervona::test::StandInGateway gateway(s.folder.path());
    asUser(true, true);
    open();
    window->listAll();
    typeMessage(window.get(), QString::fromUtf8("Sayın #2"));
    window->toggleMark(0);
    window->toggleMark(1);  // no valid number: skipped
    child<QPushButton>(window.get(), "Gonder")->click();
    const QStringList starts = gateway.starts();
    ASSERT_EQ(starts.size(), 1);
    const QString name = starts[0].mid(QStringLiteral("TOPLUSMS ").size());
    EXPECT_EQ(gateway.seen(name), QByteArray("Say\xFDn #2\r\n90-532-1234567|AHMET YILMAZ|1|AHMET|YILMAZ|\r\n"));
    EXPECT_TRUE(window->isVisible()) << "the window stays open";
}

TEST_F(BulkSmsWindowTest, TheBirthdayListOpensItWithItsMembersAndGreeting)
{
    asUser(true, true);
    const QDate today = QDate::currentDate();
    s.exec(QString("UPDATE UYE SET DOGUMTARIHI = '%1.%2.1970' WHERE BLUYEKODU IN (1, 2)").arg(today.day()).arg(today.month()));
    MemberListWindow list(memberWindows, QString(), true);
    present(&list);
    QStringList seen;
    QString message, previewCounter;
    bool mobileOnly = false;
    onNextModal([&](QWidget* modal) {
        auto* bulk = qobject_cast<BulkSmsWindow*>(modal);
        ASSERT_NE(bulk, nullptr);
        EXPECT_EQ(bulk->objectName(), "TopluMesaj_F");
        seen = rows(bulk);
        message = bulk->message();
        mobileOnly = bulk->filterForm()->value(sms_filter::kMobileOnly).toBool();
        previewCounter = bulk->previewCounter();
        grab(bulk, "TopluMesaj_F_birthday");
        // the preset set is gone once the window shows
        bulk->listAll();
        EXPECT_EQ(rows(bulk).size(), 3);
    });
    child<QAction>(&list, "TopluSms")->trigger();
    EXPECT_EQ(seen, QStringList({"|1|AHMET|YILMAZ|0532 123 45 67|90-532-1234567",
                                 "|2|AYŞE|ÇELİK|0212 555 44 33|????????????"}));
    EXPECT_EQ(message, sms_texts::kBirthdayMessage);
    EXPECT_TRUE(mobileOnly);
    EXPECT_EQ(previewCounter, "114/160");  // "SAYIN AHMET YILMAZ, Dogum Gununuz Kutlu Olsun."
}

TEST_F(BulkSmsWindowTest, TheMemberListHandsOverItsListedMembers)
{
    asUser(true, true);
    MemberListWindow list(memberWindows, kMemberListTitle, false);
    present(&list);
    list.filterForm()->setValue("ADI", "A");
    list.runFilter();  // AHMET and AYŞE
    QStringList seen;
    QString message = "?";
    onNextModal([&](QWidget* modal) {
        auto* bulk = static_cast<BulkSmsWindow*>(modal);
        seen = rows(bulk);
        message = bulk->message();
    });
    child<QAction>(&list, "TopluSms")->trigger();
    EXPECT_EQ(seen.size(), 2);
    EXPECT_EQ(message, "");
}

TEST_F(BulkSmsWindowTest, TheMenuOpensTheWindowAndStartsTheGateway)
{
    tervona::test::StandInGateway gateway(s.folder.path());
    QString opened;
    onNextModal([&](QWidget* modal) {
        opened = modal->objectName();
        grab(modal, "TopluMesaj_F_menu");
    });
    messagingWindows.menuEntry(1, nullptr);
    EXPECT_EQ(opened, "TopluMesaj_F");
    messagingWindows.menuEntry(3, nullptr);
    EXPECT_EQ(gateway.starts(), QStringList({"KONTOR"}));
}

TEST_F(BulkSmsWindowTest, TemplatesSurviveACloseAndReopenAndAreTransferred)
{
    asUser(true, true);
    open();
    onNextModal([&](QWidget* modal) {
        auto* t = qobject_cast<SmsTemplateWindow*>(modal);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->objectName(), "K_MesajSablonF");
        t->transfer();
        EXPECT_EQ(s.dialogs.texts(), QStringList({sms_texts::kNoTemplates}));
        t->insertTemplate();
        typeTemplate(t, QString::fromUtf8("Sayın #2 #3, genel kurul yarın."));
        t->saveEdit();
        t->insertTemplate();
        typeTemplate(t, "silinecek");
        t->cancelEdit();
        t->last();
        t->insertTemplate();
        typeTemplate(t, "Sn #2 #3");
        t->saveEdit();
        EXPECT_EQ(t->templates(), QStringList({"Sn #2 #3", QString::fromUtf8("Sayın #2 #3, genel kurul yarın.")}));
        grab(t, "K_MesajSablonF");
        t->reject();
    });
    child<QAction>(window.get(), "Sablonlar")->trigger();
    EXPECT_EQ(QFileInfo(s.folder.filePath("Data/SmsSablon.ini")).size(), 2 * 162);
    EXPECT_EQ(window->message(), "") << "closed without Aktar";

    onNextModal([&](QWidget* modal) {
        auto* t = static_cast<SmsTemplateWindow*>(modal);
        EXPECT_EQ(t->templates().size(), 2);
        t->last();
        t->deleteTemplate();
        t->first();
        t->transfer();
    });
    child<QAction>(window.get(), "Sablonlar")->trigger();
    EXPECT_EQ(window->message(), "Sn #2 #3");
    EXPECT_EQ(QFileInfo(s.folder.filePath("Data/SmsSablon.ini")).size(), 162) << "the delete was written back";
}
