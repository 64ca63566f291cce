// "Yardım" → "İrtibat": the page made from Data/Ini/Irtibat.Ini.
#include "guide_links.h"

#include "common/cp1254.h"
#include "common/folders.h"
#include "common/scripted_dialogs.h"
#include "common/shell_open.h"
#include "common/user_dialogs.h"
#include "file_bytes.h"
#include "shell/help/contact_page.h"
#include "shell/help/help_topics.h"
#include "temp_program_folder.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace tervona;
using namespace tervona::test;

namespace {

// Gives each test a fresh program folder. User dialogs go to ScriptedDialogs, so any message is
// recorded instead of shown. Shell opens go to a handler that only records the file, so nothing is
// launched.
class ContactPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setProgramFolder(program.path());
        setUserDialogs(&dialogs);
    }
    void TearDown() override { setProgramFolder({}); }

    TempProgramFolder program;
    ScriptedDialogs dialogs;
    QStringList opened;
    // Returning true makes the page code see the open as done; opened lists every file it asked
    // for, in order.
    ScopedShellOpenHandler opener{[this](const QString& file, const QString&) {
        opened << file;
        return true;
    }};
};

TEST_F(ContactPageTest, AMissingSettingsFileIsWrittenWithTextsToFillIn)
{
    const QString ini = program.filePath("Data/Ini/Irtibat.Ini");
    ASSERT_FALSE(QFileInfo::exists(ini));
    EXPECT_TRUE(OpenContactPage());
    const QByteArray bytes = readBytes(ini);
    EXPECT_TRUE(bytes.startsWith("[Irtibat]\r\n"));
    // The settings file is compared as CP1254 bytes, so the expected line is encoded the same way
    // before searching.
    EXPECT_TRUE(bytes.contains(toCp1254("Baslik=İrtibat\r\n")));
    for (const char* key : {"Kurum=", "Kisi=", "Telefon=", "EPosta=", "Adres=", "Web=", "Aciklama="})
        EXPECT_TRUE(bytes.contains(key)) << key;

    ASSERT_EQ(opened.size(), 1);
    // The page is written under TEMP in the program folder, and that file, not the INI, is what
    // gets opened.
    EXPECT_EQ(opened[0], program.filePath("TEMP/irtibat.html"));
    const QString page = QString::fromUtf8(readBytes(opened[0]));
    EXPECT_TRUE(page.contains("<h1>İrtibat</h1>"));
    EXPECT_TRUE(page.contains("Sendikanızın bilgi işlem sorumlusu"));
    EXPECT_TRUE(page.contains("yazılmamış")) << "an empty phone number says so";
    EXPECT_EQ(BrokenLinks(opened[0]), QStringList()) << "the guide's style sheet and first page";
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(ContactPageTest, TheOfficesTextsAreShownAsTheyAreNeverAsMarkup)
{
    // The values carry <, &, quotes and a script tag, so each must reach the page escaped;
    // Aciklama is left out on purpose.
    writeBytes(program.filePath("Data/Ini/Irtibat.Ini"),
               toCp1254("[Irtibat]\r\nBaslik=Bilgi İşlem <Destek>\r\nKurum=Öğretmenler & Eğitimciler Sendikası\r\n"
                        "Kisi=\"Ayşe Çelik\"\r\nTelefon=0312 444 55 66\r\n"
                        "Adres=Kızılay <script>alert(1)</script>\r\n"));
    const ContactTexts texts = LoadContactTexts();
    EXPECT_EQ(texts.organisation, "Öğretmenler & Eğitimciler Sendikası");
    EXPECT_EQ(texts.note, DefaultContactTexts().note) << "a key not in the file reads as its default";
    const QString page = QString::fromUtf8(ContactPageHtml(texts, HelpFolder()));
    EXPECT_TRUE(page.contains("<h1>Bilgi İşlem &lt;Destek&gt;</h1>"));
    EXPECT_TRUE(page.contains("Öğretmenler &amp; Eğitimciler Sendikası"));
    EXPECT_TRUE(page.contains("Ayşe Çelik"));
    EXPECT_TRUE(page.contains("Kızılay &lt;script&gt;alert(1)&lt;/script&gt;"));
    EXPECT_FALSE(page.contains("<script>"));
}

TEST_F(ContactPageTest, OnlyRealAddressesBecomeLinks)
{
    struct Case {
        QString email, web;
        QString emailShown, webShown;
    };
    const Case cases[] = {
        {"destek@sendika.org.tr", "www.sendika.org.tr",
         "<a href=\"mailto:destek@sendika.org.tr\">destek@sendika.org.tr</a>",
         "<a href=\"http://www.sendika.org.tr\">www.sendika.org.tr</a>"},
        {"", "https://sendika.org.tr/destek", "", "<a href=\"https://sendika.org.tr/destek\">https://sendika.org.tr/destek</a>"},
        {"a@b\" onclick=\"x", "javascript:alert(1)", "a@b&quot; onclick=&quot;x", "javascript:alert(1)"},
        {"iki@at@isaret", "file:///etc/passwd", "iki@at@isaret", "file:///etc/passwd"},
        {"ayşe@sendika.org.tr", "sendika", "ayşe@sendika.org.tr", "sendika"},
    };
    for (const Case& c : cases) {
        ContactTexts texts = DefaultContactTexts();
        texts.email = c.email;
        texts.web = c.web;
        const QString page = QString::fromUtf8(ContactPageHtml(texts, HelpFolder()));
        // An empty expectation skips the e-mail check, as in the case with no address.
        if (!c.emailShown.isEmpty())
            EXPECT_TRUE(page.contains("<th>E-posta</th><td>" + c.emailShown + "</td>")) << c.email.toStdString();
        EXPECT_TRUE(page.contains("<th>Web</th><td>" + c.webShown + "</td>")) << c.web.toStdString();
    }
}

TEST_F(ContactPageTest, ASettingsFileOfAnyBytesStillGivesAPage)
{
    QByteArray junk;
    // 131 is odd, so i*131+7 mod 256 visits all 256 byte values once in every 256 steps. The 4096
    // bytes therefore hold each value 16 times, NUL, CR and LF included.
    for (int i = 0; i < 4096; ++i)
        junk += char((i * 131 + 7) % 256);
    // A real section header and a Kisi= key at offset 100 make the reader meet a section inside
    // the junk; the key's value runs straight into junk bytes.
    junk.insert(100, "\r\n[Irtibat]\r\nKisi=");
    writeBytes(program.filePath("Data/Ini/Irtibat.Ini"), junk);
    EXPECT_TRUE(OpenContactPage());
    ASSERT_EQ(opened.size(), 1);
    // Only asks that the page was written to its end, whatever the fields became.
    EXPECT_TRUE(readBytes(opened[0]).contains("</html>"));
}

} // namespace
