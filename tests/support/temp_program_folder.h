#pragma once

// A fresh, empty program folder for one test: the folder the programs keep
// Data/ (databases) and Data/Ini/ (settings) in. Removed again when the
// object goes out of scope.
//
//   TempProgramFolder folder;
//   qputenv("TERVONA_PROGRAM_DIR", folder.path().toLocal8Bit());
//   ... folder.dataPath() + "/uye.fdb" ...

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

class TempProgramFolder {
public:
    TempProgramFolder()
        : dir_(QDir::tempPath() + QStringLiteral("/tervona-program-XXXXXX"))
    {
        if (!dir_.isValid())
            fail(QStringLiteral("cannot create a temporary program folder: %1").arg(dir_.errorString()));
        QDir root(dir_.path());
        if (!root.mkpath(QStringLiteral("Data/Ini")))
            fail(QStringLiteral("cannot create %1/Data/Ini").arg(dir_.path()));
    }

    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    QString path() const { return dir_.path(); }
    QString dataPath() const { return dir_.path() + QStringLiteral("/Data"); }
    QString iniPath() const { return dir_.path() + QStringLiteral("/Data/Ini"); }
    QString filePath(const QString& relative) const { return dir_.filePath(relative); }

    // Keeps the folder after the test, for looking at what a failing test left.
    void keep() { dir_.setAutoRemove(false); }

private:
    [[noreturn]] static void fail(const QString& why)
    {
        const std::string text = why.toStdString();
        ADD_FAILURE() << text;
        throw std::runtime_error(text);
    }

    QTemporaryDir dir_;
};
