// The main window: its parts and how they are laid out.
#include "shell/mainwindow/main_window.h"

#include "common/folders.h"
#include "common/user_dialogs.h"
#include "data/session_state.h"
#include "data/d_genel.h"
#include "shell/mainwindow/drawn_picture_cache.h"
#include "shell/mainwindow/form_ayar.h"
#include "shell/mainwindow/menu_icons.h"
#include "shell/mainwindow/menu_panel.h"
#include "shell/mainwindow/program_texts.h"
#include "shell/mainwindow/speed_bar.h"
#include "shell/mainwindow/window_fonts.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tervona {

namespace {

// A strip painted in the program's dark blue.
class Strip : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Paints a left-to-right gradient from dark to lighter blue over the whole widget on every
    // paint, whatever region the event names; the title strip and the header strip both use it.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient shade(0, 0, width(), 0);
        shade.setColorAt(0, QColor(0x0d2b57));
        shade.setColorAt(1, QColor(0x2f6bb3));
        p.fillRect(rect(), shade);
    }
};

// Used both as the title strip's fixed height and as the height the two title pictures are made
// at, so picture and strip keep the same height.
constexpr int kTitleHeight = 56;

// The colour of a label's text in every state, as a style sheet's "color"
// gives it, without the style sheet's machinery to polish the label.
void setTextColour(QLabel* label, const QColor& colour)
{
    // All three text roles are set because the role a widget draws its text with depends on the
    // style, so the colour holds whichever one is used.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    label->setPalette(palette);
}

} // namespace

// Delegates to the full constructor with the program's menu, whose web-site entry takes
// ConfiguredWebAddress as its caption.
MainWindow::MainWindow(D_Genel& genel, const StartArguments& arguments, QWidget* parent)
    : MainWindow(genel, arguments, BuildMainMenu(ConfiguredWebAddress()), parent)
{
}

MainWindow::MainWindow(D_Genel& genel, const StartArguments& arguments, MainMenu menu, QWidget* parent)
    : QMainWindow(parent), genel_(genel), arguments_(arguments), menu_(std::move(menu))
{
    setObjectName(QStringLiteral("AnaF"));
    // The geometry is first set to the primary screen's available area so the window has a normal
    // size to return to, and then it is maximised; with no primary screen, only the maximise
    // applies.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    setWindowTitle(ProgramCaptionText());
    setWindowIcon(ProgramIcon());
    EnsureFolder(IniFolder());
    EnsureFolder(SmsReportFolder());

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("PanelAna"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTitleStrip());
    layout->addWidget(buildWorkArea(), 1);
    setCentralWidget(central);

    // Alive until the constructor returns, so handlers set in the steps below settle the enabled
    // state of menu, panel and toolbar once, at the end of the constructor, rather than after each
    // handler.
    const MenuStateBatch settleMenuOnce(*this);
    speedBar_ = new SpeedBar(this);
    // The toolbar does not save its layout while the session's FirstActivation flag is set.
    speedBar_->savingSuspended = [] { return session().FirstActivation; };
    // Toolbar buttons and panel choices both end in runMenuItem, called with the item's name.
    speedBar_->onButton = [this](const QString& item) { runMenuItem(item); };
    speedBar_->onCustomize = [this] { customizeToolbar(); };
    speedBar_->onReset = [this] { resetToolbar(); };
    addDockWidget(Qt::RightDockWidgetArea, speedBar_);

    buildMenuBar();
    buildTree();
    installDefaultSteps();
    installOwnActions();
    // With the no-splash start argument the panel shows no background picture.
    if (arguments_.noSplash())
        panel_->setBackgroundPicture(false);
    SpeedBarAktar();
}

MainWindow::~MainWindow()
{
    // Passes nullptr to bindUnionName so the window leaves its union-name source before its
    // members are destroyed.
    bindUnionName(nullptr);
}

QWidget* MainWindow::buildTitleStrip()
{
    auto* strip = new Strip(this);
    strip->setObjectName(QStringLiteral("PanelBaslik"));
    strip->setFixedHeight(kTitleHeight);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(6, 0, 6, 0);
    auto* left = new QLabel(strip);
    // ImageBASLIK1 and ImageBASLIK2 are the object names FormAyar looks up to copy these pictures
    // onto other windows, so renaming them stops that copy.
    left->setObjectName(QStringLiteral("ImageBASLIK1"));
    left->setPixmap(KeptTitleStripPicture(1, kTitleHeight, DrawnPictureFolder()));
    auto* right = new QLabel(strip);
    right->setObjectName(QStringLiteral("ImageBASLIK2"));
    right->setPixmap(KeptTitleStripPicture(2, kTitleHeight, DrawnPictureFolder()));
    unionName_ = new QLabel(strip);
    unionName_->setObjectName(QStringLiteral("SendikaAdiLabel"));
    unionName_->setFont(WindowFont({"Tahoma", "DejaVu Sans"}, 19, true));
    setTextColour(unionName_, Qt::white);
    // A zero minimum width and an Ignored horizontal policy keep a long union name from widening
    // the strip or the window; the label takes the stretch between the two pictures and is cut off
    // instead.
    unionName_->setMinimumWidth(0);
    unionName_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(left);
    row->addSpacing(8);
    row->addWidget(unionName_, 1);
    row->addWidget(right);
    return strip;
}

QWidget* MainWindow::buildWorkArea()
{
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    tree_ = new QTreeWidget(splitter);
    tree_->setObjectName(QStringLiteral("TreeMenu"));
    tree_->setHeaderHidden(true);
    tree_->setIndentation(35);
    tree_->setRootIsDecorated(false);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree_->setAllColumnsShowFocus(true);
    tree_->setFont(WindowFont({"Arial", "Liberation Sans", "DejaVu Sans"}, 14, true));
    tree_->setIconSize(QSize(24, 24));
    // Tree events pass through this window's eventFilter first.
    tree_->installEventFilter(this);

    auto* right = new QWidget(splitter);
    right->setObjectName(QStringLiteral("PanelSag"));
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* sessionStrip = new QWidget(right);
    sessionStrip->setObjectName(QStringLiteral("PanelOturum"));
    auto* sessionRow = new QHBoxLayout(sessionStrip);
    sessionRow->setContentsMargins(8, 4, 8, 4);
    sessionLabel_ = new QLabel(QStringLiteral("Oturum Kapalı"), sessionStrip);
    sessionLabel_->setObjectName(QStringLiteral("Label1"));
    sessionLabel_->setFont(WindowFont({"Tahoma", "DejaVu Sans"}, 19, false));
    setTextColour(sessionLabel_, Qt::red);
    logOffButton_ = new QToolButton(sessionStrip);
    logOffButton_->setObjectName(QStringLiteral("OturumuKapatBtn"));
    logOffButton_->setToolTip(QStringLiteral("Oturumu Kapat"));
    logOffButton_->setIcon(MenuIcon(23));
    logOffButton_->setIconSize(QSize(24, 24));
    logOffButton_->setAutoRaise(true);
    logOffButton_->setCursor(Qt::PointingHandCursor);
    connect(logOffButton_, &QToolButton::clicked, this, [this] { OturumuKapatClick(); });
    // Both session labels hold placeholder text until a session fills them.
    branchLabel_ = new QLabel(QStringLiteral("......"), sessionStrip);
    branchLabel_->setObjectName(QStringLiteral("LabelSube"));
    branchLabel_->setFont(WindowFont({"Tahoma", "DejaVu Sans"}, 15, false));
    setTextColour(branchLabel_, Qt::blue);
    sessionRow->addWidget(sessionLabel_);
    sessionRow->addWidget(logOffButton_);
    sessionRow->addSpacing(16);
    sessionRow->addWidget(branchLabel_);
    sessionRow->addStretch(1);
    column->addWidget(sessionStrip);

    auto* headerStrip = new Strip(right);
    headerStrip->setObjectName(QStringLiteral("PanelBaslikAlt"));
    auto* headerRow = new QHBoxLayout(headerStrip);
    headerRow->setContentsMargins(0, 3, 0, 3);
    header_ = new QLabel(headerStrip);
    header_->setObjectName(QStringLiteral("RxLabelBaslik"));
    header_->setFont(WindowFont({"Arial", "Liberation Sans", "DejaVu Sans"}, 21, true));
    setTextColour(header_, Qt::white);
    headerRow->addWidget(header_);
    column->addWidget(headerStrip);

    panel_ = new MenuPanel(right);
    panel_->onChosen = [this](const MenuItem& item) { runMenuItem(item.name); };
    column->addWidget(panel_, 1);

    splitter->addWidget(tree_);
    splitter->addWidget(right);
    // Only the right side grows when the window is resized, and the tree and the right side start
    // in the ratio 230 to 800 of the splitter's actual width.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({230, 800});
    return splitter;
}

void MainWindow::CompMesajBilgi(const QString& text)
{
    InfoBox(text);
}

} // namespace tervona
