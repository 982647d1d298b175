#pragma once

#include "core/question.h"

#include <QDialog>

#include <functional>

class QDialogButtonBox;
class QPlainTextEdit;

// What the edit forms share: the question as it was, the check that the
// Questions window makes before it takes the question as edited, and OK
// (Enter) and Cancel (Escape).
//
// OK takes the question as edited, or the question as it was when nothing
// that is stored has changed (so a record read from a file goes back
// exactly as it was read); a question the check refuses is not taken, the
// reason is shown and the form stays open. Cancel drops every change.
class QuestionForm : public QDialog
{
    Q_OBJECT

public:
    // What keeps a question from being stored, or an empty text.
    using Check = std::function<QString(const Question &)>;

    // The question as taken by OK (the question as it was until then).
    const Question &question() const { return m_result; }
    // Whether OK took a question stored otherwise than the one given.
    bool changed() const { return m_changed; }

    QDialogButtonBox *buttons = nullptr;

    void accept() override;

protected:
    QuestionForm(const Question &question, Check check, QWidget *parent);

    // The question as the form now has it.
    virtual Question edited() const = 0;

    // Enter in `box` presses OK; Ctrl+Enter or Shift+Enter types a line
    // break, as in the Direct Question dialog.
    void enterPressesOk(QPlainTextEdit *box);
    bool eventFilter(QObject *watched, QEvent *event) override;

    const Question m_original;

private:
    Check m_check;
    Question m_result;
    bool m_changed = false;
};
