// Desktop entries and MIME association lists as the desktop's opener
// reads them: keys, escapes, the Exec line's quoting and field codes; and
// any bytes read without harm.
#include "common/desktop_entry.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <random>

using namespace tervona;

// Only keys of the [Desktop Entry] group count: Hidden=true under the action group stays out, and
// the comment line before the header is skipped. The \s escape in Name becomes a space, Name[tr]
// leaves the plain Name alone, and the empty items made by MimeType's trailing semicolons are
// dropped. Text without that group, even empty text, gives no entry at all.
TEST(DesktopEntry, ReadsTheEntryGroupOnly)
{
    const QByteArray file = "# comment\n"
                            "[Desktop Entry]\n"
                            "Type=Application\n"
                            "Name=Belge\\sGösterici\n"
                            "Name[tr]=Başka\n"
                            "Exec=viewer --new %U\n"
                            "TryExec=viewer\n"
                            "MimeType=application/pdf;image/png;;\n"
                            "Terminal=false\n"
                            "[Desktop Action new]\n"
                            "Exec=other %f\n"
                            "Hidden=true\n";
    const std::optional<DesktopEntry> e = ParseDesktopEntry(file);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->type, "Application");
    EXPECT_EQ(e->name, "Belge Gösterici");
    EXPECT_EQ(e->exec, "viewer --new %U");
    EXPECT_EQ(e->tryExec, "viewer");
    EXPECT_EQ(e->mimeTypes, QStringList({"application/pdf", "image/png"}));
    EXPECT_FALSE(e->hidden) << "a key of another group";
    EXPECT_FALSE(e->terminal);
    EXPECT_FALSE(ParseDesktopEntry("[Other]\nExec=x\n"));
    EXPECT_FALSE(ParseDesktopEntry(""));
}

// Only the named group's lines are read, as a type mapped to a list of desktop files. A repeated
// file keeps its first place, so b, c, b gives b, c. Spaces around '=' are trimmed, a line without
// '=' is skipped, and a group absent from the text gives an empty hash.
TEST(DesktopEntry, AssociationGroups)
{
    const QByteArray list = "[Added Associations]\n"
                            "text/plain=a.desktop;\n"
                            "[Default Applications]\n"
                            "text/plain=b.desktop;c.desktop;b.desktop\n"
                            "image/png = d.desktop\n"
                            "broken line\n";
    const QHash<QString, QStringList> d = ParseAssociationGroup(list, "Default Applications");
    EXPECT_EQ(d.value("text/plain"), QStringList({"b.desktop", "c.desktop"}));
    EXPECT_EQ(d.value("image/png"), QStringList({"d.desktop"}));
    EXPECT_EQ(ParseAssociationGroup(list, "Added Associations").value("text/plain"), QStringList({"a.desktop"}));
    EXPECT_TRUE(ParseAssociationGroup(list, "Removed Associations").isEmpty());
}

// %f and %F give the local path, %u and %U a file URL with the space percent-encoded, and a line
// with no file code gets the path appended. %i becomes --icon and the icon name, %c the entry's
// name, %% one percent sign and %d nothing. Quotes keep spaces inside one word, backslash escapes
// quote and dollar inside them, and "" is an empty word.
TEST(DesktopEntry, ExecLineForOneFile)
{
    DesktopEntry e;
    e.name = "Göster";
    e.icon = "goster";
    const QString file = "/tmp/a b/belge.pdf";
    const QString url = "file:///tmp/a%20b/belge.pdf";
    const struct {
        const char* exec;
        QStringList expected;
    } cases[] = {
        {"viewer %f", {"viewer", file}},
        {"viewer %F", {"viewer", file}},
        {"viewer %u", {"viewer", url}},
        {"viewer %U --x", {"viewer", url, "--x"}},
        {"viewer", {"viewer", file}},
        {"\"/opt/my viewer/bin\" --open=%f", {"/opt/my viewer/bin", "--open=" + file}},
        {"viewer %i %c %% %d %f", {"viewer", "--icon", "goster", "Göster", "%", file}},
        {"sh -c \"echo \\\"\\$1\\\"\" %f", {"sh", "-c", "echo \"$1\"", file}},
        {"viewer \"\" %f", {"viewer", "", file}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exec);
        e.exec = QString::fromUtf8(c.exec);
        const std::optional<QStringList> words = ExecCommandForFile(e, "/x.desktop", file);
        ASSERT_TRUE(words);
        EXPECT_EQ(*words, c.expected);
    }
    // A line is rejected when it is empty or blank, when a quote is left open, or when its first
    // word is %d or an empty quote, since that leaves no program to run.
    for (const char* broken : {"", "   ", "\"viewer %f", "%d %f", "\"\" %f"}) {
        e.exec = QString::fromUtf8(broken);
        EXPECT_FALSE(ExecCommandForFile(e, "/x.desktop", file)) << broken;
    }
}

// Runs until 5000 inputs or ten seconds, whichever comes first. Odd runs overwrite 1 to 20 random
// bytes of the seed. Even runs build up to 599 bytes, three in four of them taken from characters
// the readers treat specially. The fixed seed gives the same input sequence on every run.
TEST(DesktopEntryFuzz, ReadersSurviveRandomAndMutatedInput)
{
    std::mt19937 random(2026);
    const QByteArray seed = "[Desktop Entry]\nType=Application\nExec=\"a b\" %f %U \\\"x\nMimeType=a/b;c/d\n"
                            "[Default Applications]\na/b=x.desktop;y.desktop\n";
    QElapsedTimer clock;
    clock.start();
    int runs = 0;
    while (runs < 5000 && clock.elapsed() < 10000) {
        QByteArray input = seed;
        if (runs % 2) {
            for (int c = 1 + int(random() % 20); c > 0; --c)
                input[int(random() % input.size())] = char(random());
        } else {
            input.resize(int(random() % 600));
            const char alphabet[] = "[]=;%\"\\\n fFuUick$`aDesktop Entry";
            for (char& ch : input)
                ch = random() % 4 ? alphabet[random() % (sizeof alphabet - 1)] : char(random());
        }
        if (const std::optional<DesktopEntry> e = ParseDesktopEntry(input)) {
            const std::optional<QStringList> words = ExecCommandForFile(*e, "/e.desktop", "/f");
            if (words) {
                EXPECT_FALSE(words->isEmpty());
                EXPECT_FALSE(words->first().isEmpty());
            }
        }
        // The results are ignored; these readers only have to return on any input.
        ParseAssociationGroup(input, "Default Applications");
        SplitExecLine(QString::fromUtf8(input));
        ++runs;
    }
    EXPECT_GT(runs, 100);
}
