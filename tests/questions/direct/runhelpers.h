#pragma once

// Small helpers for tests that drive the main window as a taker would: the
// menu bar by mouse, modal boxes answered as they come up, and a look at the
// answer box during each half-second pause.

#include "mainwindow/feedback.h"
#include "mainwindow/form1.h"
#include "state/teststate.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace RunHelpers {

// Clicks a top-level item of the main window's menu bar.
inline void clickMenuBar(Form1 &form, QAction *item)
{
    QMenuBar *bar = form.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
}

// Appends a direct record the way the dialog does, for fixtures that do not
// test the dialog itself.
inline void addDirect(TestState &state, const QString &question, const QString &answer)
{
    state.append(Marker::Direct);
    state.append(question);
    state.append(answer);
    state.addPossible(1);
}

// Types an answer into the main window's answer box and presses Enter.
inline void answer(Form1 &form, const QString &keys)
{
    QTest::keyClicks(form.Text2, keys);
    QTest::keyClick(form.Text2, Qt::Key_Return);
}

// Once the modal widget on top is a visible T, runs `act` on it (once).
// Polls, so it may be armed before the call that opens the dialog.
template<typename T> void whenModal(std::function<void(T *)> act)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        auto *widget = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!widget || !widget->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act(widget);
    });
    poll->start();
}

// Answers every message box that comes up while it lives: keeps what the
// box said and presses its OK button.
class BoxAnswerer : public QObject
{
public:
    struct Box
    {
        QString name, title, text;
        QMessageBox::Icon icon;
        int buttons;
        qint16 scoreWhileUp; // the run's Score while the box was on screen
    };
    QList<Box> boxes;

    explicit BoxAnswerer(const TestState *state = nullptr) : m_state(state)
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            boxes.append({ box->objectName(), box->windowTitle(), box->text(), box->icon(),
                           int(box->buttons().size()), m_state ? m_state->Score : qint16(0) });
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        m_poll.start();
    }

    // The texts of the summaries seen so far.
    QStringList summaries() const
    {
        QStringList texts;
        for (const Box &box : boxes) {
            if (box.name == u"summary")
                texts << box.text;
        }
        return texts;
    }

private:
    const TestState *m_state;
    QTimer m_poll;
};

// Watches for the run's pauses. On the first look inside each pause it notes
// the answer box's colour and calls `onPause` with the pause's number.
class PauseWatcher : public QObject
{
public:
    QList<QColor> colours; // one per pause, as first seen
    std::function<void(int)> onPause;

    explicit PauseWatcher(Form1 &form) : m_form(form)
    {
        // Each pause ends with the one tick of Timer1, so two pauses with no
        // look in between are still told apart.
        connect(form.Timer1, &QTimer::timeout, this, [this] { m_inPause = false; });
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            // Between the tick and the end of the pause the flag is already up.
            if (!m_form.isPausing() || m_form.state().TimerUp || m_inPause)
                return;
            m_inPause = true;
            colours.append(Feedback::background(m_form.Text2));
            if (onPause)
                onPause(int(colours.size()) - 1);
        });
        m_poll.start();
    }

private:
    Form1 &m_form;
    QTimer m_poll;
    bool m_inPause = false;
};

} // namespace RunHelpers
