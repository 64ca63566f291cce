/*
 * Builds the Program Ayarları dialog over D_Genel's Ayar_Ds. A tree of six page names selects
 * pages in a stacked widget, in the order of the Page enum, and every page edits the settings row
 * through one FieldBinder. The binder's refresh and user-change hooks keep the enabled parts of
 * the decision-number page in step with KARAR_KULSEKLI. While the form exists, it sets the
 * module's unionFieldMissing so that a missing union field jumps to its page. Kaydet posts the
 * row, Vazgeç cancels it, and closing goes through done, which asks about pending edits.
 */
#include "shell/settings/program_settings_form.h"

#include "data/helpers/pending_edit.h"
#include "common/silent_abort.h"
#include "data/d_genel.h"
#include "data/session_state.h"
#include "shell/settings/ayar_save_rules.h"
#include "shell/settings/backup_settings_page.h"
#include "dataui/field_binder.h"
#include "shell/settings/settings_module.h"
#include "uicore/window_parts.h"
#include "shell/settings/number_settings_page.h"
#include "shell/settings/settings_pages.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tervona::settings {

namespace {

// The order must match the Page enum and buildPages, because tree rows and stacked pages are
// matched by index.
const QStringList kPageNames = {
    QStringLiteral("Sendika"),
    QStringLiteral("Üye No ve Karar No"),
    QStringLiteral("Değişebilir Alanlar"),
    QStringLiteral("Parasal Ayarlar"),
    QStringLiteral("Yedekleme"),
    QStringLiteral("Hatırlatıcı Ayarları"),
};

} // namespace

ProgramSettingsForm::ProgramSettingsForm(SettingsModule& module, QWidget* parent)
    : QDialog(parent), module_(module), genel_(module.genel())
{
    setObjectName(QStringLiteral("K_PrgAyarF"));
    setWindowTitle(QStringLiteral("Program Ayarları"));
    // The binder is built on the dataset, so the dataset is opened here unless it is already
    // active.
    if (!genel_.Ayar_Ds.isActive())
        genel_.Ayar_Ds.open();
    binder_ = new FieldBinder(genel_.Ayar_Ds, this);

    auto* column = new QVBoxLayout(this);
    column->addWidget(MakeTitleStrip(QStringLiteral("Program Ayarları"), this));
    auto* body = new QHBoxLayout;
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("AyarTree"));
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(false);
    // Rows tall enough for the dots and accents of capital letters.
    const int rowHeight = tree_->fontMetrics().height() + 10;
    for (const QString& name : kPageNames) {
        auto* item = new QTreeWidgetItem(QStringList{name});
        item->setSizeHint(0, QSize(0, rowHeight));
        tree_->addTopLevelItem(item);
    }
    int widest = 0;
    for (const QString& name : kPageNames)
        widest = std::max(widest, tree_->fontMetrics().horizontalAdvance(name));
    // Leaves 40 pixels beside the widest name for the item margins.
    tree_->setFixedWidth(widest + 40);
    body->addWidget(tree_);

    auto* right = new QVBoxLayout;
    heading_ = PlainLabel(QString(), this);
    heading_->setObjectName(QStringLiteral("SayfaBaslik"));
    QFont f = heading_->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    heading_->setFont(f);
    right->addWidget(heading_);
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("AyarPages"));
    right->addWidget(pages_, 1);
    body->addLayout(right, 1);
    column->addLayout(body, 1);
    column->addWidget(makeButtons());
    // Runs after pages_ exists and before the hooks below, which use numbers_.
    buildPages();

    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item)
            return;
        pages_->setCurrentIndex(tree_->indexOfTopLevelItem(item));
        heading_->setText(item->text(0));
    });
    // After each refresh, the enabled groups follow the freshly loaded scheme; among user changes,
    // only a change to KARAR_KULSEKLI matters.
    binder_->afterRefresh = [this] { numbers_->applyDecisionScheme(); };
    binder_->afterUserChange = [this](const QString& field) {
        if (field == QLatin1String("KARAR_KULSEKLI"))
            numbers_->applyDecisionScheme();
    };
    // Run once here so the page starts consistent before any refresh.
    numbers_->applyDecisionScheme();
    module_.unionFieldMissing = [this](const QString& field) { showMissingField(field); };
    resize(760, 560);
}

ProgramSettingsForm::~ProgramSettingsForm()
{
    // Cleared so the module never calls into a destroyed form.
    module_.unionFieldMissing = nullptr;
}

void ProgramSettingsForm::buildPages()
{
    numbers_ = new NumberSettingsPage(genel_, *binder_);
    backup_ = new BackupSettingsPage;
    // The pages are added in kPageNames order; the stacked widget becomes their parent.
    for (QWidget* page : {MakeUnionPage(*binder_), static_cast<QWidget*>(numbers_), MakeCaptionsPage(*binder_),
                          MakeMoneyPage(*binder_), static_cast<QWidget*>(backup_), MakeReminderPage(*binder_)})
        pages_->addWidget(page);
}

QWidget* ProgramSettingsForm::makeButtons()
{
    auto* bar = new QWidget(this);
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(0, 0, 0, 0);
    line->addStretch();
    const std::pair<const char*, const char*> buttons[] = {
        {"KaydetBtn", "Kaydet"}, {"VazgecBtn", "Vazgeç"}, {"KapatBtn", "Kapat"}};
    for (const auto& [name, caption] : buttons) {
        auto* b = new QPushButton(QString::fromUtf8(caption), bar);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        // At least 90 pixels wide, or the text width plus 20 when that is wider.
        b->setMinimumWidth(std::max(90, b->sizeHint().width() + 20));
        line->addWidget(b);
    }
    // findChild finds the buttons by the object names set in the loop above.
    connect(bar->findChild<QPushButton*>(QStringLiteral("KaydetBtn")), &QPushButton::clicked, this,
            &ProgramSettingsForm::save);
    connect(bar->findChild<QPushButton*>(QStringLiteral("VazgecBtn")), &QPushButton::clicked, this,
            [this] { genel_.Ayar_Ds.cancel(); });
    connect(bar->findChild<QPushButton*>(QStringLiteral("KapatBtn")), &QPushButton::clicked, this,
            [this] { done(QDialog::Accepted); });
    return bar;
}

void ProgramSettingsForm::selectPage(int page)
{
    if (QTreeWidgetItem* item = tree_->topLevelItem(page))
        tree_->setCurrentItem(item);
}

int ProgramSettingsForm::currentPage() const
{
    return pages_->currentIndex();
}

void ProgramSettingsForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shows that come from outside the program, such as restoring the window, skip the setup, so
    // the page and counters are not reset.
    if (event->spontaneous())
        return;
    DressWindow(this, dress);
    // Each show made by the program starts on the Sendika page and reloads the backup settings and
    // the counters.
    selectPage(Union);
    backup_->loadStored();
    numbers_->showCounters();
}

void ProgramSettingsForm::save()
{
    try {
        // post runs Ayar_Ds.beforePost, the rules that SettingsModule installs; a SilentAbort from
        // them is caught here.
        genel_.Ayar_Ds.post();
    } catch (const SilentAbort&) {
        // the rules have said why; the row stays in edit
    }
}

void ProgramSettingsForm::showMissingField(const QString& field)
{
    // Switches to the Sendika page first, because a widget on a hidden page cannot take focus.
    selectPage(Union);
    if (QWidget* editor = binder_->widgetFor(field))
        editor->setFocus();
}

void ProgramSettingsForm::keyPressEvent(QKeyEvent* event)
{
    // Enter moves on to the next box; in the address it starts a new line
    // (the box takes it itself) and on a button it presses the button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The KeypadModifier bit is masked off, so keypad Enter counts too; Shift+Enter or Ctrl+Enter
    // go on to QDialog.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ProgramSettingsForm::done(int result)
{
    try {
        // A false result, or a SilentAbort, keeps the window open.
        if (!ConfirmPendingEdit(genel_.Ayar_Ds))
            return;
    } catch (const SilentAbort&) {
        return;
    }
    // After a lost connection there is nothing to read again, and the
    // window must still close.
    if (genel_.isConnected()) {
        genel_.RefreshSettingsQuery();
        genel_.HassasiyetAyarla(session().ServerMode);
    }
    QDialog::done(result);
}

} // namespace tervona::settings
