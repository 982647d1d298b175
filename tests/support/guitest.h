#pragma once

// Helpers for tests that drive the windows as a user does: modal dialogs and
// message boxes answered from the event loop as they come up, the menu bar
// by mouse, the answer box by keys, and a look at each half-second pause.

#include "core/teststate.h"
#include "gui/dialogs/choicequestiondialog.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/widgets/feedback.h"
#include "support/formparts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <memory>
#include <type_traits>

namespace GuiTest {

// Once the modal widget on top is a visible T (and not `besides`), runs `act`
// on it, once. It polls, so arm it before the call that opens the widget; it
// then runs inside the event loop that shows it. If a check inside `act`
// failed, whatever is still modal is closed, so that the test reports its
// failure instead of hanging. The poll can be deleted to disarm it.
template<typename T = QWidget>
QPointer<QTimer> whenModal(std::type_identity_t<std::function<void(T *)>> act,
                           QWidget *besides = nullptr)
{
    auto *poll = new QTimer(qApp);
    const QPointer<QWidget> skip(besides);
    const bool skipping = besides != nullptr;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act, skip, skipping] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *widget = qobject_cast<T *>(modal);
        if (!widget || !widget->isVisible() || (skipping && modal == skip.data()))
            return;
        poll->stop();
        poll->deleteLater();
        act(widget);
        if (QTest::currentTestFailed()) {
            for (int i = 0; i < 10 && QApplication::activeModalWidget(); ++i)
                QApplication::activeModalWidget()->hide();
        }
    });
    poll->start();
    return poll;
}

// Makes a main window on a fresh test state and shows it, maximised or as
// the program shows it, for a test class's init(). False if it never
// comes on screen.
// `text` as a person sees it in a control that shows text in `format` (a
// tooltip's is Qt::AutoText): what Qt takes for HTML read as HTML, the rest
// as it is.
inline QString shownText(const QString &text, Qt::TextFormat format = Qt::AutoText)
{
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

inline bool showFreshForm(std::unique_ptr<TestState> &state, std::unique_ptr<MainWindow> &form,
                          bool maximised)
{
    state = std::make_unique<TestState>();
    form = std::make_unique<MainWindow>(*state);
    if (maximised)
        form->showMaximized();
    else
        form->show();
    return QTest::qWaitForWindowExposed(form.get());
}

// Answers the next message box (not `besides`) with OK, keeping its text in
// `text` if given. A box without OK is rejected: the test's checks then tell.
inline void answerMessage(QString *text, QWidget *besides = nullptr)
{
    whenModal<QMessageBox>(
        [text](QMessageBox *box) {
            if (text)
                *text = box->text();
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                box->reject();
        },
        besides);
}

// Answers every message box that comes up while it lives, as a user would:
// keeps what the box said and presses its OK button. Given a state, it also
// keeps the run's Score while each box was up. Asked to, it closes any other
// modal dialog too (rejected), so a test can tell whether a command opened
// anything at all.
class BoxAnswerer : public QObject
{
public:
    enum Dialogs { LeaveDialogs, RejectDialogs };

    struct Box
    {
        QString name, title, text; // text: message boxes only
        QMessageBox::Icon icon;
        int buttons;
        qint16 scoreWhileUp; // the run's Score while the box was on screen
    };
    QList<Box> boxes; // each box answered, in order

    explicit BoxAnswerer(const TestState *state = nullptr, Dialogs dialogs = LeaveDialogs)
        : m_state(state), m_dialogs(dialogs)
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, &BoxAnswerer::answer);
        m_poll.start();
    }

    QStringList texts() const { return field(&Box::text); }
    QStringList names() const { return field(&Box::name); }
    QStringList titles() const { return field(&Box::title); }

    // The texts of the run summaries seen so far.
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
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        const qint16 score = m_state ? m_state->Score : qint16(0);
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxes.append({ box->objectName(), box->windowTitle(), box->text(), box->icon(),
                           int(box->buttons().size()), score });
            // OK; or, on a box that asks, the button that leaves all as it was.
            QAbstractButton *button = box->button(QMessageBox::Ok);
            if (!button)
                button = box->escapeButton();
            if (button)
                QTest::mouseClick(button, Qt::LeftButton);
            else
                box->reject();
        } else if (auto *dialog = qobject_cast<QDialog *>(modal);
                   dialog && m_dialogs == RejectDialogs) {
            boxes.append({ dialog->objectName(), dialog->windowTitle(), QString(),
                           QMessageBox::NoIcon, 0, score });
            dialog->done(QDialog::Rejected);
        }
    }

    QStringList field(QString Box::*member) const
    {
        QStringList values;
        for (const Box &box : boxes)
            values << box.*member;
        return values;
    }

    const TestState *m_state;
    Dialogs m_dialogs;
    QTimer m_poll;
};

// Clicks a top-level item of the main window's menu bar.
inline void clickMenuBar(MainWindow &form, QAction *item)
{
    QMenuBar *bar = form.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
}

// Opens a menu of the menu bar by mouse and clicks one of its items. Arm
// whenModal first for an item that opens a dialog.
inline void chooseFromMenu(MainWindow &form, QMenu *menu, QAction *item)
{
    clickMenuBar(form, menu->menuAction());
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

// Asks the program to end as a user does: "menu" (Alt+F, then X for Exit),
// "toolbar" (the Exit button) or anything else (the desktop closing the
// window). Call it from within the event loop that is to end.
inline void askToExit(MainWindow &form, QStringView how)
{
    if (how == u"menu") {
        QTest::keyClick(form.windowHandle(), Qt::Key_F, Qt::AltModifier);
        QMenu *filemenu = menu(form, "filemenu");
        QTRY_COMPARE(QApplication::activePopupWidget(), filemenu);
        QTest::keyClick(filemenu, Qt::Key_X);
    } else if (how == u"toolbar") {
        QTest::mouseClick(toolbarButton(form, QStringLiteral("exit")), Qt::LeftButton);
    } else {
        form.windowHandle()->close(); // as the desktop asks a window to close
    }
}

// Clicks an option or check box on its box, left of the caption.
inline void clickBox(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Clicks the one item of a list that reads `text`.
inline void clickListItem(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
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

// For tests that do not look at the pause: a run's verdicts show for 50 ms
// rather than the half second, still long enough for a look inside each.
inline void quickPause(MainWindow &form)
{
    runView(form)->setPauseLength(50);
}

// After OK: waits until the verdict has come, the half-second pause is over
// and the run has gone on (the next question up, or the summary shown and
// answered).
inline void waitForPause(MainWindow &form)
{
    const RunView *view = runView(form);
    QTRY_VERIFY_WITH_TIMEOUT(!view->isPausing() && !view->awaitingVerdict(), 5000);
}

// Types an answer into the main window's answer box, presses Enter and
// waits for the pause.
inline void answer(MainWindow &form, const QString &keys)
{
    QTest::keyClicks(Text2(form), keys);
    QTest::keyClick(Text2(form), Qt::Key_Return);
    waitForPause(form);
}

// Fills the Multiple Choice dialog by keys, from its first stage on: the
// count, Tab, the question, then each choice with Enter, ticking "The
// Correct One" with the mouse on choice `right`.
inline void typeChoiceQuestion(ChoiceQuestionDialog *dialog, const QString &count,
                               const QString &question, const QStringList &choices, qsizetype right)
{
    QTest::keyClicks(dialog->focusWidget(), count);
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(dialog->focusWidget(), question);
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    for (qsizetype i = 0; i < choices.size(); ++i) {
        QTest::keyClicks(dialog->focusWidget(), choices[i]);
        if (i == right)
            clickBox(dialog->Check1);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    }
}

// Watches for the run's pauses. On the first look inside each pause it notes
// the answer box's colour and calls `onPause` with the pause's number.
class PauseWatcher : public QObject
{
public:
    QList<QColor> colours; // one per pause, as first seen
    std::function<void(int)> onPause;

    explicit PauseWatcher(MainWindow &form) : m_form(form)
    {
        // Each pause ends with the one tick of Timer1, so two pauses with no
        // look in between are still told apart.
        QTimer *tick = Timer1(form);
        connect(tick, &QTimer::timeout, this, [this] { m_inPause = false; });
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, [this, tick] {
            // Between the tick and the end of the pause the timer is idle.
            if (!runView(m_form)->isPausing() || !tick->isActive() || m_inPause)
                return;
            m_inPause = true;
            colours.append(Feedback::background(Text2(m_form)));
            if (onPause)
                onPause(int(colours.size()) - 1);
        });
        m_poll.start();
    }

private:
    MainWindow &m_form;
    QTimer m_poll;
    bool m_inPause = false;
};

} // namespace GuiTest
