#pragma once

// The desktop of a test: a temporary folder registered, through the XDG
// variables, as the only user and system configuration, holding a test
// MIME type (application/x-tervona-test, "*.tvt"), a stand-in opener that
// is the default application of that type and of the common document and
// picture types, and a stand-in "lp" put first on PATH. Both stand-ins are
// small scripts that record what they were given:
//
//   opened.log   one line per argument the opener got
//   printed.log  the same for lp
//   seen/        a copy of every file they were given, by its name
//
// While the file "hold" exists the opener keeps running; the text of
// "append", when it exists, is added to every file it is given (an edit).
// Make it before anything in the process asks the MIME database.

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tervona::test {

class StandInDesktop {
public:
    StandInDesktop()
    {
        const QString root = dir_.path();
        QDir(root).mkpath(QStringLiteral("data/mime/packages"));
        QDir(root).mkpath(QStringLiteral("data/applications"));
        QDir(root).mkpath(QStringLiteral("config"));
        QDir(root).mkpath(QStringLiteral("configdirs"));
        QDir(root).mkpath(QStringLiteral("bin"));
        QDir(root).mkpath(QStringLiteral("seen"));
        QDir(root).mkpath(QStringLiteral("system"));
        // The system's shared MIME database without the system's programs.
        QFile::link(QStringLiteral("/usr/share/mime"), root + QStringLiteral("/system/mime"));
        write(QStringLiteral("data/mime/packages/tervona-test.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
              "  <mime-type type=\"application/x-tervona-test\"><comment>Tervona test</comment>"
              "<glob pattern=\"*.tvt\"/></mime-type>\n"
              "  <mime-type type=\"application/x-tervona-nothing\"><comment>No program</comment>"
              "<glob pattern=\"*.tvn\"/></mime-type>\n"
              "</mime-info>\n");
        const QString opener = root + QStringLiteral("/bin/stand-in-opener");
        write(QStringLiteral("bin/stand-in-opener"),
              "#!/bin/sh\n"
              "d=$(dirname \"$0\")/..\n"
              "for a in \"$@\"; do\n"
              "  printf '%s\\n' \"$a\" >> \"$d/opened.log\"\n"
              "  [ -f \"$a\" ] && cp \"$a\" \"$d/seen/\"\n"
              "  [ -f \"$d/append\" ] && cat \"$d/append\" >> \"$a\"\n"
              "done\n"
              "while [ -f \"$d/hold\" ]; do sleep 0.05; done\n"
              "exit 0\n",
              true);
        write(QStringLiteral("bin/lp"),
              "#!/bin/sh\n"
              "d=$(dirname \"$0\")/..\n"
              "for a in \"$@\"; do\n"
              "  printf '%s\\n' \"$a\" >> \"$d/printed.log\"\n"
              "  [ -f \"$a\" ] && cp \"$a\" \"$d/seen/\"\n"
              "done\n"
              "while [ -f \"$d/hold\" ]; do sleep 0.05; done\n"
              "exit 0\n",
              true);
        write(QStringLiteral("data/applications/tervona-stand-in.desktop"),
              QStringLiteral("[Desktop Entry]\nType=Application\nName=Stand-in\nExec=\"%1\" %f\n"
                             "MimeType=application/x-tervona-test;\n")
                  .arg(opener)
                  .toUtf8());
        QByteArray defaults = "[Default Applications]\n";
        for (const char* type : {"application/x-tervona-test", "image/jpeg", "image/png", "image/gif", "image/bmp",
                                 "text/plain", "application/pdf", "application/msword"})
            defaults += QByteArray(type) + "=tervona-stand-in.desktop\n";
        write(QStringLiteral("data/applications/mimeapps.list"), defaults);

        qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", (root + QStringLiteral("/configdirs")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS", (root + QStringLiteral("/system")).toLocal8Bit());
        oldPath_ = qgetenv("PATH");
        qputenv("PATH", (root + QStringLiteral("/bin:")).toLocal8Bit() + oldPath_);
    }
    ~StandInDesktop()
    {
        qputenv("PATH", oldPath_);
        for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS"})
            qunsetenv(v);
    }
    StandInDesktop(const StandInDesktop&) = delete;
    StandInDesktop& operator=(const StandInDesktop&) = delete;

    QString path(const QString& relative) const { return dir_.filePath(relative); }
    QStringList opened() const { return lines(QStringLiteral("opened.log")); }
    QStringList printed() const { return lines(QStringLiteral("printed.log")); }
    // What the stand-ins saw of a file they were given, by its name.
    QByteArray seen(const QString& name) const
    {
        QFile f(dir_.filePath(QStringLiteral("seen/") + name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void hold(bool on) const
    {
        if (on)
            write(QStringLiteral("hold"), "");
        else
            QFile::remove(dir_.filePath(QStringLiteral("hold")));
    }
    void appendOnOpen(const QByteArray& text) const { write(QStringLiteral("append"), text); }

private:
    QStringList lines(const QString& name) const
    {
        QFile f(dir_.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    void write(const QString& relative, const QByteArray& bytes, bool executable = false) const
    {
        QFile f(dir_.filePath(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << relative.toStdString();
        f.write(bytes);
        f.close();
        if (executable)
            f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser);
    }

    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/tervona-desktop-XXXXXX")};
    QByteArray oldPath_;
};

} // namespace tervona::test
