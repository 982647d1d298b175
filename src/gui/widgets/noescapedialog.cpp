/*
 * Stops a plain Escape, and in a dialog built with Refused the window's close request too, before
 * QDialog can turn either into reject().
 */
#include "gui/widgets/noescapedialog.h"

#include <QCloseEvent>
#include <QKeyEvent>

NoEscapeDialog::NoEscapeDialog(QWidget *parent, Qt::WindowFlags flags, WindowClose windowClose)
    : QDialog(parent, flags), m_windowClose(windowClose)
{ }

void NoEscapeDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void NoEscapeDialog::closeEvent(QCloseEvent *event)
{
    if (m_windowClose == WindowClose::Refused) {
        // An ignored close event leaves the window open.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event); // rejects
}
