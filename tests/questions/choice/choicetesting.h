#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Answers every message box that comes up while it lives, as a user would:
// reads the box's text and presses its OK button.
class BoxAnswerer : public QObject
{
public:
    BoxAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::poll);
        m_timer.start(10);
    }

    QStringList texts; // the text of each box answered, in order
    QStringList names; // and its object name
    QStringList titles; // and its title

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        texts << box->text();
        names << box->objectName();
        titles << box->windowTitle();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }

    QTimer m_timer;
};

// The widget that has the keyboard focus, where typed keys go.
inline QWidget *focused()
{
    return QApplication::focusWidget();
}
