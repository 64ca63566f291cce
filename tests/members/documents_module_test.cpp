// The documents and photo of a member on real databases: what is stored
// is one zlib stream, what another program stored reads back, and the
// desktop (a stand-in opener and lp) gets the file, is waited for and
// leaves nothing behind.
#include "admin_session.h"
#include "file_bytes.h"
#include "stand_in_desktop.h"

#include "common/silent_abort.h"
#include "data/fb/fb_blob.h"
#include "data/fb/fb_error.h"
#include "members/document_files.h"
#include "members/documents_module.h"
#include "members/members_module.h"

#include <QBuffer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

using namespace tervona;
using namespace tervona::test;

namespace {

// Compresses with compress2 at zlib's default level into a compressBound-sized buffer, then trims
// the buffer to the length compress2 reports. The result is a complete zlib stream with header and
// checksum. Tests use it to plant rows as another program would write them and to compare the
// module's output byte for byte.
QByteArray plainZlib(const QByteArray& input)
{
    uLongf size = compressBound(uLong(input.size()));
    QByteArray out(qsizetype(size), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(input.constData()),
              uLong(input.size()), Z_DEFAULT_COMPRESSION);
    out.resize(qsizetype(size));
    return out;
}

// Inflates the whole stream in 64 KiB rounds until inflate stops returning Z_OK. Only Z_STREAM_END
// counts as success. A stream that is foreign, cut short or empty yields a fixed marker instead of
// partial output, so a comparison against real content fails visibly.
QByteArray plainUnzlib(const QByteArray& stream)
{
    z_stream z{};
    inflateInit(&z);
    QByteArray out;
    char buffer[65536];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.constData()));
    z.avail_in = uInt(stream.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        rc = inflate(&z, Z_NO_FLUSH);
        // Appends only what inflate produced in this round, which is the buffer size minus the
        // output space it left unused.
        out.append(buffer, qsizetype(sizeof buffer - z.avail_out));
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END ? out : QByteArray("<not a zlib stream>");
}

// Produces the same bytes for the same seed. In about six of seven positions it writes a letter
// from 'a' to 't', and otherwise any byte. The content therefore compresses well but still
// contains every kind of byte.
QByteArray noise(qsizetype size, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray out(size, '\0');
    for (char& c : out)
        c = char(random() % 7 ? 'a' + random() % 20 : random());
    return out;
}

// Encodes a single-colour image of the given size in the named format through an in-memory buffer.
// If Qt has no writer for the format, the result is empty, which the GIF case below relies on.
QByteArray pictureBytes(const char* format, QSize size = {40, 30})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

class DocumentsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Member 57 is the one every test works on. Its BLRESIMKODU of 0 means it starts without a
        // photo. Member 58 is there so that queries filtered by link code can be shown not to pick
        // up a second member.
        s.exec("INSERT INTO UYE (BLUYEKODU, ADI, SOYADI, SUBEKODU, SUBEUYENO, KARARSAYISI, BLRESIMKODU) "
               "VALUES (57, 'AHMET', 'YILMAZ', 'ANK', 'A1', 5, 0)");
        s.exec("INSERT INTO UYE (BLUYEKODU, ADI, SOYADI, SUBEKODU, SUBEUYENO, KARARSAYISI) "
               "VALUES (58, 'AYŞE', 'KAYA', 'ANK', 'A2', 6)");
        // Records every enable and disable the module asks of the member card. Tests can then
        // assert the exact order, such as disabled and then enabled again.
        documents.hooks.setCardEnabled = [this](bool enabled) { cardStates << enabled; };
        showMember(57);
    }

    // Reopens Uye_Ds on the one member and has the module show it. Tests call this again after
    // planting rows with storeRaw so the module's document list reads them.
    void showMember(int key)
    {
        DataSet& m = s.genel.Uye_Ds;
        m.setSelectSql(QStringLiteral("SELECT * FROM UYE WHERE BLUYEKODU=%1").arg(key));
        m.open();
        documents.showCurrentMember();
    }

    // The file is written into a temporary folder of the test's own, outside TempFolder, so the
    // checks on leftover temp files see only what the module created.
    QString userFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = files.filePath(name);
        writeBytes(path, bytes);
        return path;
    }

    // A row as another program or an import wrote it.
    void storeRaw(double key, const QString& link, const QString& name, const QByteArray& fileData)
    {
        fb::Transaction t(s.dosya.Dosya_DB);
        fb::Statement::run(s.dosya.Dosya_DB, t,
                           "INSERT INTO DOSYA (BLKODU, BAGKODU, DOSYAADI, FILEDATA) VALUES (?, ?, ?, ?)",
                           {key, link, name, fileData});
        t.commit();
    }

    // What another workstation reads: committed rows only.
    QVariant dosyaScalar(const QString& sql)
    {
        // A separate transaction sees only committed data. A count matching here therefore proves
        // the module committed, not just posted.
        fb::Transaction t(s.dosya.Dosya_DB);
        const QVariant v = fb::Statement::scalar(s.dosya.Dosya_DB, t, sql);
        t.commit();
        return v;
    }
    QByteArray storedStream(double key)
    {
        fb::Transaction t(s.dosya.Dosya_DB);
        const QVariant id = fb::Statement::scalar(s.dosya.Dosya_DB, t, QStringLiteral("SELECT FILEDATA FROM DOSYA WHERE BLKODU=%1").arg(key));
        // Depending on how it comes back, FILEDATA is either a blob id, which is read inside the
        // same transaction, or inline bytes.
        const QByteArray bytes = id.userType() == qMetaTypeId<fb::BlobId>()
                                     ? fb::readBlob(s.dosya.Dosya_DB, t, id.value<fb::BlobId>())
                                     : id.toByteArray();
        t.commit();
        return bytes;
    }
    QStringList tempFiles()
    {
        QStringList out;
        // Lists files and folders under TempFolder recursively. An empty list means the module
        // removed both its per-fetch folder and the file inside it.
        QDirIterator it(TempFolder(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << it.next();
        return out;
    }
    void moveTo(const QString& name)
    {
        DataSet& list = s.dosya.Dosya_Ds;
        // A failed ASSERT inside a helper leaves only the helper, so the calling test goes on from
        // the row that was current before.
        ASSERT_TRUE(list.locate("DOSYAADI", name)) << name.toStdString();
    }

    // Members are built in declaration order and destroyed in reverse, so the desktop object
    // exists before the session and modules and outlives them.
    StandInDesktop desktop;
    AdminSession s;
    QTemporaryDir files;
    MembersModule members{s.genel};
    DocumentsModule documents{s.genel};
    QList<bool> cardStates;
};

} // namespace

TEST_F(DocumentsTest, StoredFileIsOnePlainZlibStreamCommittedAtOnce)
{
    const QByteArray content = noise(300000, 1);
    documents.addDocuments({userFile("dilekce.doc", content), userFile("ek.tvt", "ikinci")});
    EXPECT_TRUE(s.dialogs.texts().isEmpty()) << s.dialogs.texts().join('|').toStdString();
    // Both rows exist under the link "UYEDS_" followed by the member key, and no message was
    // shown.
    EXPECT_EQ(dosyaScalar("SELECT COUNT(*) FROM DOSYA WHERE BAGKODU='UYEDS_57'").toInt(), 2);
    const double key = dosyaScalar("SELECT BLKODU FROM DOSYA WHERE DOSYAADI='dilekce.doc'").toDouble();
    EXPECT_GE(key, 1);
    // The generator standing at 2 after two rows shows that each stored document takes exactly one
    // DOSYA_GEN step.
    EXPECT_EQ(dosyaScalar("SELECT GEN_ID(DOSYA_GEN, 0) FROM RDB$DATABASE").toInt(), 2) << "keys from DOSYA_GEN";
    EXPECT_EQ(plainUnzlib(storedStream(key)), content);
    // Equality with plainZlib shows that the module compresses at zlib's default level with no
    // framing of its own.
    EXPECT_EQ(storedStream(key), plainZlib(content)) << "zlib's default level";
    EXPECT_EQ(s.dosya.Dosya_Ds.recordCount(), 2) << "the list was read again";
}

TEST_F(DocumentsTest, StreamWrittenByPlainZlibOpensThroughFetch)
{
    const QByteArray content = noise(200000, 2);
    // Key 900 cannot collide with generator keys, which start at 1 in this fresh database.
    storeRaw(900, "UYEDS_57", "eski.tvt", plainZlib(content));
    showMember(57);
    documents.runDocument(DocumentsModule::Action::Open);
    ASSERT_EQ(desktop.opened().size(), 1);
    EXPECT_TRUE(desktop.opened()[0].startsWith(QDir::cleanPath(TempFolder())));
    EXPECT_TRUE(desktop.opened()[0].endsWith("/eski.tvt"));
    // The desktop saw exactly the inflated bytes, under the stored name, inside TempFolder, and
    // everything was gone afterwards.
    EXPECT_EQ(desktop.seen("eski.tvt"), content);
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(' ').toStdString();
    EXPECT_TRUE(cardStates.isEmpty()) << "open leaves the card enabled";
}

TEST_F(DocumentsTest, BitmapIsStoredAsJpegAndPreviewed)
{
    // A BMP source file is turned into a JPEG before it is stored, and the stored name takes the
    // .jpg extension.
    const QString bmp = userFile("tarama.bmp", pictureBytes("BMP"));
    const QStringList before = QDir(files.path()).entryList(QDir::Files);
    documents.addDocuments({bmp});
    EXPECT_EQ(dosyaScalar("SELECT DOSYAADI FROM DOSYA WHERE BAGKODU='UYEDS_57'").toString(), "tarama.jpg");
    const QByteArray stored = plainUnzlib(storedStream(dosyaScalar("SELECT BLKODU FROM DOSYA").toDouble()));
    // These are the three bytes every JPEG file starts with.
    EXPECT_TRUE(stored.startsWith("\xff\xd8\xff")) << "a JPEG";
    // The conversion leaves no intermediate file next to the user's original or in TempFolder.
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files), before) << "nothing left beside the user's file";
    EXPECT_TRUE(tempFiles().isEmpty());
    moveTo("tarama.jpg");
    ASSERT_TRUE(documents.preview());
    // The preview keeps the source image's 40 by 30 size.
    EXPECT_EQ(documents.preview()->size(), QSize(40, 30));
}

TEST_F(DocumentsTest, PreviewOnlyForPictureNames)
{
    const struct {
        const char* name;
        QByteArray bytes;
        bool previewed;
    } cases[] = {
        {"foto.jpg", pictureBytes("JPEG"), true},
        {"FOTO2.GIF", pictureBytes("GIF").isEmpty() ? pictureBytes("BMP") : pictureBytes("GIF"), true},
        {"foto.jpeg", pictureBytes("JPEG"), false},
        {"foto.png", pictureBytes("PNG"), false},
        {"bozuk.jpg", "no picture here", false},
    };
    QStringList paths;
    for (const auto& c : cases)
        paths << userFile(QString::fromUtf8(c.name), c.bytes);
    documents.addDocuments(paths);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        moveTo(QString::fromUtf8(c.name));
        // A preview appears only for .jpg and .gif names whose bytes decode. The same picture
        // bytes under .jpeg or .png get none, and neither does a .jpg holding text.
        EXPECT_EQ(documents.preview().has_value(), c.previewed);
    }
    // Opened as any other file, with the same bytes.
    for (const char* name : {"foto.jpeg", "foto.png"}) {
        moveTo(QString::fromUtf8(name));
        documents.runDocument(DocumentsModule::Action::Open);
        // Index 3 in cases is foto.png and index 2 is foto.jpeg. Files without a preview still
        // open with their exact bytes.
        EXPECT_EQ(desktop.seen(QString::fromUtf8(name)), cases[QString(name) == "foto.png" ? 3 : 2].bytes);
    }
    EXPECT_EQ(desktop.opened().size(), 2);
}

TEST_F(DocumentsTest, SecondPhotoReplacesTheFirstOnlyOnceStored)
{
    documents.addPhoto(userFile("bir.jpg", pictureBytes("JPEG", {20, 20})));
    // The photo row's key goes into BLRESIMKODU of the member being edited. The photo's DOSYA row
    // uses link "UYE_" followed by the member key, not the documents' "UYEDS_".
    const double first = s.genel.Uye_Ds.value("BLRESIMKODU").toDouble();
    EXPECT_GT(first, 0);
    EXPECT_EQ(s.genel.Uye_Ds.state(), DataSetState::Edit) << "the member waits for its save";
    ASSERT_TRUE(documents.photo());
    EXPECT_EQ(documents.photo()->size(), QSize(20, 20));

    // A photo the database refuses is not stored, and the first stays.
    for (const char* ddl : {"CREATE EXCEPTION DOSYA_RED 'kayıt reddedildi'",
                            "CREATE TRIGGER DOSYA_RED_T FOR DOSYA BEFORE INSERT AS BEGIN "
                            "IF (NEW.DOSYAADI = 'red.jpg') THEN EXCEPTION DOSYA_RED; END"}) {
        // Each DDL statement is committed on its own, so the trigger exists before the next
        // insert. It refuses only the name red.jpg.
        fb::Transaction t(s.dosya.Dosya_DB);
        fb::Statement::run(s.dosya.Dosya_DB, t, QString::fromUtf8(ddl));
        t.commit();
    }
    // The database error reaches the caller as fb::FbError. The first photo's row, the member's
    // link to it and the module's photo edit state all remain as they were.
    EXPECT_THROW(documents.addPhoto(userFile("red.jpg", pictureBytes("JPEG"))), fb::FbError);
    EXPECT_EQ(dosyaScalar("SELECT COUNT(*) FROM DOSYA WHERE BAGKODU='UYE_57'").toInt(), 1);
    EXPECT_EQ(dosyaScalar("SELECT BLKODU FROM DOSYA WHERE BAGKODU='UYE_57'").toDouble(), first);
    EXPECT_EQ(s.genel.Uye_Ds.value("BLRESIMKODU").toDouble(), first);
    EXPECT_FALSE(s.dosya.DosyaKayit2_Ds.isEditing());

    documents.addPhoto(userFile("iki.jpg", pictureBytes("JPEG", {30, 60})));
    const double second = s.genel.Uye_Ds.value("BLRESIMKODU").toDouble();
    EXPECT_NE(second, first);
    // Still one photo row for the member: the second photo replaced the first rather than being
    // added beside it.
    EXPECT_EQ(dosyaScalar("SELECT COUNT(*) FROM DOSYA WHERE BAGKODU='UYE_57'").toInt(), 1);
    EXPECT_EQ(dosyaScalar("SELECT BLKODU FROM DOSYA WHERE BAGKODU='UYE_57'").toDouble(), second);
    ASSERT_TRUE(documents.photo());
    EXPECT_EQ(documents.photo()->size(), QSize(30, 60));
    // The new key reaches UYE only when the member is posted.
    s.genel.Uye_Ds.post();
    EXPECT_EQ(s.scalar("SELECT BLRESIMKODU FROM UYE WHERE BLUYEKODU=57").toDouble(), second);
}

TEST_F(DocumentsTest, CancelAfterRemovingThePhotoRestoresOnlyTheLink)
{
    documents.addPhoto(userFile("bir.jpg", pictureBytes("JPEG")));
    s.genel.Uye_Ds.post();
    const double photo = s.scalar("SELECT BLRESIMKODU FROM UYE WHERE BLUYEKODU=57").toDouble();
    ASSERT_GT(photo, 0);

    // Answering No leaves the photo row in place.
    s.dialogs.answer(DialogAnswer::No);
    documents.removePhoto(true);
    EXPECT_EQ(dosyaScalar("SELECT COUNT(*) FROM DOSYA WHERE BAGKODU='UYE_57'").toInt(), 1) << "No keeps it";

    s.dialogs.answer(DialogAnswer::Yes);
    documents.removePhoto(true);
    EXPECT_EQ(s.dialogs.texts().last(), kRemovePhotoQuestion);
    // Yes deletes the DOSYA row at once and committed, clears the in-memory link and the shown
    // photo.
    EXPECT_EQ(dosyaScalar("SELECT COUNT(*) FROM DOSYA WHERE BAGKODU='UYE_57'").toInt(), 0);
    EXPECT_FALSE(documents.photo());
    EXPECT_EQ(s.genel.Uye_Ds.value("BLRESIMKODU").toDouble(), 0);
    s.genel.Uye_Ds.cancel();
    // Cancelling the member edit brings back the old BLRESIMKODU in UYE, but it cannot bring back
    // the deleted DOSYA row.
    EXPECT_EQ(s.scalar("SELECT BLRESIMKODU FROM UYE WHERE BLUYEKODU=57").toDouble(), photo);
    EXPECT_EQ(dosyaScalar("SELECT COUNT(*) FROM DOSYA WHERE BAGKODU='UYE_57'").toInt(), 0) << "the row stays deleted";
}

TEST_F(DocumentsTest, EditingStoresBackWhatTheEditorLeft)
{
    const QByteArray content = noise(100000, 3);
    documents.addDocuments({userFile("mektup.tvt", content)});
    const double key = dosyaScalar("SELECT BLKODU FROM DOSYA").toDouble();
    const QByteArray before = storedStream(key);

    documents.runDocument(DocumentsModule::Action::Edit);
    // An editor that left the file unchanged stores back identical bytes, because compression at
    // the same level is deterministic.
    EXPECT_EQ(storedStream(key), before) << "an editor that changed nothing: the same bytes";
    EXPECT_EQ(cardStates, QList<bool>({false, true}));

    // The desktop object appends this text to the file it opens. The module must read the changed
    // file back, compress it and update the same row, keeping its link.
    desktop.appendOnOpen("\nek satır");
    documents.runDocument(DocumentsModule::Action::Edit);
    EXPECT_EQ(plainUnzlib(storedStream(key)), content + "\nek satır");
    EXPECT_EQ(dosyaScalar("SELECT COUNT(*) FROM DOSYA").toInt(), 1) << "the same row";
    EXPECT_EQ(dosyaScalar("SELECT BAGKODU FROM DOSYA").toString(), "UYEDS_57");
    EXPECT_TRUE(tempFiles().isEmpty());
}

TEST_F(DocumentsTest, PrintAndEditDisableTheCardWhileTheProgramRuns)
{
    documents.addDocuments({userFile("rapor.pdf", "%PDF-1.4\nbir rapor\n%%EOF\n"), userFile("not.tvt", "not")});
    for (const auto& [name, action, printed] :
         {std::tuple{"rapor.pdf", DocumentsModule::Action::Print, true},
          std::tuple{"not.tvt", DocumentsModule::Action::Print, false},
          std::tuple{"not.tvt", DocumentsModule::Action::Edit, false}}) {
        SCOPED_TRACE(name);
        moveTo(QString::fromUtf8(name));
        cardStates.clear();
        // Holding keeps the desktop program from returning, so the poll below can look at the
        // state while it still runs.
        desktop.hold(true);
        QStringList whileRunning;
        QList<bool> statesWhileRunning;
        QTimer poll;
        poll.setInterval(20);
        // Fires inside the event loop that runDocument keeps while waiting. Once the desktop
        // reports an open or a print, it takes one snapshot of temp files and card states, then
        // releases the program.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // This skips polls before the program has started and every poll after the snapshot
            // was taken.
            if ((desktop.opened().isEmpty() && desktop.printed().isEmpty()) || !whileRunning.isEmpty())
                return;
            whileRunning = tempFiles();
            statesWhileRunning = cardStates;
            desktop.hold(false);
        });
        poll.start();
        const int printedBefore = desktop.printed().size();
        documents.runDocument(action);
        poll.stop();
        EXPECT_EQ(statesWhileRunning, QList<bool>({false})) << "disabled while it ran";
        EXPECT_EQ(cardStates, QList<bool>({false, true}));
        // The snapshot has two entries: the fetch's own folder and the file in it.
        EXPECT_EQ(whileRunning.size(), 2) << "its own folder and the file in it";
        EXPECT_TRUE(tempFiles().isEmpty());
        // The PDF reaches the printer and the .tvt file does not. Each case records whether
        // printing grew the printed list.
        EXPECT_EQ(desktop.printed().size() > printedBefore, printed);
        // The logs are removed so that the next case's opened and printed lists start empty.
        QFile::remove(desktop.path("opened.log"));
        QFile::remove(desktop.path("printed.log"));
    }
}

TEST_F(DocumentsTest, NamesFromElsewhereStayInsideTheirOwnTemporaryFolder)
{
    const struct {
        const char* stored;
        const char* opened;
    } cases[] = {{"../x.tvt", "x.tvt"},
                 {"a/../../../y.tvt", "y.tvt"},
                 {"C:\\belgeler\\z.tvt", "z.tvt"},
                 {"..", "dosya"},
                 {"", "dosya"}};
    // The rows get keys 501 to 505, one per case.
    double key = 500;
    for (const auto& c : cases)
        storeRaw(++key, "UYEDS_57", QString::fromUtf8(c.stored), plainZlib("içerik"));
    showMember(57);
    const QString temp = QDir::cleanPath(TempFolder());
    QStringList folders;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        moveTo(QString::fromUtf8(c.stored));
        QFile::remove(desktop.path("opened.log"));
        documents.runDocument(DocumentsModule::Action::Open);
        ASSERT_EQ(desktop.opened().size(), 1);
        const QFileInfo opened(desktop.opened()[0]);
        EXPECT_EQ(opened.fileName(), QString::fromUtf8(c.opened));
        // The file's parent folder lies directly in TempFolder, so no stored name can climb out of
        // that folder.
        EXPECT_EQ(QFileInfo(opened.absolutePath()).absolutePath(), temp) << "TEMP/<own folder>/<name>";
        folders << opened.absolutePath();
    }
    folders.removeDuplicates();
    // Identical names would still get separate folders, since every fetch has a folder of its own.
    EXPECT_EQ(folders.size(), int(std::size(cases))) << "every fetch has its own folder";
    EXPECT_FALSE(QFileInfo::exists(QDir(ProgramFolder()).filePath("x.tvt")));
    EXPECT_TRUE(tempFiles().isEmpty());
}

TEST_F(DocumentsTest, CorruptStreamIsToldAndNothingIsOpened)
{
    const QByteArray good = plainZlib(noise(5000, 4));
    const struct {
        const char* name;
        QByteArray stream;
    } cases[] = {{"duz.tvt", "not a zlib stream"}, {"kesik.tvt", good.left(good.size() / 2)}, {"bos.tvt", QByteArray()}};
    double key = 700;
    for (const auto& c : cases)
        storeRaw(++key, "UYEDS_57", QString::fromUtf8(c.name), c.stream);
    showMember(57);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        moveTo(QString::fromUtf8(c.name));
        s.dialogs.clear();
        // Edit is used because it would also disable the card and store back. Neither may happen
        // when the fetch fails.
        documents.runDocument(DocumentsModule::Action::Edit);
        ASSERT_EQ(s.dialogs.texts().size(), 1);
        EXPECT_TRUE(s.dialogs.texts()[0].contains("açılamadı")) << s.dialogs.texts()[0].toStdString();
        EXPECT_TRUE(tempFiles().isEmpty());
        // The card was never disabled, so the failure is found before any program starts.
        EXPECT_TRUE(cardStates.isEmpty());
    }
    EXPECT_TRUE(desktop.opened().isEmpty());
    // Key 701 is the first case's row, whose bytes are unchanged.
    EXPECT_EQ(storedStream(701), QByteArray("not a zlib stream")) << "nothing stored back";
}

TEST_F(DocumentsTest, NoProgramIsToldAndTheFileStillGoes)
{
    documents.addDocuments({userFile("tuhaf.tvn", "?")});
    documents.runDocument(DocumentsModule::Action::Open);
    // An extension with no program gets its own message, and the fetched file is still removed.
    EXPECT_EQ(s.dialogs.texts(), QStringList({kNoProgramMessage}));
    EXPECT_TRUE(tempFiles().isEmpty());
}

TEST_F(DocumentsTest, MessagesWithoutMemberOrDocument)
{
    documents.runDocument(DocumentsModule::Action::Open);
    // Member 57 has no documents and, with BLRESIMKODU 0, no photo, so each request gets its own
    // message.
    EXPECT_EQ(s.dialogs.texts(), QStringList({kNoDocumentMessage}));
    EXPECT_FALSE(documents.checkPhotoForFullSize());
    EXPECT_EQ(s.dialogs.texts().last(), kNoPhotoMessage);

    // With Uye_Ds closed there is no current member. Adding, printing and setting a photo each
    // give the same message and store nothing.
    s.genel.Uye_Ds.close();
    documents.showCurrentMember();
    s.dialogs.clear();
    documents.addDocuments({userFile("a.tvt", "a")});
    documents.runDocument(DocumentsModule::Action::Print);
    documents.addPhoto(userFile("b.jpg", pictureBytes("JPEG")));
    EXPECT_EQ(s.dialogs.texts(), QStringList({kNoSavedMemberMessage, kNoSavedMemberMessage, kNoSavedMemberMessage}));
    EXPECT_EQ(dosyaScalar("SELECT COUNT(*) FROM DOSYA").toInt(), 0);
}

TEST_F(DocumentsTest, FilesThatVanishedAreSkipped)
{
    // A listed path that no longer exists is skipped without a message, and the remaining file is
    // still stored.
    documents.addDocuments({files.filePath("yok.tvt"), userFile("var.tvt", "var")});
    EXPECT_TRUE(s.dialogs.texts().isEmpty());
    EXPECT_EQ(dosyaScalar("SELECT DOSYAADI FROM DOSYA").toString(), "var.tvt");
}

TEST_F(DocumentsTest, DeletingTheMemberKeepsItsDocumentsAndPhoto)
{
    documents.addDocuments({userFile("a.tvt", "a")});
    documents.addPhoto(userFile("b.jpg", pictureBytes("JPEG")));
    s.genel.Uye_Ds.post();
    s.dialogs.answer(DialogAnswer::Yes);
    s.genel.Uye_Ds.remove();
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM UYE WHERE BLUYEKODU=57").toInt(), 0);
    // Both the document row and the photo row outlive the member.
    EXPECT_EQ(dosyaScalar("SELECT COUNT(*) FROM DOSYA WHERE BAGKODU IN ('UYEDS_57', 'UYE_57')").toInt(), 2);
}

TEST_F(DocumentsTest, DocumentRowsEditedAndDeletedOnTheListAreCommitted)
{
    documents.addDocuments({userFile("a.tvt", "a"), userFile("b.tvt", "b")});
    DataSet& list = s.dosya.Dosya_Ds;
    moveTo("a.tvt");
    list.edit();
    list.setValue("ACIKLAMA", "Dilekçe");
    list.setValue("OZELKODU", "D1");
    // Posting a list edit commits it, which the separate transaction confirms.
    list.post();
    EXPECT_EQ(dosyaScalar("SELECT ACIKLAMA FROM DOSYA WHERE DOSYAADI='a.tvt'").toString(), "Dilekçe");
    moveTo("b.tvt");
    // Deleting a list row commits as well and shows no question.
    list.remove();
    EXPECT_EQ(dosyaScalar("SELECT COUNT(*) FROM DOSYA").toInt(), 1);
    EXPECT_TRUE(s.dialogs.texts().isEmpty()) << "deleting asks nothing";
}

TEST_F(DocumentsTest, LargeFileRoundTrip)
{
    // This is six MiB plus 123 bytes, so the content is not a multiple of the 64 KiB inflate
    // buffer.
    const QByteArray content = noise(6 * 1024 * 1024 + 123, 5);
    documents.addDocuments({userFile("buyuk.tvt", content)});
    documents.runDocument(DocumentsModule::Action::Open);
    EXPECT_EQ(desktop.seen("buyuk.tvt"), content);
}

TEST(BitmapConversionFuzz, AnyBytesGiveAJpegOrNothing)
{
    QTemporaryDir dir;
    const QString bmp = dir.filePath("girdi.bmp");
    const QByteArray seed = pictureBytes("BMP", {16, 12});
    std::mt19937 random(1024);
    QElapsedTimer clock;
    clock.start();
    int runs = 0;
    int converted = 0;
    // The loop stops at 600 runs or after ten seconds, whichever comes first, so a slow decoder
    // cannot stretch the test.
    while (runs < 600 && clock.elapsed() < 10000) {
        QByteArray input = seed;
        // The runs cycle through three changes: cutting the seed to a random length from 0 to its
        // full size, overwriting one to eight random bytes, or replacing it with up to 255 random
        // bytes.
        if (runs % 3 == 0) {
            input = input.left(int(random() % (input.size() + 1)));
        } else if (runs % 3 == 1) {
            for (int c = 1 + int(random() % 8); c > 0; --c)
                input[int(random() % input.size())] = char(random());
        } else {
            input.resize(int(random() % 256));
            for (char& ch : input)
                ch = char(random());
        }
        writeBytes(bmp, input);
        // The converter gets a fixed timestamp and returns either an empty string or the path of a
        // JPEG it wrote into the folder.
        const QString jpeg = ConvertBitmapToJpeg(bmp, dir.path(), QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
        if (!jpeg.isEmpty()) {
            ++converted;
            // The JPEG is named after the given timestamp's digits, from year to seconds. It is
            // removed so the next run's name is free again.
            EXPECT_TRUE(jpeg.endsWith("/20261213090000.jpg"));
            QFile::remove(jpeg);
        }
        ++runs;
    }
    // The run count must stay above 50 even when the time bound ends the loop early.
    EXPECT_GT(runs, 50);
    EXPECT_GT(converted, 0) << "the unchanged parts of the seed still convert";
}
