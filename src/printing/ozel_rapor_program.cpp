// The builder as the program's windows use it: over the program's tables,
// previewing in its window and printing on the default printer.
#include "printing/ozel_rapor.h"

#include "common/folders.h"
#include "common/workstation_settings.h"
#include "printing/report_preview.h"

namespace tervona {

OzelRaporF::OzelRaporF(D_Genel& genel)
    : OzelRaporF([&genel](const QString& name) { return resolveProgramTable(name, genel); }, ReportsFolder(),
                 YaziciRenk(LoadWorkstationSettings()))
{
    preview = ShowReportPreview;
    print = PrintOnDefaultPrinter;
}

void PreviewShippedLayout(D_Genel& genel, const QString& fileName)
{
    OzelRaporF builder(genel);
    builder.Yukle(DefaultLayoutsFolder() + fileName);
}

} // namespace tervona
