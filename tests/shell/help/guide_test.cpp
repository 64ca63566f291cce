// The guide as it is shipped beside the programs: every link of every page
// leads to an existing file and place, every page is reached from the first
// one, every window of the program has its place, and the installation
// notes are there in the program's code page.
#include "guide_links.h"

#include "common/cp1254.h"
#include "common/folders.h"
#include "common/program_version.h"
#include "common/shell_open.h"
#include "file_bytes.h"
#include "shell/help/help_topics.h"
#include "shell/login/login_help_dialog.h"
#include "temp_program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <gtest/gtest.h>

using namespace tervona;
using namespace tervona::test;

namespace {

// Points the program folder at an empty temporary folder, so HelpFolder must resolve to the guide
// shipped beside the binaries.
class GuideTest : public ::testing::Test {
protected:
    // An empty program folder: the guide is the one beside the programs.
    void SetUp() override { setProgramFolder(program.path()); }
    void TearDown() override { setProgramFolder({}); }

    QString guide() const { return HelpFolder(); }
    // Sorted so failures list pages in a stable order; pages in subfolders are included.
    QStringList pages() const
    {
        QStringList files;
        QDirIterator it(guide(), {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        return files;
    }

    TempProgramFolder program;
};

TEST_F(GuideTest, TheGuideComesWithTheProgramsAndStartsAtItsFirstPage)
{
    EXPECT_EQ(QDir(guide()).canonicalPath(), QDir(QCoreApplication::applicationDirPath() + "/Yardim").canonicalPath());
    EXPECT_TRUE(QFileInfo(guide() + kHelpIndexPage).isFile());
    EXPECT_GE(pages().size(), 17) << "the first page and one for each area";
}

TEST_F(GuideTest, EveryLinkOfEveryPageLeadsToAnExistingFileAndPlace)
{
    QStringList broken;
    int links = 0;
    for (const QString& page : pages()) {
        broken << BrokenLinks(page);
        links += LinksOf(page).local.size();
    }
    EXPECT_TRUE(broken.isEmpty()) << broken.join('\n').toStdString();
    // A lower bound so a broken link pattern that finds nothing cannot pass as no broken links.
    EXPECT_GT(links, 50) << "the links were not found";
}

TEST_F(GuideTest, EveryPageIsReachedFromTheFirstPage)
{
    QSet<QString> reached;
    // Breadth-first walk from the index page over canonical paths, so one page reached by two
    // spellings is visited once.
    QStringList queue{QFileInfo(guide() + kHelpIndexPage).canonicalFilePath()};
    while (!queue.isEmpty()) {
        const QString page = queue.takeFirst();
        if (reached.contains(page))
            continue;
        reached.insert(page);
        for (const QString& link : LinksOf(page).local) {
            // The place is dropped and the rest is resolved against the page's folder. A missing
            // target has an empty canonical path, and a bare "#x" resolves to the folder, so
            // neither passes the .html test.
            const QString target =
                QFileInfo(QFileInfo(page).dir().filePath(link.section('#', 0, 0))).canonicalFilePath();
            if (target.endsWith(".html") && !reached.contains(target))
                queue << target;
        }
    }
    for (const QString& page : pages())
        EXPECT_TRUE(reached.contains(QFileInfo(page).canonicalFilePath())) << page.toStdString() << " is reached from nowhere";
}

TEST_F(GuideTest, EveryPageIsTurkishUtf8WithTheStyleSheetAndTheWayBack)
{
    for (const QString& page : pages()) {
        const QByteArray bytes = readBytes(page);
        // A UTF-8 decoder is used instead of fromUtf8 so that invalid bytes raise hasError instead
        // of being replaced silently.
        auto decode = QStringDecoder(QStringDecoder::Utf8);
        const QString text = decode(bytes);
        EXPECT_FALSE(decode.hasError()) << page.toStdString();
        EXPECT_TRUE(text.contains("<html lang=\"tr\">")) << page.toStdString();
        EXPECT_TRUE(text.contains("<meta charset=\"utf-8\">")) << page.toStdString();
        EXPECT_TRUE(LinksOf(page).local.contains("stil.css")) << page.toStdString();
        EXPECT_TRUE(text.contains("<h1>")) << page.toStdString();
        // Every page except the index must link back to it, written exactly as kHelpIndexPage.
        if (!page.endsWith(kHelpIndexPage))
            EXPECT_TRUE(LinksOf(page).local.contains(kHelpIndexPage)) << page.toStdString();
    }
}

TEST_F(GuideTest, TheFirstPageSaysWhichVersionItDescribes)
{
    const QString index = QString::fromUtf8(readBytes(guide() + kHelpIndexPage));
    EXPECT_TRUE(index.contains("<span id=\"surum\">" + ProgramVersionText() + "</span>"))
        << "the guide describes " << ProgramVersionText().toStdString() << ": look over its pages";
}

TEST_F(GuideTest, EveryWindowTheGuideKnowsHasItsPlaceOnItsPage)
{
    for (const QString& window : HelpTopicWindows()) {
        const HelpTopic topic = HelpTopicOf(window);
        // No relativeTo is passed, so HelpAddress must yield an absolute path or a file address.
        EXPECT_EQ(topic.anchor, window);
        EXPECT_EQ(WhyNotThere(HelpAddress(topic, guide())), QString()) << window.toStdString();
    }
    // An unknown window falls back to the index page with no place.
    EXPECT_EQ(HelpTopicOf("BilinmeyenF").page, kHelpIndexPage);
    EXPECT_EQ(HelpAddress(HelpTopicOf("BilinmeyenF"), guide()), guide() + kHelpIndexPage);
}

// Windows are named by their kind (K_ cards, F_ lists, A_ searches, …); a
// window of the program that the guide does not know would open its first
// page on F1.
TEST_F(GuideTest, EveryWindowOfTheProgramHasAPlaceInTheGuide)
{
    // Finds quoted window names of three shapes in the sources: a K_, F_ or A_ prefix with a
    // trailing F (as "K_OgrenimF"), a capitalised word followed by _F, or T, a capital, more
    // letters and a trailing F.
    static const QRegularExpression name(
        QStringLiteral(R"re("([KFA]_[A-Za-z0-9_]+F|[A-Z][A-Za-z]+_F|T[A-Z][A-Za-z]+F)")re"));
    QSet<QString> windows;
    QDirIterator it(QStringLiteral(TERVONA_SOURCE_DIR "/src"), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (file.contains("/src/designer/"))
            continue;  // a program of its own
        for (const QRegularExpressionMatch& m : name.globalMatch(QString::fromUtf8(readBytes(file))))
            windows.insert(m.captured(1));
    }
    // Guards against the pattern matching nothing, which would leave the loop below with nothing
    // to check.
    EXPECT_GT(windows.size(), 30);
    for (const QString& window : windows)
        EXPECT_TRUE(HasHelpTopic(window)) << window.toStdString() << " has no place in the guide";
}

TEST_F(GuideTest, InstallationNotesAreInTheProgramsCodePageWithWindowsLineEnds)
{
    const QString notes = InstalledFile(kInstallationNotesFile);
    ASSERT_TRUE(QFileInfo(notes).isFile()) << notes.toStdString();
    const QByteArray bytes = readBytes(notes);
    // A byte-for-byte round trip through CP1254 fails on any byte sequence that does not survive
    // that code page.
    EXPECT_EQ(toCp1254(fromCp1254(bytes)), bytes);
    // Equal counts of LF, CR and CRLF mean there is no bare LF and no bare CR.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_FALSE(bytes.contains("\xC4\xB0")) << "UTF-8 İ";
    EXPECT_FALSE(bytes.contains("\xC5\x9F")) << "UTF-8 ş";
    const QString text = fromCp1254(bytes);
    for (const char* topic : {"apt install ./tervona_", "adduser", "firebird", "Programı Client Olarak Kullanacağım",
                              "~/.local/share/tervona", "TERVONA.FDB", "DOSYA.FDB", "masterkey",
                              "tervona-admin password", "tervona-admin init", "tervona-admin backup", "crontab",
                              "tervona-admin restore", "server-init"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
    // The length limit is counted in decoded characters, so one Turkish letter counts once.
    for (const QString& line : text.split("\r\n"))
        EXPECT_LE(line.size(), 78) << line.toStdString();
}

TEST_F(GuideTest, TheLoginsQuestionMarkShowsTheShippedNotesAndLeadsToTheGuide)
{
    // The notes are read beside the test binary; an empty result stops the test here.
    const QString shipped = fromCp1254(readBytes(QCoreApplication::applicationDirPath() + "/KURULUM.TXT"));
    ASSERT_FALSE(shipped.isEmpty());
    EXPECT_EQ(LoginHelpDialog::helpText(), shipped);

    QStringList opened;
    ScopedShellOpenHandler opener([&](const QString& file, const QString&) {
        opened << file;
        return true;
    });
    LoginHelpDialog help;
    // The memo holds LF line ends, so the expected text has CRLF replaced on a copy of the shipped
    // text.
    EXPECT_EQ(help.findChild<QPlainTextEdit*>("Memo")->toPlainText(), QString(shipped).replace("\r\n", "\n"));
    auto* guideButton = help.findChild<QPushButton*>("KilavuzBtn");
    ASSERT_NE(guideButton, nullptr);
    EXPECT_EQ(guideButton->text(), "Tervona Yardım");
    guideButton->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], guide() + kHelpIndexPage);
    // Checks that the guide button opens a file that exists.
    EXPECT_EQ(WhyNotThere(opened[0]), QString());
}

} // namespace
