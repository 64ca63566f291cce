// New, open, save, save as and the question before losing changes; the
// background picture; the merged layout file.
#include "scripted_prompts.h"

#include "designer/layoutdoc/brp_file.h"
#include "designer/layoutdoc/rap_file.h"
#include "designer/model/designer_files.h"
#include "designer/model/merge_layouts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tervona::designer;
using namespace tervona::designer::test;
namespace ld = tervona::layoutdoc;

namespace {

using Answer = DesignerPrompts::Answer;

// The entry the scripted prompts are expected to record when askToSave puts its question about
// unsaved changes; several tests compare prompts.shown against it.
const QString kAsk = QStringLiteral("Onayla|Yapılan değişiklikler kaydedilsin mi?");
// The entry expected when writing a layout fails, as it does here when the chosen file lies in a
// folder that does not exist.
const QString kSaveFailed = QStringLiteral("Dikkat|Kayıt sırasında hata meydana geldi");

// Each test gets a fresh temporary program folder, a ScriptedPrompts whose queued answers and file
// names it fills before each call, and a DesignerFiles bound to that session and those prompts.
// files is declared last because members are built in declaration order, so folder, prompts and
// session already exist when its initializer uses them.
class Files : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Raporlar and Formlar are made up front here; the FreshProgramFolder test further down
        // covers a folder that lacks them.
        QDir(folder.path()).mkpath(QStringLiteral("Raporlar"));
        QDir(folder.path()).mkpath(QStringLiteral("Formlar"));
    }
    // Builds an absolute path inside the temporary folder and creates nothing.
    QString path(const QString& name) const { return folder.filePath(name); }
    // A layout with a band and two items, written straight through the library.
    QString storedLayout(const QString& name)
    {
        // The file is written through the layout library, not through the session, so opening it
        // exercises only the read path. Its two identical items give an item count of 2, which
        // cannot be mistaken for the single item edit() places.
        ld::LayoutDocument d;
        d.setBandPresent(ld::Band::Title, true);
        ld::LayoutItem item;
        item.placement = ld::placementOf(ld::Band::Title);
        item.caption = QStringLiteral("Üye Kartı");
        d.items = {item, item};
        EXPECT_TRUE(ld::writeLayoutFile(path(name), d));
        return path(name);
    }
    // Places one fixed text item on the page; the tests use it to make the session modified with
    // an item count of 1.
    void edit() { session.placeItem(ld::kPlacedOnPage, {10, 10}, ld::kFixedText); }

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    DesignSession session;
    DesignerFiles files{session, prompts, folder.path()};
};

} // namespace

// Draws a layout, saves it through the dialog, then checks that the file, a second session that
// reopens it, and a later dialog-free save all agree with what was drawn.
TEST_F(Files, SavedLayoutReadsBackAsDrawn)
{
    session.setBandPresent(ld::Band::Detail, true);
    session.setBandHeight(ld::Band::Detail, 80);
    edit();
    // The new data field goes into the Detail band after the page item, so it becomes items[1] in
    // the file; it stays selected, which is why the later backgroundColour check can show the
    // selection highlight is not written.
    const int data = session.placeItem(ld::placementOf(ld::Band::Detail), {20, 5}, ld::kDataField);
    session.editItem(data).table = QStringLiteral("Üye Kartı");
    session.editItem(data).field = QStringLiteral("ADI-Adı");
    session.editPage().table = QStringLiteral("Üye Kartı");
    ASSERT_TRUE(session.isSelected(data));

    // With no current file, save() has to ask for a name: the dialog takes the queued path, and
    // the test then checks that it started in layoutsFolder with the rap filter.
    prompts.files = {path(QStringLiteral("Raporlar/kart.rap"))};
    ASSERT_TRUE(files.save());
    EXPECT_EQ(prompts.folders, QStringList{files.layoutsFolder()});
    EXPECT_EQ(prompts.filters, QStringList{QStringLiteral("Rapor Dosyası (*.rap)")});
    EXPECT_FALSE(session.modified());
    // The window caption is the program title followed by the full path of the current file.
    EXPECT_EQ(files.caption(), QStringLiteral("Kavrelon - Rapor Dizayn - ") + path(QStringLiteral("Raporlar/kart.rap")));
    EXPECT_TRUE(session.selectedItems().empty()) << "saving deselects";

    // The file read back must equal the session's document field for field.
    const ld::LayoutReadResult read = ld::readLayoutFile(files.currentPath());
    ASSERT_TRUE(read) << read.error.toStdString();
    EXPECT_EQ(*read.document, session.document());
    EXPECT_EQ(read.document->items[1].backgroundColour, ld::kWhite) << "the selection colour never reaches the file";

    // A second, independent session must see the same document unmodified, and its item captions
    // are expected numbered per kind.
    DesignSession other;
    DesignerFiles reopened(other, prompts, folder.path());
    ASSERT_TRUE(reopened.openFile(files.currentPath()));
    EXPECT_EQ(other.document(), session.document());
    EXPECT_FALSE(other.modified());
    EXPECT_EQ(other.captions(), (QStringList{"Metin_1", "Veri Alanı_1"}));

    // a second save goes to the current file without asking
    session.editItem(0).caption = QStringLiteral("Değişti");
    ASSERT_TRUE(files.save());
    EXPECT_EQ(ld::readLayoutFile(files.currentPath()).document->items[0].caption, QStringLiteral("Değişti"));
    EXPECT_TRUE(prompts.files.empty());
}

// Drives askToSave through a table. hasFile says whether a current file exists beforehand, answers
// and dialog are what the prompts will return, goesOn is the expected result, written says whether
// the target file must exist afterwards, and shown lists the expected prompt entries.
TEST_F(Files, AskToSaveAnswers)
{
    struct Case {
        const char* name;
        bool modified;
        bool hasFile;
        std::deque<Answer> answers;
        std::deque<QString> dialog;
        bool goesOn;
        bool written;
        QStringList shown;
    };
    const QString target = path(QStringLiteral("Raporlar/sor.rap"));
    // For example, "yes, save fails": Yes is answered, the dialog returns a path under the missing
    // folder yok/klasör, the write fails, kSaveFailed follows kAsk, and askToSave returns false so
    // the caller stops.
    const Case cases[] = {
        {"unmodified", false, false, {}, {}, true, false, {}},
        {"no", true, false, {Answer::No}, {}, true, false, {kAsk}},
        {"cancel", true, false, {Answer::Cancel}, {}, false, false, {kAsk}},
        {"yes, current file", true, true, {Answer::Yes}, {}, true, true, {kAsk}},
        {"yes, file chosen", true, false, {Answer::Yes}, {target}, true, true, {kAsk}},
        {"yes, dialog cancelled", true, false, {Answer::Yes}, {QString()}, false, false, {kAsk}},
        {"yes, save fails", true, false, {Answer::Yes}, {path(QStringLiteral("yok/klasör/a.rap"))}, false, false,
         {kAsk, kSaveFailed}},
    };
    // Each case starts from a removed target so that written reflects only that case. For hasFile
    // the layout is saved as target and the file then deleted, leaving a current path whose file a
    // Yes answer must write again. Otherwise newLayout drops any current path without asking,
    // because modified was just cleared.
    for (const Case& c : cases) {
        QFile::remove(target);
        session.setModified(false);
        if (c.hasFile) {
            prompts.files = {target};
            ASSERT_TRUE(files.saveAs());
            QFile::remove(target);
        } else {
            files.newLayout();
        }
        if (c.modified)
            edit();
        session.setModified(c.modified);
        prompts.shown.clear();
        prompts.answers = c.answers;
        prompts.files = c.dialog;
        EXPECT_EQ(files.askToSave(), c.goesOn) << c.name;
        EXPECT_EQ(QFile::exists(target), c.written) << c.name;
        EXPECT_EQ(prompts.shown, c.shown) << c.name;
        // Each queued answer and file name must be used up; a leftover entry means a question or
        // dialog the case expected never came.
        EXPECT_TRUE(prompts.answers.empty() && prompts.files.empty()) << c.name;
    }
}

// Each of the three Cancel answers is used by one call, so newLayout, open and close all return
// false and leave the modified one-item layout in place.
TEST_F(Files, NewOpenAndCloseAskFirstAndStopOnCancel)
{
    const QString stored = storedLayout(QStringLiteral("Raporlar/a.rap"));
    edit();
    prompts.answers = {Answer::Cancel, Answer::Cancel, Answer::Cancel};
    EXPECT_FALSE(files.newLayout());
    EXPECT_FALSE(files.open());
    EXPECT_FALSE(files.close());
    EXPECT_EQ(session.itemCount(), 1);
    EXPECT_TRUE(session.modified());

    // No discards the change without saving, and the dialog then returns the stored file.
    prompts.answers = {Answer::No};
    prompts.files = {stored};
    ASSERT_TRUE(files.open());
    EXPECT_EQ(session.itemCount(), 2);
    EXPECT_EQ(files.currentPath(), stored);
    EXPECT_FALSE(session.modified());
    // Right after opening, nothing is modified, so newLayout asks nothing and resets to a default
    // document with the bare title.
    EXPECT_TRUE(files.newLayout()) << "nothing changed: no question";
    EXPECT_EQ(session.itemCount(), 0);
    EXPECT_EQ(files.caption(), QStringLiteral("Kavrelon - Rapor Dizayn"));
    EXPECT_EQ(session.document(), ld::LayoutDocument());
    EXPECT_TRUE(files.close());
}

// A file of zero bytes only must be rejected with the open-error message, while the previously
// opened layout, its path and its unmodified state stay as they were.
TEST_F(Files, AFileThatCannotBeReadIsReportedAndKeepsTheLayout)
{
    const QString stored = storedLayout(QStringLiteral("Raporlar/iyi.rap"));
    ASSERT_TRUE(files.openFile(stored));
    QFile broken(path(QStringLiteral("Raporlar/kisa.rap")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(1592 * 7, '\0'));
    broken.close();
    prompts.files = {broken.fileName()};
    EXPECT_FALSE(files.open());
    EXPECT_EQ(prompts.shown, QStringList{QStringLiteral("Dikkat|Dosya açılırken hata meydana geldi\r\nUyumsuz dosya olabililir")});
    EXPECT_EQ(files.currentPath(), stored);
    EXPECT_EQ(session.itemCount(), 2) << "the layout on screen is not lost";
    EXPECT_FALSE(session.modified());
}

// Split on spaces and rejoined by layoutPathFromArguments, a path with spaces in folder and file
// names opens at start-up without any prompt. A missing file opens nothing and shows nothing; an
// unreadable one shows the open error.
TEST_F(Files, StartUpOpensTheCommandLinePathWithoutAsking)
{
    QDir(folder.path()).mkpath(QStringLiteral("Yeni Klasör"));
    const QString stored = storedLayout(QStringLiteral("Yeni Klasör/Üye Kartı.rap"));
    files.startUp(layoutPathFromArguments(stored.split(QLatin1Char(' '))));
    EXPECT_EQ(files.currentPath(), stored);
    EXPECT_EQ(session.itemCount(), 2);
    EXPECT_FALSE(session.modified());
    EXPECT_TRUE(prompts.shown.isEmpty());

    DesignSession fresh;
    DesignerFiles missing(fresh, prompts, folder.path());
    missing.startUp(path(QStringLiteral("yok.rap")));
    EXPECT_TRUE(missing.currentPath().isEmpty());
    EXPECT_EQ(fresh.document(), ld::LayoutDocument());
    EXPECT_TRUE(prompts.shown.isEmpty());

    QFile broken(path(QStringLiteral("bozuk.rap")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("x");
    broken.close();
    missing.startUp(broken.fileName());
    EXPECT_EQ(prompts.shown, QStringList{QStringLiteral("Dikkat|Dosya açılırken hata meydana geldi\rUyumsuz dosya olabililir")});
}

// Ending on a signal asks nothing and saves nothing; the note names what
// was dropped.
TEST_F(Files, EndingWithoutTheQuestionNamesTheDroppedChanges)
{
    // An unmodified session gives an empty note. After a change the note names the signal and then
    // either the words for a new layout, when there is no current file, or the current file's
    // path.
    EXPECT_EQ(files.droppedChangesNote(QStringLiteral("SIGTERM")), QString()) << "nothing changed";
    edit();
    EXPECT_EQ(files.droppedChangesNote(QStringLiteral("SIGTERM")),
              QStringLiteral("Rapor Dizayn SIGTERM ile kapatıldı; değişiklikler kaydedilmedi: yeni rapor"));

    // The stored bytes are kept so that the final comparison shows producing the note neither
    // prompts nor writes the file.
    const QString stored = storedLayout(QStringLiteral("Raporlar/KART.rap"));
    const QByteArray before = [&] {
        QFile f(stored);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_TRUE(files.openFile(stored));
    EXPECT_EQ(files.droppedChangesNote(QStringLiteral("SIGHUP")), QString());
    edit();
    EXPECT_EQ(files.droppedChangesNote(QStringLiteral("SIGHUP")),
              QStringLiteral("Rapor Dizayn SIGHUP ile kapatıldı; değişiklikler kaydedilmedi: ") + stored);
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join('\n').toStdString();
    QFile f(stored);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before) << "the file is left as it was";
}

// An empty name from the dialog counts as cancel: false is returned and the session stays
// modified. A name in a missing folder shows kSaveFailed and sets no current path. A good name
// sets the current path and clears modified, after which save() uses that file and leaves the
// queued empty name unused, so its size stays 1.
TEST_F(Files, SaveAsAndFailedSaves)
{
    edit();
    prompts.files = {QString()};
    EXPECT_FALSE(files.saveAs());
    EXPECT_TRUE(session.modified());
    prompts.files = {path(QStringLiteral("yok/a.rap"))};
    EXPECT_FALSE(files.saveAs());
    EXPECT_EQ(prompts.shown, QStringList{kSaveFailed});
    EXPECT_TRUE(files.currentPath().isEmpty());
    EXPECT_TRUE(session.modified());
    prompts.files = {path(QStringLiteral("b.rap"))};
    EXPECT_TRUE(files.saveAs());
    EXPECT_EQ(files.currentPath(), path(QStringLiteral("b.rap")));
    EXPECT_FALSE(session.modified());
    prompts.files = {QString()};
    session.setModified(true);
    EXPECT_TRUE(files.save()) << "save goes to the current file, no dialog";
    EXPECT_EQ(prompts.files.size(), 1u);
}

// Choosing a 600 by 400 picture sizes the page to it and keeps the picture's path on the page. The
// dialog must start in picturesFolder, and the margins set to 50 are expected at 38 afterwards.
TEST_F(Files, BackgroundPictureSizesThePageAndItsPathIsKept)
{
    QImage picture(600, 400, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    const QString picturePath = path(QStringLiteral("resim/form.png"));
    QDir(folder.path()).mkpath(QStringLiteral("resim"));
    ASSERT_TRUE(picture.save(picturePath));
    session.setMargins(50, 50, 50, 50);
    prompts.files = {picturePath};
    files.chooseBackground();
    EXPECT_EQ(prompts.folders, QStringList{files.picturesFolder()});
    const ld::LayoutPage& page = session.document().page;
    EXPECT_EQ(QSize(page.width, page.height), QSize(600, 400));
    EXPECT_EQ(page.leftMargin, 38);
    EXPECT_EQ(page.bottomMargin, 38);
    EXPECT_EQ(page.backgroundPicture, picturePath);
    EXPECT_EQ(session.background().size(), QSize(600, 400));

    // Removing the picture clears only the shown image; the path stays on the page and is saved to
    // the file.
    files.removeBackground();
    EXPECT_TRUE(session.background().isNull());
    prompts.files = {path(QStringLiteral("arka.rap"))};
    ASSERT_TRUE(files.save());
    EXPECT_EQ(ld::readLayoutFile(path(QStringLiteral("arka.rap"))).document->page.backgroundPicture, picturePath)
        << "removing the picture keeps its path in the file";

    // reopened: the stored path, or a picture of that name in "Formlar"
    ASSERT_TRUE(files.openFile(path(QStringLiteral("arka.rap"))));
    EXPECT_EQ(session.background().size(), QSize(600, 400));
    // The picture is copied into picturesFolder and the original deleted, so on reopening it can
    // only be found by file name there. Clearing the background first makes the size check prove
    // that the reopen loaded it.
    ASSERT_TRUE(QFile::copy(picturePath, QDir(files.picturesFolder()).filePath(QStringLiteral("form.png"))));
    ASSERT_TRUE(QFile::remove(picturePath));
    session.setBackground(QImage());
    ASSERT_TRUE(files.openFile(path(QStringLiteral("arka.rap"))));
    EXPECT_EQ(session.background().size(), QSize(600, 400)) << "found in Formlar";

    // a new layout keeps the remembered path and saves it
    ASSERT_TRUE(files.newLayout());
    EXPECT_TRUE(session.background().isNull());
    prompts.files = {path(QStringLiteral("yeni.rap"))};
    ASSERT_TRUE(files.save());
    EXPECT_EQ(ld::readLayoutFile(path(QStringLiteral("yeni.rap"))).document->page.backgroundPicture, picturePath);
}

// The names are queued as saveMergedLayout is expected to handle them: the dialog starts in
// mergedFolder with the brp filter, each entry is reduced to its file name and followed by CRLF,
// and an empty entry becomes an empty line. The four entries shown give
// "kart.rap\r\n\r\nliste.rap\r\n\r\n", and the reader skips the empty lines. A cancelled dialog
// gives an empty result.
TEST_F(Files, MergedLayoutKeepsFileNamesOnly)
{
    prompts.files = {path(QStringLiteral("Design/birlesik.brp"))};
    QDir(folder.path()).mkpath(QStringLiteral("Design"));
    const QString written = saveMergedLayout(prompts, files.mergedFolder(),
                                             {path(QStringLiteral("Raporlar/kart.rap")), QString(),
                                              QStringLiteral("C:\\Tervona\\Raporlar\\liste.rap"), QString()});
    EXPECT_EQ(written, path(QStringLiteral("Design/birlesik.brp")));
    EXPECT_EQ(prompts.folders, QStringList{files.mergedFolder()});
    EXPECT_EQ(prompts.filters, QStringList{QStringLiteral("Birleştirilmiş Rapor Dosyası (*.brp)")});
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("kart.rap\r\n\r\nliste.rap\r\n\r\n"));
    const ld::MergedLayoutReadResult read = ld::readMergedLayoutFile(written);
    EXPECT_EQ(read.names, (QStringList{"kart.rap", "liste.rap"}));

    prompts.files = {QString()};
    EXPECT_TRUE(saveMergedLayout(prompts, files.mergedFolder(), {QStringLiteral("a.rap")}).isEmpty());
}

// In a program folder without Raporlar or Design, both dialogs still start in those paths, and
// saving leaves the layout file and the Design folder in place.
TEST(FreshProgramFolder, LayoutDialogsStartInTheirFoldersMadeWhenMissing)
{
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    DesignSession session;
    DesignerFiles files{session, prompts, folder.path()};
    const QString layouts = folder.filePath(QStringLiteral("Raporlar"));
    const QString merged = folder.filePath(QStringLiteral("Design"));
    ASSERT_FALSE(QFileInfo::exists(layouts));

    session.placeItem(ld::kPlacedOnPage, {10, 10}, ld::kFixedText);
    prompts.files = {layouts + QStringLiteral("/Sendika Listesi.rap")};
    EXPECT_TRUE(files.save());
    EXPECT_EQ(prompts.folders, QStringList{layouts});
    EXPECT_TRUE(QFileInfo(files.currentPath()).isFile());

    prompts.files = {merged + QStringLiteral("/birlesik.brp")};
    EXPECT_FALSE(saveMergedLayout(prompts, files.mergedFolder(), {QStringLiteral("a.rap")}).isEmpty());
    EXPECT_TRUE(QFileInfo(merged).isDir());
}

// A non-blank variable is used as given, inner spaces kept; an empty or spaces-only one falls back
// to the second argument.
TEST(DesignerProgramFolder, TheMainProgramsFolderWinsOverTheDesignersOwn)
{
    const struct {
        const char* variable;
        const char* expected;
    } cases[] = {
        {"/srv/sendika", "/srv/sendika"},
        {"/srv/Sendika Kayıtları", "/srv/Sendika Kayıtları"},
        {"", "/opt/tervona"},
        {"  ", "/opt/tervona"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(designerProgramFolder(QString::fromUtf8(c.variable), QStringLiteral("/opt/tervona")),
                  QString::fromUtf8(c.expected))
            << c.variable;
}

// --program-folder followed by a folder overrides the variable, and the remaining words joined
// with single spaces form the layout path. A --program-folder with nothing after it is taken as
// the layout path itself, and the folder falls back.
TEST(DesignerProgramFolder, TheCommandLineNamesItAsForTheMainProgram)
{
    const struct {
        QStringList words;
        const char* variable;
        const char* folder;
        const char* layout;
    } cases[] = {
        {{"--program-folder", "/srv/sendika", "/srv/sendika/Raporlar/Üye", "Kartı.rap"}, "/env",
         "/srv/sendika", "/srv/sendika/Raporlar/Üye Kartı.rap"},
        {{"--program-folder", "/srv/sendika"}, "", "/srv/sendika", ""},
        {{"/tmp/a.rap"}, "/env", "/env", "/tmp/a.rap"},
        {{}, "", "/opt/tervona", ""},
        {{"--program-folder"}, "", "/opt/tervona", "--program-folder"},
    };
    for (const auto& c : cases) {
        const DesignerStart start = parseDesignerCommandLine(c.words, QString::fromUtf8(c.variable), "/opt/tervona");
        EXPECT_EQ(start.programFolder, QString::fromUtf8(c.folder)) << c.words.join(' ').toStdString();
        EXPECT_EQ(start.layoutPath, QString::fromUtf8(c.layout)) << c.words.join(' ').toStdString();
    }
}
