/*
 * Tests ShellOpen, ShellOpenOrTell and OpenDocument with the system opener replaced by a recording
 * handler and the user dialogs replaced by scripted ones, so every request and every message box
 * can be checked. The fixture's handler records each file and parameter pair and returns the
 * accept flag, which tests flip to act as an opener that refuses. OpenDocument asks the handler
 * only when the file exists; otherwise it shows an information box whose advice depends on the
 * document kind. The last test puts the real desktop opener back and runs a shell script to see
 * how parameters become arguments.
 */
#include "common/scripted_dialogs.h"
#include "common/shell_open.h"
#include "common/user_dialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace tervona;

namespace {

struct OpenRequest {
    QString file;
    QString parameters;
    bool operator==(const OpenRequest&) const = default;
};

// Members are built in declaration order and destroyed in reverse. requests and accept must exist
// before the handler that uses them, and dialogs must outlive the ScopedUserDialogs that installs
// it.
class ShellOpenTest : public ::testing::Test {
protected:
    QList<OpenRequest> requests;
    bool accept = true;
    // The scoped handler replaces the opener only while the fixture lives.
    ScopedShellOpenHandler handler{[this](const QString& file, const QString& parameters) {
        requests.append({file, parameters});
        return accept;
    }};
    ScriptedDialogs dialogs;
    ScopedUserDialogs useDialogs{dialogs};
    QTemporaryDir dir;
};

} // namespace

TEST_F(ShellOpenTest, ShellOpenHandsTheRequestOnAndReportsItsAcceptance)
{
    EXPECT_TRUE(ShellOpen("/tmp/FDBMessage.Ini"));
    accept = false;
    // A refused request makes ShellOpen return false without any message box; only the
    // OpenDocument and ShellOpenOrTell paths tell the user.
    EXPECT_FALSE(ShellOpen("mailto:uye@example.org", "-x"));
    EXPECT_EQ(requests, QList<OpenRequest>({{"/tmp/FDBMessage.Ini", ""}, {"mailto:uye@example.org", "-x"}}));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(ShellOpenTest, OpenDocumentOpensAnExistingFile)
{
    const QString file = dir.filePath("Kılavuz.pdf");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Once the file exists, both calls reach the handler. Only the refused second one adds the
    // failure message, as the request list and the single dialog text show.
    EXPECT_TRUE(OpenDocument(2, file));
    EXPECT_TRUE(dialogs.shown().isEmpty());
    accept = false;
    EXPECT_FALSE(OpenDocument(DocumentKind::ProgramFile, file));
    EXPECT_EQ(requests, QList<OpenRequest>({{file, ""}, {file, ""}}));
    EXPECT_EQ(dialogs.texts(), QStringList{ShellOpenFailedMessage(file)}) << "nothing could open it: said so";
}

TEST_F(ShellOpenTest, WhatNothingCouldOpenIsNamedInTurkishWithItsPath)
{
    const QString file = dir.filePath("Temp1.txt");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // A program gets its own wording, with no advice about opening it by hand.
    const QString program = QStringLiteral("/bin/sh");
    const struct {
        QString opened;
        QString told;
    } cases[] = {
        {file, file + " dosyası açılamadı: onu açacak program başlatılamadı.\r\nDosyayı bu yoldan kendiniz açabilirsiniz."},
        {"http://www.ornek.org", "http://www.ornek.org adresi açılamadı: onu açacak program başlatılamadı."},
        {program, program + " programı başlatılamadı."},
    };
    accept = false;
    for (const auto& c : cases) {
        // Cleared for each case so exactly one box per refused request is counted.
        dialogs.clear();
        EXPECT_FALSE(ShellOpenOrTell(c.opened));
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown().at(0).caption, InfoCaption());
        EXPECT_EQ(dialogs.shown().at(0).text, c.told);
    }
    accept = true;
    dialogs.clear();
    EXPECT_TRUE(ShellOpenOrTell(file));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(ShellOpenTest, OpenDocumentNamesAMissingFileWithAdviceByKind)
{
    // The file is never created, so every case takes the not-found path.
    const QString file = dir.filePath("ZE_ARAC.exe");
    struct Case {
        int kind;
        QString advice;
    };
    // Kinds 1 to 3 have their own advice. Any other kind, such as 7, leaves the text after the
    // line break empty.
    const Case cases[] = {
        {1, "Bu programı internet sitemizdeki Araçlar bölümünden veya\r\n"
            "Kavrelon CD sindeki ZE_ARAC klasöründen kurabilirsiniz..."},
        {2, "Yolun doğruluğunu kontrol edip yeniden deneyiniz.."},
        {3, "Yetkili satıcınızla irtibat kurunuz..."},
        {7, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        dialogs.clear();
        EXPECT_FALSE(OpenDocument(c.kind, file));
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown().at(0).kind, ScriptedDialogs::Kind::Information);
        EXPECT_EQ(dialogs.shown().at(0).caption, InfoCaption());
        EXPECT_EQ(dialogs.shown().at(0).text, file + " dosyası bulunamadı...\r\n" + c.advice);
    }
    // A missing file is never handed to the opener.
    EXPECT_TRUE(requests.isEmpty());
}

TEST(ShellOpenPrograms, AProgramStartsWithOrWithoutParameters)
{
    // Puts the real opener back for this test only, so the script is actually started.
    ScopedShellOpenHandler desktop{ShellOpenHandler()};
    QTemporaryDir dir;
    const QString program = dir.filePath("designer");
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script writes "$#:$*" into a file named after its argument count, so the file name and
    // content show how the parameters were split.
    script.write("#!/bin/sh\necho \"$#:$*\" > \"$(dirname \"$0\")/args.$#\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

    const std::pair<QString, QString> cases[] = {
        {"", "args.0"}, {"/a b/UYE KART.rap", "args.3"}, {"\"/a  b/\"\"\"X\"\"\".rap\"", "args.1"}};
    const QStringList expected{"0:", "3:/a b/UYE KART.rap", "1:/a  b/\"X\".rap"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_TRUE(ShellOpen(program, cases[i].first));
        QFile out(dir.filePath(cases[i].second));
        // The program runs on its own, so this waits up to 100 × 50 ms = 5 s for the file to
        // appear, then another 50 ms for the write to finish.
        for (int wait = 0; wait < 100 && !out.exists(); ++wait)
            QThread::msleep(50);
        QThread::msleep(50);
        ASSERT_TRUE(out.open(QIODevice::ReadOnly)) << cases[i].second.toStdString();
        // trimmed drops the newline that echo adds.
        EXPECT_EQ(QString::fromUtf8(out.readAll()).trimmed(), expected[int(i)]);
    }
}
