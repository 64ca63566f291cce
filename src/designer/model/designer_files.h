#pragma once

#include "design_session.h"
#include "designer_prompts.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace tervona::designer {

inline const QString kApplicationTitle = QStringLiteral("Kavrelon Rapor Dizayn");
inline const QString kWindowCaption = QStringLiteral("Kavrelon - Rapor Dizayn");
inline const QString kLayoutFilter = QStringLiteral("Rapor Dosyası (*.rap)");
inline const QString kOpenFailedMessage = QStringLiteral("Dosya açılırken hata meydana geldi\r\nUyumsuz dosya olabililir");
inline const QString kSaveFailedMessage = QStringLiteral("Kayıt sırasında hata meydana geldi");
inline const QString kAskToSaveMessage = QStringLiteral("Yapılan değişiklikler kaydedilsin mi?");
inline constexpr int kBackgroundPathCapacity = 250;
inline constexpr int kDefaultMargin = 38;

// The main program passes the layout path unquoted, so a path with spaces
// arrives as several words: they are joined again with single spaces.
QString layoutPathFromArguments(const QStringList& arguments);

// The folder the designer keeps "Raporlar", "Formlar" and "Design" in: the
// main program's folder when it was given one (it starts the designer with
// TERVONA_PROGRAM_DIR set), else the designer's own folder.
QString designerProgramFolder(const QString& programDirVariable, const QString& executableFolder);

// The designer's command line, by the main program's rule for its folder:
// "--program-folder FOLDER" in front, else TERVONA_PROGRAM_DIR, else the
// designer's own folder; the words after it are the layout's path.
struct DesignerStart {
    QString programFolder;
    QString layoutPath;
};
DesignerStart parseDesignerCommandLine(const QStringList& words, const QString& programDirVariable,
                                       const QString& executableFolder);

// New, open, save and close of the layout in a session, the background
// picture, and the window caption that names the current file.
class DesignerFiles : public QObject {
    Q_OBJECT
public:
    DesignerFiles(DesignSession& session, DesignerPrompts& prompts, const QString& programFolder,
                  QObject* parent = nullptr);

    QString currentPath() const { return currentPath_; }
    QString caption() const;
    QString layoutsFolder() const;    // "Raporlar"
    QString layoutsDialogFolder() const; // the same, made when missing
    QString picturesFolder() const;   // "Formlar"
    QString mergedFolder() const;     // "Design"

    // The first opening, from the command line: no question asked, and a
    // path that does not exist leaves the new layout.
    void startUp(const QString& commandLinePath);

    bool newLayout();
    bool open();
    bool save();
    bool saveAs();
    // Before new, open and close: true when the work may go on.
    bool askToSave();
    // True when the program may end.
    bool close();
    // When the program ends without its question (on a signal): the line
    // that says the changes to the layout were not saved, naming the file
    // and reason; empty when there are none.
    QString droppedChangesNote(const QString& reason) const;
    bool openFile(const QString& path);

    void chooseBackground();
    void removeBackground();

signals:
    void captionChanged(const QString& caption);

private:
    bool writeTo(const QString& path);
    void loadBackground(const QString& storedPath);
    void setCurrentPath(const QString& path);

    DesignSession& session_;
    DesignerPrompts& prompts_;
    QString programFolder_;
    QString currentPath_;
};

} // namespace tervona::designer
