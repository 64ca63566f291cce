// The message boxes as the user sees them: their buttons' words and room
// for their title.
#include "uicore/widget_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace tervona;

namespace {

// What onNextBox saw: the box's width, its title's width in pixels in the box's font, and its
// button texts in sorted order.
struct SeenBox {
    int width = 0;
    int titleWidth = 0;
    QStringList buttons;
};

// Looks at the next message box once it is up, then presses the button
// whose text is pressText.
SeenBox onNextBox(const QString& pressText, const std::function<void()>& show)
{
    SeenBox seen;
    // show() blocks until the box closes, so the timer polls every 10 ms from inside the box's own
    // event loop. It stops at the first visible QMessageBox, so each box is read and pressed once.
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        timer.stop();
        seen.width = box->width();
        seen.titleWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
        // All texts are read before any button is clicked, because the click closes the box. If no
        // text equals pressText, nothing is pressed and show() does not return.
        for (QAbstractButton* b : box->buttons())
            seen.buttons << b->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == pressText)
                b->click();
    });
    timer.start();
    show();
    // Sorted, so the expected lists do not depend on the buttons' order in the box.
    seen.buttons.sort();
    return seen;
}

} // namespace

TEST(WidgetDialogs, TheCloseQuestionHasTamamAndIptal)
{
    WidgetDialogs dialogs;
    DialogAnswer answer = DialogAnswer::Yes;
    SeenBox seen = onNextBox("&İptal", [&] { answer = dialogs.askOkCancel("Soru", "Programı kapatmak istediğinizden emin misiniz?"); });
    EXPECT_EQ(seen.buttons, QStringList({"&Tamam", "&İptal"}));
    EXPECT_EQ(answer, DialogAnswer::Cancel);
    seen = onNextBox("&Tamam", [&] { answer = dialogs.askOkCancel("Soru", "Programı kapatmak istediğinizden emin misiniz?"); });
    EXPECT_EQ(answer, DialogAnswer::Ok);
}

TEST(WidgetDialogs, ANarrowBoxIsWideEnoughForItsTitle)
{
    WidgetDialogs dialogs;
    const QString title = "Kavrelon Tervona - Bilgi";
    const SeenBox info = onNextBox("&Tamam", [&] { dialogs.information(title, "Tamam."); });
    // The box must be more than 100 pixels wider than its title's text.
    EXPECT_GT(info.width, info.titleWidth + 100) << "title, icon and the frame's buttons";
    const SeenBox question = onNextBox("&Hayır", [&] { dialogs.askYesNo("Soru", "Evet?", DialogAnswer::No); });
    EXPECT_EQ(question.buttons, QStringList({"&Evet", "&Hayır"}));
}
