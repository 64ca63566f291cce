// The main window and the session: the first activation, the labels, the
// log-off and closing.
#include "shell/mainwindow/main_window.h"

#include "data/d_genel.h"
#include "data/session_state.h"
#include "uicore/wait_form.h"
#include "shell/mainwindow/program_texts.h"
#include "shell/mainwindow/session_notices.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

namespace tervona {

// Fills steps_ with the callbacks that FirstActivationSequence and RunLogOff call. Those sequences
// reach the wait form, the window and genel_ only through these callbacks.
void MainWindow::installDefaultSteps()
{
    steps_.createWaitForm = [this] { CreateWaitForm(this); };
    steps_.showWaitForm = [] { ShowWaitForm(); };
    steps_.hideWaitForm = [] { HideWaitForm(); };
    steps_.repaintMainWindow = [this] { repaint(); };
    steps_.mainDatabaseConnected = [this] { return genel_.isConnected(); };
    steps_.disconnectDatabases = [this] { genel_.Disconnect(); };
    steps_.showLoggedOff = [this] { showLoggedOff(); };
    steps_.unionName = [this] {
        // Tries Ayar_Ds first, then Ayar_Q. The first one that is active and non-empty supplies
        // "SENDIKAADI"; if neither is, the name is empty.
        for (DataSet* settings : {&genel_.Ayar_Ds, &genel_.Ayar_Q}) {
            if (settings->isActive() && !settings->isEmpty())
                return settings->value(QStringLiteral("SENDIKAADI")).toString();
        }
        return QString();
    };
    steps_.birthdayListWanted = [this] { return BirthdayListWanted(genel_); };
    steps_.selectFirstTreeNode = [this] { selectFirstTreeNode(); };
    steps_.closeMainWindow = [this] { closeByProgram(); };
}

bool MainWindow::event(QEvent* event)
{
    // Activation and showing often arrive together. The guards in scheduleFirstActivation let both
    // call it without running twice.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        scheduleFirstActivation();
    return QMainWindow::event(event);
}

void MainWindow::scheduleFirstActivation()
{
    // Run from the event loop, not inside the activation: the login's
    // window is modal and must not be opened from within the event.
    if (!session().FirstActivation || loggingOff_ || firstActivationQueued_)
        return;
    // Set until the queued call runs, so at most one run is waiting at a time.
    firstActivationQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        firstActivationQueued_ = false;
        runFirstActivation();
    });
}

void MainWindow::runFirstActivation()
{
    if (loggingOff_ || closingByProgram_)
        return;
    // The sequence is created on the first run and reused on later ones, so it keeps its state
    // between activations.
    if (!firstActivation_)
        firstActivation_ = std::make_unique<FirstActivationSequence>(steps_);
    firstActivation_->run(arguments_);
}

void MainWindow::OturumuKapatClick()
{
    if (loggingOff_)
        return;
    // While this is set, scheduleFirstActivation does nothing and a second log-off click returns
    // at once. Done clears it on every way out of the function, an exception from RunLogOff
    // included.
    loggingOff_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{loggingOff_};
    RunLogOff(steps_);
}

void MainWindow::showSession(const QString& sessionLabel, const QString& branchLabel, DataSet* unionNameSource)
{
    sessionLabel_->setText(sessionLabel);
    branchLabel_->setText(branchLabel);
    bindUnionName(unionNameSource);
}

void MainWindow::showLoggedOff()
{
    sessionLabel_->setText(QStringLiteral("Oturum Kapalı"));
    branchLabel_->setText(QStringLiteral("..."));
    refreshUnionName();
}

void MainWindow::bindUnionName(DataSet* source)
{
    // -1 means no subscription. The old source is unsubscribed before switching, so it no longer
    // refreshes the label.
    if (unionNameSource_ != nullptr && unionNameSubscription_ >= 0)
        unionNameSource_->unsubscribe(unionNameSubscription_);
    unionNameSource_ = source;
    unionNameSubscription_ = -1;
    if (source != nullptr)
        unionNameSubscription_ = source->subscribe([this](const DataSetChange&) { refreshUnionName(); });
    // Refreshes at once, so the label shows the new source's value, or is empty for a null source.
    refreshUnionName();
}

void MainWindow::refreshUnionName()
{
    QString name;
    DataSet* source = unionNameSource_;
    // The label is empty when there is no source, the source is inactive or empty, or it lacks the
    // field.
    if (source != nullptr && source->isActive() && !source->isEmpty() && source->hasField(QStringLiteral("SENDIKAADI")))
        name = source->value(QStringLiteral("SENDIKAADI")).toString();
    unionName_->setText(name);
}

void MainWindow::closeByProgram()
{
    // Set before closing, so a first activation that is already queued returns without running.
    closingByProgram_ = true;
    // The windows shown over the main window go with it: hiding ends their
    // modal loops, so nothing keeps the process running without a window.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        // Hides the topmost modal window again and again until none is left or the main window
        // itself is the active modal one.
        if (modal == this)
            break;
        modal->hide();
    }
    close();
}

void MainWindow::askAndClose()
{
    if (ConfirmProgramClose())
        closeByProgram();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The onClosing hook runs before the wait form is hidden; the close is always accepted.
    if (onClosing)
        onClosing();
    HideWaitForm();
    event->accept();
}

} // namespace tervona
