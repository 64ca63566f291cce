// Storing and fetching a member document of 50 MB through the documents
// module, against compressing it with zlib and writing the blob through
// the Firebird wrapper directly (and reading it back the same way), on the
// embedded engine; with the peak memory the module's store and fetch took
// above the idle process.
//   a) module: DocumentsModule::storeFile into DosyaKayit_Ds (streamed
//      zlib into a segmented blob), then fetchAndRun of that row (streamed
//      into a file under TEMP, the desktop asked, the file removed)
//   b) direct: the file read whole, compress2(), writeBlob() and an
//      INSERT; readBlob(), uncompress() and the file written whole
// Usage: bench_documents [--size-mb N] [--repeat R]
#include "bench_timing.h"
#include "counted_dialogs.h"
#include "process_memory.h"

#include "common/folders.h"
#include "common/user_dialogs.h"
#include "data/d_dosya.h"
#include "data/d_genel.h"
#include "data/database_creation.h"
#include "data/fb/fb_blob.h"
#include "data/fb/fb_statement.h"
#include "data/fb/fb_transaction.h"
#include "members/documents_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <random>
#include <vector>
#include <zlib.h>

using namespace tervona;
using tervona::bench::CountedDialogs;
using tervona::bench::median;
using tervona::bench::seconds;

namespace {

// Something like scanned documents and office files: runs of text among
// bytes that do not compress.
void writeSample(const QString& path, qint64 size)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    std::mt19937 random(50);
    std::vector<char> block(1 << 20);
    const char words[] = "uye aidat sube karar tarih dilekce ";
    for (qint64 done = 0; done < size; done += qint64(block.size())) {
        for (size_t i = 0; i < block.size(); ++i)
            block[i] = (i / 4096) % 3 == 0 ? char(random()) : words[(i * 7 + random() % 3) % (sizeof words - 1)];
        f.write(block.data(), qint64(std::min<qint64>(qint64(block.size()), size - done)));
    }
}

double direct(D_Dosya& dosya, const QString& source, const QString& target, double key)
{
    QElapsedTimer clock;
    clock.start();
    QFile in(source);
    in.open(QIODevice::ReadOnly);
    const QByteArray bytes = in.readAll();
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray packed(qsizetype(size), '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.constData()),
              uLong(bytes.size()), Z_DEFAULT_COMPRESSION);
    packed.resize(qsizetype(size));
    fb::Transaction t(dosya.Dosya_DB);
    const fb::BlobId id = fb::writeBlob(dosya.Dosya_DB, t, packed);
    fb::Statement::run(dosya.Dosya_DB, t, "INSERT INTO DOSYA (BLKODU, BAGKODU, DOSYAADI, FILEDATA) VALUES (?, 'X', 'x', ?)",
                       {key, QVariant::fromValue(id)});
    t.commit();

    fb::Transaction r(dosya.Dosya_DB);
    const QVariant stored = fb::Statement::scalar(dosya.Dosya_DB, r, "SELECT FILEDATA FROM DOSYA WHERE BLKODU=?", {key});
    const QByteArray back = fb::readBlob(dosya.Dosya_DB, r, stored.value<fb::BlobId>());
    r.commit();
    QByteArray out(bytes.size(), '\0');
    uLongf outSize = uLongf(out.size());
    uncompress(reinterpret_cast<Bytef*>(out.data()), &outSize, reinterpret_cast<const Bytef*>(back.constData()),
               uLong(back.size()));
    QFile o(target);
    o.open(QIODevice::WriteOnly);
    o.write(out.constData(), qint64(outSize));
    o.close();
    QFile::remove(target);
    return seconds(clock);
}

double throughModule(DocumentsModule& documents, const QString& source, qint64* compressed)
{
    QElapsedTimer clock;
    clock.start();
    DataSet& row = documents.dosya().DosyaKayit_Ds;
    row.close();
    const double key = documents.storeFile(row, source, QStringLiteral("UYEDS_1"), true);
    documents.fetchAndRun(row, false, false, false);
    const double took = seconds(clock);
    if (compressed) {
        fb::Transaction t(documents.dosya().Dosya_DB);
        *compressed = fb::Statement::scalar(documents.dosya().Dosya_DB, t,
                                            "SELECT OCTET_LENGTH(FILEDATA) FROM DOSYA WHERE BLKODU=?", {key})
                          .toLongLong();
        t.commit();
    }
    return took;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto option = [&](const char* name, int fallback) {
        const int at = int(args.indexOf(QLatin1String(name)));
        return at > 0 && at + 1 < args.size() ? args[at + 1].toInt() : fallback;
    };
    const qint64 size = qint64(option("--size-mb", 50)) * 1024 * 1024;
    const int repeat = std::max(1, option("--repeat", 3));

    QTemporaryDir folder;
    // No desktop program for the file: the fetch writes, asks and removes.
    qputenv("XDG_DATA_HOME", (folder.path() + "/xdg").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (folder.path() + "/xdg").toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", (folder.path() + "/xdg").toLocal8Bit());
    qputenv("XDG_DATA_DIRS", (folder.path() + "/xdg").toLocal8Bit());
    setProgramFolder(folder.path());
    CreateDatabasesIfMissing(DataFolder(), QStringLiteral("bench"));
    // The desktop has no program for the file; that message is counted.
    CountedDialogs dialogs;
    ScopedUserDialogs use(dialogs);
    D_Dosya dosya;
    D_Genel genel(dosya);
    genel.Connect(ConnectMode::Server, QString(), QStringLiteral("bench"));
    DocumentsModule documents(genel);

    const QString source = folder.path() + QStringLiteral("/belge.bin");
    writeSample(source, size);
    const QString target = folder.path() + QStringLiteral("/geri.bin");

    // Memory first, before the direct way has held the whole file.
    const long idle = peakResidentKb();
    qint64 compressed = 0;
    std::vector<double> module{throughModule(documents, source, &compressed)};
    const long peakAbove = peakResidentKb() - idle;
    std::vector<double> plain;
    double key = 1000000;
    for (int r = 0; r < repeat; ++r) {
        plain.push_back(direct(dosya, source, target, ++key));
        if (r + 1 < repeat)
            module.push_back(throughModule(documents, source, nullptr));
    }
    const double mb = double(size) / (1024.0 * 1024.0);
    const double moduleRate = mb / median(module);
    const double plainRate = mb / median(plain);
    std::printf("file: %.0f MB, stored compressed: %.1f MB\n", mb, double(compressed) / (1024.0 * 1024.0));
    std::printf("module store+fetch: %.1f MB/s (median of %zu)\n", moduleRate, module.size());
    std::printf("direct zlib+blob:   %.1f MB/s (median of %zu)\n", plainRate, plain.size());
    std::printf("time ratio module/direct: %.2f (aim <= 1.2)\n", plainRate / moduleRate);
    std::printf("peak memory above idle for module store+fetch: %.1f MB (aim < compressed + 16 = %.1f MB)\n",
                double(peakAbove) / 1024.0, double(compressed) / (1024.0 * 1024.0) + 16.0);
    std::printf("desktop messages: %d\n", dialogs.shown);
    genel.Disconnect();
    return 0;
}
