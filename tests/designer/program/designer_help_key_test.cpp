// F1 in the designer's windows opens the guide's page about the designer at
// that window, from the program folder's guide or the one beside the program.
#include "scripted_prompts.h"

#include "designer/app/designer_app.h"
#include "designer/app/designer_help_key.h"
#include "designer/app/inspector_window.h"
#include "designer/app/merge_dialog.h"
#include "designer/app/rapor_dizayn_window.h"
#include "designer/app/rapor_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tervona::designer;
using namespace tervona::designer::test;

namespace {

// True when the file at the URL's local path can be read and contains id="fragment", that is, when
// the guide really has the anchor the URL points to.
bool pageHasPlace(const QUrl& page)
{
    QFile file(page.toLocalFile());
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("id=\"" + page.fragment().toUtf8() + "\"");
}

// The key is installed as an application-wide event filter, and its open hook only records URLs,
// so nothing is launched. The temporary program folder has no guide, so each window's F1 must give
// exactly one URL: the guide beside the program, with the window's name as fragment. Canonical
// paths are compared so that differences in how the two paths are spelled do not count.
TEST(DesignerHelpKey, F1InEachWindowOpensItsPlaceOnTheDesignersPage)
{
    QTemporaryDir programFolder;
    ScriptedPrompts prompts;
    DesignerApp app(prompts, programFolder.path());
    MergeDialog merge(prompts, programFolder.path(), programFolder.path(), "Kavrelon");
    DesignerHelpKey key({programFolder.path(), QCoreApplication::applicationDirPath()});
    QList<QUrl> opened;
    key.open = [&](const QUrl& page) { opened << page; };
    qApp->installEventFilter(&key);
    const struct {
        QWidget* window;
        const char* name;
    } windows[] = {{app.mainWindow(), "TRaporDizaynF"},
                   {app.inspector(), "TInspectorF"},
                   {app.surface(), "TRaporF"},
                   {&merge, "TRaporBirlestirF"}};
    for (const auto& w : windows) {
        opened.clear();
        QTest::keyClick(w.window, Qt::Key_F1);
        ASSERT_EQ(opened.size(), 1) << w.name;
        EXPECT_EQ(opened[0].fragment(), w.name);
        EXPECT_EQ(QFileInfo(opened[0].toLocalFile()).canonicalFilePath(),
                  QFileInfo(QCoreApplication::applicationDirPath() + "/Yardim/tasarimci.html").canonicalFilePath());
        EXPECT_TRUE(pageHasPlace(opened[0])) << opened[0].toString().toStdString();
    }
    // The filter is removed here because the rest calls address() directly.
    qApp->removeEventFilter(&key);

    // A guide in the program folder comes first; none anywhere opens nothing.
    QDir(programFolder.path()).mkpath("Yardim");
    // An empty file is enough: address prefers a guide in the program folder without looking
    // inside it, and a folder list containing only a folder with no guide gives an empty URL.
    QFile own(programFolder.filePath("Yardim/tasarimci.html"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    EXPECT_EQ(key.address(app.inspector()).toLocalFile(), QFileInfo(own).absoluteFilePath());
    QTemporaryDir empty;
    EXPECT_TRUE(DesignerHelpKey({empty.path()}).address(app.inspector()).isEmpty());
}

} // namespace
