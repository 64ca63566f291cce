/*
 * Turns every unmodified F1 press in the application into opening the designer page of the guide.
 * The event filter catches the key. address takes the first folder that holds the page and adds,
 * as a fragment, the object name of the nearest enclosing designer window. The result goes to
 * open, which can be replaced; by default it reports failures on standard error.
 */
#include "designer_help_key.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QWidget>

#include <cstdio>

namespace tervona::designer {

namespace {

// Relative path, joined to each folder in turn.
const QString kPage = QStringLiteral("Yardim/tasarimci.html");
// The designer's windows the page has a place for.
const QStringList kWindows = {QStringLiteral("TRaporDizaynF"), QStringLiteral("TInspectorF"),
                              QStringLiteral("TRaporF"), QStringLiteral("TRaporBirlestirF")};

} // namespace

DesignerHelpKey::DesignerHelpKey(QStringList folders, QObject* parent)
    : QObject(parent), open([](const QUrl& page) {
          if (!QDesktopServices::openUrl(page))
              std::fprintf(stderr, "%s could not be opened\n", page.toString().toLocal8Bit().constData());
      }),
      folders_(std::move(folders))
{
}

QUrl DesignerHelpKey::address(const QWidget* widget) const
{
    for (const QString& folder : folders_) {
        const QString page = QDir(folder).filePath(kPage);
        // An empty folder is skipped because QDir("") would resolve to the current directory.
        if (folder.isEmpty() || !QFileInfo(page).isFile())
            continue;
        QUrl url = QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath());
        // Walks from the widget up through its parents. The first one whose object name is listed
        // gives the fragment; for example, a row editor in the inspector gives "#TInspectorF". If
        // none matches, the page opens at its top.
        for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
            if (kWindows.contains(w->objectName())) {
                url.setFragment(w->objectName());
                break;
            }
        }
        return url;
    }
    return {};
}

bool DesignerHelpKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Other keys, F1 with any modifier, and non-widget targets pass through untouched.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !watched->isWidgetType())
        return false;
    if (!key->isAutoRepeat()) {
        const QUrl page = address(static_cast<QWidget*>(watched));
        if (page.isEmpty())
            std::fprintf(stderr, "The guide (%s) is not in %s\n", kPage.toLocal8Bit().constData(),
                         folders_.join(QStringLiteral(", ")).toLocal8Bit().constData());
        else
            open(page);
    }
    // Every bare F1 is consumed, including auto-repeats and the case where the guide is missing,
    // so no widget sees it.
    return true;
}

} // namespace tervona::designer
