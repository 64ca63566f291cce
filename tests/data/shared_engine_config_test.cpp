// The engine's configuration copied into the program's own folder at each
// start: what changed in the installation is copied again, what did not is
// left alone.
#include "data/fb/shared_engine.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tervona;

namespace {

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void setModified(const QString& path, const QDateTime& when)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace

TEST(SharedEngineConfiguration, CopiesWhatTheInstallationChanged)
{
    QTemporaryDir root, copy;
    write(root.filePath("firebird.conf"), "ServerMode = Super\nDefaultDbCachePages = 2048\n");
    write(root.filePath("firebird.msg"), "messages one");
    write(root.filePath("intl/libfbintl.so"), "character sets one");
    ASSERT_TRUE(fb::WriteSharedEngineConfiguration(root.path(), copy.path()));
    EXPECT_EQ(read(copy.filePath("firebird.conf")),
              "DefaultDbCachePages = 2048\n\n# Written by Tervona: the program and its tools share the database "
              "files.\nServerMode = SuperClassic\n");
    EXPECT_EQ(read(copy.filePath("firebird.msg")), "messages one");
    EXPECT_EQ(read(copy.filePath("intl/libfbintl.so")), "character sets one");

    // Another size: copied.
    write(root.filePath("firebird.msg"), "messages two, longer");
    // The same size, installed after the copy was made: copied.
    write(root.filePath("intl/libfbintl.so"), "character sets two");
    setModified(root.filePath("intl/libfbintl.so"), QDateTime::currentDateTime().addSecs(60));
    ASSERT_TRUE(fb::WriteSharedEngineConfiguration(root.path(), copy.path()));
    EXPECT_EQ(read(copy.filePath("firebird.msg")), "messages two, longer");
    EXPECT_EQ(read(copy.filePath("intl/libfbintl.so")), "character sets two");

    // A copy of the same size made later than the installed file is current.
    setModified(copy.filePath("firebird.msg"), QDateTime::currentDateTime().addSecs(120));
    write(copy.filePath("firebird.msg"), "messages xxx, longer");
    setModified(copy.filePath("firebird.msg"), QDateTime::currentDateTime().addSecs(120));
    ASSERT_TRUE(fb::WriteSharedEngineConfiguration(root.path(), copy.path()));
    EXPECT_EQ(read(copy.filePath("firebird.msg")), "messages xxx, longer");
}
