#pragma once

#include <QString>
#include <QStringList>

namespace tervona {

// The layouts a window offers under "Özel Rapor": a list file in the INI
// folder ("<form>OZR.ini"), one layout path per line, the default marked
// by a leading "*". An empty list is never kept on disk.
class LayoutChoiceList {
public:
    // Reads the file; a missing file gives an empty list. The star comes
    // off the default's line, and a line left empty goes.
    void load(const QString& listFile);
    // Writes the list with the default marked (when it is in the list),
    // code page 1254 with CR LF; deletes the file when the list is empty.
    bool save(const QString& listFile) const;

    QStringList items;
    QString defaultLayout;

    // "Ekle": adds each existing file not yet listed. A merged layout also
    // brings the layouts it is made of; true when one was added, so that
    // the user can be told.
    bool addFiles(const QStringList& files, const QString& layoutsFolder);
};

// The list file of a form: INI folder + form name + "OZR.ini".
QString LayoutListFileOf(const QString& formName);

// The message "Düzenle" shows for a merged layout: the layouts it is made
// of, one per line; empty when the merged file cannot be found.
QString MergedLayoutEditMessage(const QString& item, const QString& layoutsFolder);

// Starts the designer from the program folder with the layout path as its
// whole command line (empty for a new layout), without waiting for it.
bool StartLayoutDesigner(const QString& layoutPath);

// The designer's command line for a layout path: the path in double
// quotes (a quote in it tripled), empty for a new layout.
QString DesignerCommandLine(const QString& layoutPath);

// The designer program: in the program folder, else in the running
// program's folder when it lies there, else the program folder's path all
// the same.
QString LayoutDesignerProgram(const QString& runningProgramFolder);

inline constexpr char kDesignerProgram[] = "Design_tervona";

} // namespace tervona
