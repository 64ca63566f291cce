/*
 * Builds the designer's main window: a "Dosya" menu, a "Düzen" menu and a fixed tool bar whose
 * actions pass their work to the shared DesignerFiles and DesignSession. Every action is made by
 * addCommand and given an object name, so action() can find it later by name. Commands that are in
 * both a menu and the tool bar are two separate actions that run the same call. The three tool
 * buttons sit in one QActionGroup, and the session's toolChanged signal checks the matching
 * button. Closing goes through closeEvent, which asks DesignerFiles first and emits
 * closingApproved only once it agrees.
 */
#include "rapor_dizayn_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace tervona::designer {

namespace {

// One box size for every tool bar button, with its text under the icon, so buttons line up
// whatever their caption length.
const QSize kToolButtonSize(64, 52);

} // namespace

RaporDizaynWindow::RaporDizaynWindow(DesignSession& session, DesignerFiles& files, QWidget* parent)
    : QMainWindow(parent), session_(session), files_(files)
{
    setObjectName(QStringLiteral("TRaporDizaynF"));
    setWindowTitle(files_.caption());
    // Connected after the first setWindowTitle, so later caption changes from DesignerFiles keep
    // the title in step.
    connect(&files_, &DesignerFiles::captionChanged, this, &QWidget::setWindowTitle);

    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("Dosya"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    fileMenu->addAction(addCommand(QStringLiteral("menuNew"), QStringLiteral("Yeni Rapor"), this, [this] { files_.newLayout(); }));
    // Only emits mergeRequested; the window opens no merge dialog itself and leaves that to
    // whatever is connected.
    fileMenu->addAction(addCommand(QStringLiteral("menuMerge"), QStringLiteral("Rapor Birleştir"), this, [this] { emit mergeRequested(); }));
    fileMenu->addAction(addCommand(QStringLiteral("menuOpen"), QStringLiteral("Rapor Aç"), this, [this] { files_.open(); }));
    fileMenu->addAction(addCommand(QStringLiteral("menuSave"), QStringLiteral("Kaydet"), this, [this] { files_.save(); }));
    fileMenu->addAction(addCommand(QStringLiteral("menuSaveAs"), QStringLiteral("Farklı Kaydet"), this, [this] { files_.saveAs(); }));
    fileMenu->addSeparator();
    // close() goes through closeEvent, so this takes the same files_.close() check as the window's
    // own close button.
    fileMenu->addAction(addCommand(QStringLiteral("menuClose"), QStringLiteral("Kapat"), this, [this] { close(); }));
    QMenu* editMenu = menuBar()->addMenu(QStringLiteral("Düzen"));
    editMenu->setObjectName(QStringLiteral("editMenu"));
    editMenu->addAction(addCommand(QStringLiteral("menuBackground"), QStringLiteral("Arka Plan Resmi Seç"), this,
                                   [this] { files_.chooseBackground(); }));
    editMenu->addAction(addCommand(QStringLiteral("menuRemoveBackground"), QStringLiteral("Arka Plan Resmini Kaldır"),
                                   this, [this] { files_.removeBackground(); }));

    QToolBar* bar = addToolBar(QStringLiteral("Araçlar"));
    bar->setObjectName(QStringLiteral("toolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(24, 24));
    QFont small = bar->font();
    small.setPixelSize(11);
    bar->setFont(small);
    bar->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; font-size: 10px; }"));
    // Makes a tool bar command: addCommand creates and names the action, it gets a standard style
    // icon, and its button gets the fixed size.
    const auto button = [&](const QString& name, const QString& text, QStyle::StandardPixmap icon,
                            std::function<void()> run) {
        QAction* a = addCommand(name, text, this, std::move(run));
        a->setIcon(style()->standardIcon(icon));
        bar->addAction(a);
        // widgetForAction only returns a button once the action is on the bar, so this must come
        // after addAction.
        bar->widgetForAction(a)->setFixedSize(kToolButtonSize);
        return a;
    };
    button(QStringLiteral("newButton"), QStringLiteral("Yeni Şablon"), QStyle::SP_FileIcon, [this] { files_.newLayout(); });
    button(QStringLiteral("openButton"), QStringLiteral("Şablonu Aç"), QStyle::SP_DialogOpenButton, [this] { files_.open(); });
    button(QStringLiteral("saveButton"), QStringLiteral(" Kaydet"), QStyle::SP_DialogSaveButton, [this] { files_.save(); });
    bar->addSeparator();
    // A QActionGroup is exclusive by default, so checking one tool button unchecks the other two.
    auto* tools = new QActionGroup(this);
    // Each entry gives the tool, its object name, caption and icon; the names must match the ones
    // showTool looks up.
    const std::pair<Tool, std::tuple<const char*, const char*, QStyle::StandardPixmap>> toolButtons[] = {
        {Tool::Select, {"selectTool", "Seç", QStyle::SP_ArrowUp}},
        {Tool::Text, {"textTool", "Metin", QStyle::SP_FileDialogDetailedView}},
        {Tool::Data, {"dataTool", "Veri", QStyle::SP_FileDialogInfoView}},
    };
    for (const auto& [tool, look] : toolButtons) {
        const auto& [name, text, icon] = look;
        // The init-capture tool = tool copies the value into the lambda, because structured
        // bindings can only be captured directly from C++20 on.
        QAction* a = button(QString::fromLatin1(name), QString::fromUtf8(text), icon, [this, tool = tool] { session_.setTool(tool); });
        a->setCheckable(true);
        a->setChecked(tool == Tool::Select);
        tools->addAction(a);
    }
    bar->addSeparator();
    button(QStringLiteral("closeButton"), QStringLiteral("Kapat"), QStyle::SP_DialogCloseButton, [this] { close(); });
    // Keeps the checked button in step when the tool changes by some path other than these
    // buttons.
    connect(&session_, &DesignSession::toolChanged, this, &RaporDizaynWindow::showTool);
}

QAction* RaporDizaynWindow::addCommand(const QString& name, const QString& text, QObject* receiver,
                                       std::function<void()> run)
{
    // The window is the parent, so it owns every action and findChild can reach them.
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    // run is moved into the lambda. Because receiver is the context object, the connection is
    // dropped when the receiver is destroyed.
    connect(a, &QAction::triggered, receiver, [run = std::move(run)] { run(); });
    return a;
}

QAction* RaporDizaynWindow::action(const QString& objectName) const
{
    // findChild searches all descendants and returns the first match, or nullptr when no action
    // has the name.
    return findChild<QAction*>(objectName);
}

void RaporDizaynWindow::showTool(Tool tool)
{
    // Any tool other than Text or Data maps to "selectTool". setChecked does not emit triggered,
    // so this never calls setTool again and cannot loop.
    const char* name = tool == Tool::Text ? "textTool" : tool == Tool::Data ? "dataTool" : "selectTool";
    if (QAction* a = action(QString::fromLatin1(name)))
        a->setChecked(true);
}

void RaporDizaynWindow::closeEvent(QCloseEvent* event)
{
    // closing_ records an approved close, so a later close event is accepted without calling
    // files_.close() again. A false answer ignores the event and the window stays open.
    if (closing_ || files_.close()) {
        closing_ = true;
        event->accept();
        // Emitted on every accepted close, repeats included.
        emit closingApproved();
        return;
    }
    event->ignore();
}

} // namespace tervona::designer
