#pragma once

#include <QDialog>
#include <QKeyEvent>

// A dialog on which Escape does nothing: no button of the program's dialogs
// answers it, so it must not close them either (QDialog would reject).
class NoEscapeDialog : public QDialog
{
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }
};
