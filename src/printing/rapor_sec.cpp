/*
 * Picks a layout for a window and runs it. ChooseLayout loads the window's choice list and then
 * either runs the choice dialog or takes the list's default. RaporSec hands the result to a fresh
 * OzelRaporF to print or preview, and MakeOzelRaporMenu wires four menu entries to RaporSec.
 */
#include "printing/rapor_sec.h"

#include "common/folders.h"
#include "common/user_dialogs.h"
#include "designer/layoutdoc/layout_paths.h"
#include "printing/ozel_rapor.h"
#include "printing/rapor_sec_form.h"

#include <QMenu>

namespace tervona {

namespace {

QString runModalDialog(LayoutChoiceList& list, const QString& layoutsFolder, QWidget* parent)
{
    RaporSecForm form(list, layoutsFolder, parent);
    form.exec();
    return form.chosen();
}

} // namespace

std::optional<QString> ChooseLayout(const QString& listFile, bool showList, const QString& layoutsFolder,
                                    const LayoutDialogRunner& runDialog)
{
    const QString file = layoutdoc::hasFolderPart(listFile) ? listFile : layoutsFolder + listFile;
    LayoutChoiceList list;
    list.load(file);
    if (showList) {
        const QString chosen = runDialog(list, layoutsFolder);
        // The list is saved before the result is checked, so edits made in the dialog are kept
        // even when Tamam or Vazgeç closed it.
        list.save(file);
        // Only a layout picked from the list goes on to be printed.
        if (chosen.isEmpty() || chosen == QString::fromUtf8(RaporSecForm::kTamam)
            || chosen == QString::fromUtf8(RaporSecForm::kBos))
            return std::nullopt;
        return chosen;
    }
    if (list.defaultLayout.isEmpty()) {
        InfoBox(QStringLiteral("Varsayılan özel rapor dosyası tanımlanmamış."));
        return std::nullopt;
    }
    // The stored default is resolved against the layouts folder before it is returned.
    return layoutdoc::resolveLayoutPath(list.defaultLayout, layoutsFolder);
}

void RaporSec(D_Genel& genel, const QString& listFile, bool print, bool showList, QWidget* parent)
{
    const auto layout = ChooseLayout(listFile, showList, ReportsFolder(), [parent](LayoutChoiceList& list,
                                                                                    const QString& folder) {
        return runModalDialog(list, folder, parent);
    });
    if (!layout)
        return;
    OzelRaporF report(genel);
    if (print)
        report.YukleYaz(*layout);
    else
        report.Yukle(*layout);
}

QMenu* MakeOzelRaporMenu(QWidget* owner, D_Genel& genel, const QString& formName, std::function<bool()> mayPrint)
{
    auto* menu = new QMenu(owner);
    menu->setObjectName(QStringLiteral("OzelRaporMenu"));
    const struct {
        const char* caption;
        bool print;
        bool showList;
    } entries[] = {
        {"Yazdır", true, false},
        {"Önizleme Yap", false, false},
        {"Listeden Seç", false, true},
        {"Ayarlar", false, true},
    };
    for (const auto& e : entries) {
        const bool print = e.print;
        const bool showList = e.showList;
        // print and showList are copied into locals so that the lambda keeps values, because
        // entries is gone once this function returns. genel is captured by reference and must
        // outlive the menu.
        menu->addAction(QString::fromUtf8(e.caption), owner, [owner, &genel, formName, mayPrint, print, showList] {
            if (mayPrint && !mayPrint())
                return;
            RaporSec(genel, LayoutListFileOf(formName), print, showList, owner);
        });
    }
    return menu;
}

} // namespace tervona
