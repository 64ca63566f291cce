#pragma once

// The administrator logged in on fresh databases, the reference rules in
// place as the program installs them, and what the window tests do to
// widgets: find them by name, type Turkish text, act on a modal window.

#include "admin_session.h"
#include "find_child.h"

#include "reference/ui/reference_windows.h"
#include "shell/exception_report.h"
#include "uicore/form_registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace tervona::test {

class ReferenceWindowTest : public ::testing::Test {
protected:

    template <typename T>
    static T* child(QWidget* window, const QString& name)
    {
        return FindChild<T>(window, name);
    }

    // Shows a window as the user would meet it: visible and active.
    static void present(QWidget* window)
    {
        window->show();
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
    }

    // Key by key, Turkish letters too (QTest::keyClicks knows only ASCII).
    static void type(QWidget* widget, const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QApplication::sendEvent(widget, &release);
        }
    }

    // What the program's error handler would make of what a click raised:
    // the text of its message, or "" when nothing was raised or it was a
    // silent abort.
    static QString clickReport(QAbstractButton* button)
    {
        try {
            button->click();
        } catch (...) {
            ErrorContext context;
            context.educationFormOpen = isFormOpen(QStringLiteral("K_OgrenimF"));
            const auto r = ReportException(std::current_exception(), context);
            return r ? r->text : QString();
        }
        return {};
    }

    // Runs action on the next modal window once it is shown (while the
    // caller's exec() waits), then makes sure it is gone.
    static void onNextModal(std::function<void(QWidget*)> action)
    {
        QWidget* before = QApplication::activeModalWidget();
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [timer, before, action] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == before || !modal->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            QPointer<QWidget> guard(modal);
            action(modal);
            if (guard && guard->isVisible())
                guard->close();
        });
        timer->start();
    }

    AdminSession s;
    ReferenceModule reference{s.genel};
    ReferenceWindows referenceWindows{reference};
};

} // namespace tervona::test
