#include "data/database_file_check.h"

#include "common/cp1254.h"
#include "common/folders.h"
#include "common/user_dialogs.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace tervona {

namespace {

// File names are compared without regard to case, as the program always
// has; on this platform that means looking the name up in the folder.
QString findInFolder(const QDir& dir, const QString& name)
{
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return {};
}

QString withFdbExtension(const QString& path)
{
    return path.left(path.size() - 4) + QStringLiteral(".FDB");
}

} // namespace

DatabaseFileCheck CheckDatabaseFiles(const QString& dataFolder, const std::function<void(const QString&)>& openFile)
{
    const QDir dir(dataFolder);
    const QString fdb = findInFolder(dir, QStringLiteral("TERVONA.FDB"));
    if (!fdb.isEmpty() && !findInFolder(dir, QStringLiteral("TERVONA.GDB")).isEmpty()) {
        QFile::remove(fdb);
        const QString resim = findInFolder(dir, QStringLiteral("RESIM.FDB"));
        if (!resim.isEmpty())
            QFile::remove(resim);
    }

    QStringList gdb;
    for (const QString& e : dir.entryList(QDir::Files, QDir::Name))
        if (e.endsWith(QStringLiteral(".GDB"), Qt::CaseInsensitive))
            gdb << dir.filePath(e);
    if (gdb.isEmpty())
        return DatabaseFileCheck::Ok;

    userDialogs().information(QStringLiteral("Bilgi"),
                              QStringLiteral("Veri Tabanı Dosyalarınızın uzantıları \".FDB\" olarak Değiştirilecektir !\r\n"
                                             "Yedekleme Servisi v.b. programlar kullanıyorsanız dosya yollarını kontrol ediniz.."));
    for (int i = int(gdb.size()) - 1; i >= 0; --i) {
        const QString target = withFdbExtension(gdb.at(i));
        // rename() does not replace; an FDB left by an earlier run would
        // block the rename and is reported like any other failure
        if (QFile::rename(gdb.at(i), target))
            gdb.removeAt(i);
    }
    if (gdb.isEmpty())
        return DatabaseFileCheck::Ok;

    const QString messageFile = IniFolder() + QStringLiteral("FDBMessage.Ini");
    QSaveFile out(messageFile);
    if (out.open(QIODevice::WriteOnly)) {
        for (const QString& name : gdb)
            out.write(toCp1254(QDir::toNativeSeparators(name)) + "\r\n");
        out.commit();
    }
    userDialogs().information(QStringLiteral("Bilgi"),
                              QStringLiteral("Dikkat : Bazı database dosyalarının uzantıları değiştirilemedi. Lütfen kontrol ediniz."));
    if (openFile)
        openFile(messageFile);
    return DatabaseFileCheck::MustEnd;
}

} // namespace tervona
