#pragma once

#include "core/question.h"
#include "core/testroom.h"
#include "gui/widgets/noescapedialog.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The Direct Question dialog: the author types a question and its answer.
// OK ends it accepted with question() made, or, when the room it was given
// cannot take a direct question, says the test is full and ends it rejected.
//
//     dialog->setRoom(TestRoom::of(state));
//     if (dialog->exec() == QDialog::Accepted)
//         appendQuestion(state, dialog->question());
class DirectQuestionDialog : public NoEscapeDialog
{
    Q_OBJECT

public:
    explicit DirectQuestionDialog(QWidget *parent = nullptr);

    // The room left in the test, checked when OK is pressed.
    void setRoom(const TestRoom &room) { m_room = room; }
    // The question made by the last OK: the text as typed, the answer
    // lower-cased.
    const Question &question() const { return m_question; }

    // --- controls (the form's names) ---
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPlainTextEdit *Text1 = nullptr; // the question, several lines
    QLabel *Label3 = nullptr;
    QLineEdit *Text2 = nullptr; // the answer, lower-cased as typed
    QPushButton *Command1 = nullptr;

    void Command1_Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TestRoom m_room;
    Question m_question;
};
