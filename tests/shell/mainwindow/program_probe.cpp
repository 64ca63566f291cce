// The whole program in a process of its own, driven through its standard
// input, for the tests of how it ends. Started with the program's own
// arguments; logs in as TERVONA_PROBE_USER / TERVONA_PROBE_PASSWORD once the
// login window is up.
//
// Commands, one a line:
//   menu NAME          runs the main menu's item NAME (its object name)
//   type FIELD TEXT    types TEXT into the editor FIELD of the active window
//   click NAME         clicks the button NAME of the active window
//   check NAME         ticks the check box NAME of the active window
//   shot               saves the active window as a picture (see below)
//   close              closes the window over the main one, as Esc does
//   windows            prints "windows: ..." with every visible window
// TERVONA_PROBE_NO_TO: a message box whose text starts so is answered "Hayır".
// TERVONA_PROBE_SHOTS: a folder where every window coming up (message
// boxes included) is saved as a picture, numbered, before it is answered.
// Prints:
//   "message: TEXT"    for every message box, answered with its default button
//   "logged in"        once the session runs with no window over the main one
//   "shown: NAME"      when a window NAME comes up over the main one
//   "ended STATUS"     when the program returned
#include "shell/program_main.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

void say(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QWidget* visibleTopLevel(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == name)
            return w;
    }
    return nullptr;
}

QString visibleWindows()
{
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->isWindow())
            names << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    }
    return names.join(QLatin1Char(' '));
}

// The widget of that name the clerk sees: a card's pages may hold another
// of the same name (the documents page has a record navigator of its own).
template <typename W>
W* shownChild(QWidget* window, const QString& name)
{
    const QList<W*> all = window->findChildren<W*>(name);
    for (W* w : all) {
        if (w->isVisible())
            return w;
    }
    return all.isEmpty() ? nullptr : all.first();
}

class Driver : public QObject {
public:
    explicit Driver(QObject* parent) : QObject(parent)
    {
        connect(&poll_, &QTimer::timeout, this, [this] { look(); });
        poll_.start(50);
        input_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(input_, &QSocketNotifier::activated, this, [this] { readCommands(); });
    }

private:
    // Clicks and commands run from posted events, never inside the polling:
    // what they start may open windows that the polling has to answer.
    static void later(std::function<void()> action) { QTimer::singleShot(0, qApp, std::move(action)); }

    static void shoot(QWidget* window)
    {
        static int number = 0;
        const QString folder = qEnvironmentVariable("TERVONA_PROBE_SHOTS");
        if (folder.isEmpty() || window == nullptr)
            return;
        const QString name = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                             : window->objectName();
        window->grab().save(QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(++number, 2, 10, QLatin1Char('0')).arg(name)));
    }

    void look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (answered_ != box) {
                answered_ = box;
                say(QStringLiteral("message: ") + box->text());
                shoot(box);
                const QString noTo = qEnvironmentVariable("TERVONA_PROBE_NO_TO");
                const bool no = !noTo.isEmpty() && box->text().startsWith(noTo);
                QPointer<QMessageBox> target(box);
                later([target, no] {
                    if (!target)
                        return;
                    QAbstractButton* b = no ? target->button(QMessageBox::No) : target->defaultButton();
                    if (b == nullptr && !target->buttons().isEmpty())
                        b = target->buttons().first();
                    if (b != nullptr)
                        b->click();
                });
            }
            return;
        }
        if (modal != nullptr && modal->objectName() == QLatin1String("K_PasswordF")) {
            if (loginTyped_ != modal) {
                loginTyped_ = modal;
                shoot(modal);
                modal->findChild<QLineEdit*>(QStringLiteral("EditUser"))->setText(qEnvironmentVariable("TERVONA_PROBE_USER"));
                modal->findChild<QLineEdit*>(QStringLiteral("EditPass"))->setText(qEnvironmentVariable("TERVONA_PROBE_PASSWORD"));
                QPointer<QWidget> target(modal);
                later([target] {
                    if (target)
                        target->findChild<QAbstractButton*>(QStringLiteral("TamamBtn"))->click();
                });
            }
            return;
        }
        if (modal != nullptr && modal != lastShown_) {
            lastShown_ = modal;
            say(QStringLiteral("shown: ") + modal->objectName());
            shoot(modal);
        }
        if (!loggedIn_ && modal == nullptr) {
            QWidget* main = visibleTopLevel(QStringLiteral("AnaF"));
            auto* label = main ? main->findChild<QLabel*>(QStringLiteral("Label1")) : nullptr;
            if (label != nullptr && label->text() != QLatin1String("Oturum Kapalı")) {
                loggedIn_ = true;
                shoot(main);
                say(QStringLiteral("logged in"));
            }
        }
    }

    void readCommands()
    {
        char buffer[1024];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input_->setEnabled(false);
            return;
        }
        pending_ += QString::fromUtf8(buffer, int(n));
        int end;
        while ((end = pending_.indexOf(QLatin1Char('\n'))) >= 0) {
            const QString line = pending_.left(end).trimmed();
            pending_.remove(0, end + 1);
            later([this, line] { run(line); });
        }
    }

    void run(const QString& line)
    {
        const QString command = line.section(QLatin1Char(' '), 0, 0);
        const QString name = line.section(QLatin1Char(' '), 1, 1);
        const QString rest = line.section(QLatin1Char(' '), 2);
        QWidget* active = QApplication::activeModalWidget();
        if (active == nullptr)
            active = visibleTopLevel(QStringLiteral("AnaF"));
        if (command == QLatin1String("windows")) {
            say(QStringLiteral("windows: ") + visibleWindows());
        } else if (command == QLatin1String("menu")) {
            auto* main = qobject_cast<QMainWindow*>(visibleTopLevel(QStringLiteral("AnaF")));
            QAction* action = main ? main->findChild<QAction*>(name) : nullptr;
            if (action == nullptr)
                say(QStringLiteral("no menu item ") + name);
            else
                action->trigger();
        } else if (command == QLatin1String("type")) {
            auto* edit = active ? shownChild<QLineEdit>(active, name) : nullptr;
            if (edit == nullptr)
                say(QStringLiteral("no field ") + name);
            else {
                edit->setText(rest);
                emit edit->textEdited(rest);
            }
        } else if (command == QLatin1String("shot")) {
            shoot(active);
        } else if (command == QLatin1String("close")) {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
            else
                say(QStringLiteral("no window to close"));
        } else if (command == QLatin1String("check")) {
            auto* box = active ? active->findChild<QCheckBox*>(name) : nullptr;
            if (box == nullptr)
                say(QStringLiteral("no check box ") + name);
            else
                box->setChecked(true);
        } else if (command == QLatin1String("click")) {
            auto* button = active ? shownChild<QAbstractButton>(active, name) : nullptr;
            if (button == nullptr)
                say(QStringLiteral("no button ") + name);
            else
                button->click();
        }
    }

    QTimer poll_;
    QSocketNotifier* input_ = nullptr;
    QString pending_;
    QPointer<QWidget> answered_;
    QPointer<QWidget> loginTyped_;
    QPointer<QWidget> lastShown_;
    bool loggedIn_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    // The driver goes with the application object.
    const int status = tervona::RunTervona(argc, argv, [] { new Driver(qApp); });
    say(QStringLiteral("ended %1").arg(status));
    return status;
}
