#pragma once

#include <QDialog>

class QCloseEvent;
class QKeyEvent;

// The base of the program's dialogs, for the one rule they share: no button
// of theirs answers Escape, so Escape closes none of them (a plain QDialog
// would reject). A dialog leaves by its own buttons, which end it with
// accept() or reject().
class NoEscapeDialog : public QDialog
{
public:
    // What closing the dialog's window does (its close box, Alt+F4).
    enum class WindowClose {
        Refused, // nothing: the dialog has no close box, its buttons are the way out
        Cancels, // the same as its Cancel button: reject()
    };

    NoEscapeDialog(QWidget *parent, Qt::WindowFlags flags,
                   WindowClose windowClose = WindowClose::Cancels);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    WindowClose m_windowClose;
};
