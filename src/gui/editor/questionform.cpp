/*
 * Settles what an edit form hands back. accept() asks the form for its question through edited(),
 * then keeps the original, shows why the edit is refused, or takes it. m_result starts out as the
 * original, so a cancelled form still answers with that. Enter in a box given to enterPressesOk()
 * ends in the same accept(), by way of the event filter.
 */
#include "gui/editor/questionform.h"
#include "gui/widgets/messages.h"

#include "core/testeditor.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

QuestionForm::QuestionForm(const Question &question, Check check, QWidget *parent)
    : QDialog(parent), m_original(question), m_check(std::move(check)), m_result(question)
{
    setModal(true);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QuestionForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QuestionForm::reject);
}

void QuestionForm::accept()
{
    const Question question = edited();
    if (TestEditor::storedAlike(question, m_original)) {
        m_result = m_original;
        m_changed = false;
        QDialog::accept();
        return;
    }
    // A form made with an empty check falls back on TestEditor::problemWith().
    if (const QString problem = m_check ? m_check(question) : TestEditor::problemWith(question);
        !problem.isEmpty()) {
        // Back on the form afterwards, to put the question right.
        Messages::warn(this, QStringLiteral("editProblem"), windowTitle(), problem);
        return;
    }
    m_result = question;
    m_changed = true;
    QDialog::accept();
}

void QuestionForm::enterPressesOk(QPlainTextEdit *box)
{
    // Tab moves the focus on instead of being typed into the text.
    box->setTabChangesFocus(true);
    box->installEventFilter(this);
}

bool QuestionForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *box = qobject_cast<QPlainTextEdit *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (box && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            if (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))
                box->insertPlainText(QStringLiteral("\n"));
            else
                accept();
            // Handled here, so the box does not type a line break of its own as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
