#pragma once

#include "printing/layout_choice.h"

#include <QString>
#include <functional>
#include <optional>

class QMenu;
class QWidget;

namespace tervona {

class D_Genel;

// Shows the layout choice dialog over the list and gives what closed it:
// a layout, or one of the dialog's marks for "Tamam" and "Vazgeç".
using LayoutDialogRunner = std::function<QString(LayoutChoiceList& list, const QString& layoutsFolder)>;

// The layout RaporSec prints: with showList the user's pick in the dialog
// (the list and its default saved afterwards, whatever closed it), else
// the default layout. Nothing when the dialog chose nothing or there is no
// default (the user is told).
std::optional<QString> ChooseLayout(const QString& listFile, bool showList, const QString& layoutsFolder,
                                    const LayoutDialogRunner& runDialog);

// RaporSec: chooses a layout as above and prints it (print) or previews it.
// A list file without folder lies in the layouts folder.
void RaporSec(D_Genel& genel, const QString& listFile, bool print, bool showList, QWidget* parent);

// The "Özel Rapor" menu of a window: "Yazdır", "Önizleme Yap", "Listeden
// Seç", "Ayarlar", each on the window's list file (INI folder + form name
// + "OZR.ini"). mayPrint, when given, is asked first (the member card
// refuses while its record is being edited).
QMenu* MakeOzelRaporMenu(QWidget* owner, D_Genel& genel, const QString& formName,
                         std::function<bool()> mayPrint = {});

} // namespace tervona
