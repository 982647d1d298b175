/*
 * Edits a question's text and its answer in two boxes and gives the result back as a changed copy
 * of the original. The constructor fills the boxes and notes the text as shown; edited() compares
 * with that note, then reads the answer box as it stands.
 */
#include "gui/editor/directform.h"

#include "gui/widgets/keeplowercase.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

DirectForm::DirectForm(const Question &question, Check check, QWidget *parent)
    : QuestionForm(question, std::move(check), parent)
{
    setObjectName(QStringLiteral("directForm"));
    setWindowTitle(tr("Edit Direct Question"));

    questionBox = new QPlainTextEdit(question.text, this);
    questionBox->setObjectName(QStringLiteral("questionBox"));
    enterPressesOk(questionBox);
    auto *questionLabel = new QLabel(tr("&Question (Ctrl+Enter starts a new line):"), this);
    questionLabel->setBuddy(questionBox);

    answerBox = new QLineEdit(this);
    answerBox->setObjectName(QStringLiteral("answerBox"));
    keepLowerCase(answerBox);
    answerBox->setText(question.answer);
    auto *answerLabel = new QLabel(tr("&Answer:"), this);
    answerLabel->setBuddy(answerBox);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(questionLabel);
    layout->addWidget(questionBox, 1);
    layout->addWidget(answerLabel);
    layout->addWidget(answerBox);
    layout->addWidget(buttons);

    m_shownText = questionBox->toPlainText();
    setTabOrder(questionBox, answerBox);
    questionBox->setFocus();
    questionBox->moveCursor(QTextCursor::End);
    resize(420, 240);
}

// Fields without a box are carried over from m_original. A text of "a", CR LF, "b" shows as "a",
// LF, "b": untouched, it equals m_shownText and the CR LF is kept; with one letter typed, the
// whole text comes from the box, with LF.
Question DirectForm::edited() const
{
    Question question = m_original;
    question.keptSlots.clear();
    // The box shows a line break in a text from a file (CR LF, say) as its
    // own; the text is as it was unless something was typed.
    const QString text = questionBox->toPlainText();
    question.text = text == m_shownText ? m_original.text : text;
    question.answer = answerBox->text();
    return question;
}
