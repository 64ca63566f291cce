// The smallest Qt window program that starts the way the main program
// does: an application, a main window, then a modal dialog over it. With
// TERVONA_EXIT_AT_LOGIN set it writes "login shown" and ends as soon as the
// dialog is up, like the main program at its login; the start-up benchmark
// compares the two.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Pencere"), &window));
    window.showMaximized();
    QTimer::singleShot(0, &window, [&window] {
        QDialog dialog(&window);
        dialog.setWindowTitle(QStringLiteral("Giriş"));
        if (!qEnvironmentVariableIsEmpty("TERVONA_EXIT_AT_LOGIN")) {
            QTimer::singleShot(0, [] {
                std::puts("login shown");
                std::fflush(stdout);
                ::_exit(0);
            });
        }
        dialog.exec();
        window.close();
    });
    return app.exec();
}
