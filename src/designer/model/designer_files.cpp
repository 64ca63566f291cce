/*
 * Works out the designer's program folder and layout path from its command line, and runs new,
 * open, save, save-as and close on the layout a DesignSession holds, asking the user through
 * DesignerPrompts. New, open and close call askToSave first, and askToSave may in turn run save. A
 * successful open, save or save-as clears the modified flag and calls setCurrentPath, which stores
 * the path and emits captionChanged. The layouts, pictures and merged folders all hang off the
 * program folder given at construction.
 */
#include "designer_files.h"

#include "designer/layoutdoc/rap_file.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace tervona::designer {

namespace {

// Backslashes count as slashes, so "C:\old\f1.bmp" gives "f1.bmp"; with no separator lastIndexOf
// gives -1 and the whole text comes back.
QString fileNamePart(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

QString layoutPathFromArguments(const QStringList& arguments)
{
    // Example: the words "C:/Program" and "Files/a.rap" give "C:/Program Files/a.rap"; no words
    // give an empty path, which startUp takes as no layout to open.
    return arguments.join(QLatin1Char(' '));
}

QString designerProgramFolder(const QString& programDirVariable, const QString& executableFolder)
{
    return programDirVariable.trimmed().isEmpty() ? executableFolder : programDirVariable;
}

DesignerStart parseDesignerCommandLine(const QStringList& words, const QString& programDirVariable,
                                       const QString& executableFolder)
{
    DesignerStart start;
    QStringList rest = words;
    // The flag counts only as the first word and only with a folder after it, so a lone
    // "--program-folder" falls to the else branch and becomes the layout path.
    if (rest.size() >= 2 && rest.first() == QLatin1String("--program-folder")) {
        start.programFolder = QDir(rest.at(1)).absolutePath();
        rest = rest.mid(2);
    } else {
        start.programFolder = designerProgramFolder(programDirVariable, executableFolder);
    }
    start.layoutPath = layoutPathFromArguments(rest);
    return start;
}

DesignerFiles::DesignerFiles(DesignSession& session, DesignerPrompts& prompts, const QString& programFolder,
                             QObject* parent)
    : QObject(parent), session_(session), prompts_(prompts), programFolder_(programFolder)
{
}

QString DesignerFiles::caption() const
{
    return currentPath_.isEmpty() ? kWindowCaption : kWindowCaption + QStringLiteral(" - ") + currentPath_;
}

QString DesignerFiles::layoutsFolder() const
{
    return QDir(programFolder_).filePath(QStringLiteral("Raporlar"));
}

QString DesignerFiles::layoutsDialogFolder() const
{
    // A fresh program folder has no "Raporlar" yet; the file dialogs would
    // otherwise start one level up with "Raporlar" as the file name.
    const QString folder = layoutsFolder();
    QDir().mkpath(folder);
    return folder;
}

QString DesignerFiles::picturesFolder() const
{
    return QDir(programFolder_).filePath(QStringLiteral("Formlar"));
}

QString DesignerFiles::mergedFolder() const
{
    return QDir(programFolder_).filePath(QStringLiteral("Design"));
}

void DesignerFiles::setCurrentPath(const QString& path)
{
    currentPath_ = path;
    emit captionChanged(caption());
}

void DesignerFiles::startUp(const QString& commandLinePath)
{
    session_.setMargins(kDefaultMargin, kDefaultMargin, kDefaultMargin, kDefaultMargin);
    session_.selectPage();
    // A path that is not an existing file is passed over silently; only a file that exists but
    // cannot be read brings the warning, whose "\r\n" breaks are turned into "\r" here while open
    // shows the message unchanged.
    if (!commandLinePath.isEmpty() && QFileInfo(commandLinePath).isFile() && !openFile(commandLinePath))
        prompts_.warning(QStringLiteral("Dikkat"), QString(kOpenFailedMessage).replace(QStringLiteral("\r\n"), QStringLiteral("\r")));
    // Cleared last, so the default margins set above and a failed open do not count as unsaved
    // changes.
    session_.setModified(false);
}

bool DesignerFiles::askToSave()
{
    if (!session_.modified())
        return true;
    // Yes goes on to save, whose result decides; a cancelled file dialog or a failed write there
    // also stops the calling step.
    switch (prompts_.askYesNoCancel(QStringLiteral("Onayla"), kAskToSaveMessage)) {
    case DesignerPrompts::Answer::No: return true;
    case DesignerPrompts::Answer::Cancel: return false;
    case DesignerPrompts::Answer::Yes: break;
    }
    return save();
}

bool DesignerFiles::newLayout()
{
    if (!askToSave())
        return false;
    ld::LayoutDocument fresh;
    // The new layout keeps the current page's stored background picture path, while the picture
    // shown is cleared just below.
    fresh.page.backgroundPicture = session_.document().page.backgroundPicture;
    session_.resetDocument(fresh);
    session_.setBackground(QImage());
    session_.selectPage();
    session_.setModified(false);
    setCurrentPath(QString());
    return true;
}

bool DesignerFiles::open()
{
    if (!askToSave())
        return false;
    const QString path = prompts_.openFileName(layoutsDialogFolder(), kLayoutFilter);
    if (path.isEmpty())
        return false;
    if (!openFile(path)) {
        prompts_.warning(QStringLiteral("Dikkat"), kOpenFailedMessage);
        // The layout on screen stays, yet its modified flag is cleared; askToSave above has
        // already settled its changes.
        session_.setModified(false);
        return false;
    }
    return true;
}

bool DesignerFiles::openFile(const QString& path)
{
    // The layout on screen is replaced only by one that was read whole, so
    // a file that cannot be read never leaves a half layout behind under
    // the previous file's name.
    const ld::LayoutReadResult read = ld::readLayoutFile(path);
    if (!read)
        return false;
    session_.resetDocument(*read.document);
    loadBackground(read.document->page.backgroundPicture);
    session_.selectPage();
    session_.setModified(false);
    setCurrentPath(path);
    return true;
}

void DesignerFiles::loadBackground(const QString& storedPath)
{
    QImage picture;
    // The stored path is tried first; if it is missing or not a readable picture, a file of the
    // same name in the pictures folder is tried, so "D:/old/f1.bmp" falls back to
    // picturesFolder()/f1.bmp. An empty path or two failures pass a null image to setBackground.
    if (!storedPath.isEmpty()) {
        if (QFileInfo(storedPath).isFile())
            picture.load(storedPath);
        if (picture.isNull()) {
            const QString fallback = QDir(picturesFolder()).filePath(fileNamePart(storedPath));
            if (QFileInfo(fallback).isFile())
                picture.load(fallback);
        }
    }
    session_.setBackground(picture);
}

bool DesignerFiles::writeTo(const QString& path)
{
    return ld::writeLayoutFile(path, session_.documentForSaving());
}

bool DesignerFiles::save()
{
    QString path = currentPath_;
    // With no current file save acts like saveAs, asking for a name with "rap" as the default
    // suffix.
    if (path.isEmpty()) {
        path = prompts_.saveFileName(layoutsDialogFolder(), kLayoutFilter, QStringLiteral("rap"));
        if (path.isEmpty()) {
            emit captionChanged(caption());
            return false;
        }
    }
    if (!writeTo(path)) {
        prompts_.warning(QStringLiteral("Dikkat"), kSaveFailedMessage);
        return false;
    }
    setCurrentPath(path);
    session_.selectPage();
    session_.setModified(false);
    return true;
}

bool DesignerFiles::saveAs()
{
    const QString path = prompts_.saveFileName(layoutsDialogFolder(), kLayoutFilter, QStringLiteral("rap"));
    if (path.isEmpty())
        return false;
    if (!writeTo(path)) {
        prompts_.warning(QStringLiteral("Dikkat"), kSaveFailedMessage);
        return false;
    }
    setCurrentPath(path);
    session_.setModified(false);
    return true;
}

bool DesignerFiles::close()
{
    if (!askToSave())
        return false;
    session_.resetDocument(ld::LayoutDocument());
    session_.setModified(false);
    return true;
}

QString DesignerFiles::droppedChangesNote(const QString& reason) const
{
    if (!session_.modified())
        return {};
    const QString layout = currentPath_.isEmpty() ? QStringLiteral("yeni rapor") : currentPath_;
    return QStringLiteral("Rapor Dizayn %1 ile kapatıldı; değişiklikler kaydedilmedi: %2").arg(reason, layout);
}

void DesignerFiles::chooseBackground()
{
    const QString path = prompts_.pictureFileName(picturesFolder());
    // A cancelled dialog, a path that is not a file or a file that does not load as a picture
    // leaves the page untouched.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    const QImage picture(path);
    if (picture.isNull())
        return;
    ld::LayoutPage& page = session_.editPage();
    // Only the first kBackgroundPathCapacity (250) characters are stored, while the picture itself
    // was loaded from the full path.
    page.backgroundPicture = path.left(kBackgroundPathCapacity);
    session_.setPageSize(picture.width(), picture.height());
    session_.setMargins(kDefaultMargin, kDefaultMargin, kDefaultMargin, kDefaultMargin);
    session_.setBackground(picture);
}

void DesignerFiles::removeBackground()
{
    // Only the picture shown is cleared; the page's stored backgroundPicture path is left as it
    // is.
    session_.setBackground(QImage());
}

} // namespace tervona::designer
