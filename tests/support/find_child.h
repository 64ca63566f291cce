#pragma once

// A window's child by its object name, as the tests reach widgets; a child
// that is not there fails the test where it was looked for.

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace tervona::test {

template <typename T>
T* FindChild(const QWidget* window, const QString& name)
{
    T* w = window ? window->findChild<T*>(name) : nullptr;
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

} // namespace tervona::test
