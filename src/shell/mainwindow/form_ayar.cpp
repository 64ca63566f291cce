/*
 * Copies the main window's caption and title-strip pictures onto another window and puts an icon
 * into its top picture; each picture is set only where the named QLabel exists on both sides.
 */
#include "shell/mainwindow/form_ayar.h"

#include "shell/mainwindow/menu_icons.h"

#include <QApplication>
#include <QLabel>

namespace tervona {

namespace {

QLabel* picture(const QWidget* window, const char* name)
{
    return window ? window->findChild<QLabel*>(QString::fromLatin1(name)) : nullptr;
}

} // namespace

void FormAyar(const QWidget* main, QWidget* form, const QList<QIcon>* imageList, int imageIndex)
{
    if (form == nullptr)
        return;
    if (main != nullptr)
        form->setWindowTitle(main->windowTitle());
    for (const char* name : {"ImageBASLIK1", "ImageBASLIK2"}) {
        QLabel* target = picture(form, name);
        QLabel* source = picture(main, name);
        if (target != nullptr && source != nullptr)
            target->setPixmap(source->pixmap());
    }
    if (QLabel* top = picture(form, "ImageTOP")) {
        const QList<QIcon>* images = imageList != nullptr ? imageList : &MenuImageList();
        QIcon icon = QApplication::windowIcon();
        // An index out of range, whether negative or past the list's end, keeps the program icon;
        // with an empty list every index does.
        if (imageIndex >= 0 && images != nullptr && imageIndex < images->size())
            icon = images->at(imageIndex);
        top->setPixmap(icon.pixmap(kFormTopIconSize, kFormTopIconSize));
    }
}

} // namespace tervona
