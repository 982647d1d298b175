#pragma once

#include "support/guitest.h"

#include <QApplication>

// The widget that has the keyboard focus, where typed keys go.
inline QWidget *focused()
{
    return QApplication::focusWidget();
}
