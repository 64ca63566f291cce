// Writes the shipped layouts into the folder given: the repository's
// Defdizayn/ holds what this program made.
#include "designer/layoutdoc/rap_file.h"
#include "shipped_layouts.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

// Takes exactly one argument, the output folder. It exits with 2 on wrong usage, 1 when the folder
// cannot be made or a file cannot be written, and 0 after writing every layout.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Kullanım: make_shipped_layouts KLASÖR\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "Klasör oluşturulamadı.\n");
        return 1;
    }
    // Writing stops at the first failure; each written path is printed on its own line.
    for (const tervona::ShippedLayout& l : tervona::ShippedLayouts()) {
        const QString path = folder.filePath(l.fileName);
        if (!tervona::layoutdoc::writeLayoutFile(path, l.document)) {
            std::fprintf(stderr, "Yazılamadı: %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
