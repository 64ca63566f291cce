// TUpgradeF and its help window, off screen, with an import on a real
// database; screenshots go to TERVONA_SCREENSHOT_DIR.
#include "import_fixture.h"

#include "maintenance/previous_version/ui/upgrade_help_window.h"
#include "maintenance/previous_version/ui/upgrade_window.h"
#include "find_child.h"
#include "screenshots.h"
#include "uicore/window_parts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tervona;
using namespace tervona::test;

namespace {

// Collects the text of every QLabel below the widget at any depth, since findChildren searches
// recursively. The test can then check that a caption exists without depending on layout nesting
// or label order.
QStringList labelTexts(const QWidget* w)
{
    QStringList out;
    for (const QLabel* l : w->findChildren<QLabel*>())
        out << l->text();
    return out;
}

// Delivers one Escape key press straight to the widget through sendEvent, which runs
// synchronously, so whatever Escape triggers has already happened by the next line. No key release
// is sent.
void pressEscape(QWidget* w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

} // namespace

TEST(UpgradeWindow, ShowsItsTextsAndClosesOnEscape)
{
    ImportSession s;
    UpgradeWindow w(s.genel);
    // The window is shown first because a child's isVisible reports false while its window is
    // hidden. Only after show does the progress-bar check below mean something.
    w.show();
    EXPECT_EQ(w.objectName(), QStringLiteral("TUpgradeF"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Kavrelon-Upgrade"));
    const QStringList labels = labelTexts(&w);
    for (const char* text :
         {"Sendika Upgrade", "Merkez Şube kaydının Şube Kodu (aktarımlar merkez veritabanından yapılacaktır.)",
          "Dikkat : Upgrade işlemini gerçekleştirmeden önce eski veritabanınızın mutlaka yedeğini alınız."})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(FindChild<QLineEdit>(&w, QStringLiteral("DizinEdit"))->text().isEmpty())
        << "the old programs' Windows folder cannot exist here";
    EXPECT_EQ(FindChild<QPushButton>(&w, QStringLiteral("UpgradeBtn"))->text(), QStringLiteral("Upgrade"));
    EXPECT_EQ(FindChild<QPushButton>(&w, QStringLiteral("KapatBtn"))->text(), QStringLiteral("Kapat"));
    EXPECT_EQ(FindChild<QPushButton>(&w, QStringLiteral("YardimBtn"))->text(), QStringLiteral("Yardım"));
    // Before any upgrade the bar is hidden. The upgrade test later finds it visible only while the
    // import runs.
    EXPECT_FALSE(FindChild<QProgressBar>(&w, QStringLiteral("ProgressBar"))->isVisible());
    SaveScreenshot(&w, QStringLiteral("upgrade_window"));
    pressEscape(&w);
    EXPECT_FALSE(w.isVisible());
    // Escape takes the dialog's reject path, so the window is hidden and its result is Rejected,
    // not Accepted.
    EXPECT_EQ(w.result(), QDialog::Rejected);
}

TEST(UpgradeWindow, HelpWindowIsReadOnlyAndClosesOnEscape)
{
    ImportSession s;
    UpgradeWindow w(s.genel);
    w.show();
    bool seen = false;
    // The timer is queued before the click because the help button opens a modal window, and the
    // click does not return until that window closes. The zero-delay timer fires inside that modal
    // loop, when the help window is the active modal widget. ASSERT_NE leaves only this lambda,
    // which is why seen carries the outcome out to the test body.
    QTimer::singleShot(0, &w, [&] {
        auto* help = qobject_cast<UpgradeHelpWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(help, nullptr);
        seen = true;
        EXPECT_EQ(help->windowTitle(), ProgramWindowCaption());
        auto* text = FindChild<QPlainTextEdit>(help, QStringLiteral("YardimMemo"));
        EXPECT_TRUE(text->isReadOnly());
        for (const char* part : {"önceki iki ana sürüm", "SUBE.DB", "GenelMrk", "müşteri hizmetleri"})
            EXPECT_TRUE(text->toPlainText().contains(QString::fromUtf8(part))) << part;
        EXPECT_EQ(FindChild<QPushButton>(help, QStringLiteral("KapatBtn"))->text(), QStringLiteral("Kapat"));
        SaveScreenshot(help, QStringLiteral("upgrade_help"));
        // Closing the help window with Escape ends its modal loop and lets the click below return.
        // Without it the test would block.
        pressEscape(help);
    });
    FindChild<QPushButton>(&w, QStringLiteral("YardimBtn"))->click();
    EXPECT_TRUE(seen);
    // Escape closed only the help window; the upgrade window beneath it stays open.
    EXPECT_TRUE(w.isVisible());
}

TEST(UpgradeWindow, UpgradeAsksImportsAndShowsTheProgress)
{
    ImportSession s;
    // Writes the old installation that s.old describes, so the upgrade has a data folder and a
    // head office code to import from.
    WriteOldInstallation(s.old);
    UpgradeWindow w(s.genel);
    w.show();
    FindChild<QLineEdit>(&w, QStringLiteral("DizinEdit"))->setText(s.old.dataFolder);
    FindChild<QLineEdit>(&w, QStringLiteral("MerkezKoduEdit"))->setText(s.old.headOfficeCode);
    // The confirmation question is answered Yes ahead of time. s.dialogs records each message text
    // so the test can count them afterwards.
    s.dialogs.answer(DialogAnswer::Yes);
    bool sawWorking = false;
    // This timer can fire before click returns only if the import processes events while it works.
    // So sawWorking also proves that the disabled button and the running bar are live during the
    // import.
    QTimer::singleShot(0, &w, [&] {
        // inside the import: the window is disabled, the bar runs
        sawWorking = !FindChild<QPushButton>(&w, QStringLiteral("UpgradeBtn"))->isEnabled()
                     && FindChild<QProgressBar>(&w, QStringLiteral("ProgressBar"))->isVisible();
        SaveScreenshot(&w, QStringLiteral("upgrade_progress"));
    });
    FindChild<QPushButton>(&w, QStringLiteral("UpgradeBtn"))->click();
    EXPECT_TRUE(sawWorking);
    const QStringList texts = s.dialogs.texts();
    // Exactly two messages are expected: the question before the import and the notice after it.
    ASSERT_EQ(texts.size(), 2) << texts.join(u'\n').toStdString();
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Dikkat : Tervona veritabanına")));
    EXPECT_EQ(texts[1], QStringLiteral("Aktarım işlemi tamamlandı..."));
    EXPECT_EQ(s.count("UYE"), 3);
    EXPECT_TRUE(FindChild<QPushButton>(&w, QStringLiteral("UpgradeBtn"))->isEnabled());
    // Once finished, the button is enabled again and the bar keeps the last value the import gave
    // it.
    EXPECT_EQ(FindChild<QProgressBar>(&w, QStringLiteral("ProgressBar"))->value(), 2);
    SaveScreenshot(&w, QStringLiteral("upgrade_done"));

    // a second time: the question names the members, the import stops
    s.dialogs.clear();
    s.dialogs.answer(DialogAnswer::Yes);
    FindChild<QPushButton>(&w, QStringLiteral("UpgradeBtn"))->click();
    const QStringList again = s.dialogs.texts();
    ASSERT_EQ(again.size(), 2);
    // The question now reports the 3 member rows already present, and the second message rejects
    // the branch code as already entered. The count staying at 3 shows that no member was imported
    // twice.
    EXPECT_TRUE(again[0].startsWith(QStringLiteral("Tervona veritabanında şu an 3 üye kaydı var")));
    EXPECT_TRUE(again[1].contains(QStringLiteral("Bu şube kodu daha önce girilmiş"))) << again[1].toStdString();
    EXPECT_EQ(s.count("UYE"), 3);
    SaveScreenshot(&w, QStringLiteral("upgrade_stopped"));
}

TEST(UpgradeWindow, NoAnswerAndOpenFailuresWriteNothing)
{
    ImportSession s;
    WriteOldInstallation(s.old);
    UpgradeWindow w(s.genel);
    w.show();
    FindChild<QLineEdit>(&w, QStringLiteral("DizinEdit"))->setText(s.old.dataFolder);
    // This is a head office code other than the one in the old installation.
    FindChild<QLineEdit>(&w, QStringLiteral("MerkezKoduEdit"))->setText(QStringLiteral("YOK"));
    s.dialogs.answer(DialogAnswer::No);
    FindChild<QPushButton>(&w, QStringLiteral("UpgradeBtn"))->click();
    EXPECT_EQ(s.dialogs.texts().size(), 1) << "No stops after the question";
    s.dialogs.clear();
    s.dialogs.answer(DialogAnswer::Yes);
    // Answered Yes, the import goes past the question, then reports that the database path for the
    // head office could not be found. It writes neither UYE nor SUBE rows.
    FindChild<QPushButton>(&w, QStringLiteral("UpgradeBtn"))->click();
    ASSERT_EQ(s.dialogs.texts().size(), 2);
    EXPECT_EQ(s.dialogs.texts()[1],
              QStringLiteral("Kullanmakta olduğunuz Sendika programı \"Merkez\" için yazdığınız veritabanı yolu bulunamadı"));
    EXPECT_EQ(s.count("UYE"), 0);
    EXPECT_EQ(s.count("SUBE"), 0);
}
