// The card's photo and its page "Dosya-Resim", driven as the clerk does,
// with the desktop's opener a stand-in; pictures of the pages and of the
// picture windows for looking at them.
#include "member_card_fixture.h"

#include "file_bytes.h"
#include "screenshots.h"
#include "stand_in_desktop.h"

#include "common/silent_abort.h"
#include "data/d_dosya.h"
#include "dataui/dataset_grid.h"
#include "uicore/picture_box.h"
#include "uicore/picture_window.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace tervona;
using tervona::test::MemberCardTest;

namespace {

// A picture worth looking at: a gradient with a frame and a circle.
QByteArray samplePicture(const char* format, QSize size)
{
    // Paints an RGB32 image of the requested size and encodes it in the given format into a byte
    // array held in memory; nothing reaches disk until userFile writes the bytes.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(20, 80, 160));
    g.setColorAt(1, QColor(220, 200, 60));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(Qt::white, 4));
    p.drawRect(image.rect().adjusted(2, 2, -3, -3));
    p.setBrush(QColor(200, 40, 40));
    // The circle's radius is a fifth of the width, so the 640 by 400 picture gets a circle of
    // radius 128 around its centre.
    p.drawEllipse(image.rect().center(), size.width() / 5, size.width() / 5);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Adds to the card fixture a temporary folder for the files the clerk would pick, the desktop that
// records what it opens, and shortcuts for buttons and pages.
class MemberCardDocumentsTest : public MemberCardTest {
protected:
    // Writes the bytes into the temporary folder and returns the full path, which is what the
    // replaced file choosers hand back to the card; the folder and its files go when the fixture
    // is destroyed.
    QString userFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = files.filePath(name);
        tervona::test::writeBytes(path, bytes);
        return path;
    }
    QPushButton* button(const char* name) { return field<QPushButton>(QString::fromLatin1(name)); }
    // Pending events are processed after the tab switch, so checks that depend on the page being
    // shown see it.
    void showPage(MemberCard::Page page)
    {
        card->pages()->setCurrentIndex(page);
        QApplication::processEvents();
    }

    tervona::test::StandInDesktop desktop;
    QTemporaryDir files;
};

} // namespace

TEST_F(MemberCardDocumentsTest, DocumentsAreAddedListedPreviewedAndShownFullScreen)
{
    openCard(1);
    showPage(MemberCard::Documents);
    // On a saved member every document button starts enabled; the name is streamed so a failure
    // says which one.
    for (const char* name : {"DosyaEkleBtn", "DosyaAcBtn", "DosyaYazdirBtn", "DosyaDuzenleBtn", "TamEkranBtn"})
        EXPECT_TRUE(button(name)->isEnabled()) << name;
    // The file dialog is replaced by a callback that creates two files, one text and one JPEG of
    // 640 by 400, and returns both paths, so one click adds two rows.
    card->chooseDocumentFiles = [this](QWidget*) {
        return QStringList{userFile("dilekce.tvt", "dilekçe metni"), userFile("kimlik.jpg", samplePicture("JPEG", {640, 400}))};
    };
    button("DosyaEkleBtn")->click();
    auto* grid = field<DataSetGrid>("DosyaListesi");
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "Dosya Adı");

    // The grid shows s.dosya.Dosya_Ds; the preview follows that list's current row, and the events
    // processed next let it load the picture.
    DataSet& list = s.dosya.Dosya_Ds;
    ASSERT_TRUE(list.locate("DOSYAADI", "kimlik.jpg"));
    QApplication::processEvents();
    auto* preview = field<PictureBox>("DosyaOnizleme");
    EXPECT_TRUE(preview->hasPicture());
    EXPECT_EQ(preview->toolTip(), "Fotograf Onizleme");
    // The 640-pixel-wide picture must be scaled down to the preview's contents width, not shown at
    // its own size.
    EXPECT_LE(preview->pixmap().width(), preview->contentsRect().width()) << "scaled into the frame";

    // The description typed beside the list is saved with the navigator.
    auto* description = field<QLineEdit>("Dosya_ACIKLAMA");
    // Typing the description switches the document list into Edit state.
    type(description, "Kimlik fotokopisi");
    EXPECT_EQ(list.state(), DataSetState::Edit);
    // The document list has its own navigator; the member count of three from the fixture is
    // checked after posting through it.
    card->findChild<RecordNavigator*>("DosyaNavigator")->press(RecordNavigator::Post);
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM UYE").toInt(), 3);  // the member is untouched
    tervona::test::SaveScreenshot(card.get(), "K_UyeF_DosyaResim");

    // The handler is registered before the click, and fullScreen is read only after the click
    // returns, when the window's checks have already run.
    bool fullScreen = false;
    onNextModal([&](QWidget* window) {
        auto* picture = qobject_cast<PictureWindow*>(window);
        ASSERT_NE(picture, nullptr);
        // The document picture window scales the picture, unlike the photo window, which uses
        // OwnSize.
        fullScreen = picture->fit() == PictureWindow::Fit::Scaled;
        EXPECT_GE(window->width(), 300);
        // The width must be at least 300 pixels and no wider than the available area of the screen
        // the window is on.
        EXPECT_LE(window->width(), window->screen()->availableGeometry().width());
        EXPECT_EQ(window->windowTitle(), card->windowTitle());
        tervona::test::SaveScreenshot(window, "ResimGosterF_TamEkran");
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << "Esc closes it";
    });
    button("TamEkranBtn")->click();
    EXPECT_TRUE(fullScreen);

    // Moving to the text file's row must clear the preview, since only pictures are previewed.
    ASSERT_TRUE(list.locate("DOSYAADI", "dilekce.tvt"));
    QApplication::processEvents();
    EXPECT_FALSE(preview->hasPicture()) << "no preview for other files";
}

TEST_F(MemberCardDocumentsTest, TheCardIsDisabledWhileADocumentIsEdited)
{
    openCard(1);
    showPage(MemberCard::Documents);
    card->chooseDocumentFiles = [this](QWidget*) { return QStringList{userFile("mektup.tvt", "ilk")}; };
    button("DosyaEkleBtn")->click();
    // hold(true) keeps the opening from finishing until the timer calls hold(false); the text
    // given to appendOnOpen is what ends up appended to the stored document, as the last check
    // shows.
    desktop.hold(true);
    desktop.appendOnOpen(" ve ek");
    bool disabledMeanwhile = false;
    bool stayedOpen = false;
    // The timer polls every 20 ms until the desktop reports an opening; it then records whether
    // the card is disabled, tries to close it as the close button would, records whether it is
    // still shown, releases the desktop and stops itself.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (desktop.opened().isEmpty())
            return;
        disabledMeanwhile = !card->isEnabled();
        card->reject();  // the window's close button
        stayedOpen = card->isVisible();
        desktop.hold(false);
        poll.stop();
    });
    poll.start();
    button("DosyaDuzenleBtn")->click();
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_TRUE(stayedOpen) << "the card waits for the program";
    EXPECT_TRUE(card->isEnabled());
    // The desktop saw the file as it was stored when the edit began.
    EXPECT_EQ(desktop.seen("mektup.tvt"), QByteArray("ilk"));

    // The second opening appends nothing and starts from an empty log, so what it sees is the
    // stored document after the edit: "ilk" plus the appended " ve ek".
    desktop.appendOnOpen("");
    QFile::remove(desktop.path("opened.log"));
    button("DosyaAcBtn")->click();
    EXPECT_EQ(desktop.seen("mektup.tvt"), QByteArray("ilk ve ek")) << "the edit was stored back";
}

TEST_F(MemberCardDocumentsTest, ButtonsTellWhatIsMissing)
{
    openCard(1);
    showPage(MemberCard::Documents);
    // Member 1 has no documents yet, so opening one only shows a message.
    button("DosyaAcBtn")->click();
    EXPECT_EQ(s.dialogs.texts().last(), "Hic dosya eklenmemis.");
    // No modal handler is registered, so this click must open no window.
    button("TamEkranBtn")->click();  // nothing previewed: nothing happens
    field<QPushButton>("ResimGosterBtn")->click();
    EXPECT_EQ(s.dialogs.texts().last(), "Resim eklenmemiş");

    closeCard();
    // For a new, unsaved member the file chooser must never be called; the callback fails the test
    // if it is.
    openCard(-1);
    card->chooseDocumentFiles = [](QWidget*) -> QStringList {
        ADD_FAILURE() << "no file dialog for an unsaved member";
        return {};
    };
    // Clearing the recorded texts makes the final comparison cover exactly the two clicks that
    // follow, one message each.
    s.dialogs.clear();
    button("DosyaEkleBtn")->click();
    field<QPushButton>("ResimEkleBtn")->click();
    EXPECT_EQ(s.dialogs.texts(), QStringList({"Oncelikle kayit girisi yapmalisiniz.", "Oncelikle kayit girisi yapmalisiniz."}));
}

TEST_F(MemberCardDocumentsTest, PhotoIsAddedShownAtItsOwnSizeAndRemoved)
{
    openCard(1);
    showPage(MemberCard::Private);
    // The 300 by 400 photo has a width to height ratio of 0.75, which the scaled copy in the box
    // must keep within 0.02.
    card->choosePhotoFile = [this](QWidget*) { return userFile("vesikalik.jpg", samplePicture("JPEG", {300, 400})); };
    field<QPushButton>("ResimEkleBtn")->click();
    auto* photo = field<PictureBox>("Resim");
    ASSERT_TRUE(photo->hasPicture());
    const QSize shown = photo->pixmap().size();
    EXPECT_LE(shown.height(), photo->contentsRect().height());
    EXPECT_NEAR(double(shown.width()) / shown.height(), 0.75, 0.02) << "proportional";
    // Adding a photo puts the member row into Edit; it is stored only when the member is posted.
    EXPECT_EQ(s.genel.Uye_Ds.state(), DataSetState::Edit);
    press(RecordNavigator::Post);
    const double stored = s.scalar("SELECT BLRESIMKODU FROM UYE WHERE BLUYEKODU=1").toDouble();
    // After posting, the member's BLRESIMKODU is above zero; removing the photo below sets it back
    // to 0.
    EXPECT_GT(stored, 0);
    tervona::test::SaveScreenshot(card.get(), "K_UyeF_OzelBilgiler_Resim");

    // Every current-member refresh shows it again.
    s.genel.Uye_Ds.refresh();
    QApplication::processEvents();
    EXPECT_TRUE(photo->hasPicture());

    onNextModal([&](QWidget* window) {
        auto* picture = qobject_cast<PictureWindow*>(window);
        ASSERT_NE(picture, nullptr);
        // The photo window shows the picture at its own size and must be centred horizontally
        // within 2 pixels on the screen's available area.
        EXPECT_EQ(picture->fit(), PictureWindow::Fit::OwnSize);
        const QRect area = window->screen()->availableGeometry();
        EXPECT_LE(std::abs(window->geometry().center().x() - area.center().x()), 2) << "centred";
        EXPECT_EQ(window->windowTitle(), card->windowTitle());
        tervona::test::SaveScreenshot(window, "ResimGosterF_OrjinalBoyut");
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
    });
    field<QPushButton>("ResimGosterBtn")->click();

    // The answer is queued before the click because the question is asked while the click runs;
    // Yes lets the removal go ahead.
    s.dialogs.answer(DialogAnswer::Yes);
    field<QPushButton>("ResimKaldirBtn")->click();
    EXPECT_FALSE(photo->hasPicture());
    EXPECT_EQ(s.genel.Uye_Ds.value("BLRESIMKODU").toDouble(), 0);
    EXPECT_EQ(s.dialogs.texts().last(), "Resmi kaldirmak istediginizden emin misiniz.");
}

TEST_F(MemberCardDocumentsTest, PrivateNoteWindowClosesWithEsc)
{
    openCard(1);
    showPage(MemberCard::Notes);
    onNextModal([this](QWidget* window) {
        type(window->findChild<QPlainTextEdit*>("OZELNOT"), "Yalnızca yönetim görür.");
        EXPECT_EQ(s.genel.Uye_Ds.state(), DataSetState::Edit) << "typing edits the member";
        tervona::test::SaveScreenshot(window, "OzelNotlarF");
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
    });
    field<QToolButton>("OzelNotBtn")->click();
    // The note is read back from the member's dataset, not the database, so closing with Escape
    // kept the typed text in the row without posting it.
    EXPECT_EQ(s.genel.Uye_Ds.value("OZELNOT").toString(), "Yalnızca yönetim görür.");
}

TEST_F(MemberCardDocumentsTest, RecordKeysActOnTheDocumentsOnTheirPage)
{
    openCard(1);
    showPage(MemberCard::Documents);
    card->chooseDocumentFiles = [this](QWidget*) {
        return QStringList{userFile("a.tvt", "a"), userFile("b.tvt", "b")};
    };
    button("DosyaEkleBtn")->click();
    DataSet& list = s.dosya.Dosya_Ds;
    // With the documents page shown, Ctrl+PageUp and Ctrl+PageDown move through the two document
    // rows rather than through the members.
    QTest::keyClick(card.get(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(list.value("DOSYAADI").toString(), "a.tvt");
    QTest::keyClick(card.get(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(list.value("DOSYAADI").toString(), "b.tvt");

    type(field<QLineEdit>("Dosya_OZELKODU"), "X");
    // F3 cancels the document's edit and drops the typed "X"; Alt+F2 then posts the second value
    // typed.
    QTest::keyClick(card.get(), Qt::Key_F3);
    EXPECT_EQ(list.state(), DataSetState::Browse) << "F3 cancelled the document's edit";
    type(field<QLineEdit>("Dosya_OZELKODU"), "K9");
    QTest::keyClick(card.get(), Qt::Key_F2, Qt::AltModifier);
    EXPECT_EQ(s.dosya.Dosya_Ds.value("OZELKODU").toString(), "K9");
    QTest::keyClick(card.get(), Qt::Key_F3, Qt::ControlModifier);
    // Ctrl+F3 takes the list from two rows to one without any question, and the member row stays
    // in Browse.
    EXPECT_EQ(list.recordCount(), 1) << "Ctrl+F3 deleted the document, asking nothing";
    EXPECT_TRUE(s.dialogs.texts().isEmpty());
    EXPECT_EQ(s.genel.Uye_Ds.state(), DataSetState::Browse) << "the member was not touched";

    // Elsewhere the same key deletes the member, after the question.
    showPage(MemberCard::General);
    // On another page Ctrl+F3 acts on the member and asks first; with No the key press ends in
    // SilentAbort after exactly one question, and the document count stays at one.
    s.dialogs.answer(DialogAnswer::No);
    // "No" stops the delete silently; the program's error handler takes it.
    EXPECT_THROW(QTest::keyClick(card.get(), Qt::Key_F3, Qt::ControlModifier), SilentAbort);
    EXPECT_EQ(s.dialogs.shown().size(), 1);
    EXPECT_EQ(list.recordCount(), 1);
}
