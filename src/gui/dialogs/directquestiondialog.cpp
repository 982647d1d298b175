#include "gui/dialogs/directquestiondialog.h"

#include "core/teststate.h"
#include "core/textnum.h"
#include "gui/widgets/keeplowercase.h"
#include "gui/widgets/messages.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
// The dialog's places were made for a small dialog font. Where this system's
// font is wider, a one-line caption is set smaller rather than cut off.
void fitToWidth(QLabel *label)
{
    QFont font = label->font();
    const bool points = font.pointSizeF() > 0;
    qreal size = points ? font.pointSizeF() : font.pixelSize();
    const qreal smallest = points ? 6 : 8;
    while (QFontMetrics(font).horizontalAdvance(label->text()) > label->contentsRect().width()
           && size > smallest) {
        size -= points ? 0.25 : 1;
        if (points)
            font.setPointSizeF(size);
        else
            font.setPixelSize(int(size));
    }
    label->setFont(font);
}
} // namespace

DirectQuestionDialog::DirectQuestionDialog(QWidget *parent)
    : NoEscapeDialog(parent,
                     // No control box: a caption but no close, minimise or maximise button.
                     // OK is the only way out; Alt+F4 is refused like the missing close box.
                     Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint,
                     WindowClose::Refused)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Direct Question"));
    setModal(true);
    // The client area on the screen, in pixels (15 twips each); fixed size.
    setGeometry(24, 125, 321, 178);
    setFixedSize(321, 178);

    auto label = [this](const char *name, const QString &caption, int top) {
        auto *control = new QLabel(caption, this);
        control->setObjectName(QLatin1String(name));
        control->setGeometry(0, top, 321, 17);
        fitToWidth(control);
        return control;
    };
    Label1 = label("Label1", tr("Please enter a question and an answer in the blocks below:"), 0);
    Label2 = label("Label2", tr("Question:"), 24);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(0, 48, 321, 41);
    // Tab moves on to the answer box; a line break is typed with Ctrl+Enter
    // or Shift+Enter, because Enter alone presses OK (see eventFilter).
    Text1->setTabChangesFocus(true);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->installEventFilter(this);

    Label3 = label("Label3", tr("Answer:"), 96);

    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(0, 120, 321, 19);
    keepLowerCase(Text2);

    Command1 = new QPushButton(tr("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(240, 144, 81, 33);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &DirectQuestionDialog::Command1_Click);

    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Command1);
    // Each box is named by the caption over it, for screen readers.
    Label2->setBuddy(Text1);
    Label3->setBuddy(Text2);
}

void DirectQuestionDialog::Command1_Click()
{
    // A record that does not fit whole is not started: the dialog says so
    // and the question it could not take is let go.
    const bool fits = m_room.fits(RecordSize::Direct, 1);
    if (fits) {
        m_question = Question {};
        m_question.kind = QuestionKind::Direct;
        m_question.text = Text1->toPlainText();
        m_question.answer = TextNum::lowerCase(Text2->text());
    } else {
        Messages::warn(this, QStringLiteral("testFull"), tr("Test Full"),
                       tr("The test is full: there is no room in it for another question.\n\n"
                          "This question has not been added. The questions already in the "
                          "test are kept."));
    }
    Text1->clear();
    Text2->clear();
    Text1->setFocus();
    // The dialog has no other way out than OK, so it closes either way.
    done(fits ? Accepted : Rejected);
}

void DirectQuestionDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shown again, the kept dialog must come up over the main window, which
    // was raised when it last closed.
    raise();
    activateWindow();
    Text1->setFocus();
}

bool DirectQuestionDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))
                Text1->insertPlainText(QStringLiteral("\n"));
            else
                Command1->click(); // OK is the default button here too
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
