/*
 * Builds the designer's three windows around one shared DesignSession, wires their signals
 * together and lays them out on the primary screen's free area: the main strip along the top, the
 * inspector at the left below it, and the report surface filling the rest. The constructor places
 * them once. start shows only the main window; after the delay, startUp shows the other two,
 * places all three twice more and lets the files object open the command-line layout. Closing is
 * driven by the main window: its closingApproved unlocks and hides the other two and emits
 * finished.
 */
#include "designer_app.h"

#include "inspector_window.h"
#include "merge_dialog.h"
#include "rapor_dizayn_window.h"
#include "rapor_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace tervona::designer {

namespace {

constexpr int kInspectorWidth = 260;
constexpr int kMaxStripHeight = 112;

} // namespace

// gestures_, files_ and rows_ take session_ by reference; session_ is declared before them in the
// class, so it is built first.
DesignerApp::DesignerApp(DesignerPrompts& prompts, const QString& programFolder, QObject* parent)
    : QObject(parent),
      prompts_(prompts),
      gestures_(session_),
      files_(session_, prompts, programFolder),
      rows_(session_, prompts)
{
    main_ = std::make_unique<RaporDizaynWindow>(session_, files_);
    inspector_ = std::make_unique<InspectorWindow>(session_, rows_);
    surface_ = std::make_unique<RaporWindow>(session_, gestures_);
    connect(main_.get(), &RaporDizaynWindow::mergeRequested, this, &DesignerApp::showMergeDialog);
    connect(surface_.get(), &RaporWindow::inspectorWanted, inspector_.get(), &InspectorWindow::takeFocus);
    // The inspector ignores close events until allowClosing is called. main.cpp connects finished
    // to QApplication::quit, which is how the program ends.
    connect(main_.get(), &RaporDizaynWindow::closingApproved, this, [this] {
        surface_->allowClosing();
        inspector_->allowClosing();
        surface_->hide();
        inspector_->hide();
        emit finished();
    });
    // With no primary screen the windows keep their default places until a later placement.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        placeWindows(screen->availableGeometry());
}

DesignerApp::~DesignerApp() = default;

void DesignerApp::placeWindows(const QRect& screen)
{
    // The strip is at most 112 pixels high with its frame.
    const int frameExtra = main_->frameGeometry().height() - main_->height();
    // frameExtra is the title bar and borders. For example, a 30-pixel frame leaves at most 82
    // pixels of client height, and a size hint of 70 then gives 70.
    const int stripHeight = std::min(kMaxStripHeight - frameExtra, main_->sizeHint().height());
    main_->setMaximumHeight(stripHeight);
    main_->move(screen.left() + 5, screen.top() + 1);
    // Spans the screen less 5 pixels at each side: the 10 covers both margins, and the frame's own
    // width is subtracted so that the framed window fits.
    main_->resize(screen.width() - 10 - (main_->frameGeometry().width() - main_->width()), stripHeight);
    // Below the strip, never over it: its tool bar shows its captions.
    const int top = main_->frameGeometry().bottom() + 1;
    // Stops 30 pixels above the screen's bottom. For example, with a screen from 0 to 1079 and the
    // strip's frame ending at 111: top is 112 and height is 1080 - 112 - 30 = 938.
    const int height = screen.bottom() + 1 - top - 30;
    inspector_->move(screen.left() + 2, top);
    inspector_->resize(kInspectorWidth, height - (inspector_->frameGeometry().height() - inspector_->height()));
    // The surface starts right after the inspector's frame and reaches the screen's right edge.
    const int left = inspector_->frameGeometry().right() + 1;
    surface_->move(left, top);
    surface_->resize(screen.right() + 1 - left - (surface_->frameGeometry().width() - surface_->width()),
                     height - (surface_->frameGeometry().height() - surface_->height()));
}

void DesignerApp::start(const QString& commandLinePath, int delayMs)
{
    main_->show();
    // With this as the context, the timer is dropped if the app is destroyed first; the path is
    // captured by value.
    QTimer::singleShot(delayMs, this, [this, commandLinePath] { startUp(commandLinePath); });
}

void DesignerApp::startUp(const QString& commandLinePath)
{
    inspector_->show();
    surface_->show();
    // Placed again now that the window frames are known, and once more
    // when a window manager has had the time to frame the windows.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        placeWindows(screen->availableGeometry());
    QTimer::singleShot(300, this, [this] {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            placeWindows(screen->availableGeometry());
    });
    files_.startUp(commandLinePath);
    // Set only after files_.startUp has returned.
    started_ = true;
}

void DesignerApp::showMergeDialog()
{
    // Modal, parented to the main window and titled with its current caption. The exec result is
    // not used.
    MergeDialog dialog(prompts_, files_.layoutsFolder(), files_.mergedFolder(), main_->windowTitle(), main_.get());
    dialog.exec();
}

} // namespace tervona::designer
