#include "gui/dialogs/choicequestiondialog.h"

#include "core/choicerecord.h"
#include "core/teststate.h"
#include "core/textnum.h"
#include "gui/widgets/messages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const char *const Caption = QT_TRANSLATE_NOOP("ChoiceQuestionDialog", "Multiple Choice Question");
const char *const CountPrompt
    = QT_TRANSLATE_NOOP("ChoiceQuestionDialog", "How many Choices(1-12) would you like to have?");
//: The prompt for a choice's text; %1 is the choice's number.
const char *const ChoicePrompt
    = QT_TRANSLATE_NOOP("ChoiceQuestionDialog", "Type the name for selection no. %1");

// Widths of the count/choice box, in pixels (1095 and 6495 twips).
constexpr int CountBoxWidth = 73;
constexpr int ChoiceBoxWidth = 433;

// Texts the run reads as markers. Stored as a choice, one would be taken for
// the right-choice mark or for the start of another record.
bool isMarker(const QString &text)
{
    return text == Marker::Right || text == Marker::Direct || text == Marker::Choice
        || text == Marker::Labelling || text == Marker::End;
}
} // namespace

ChoiceQuestionDialog::ChoiceQuestionDialog(QWidget *parent)
    : NoEscapeDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint,
                     // No close button: a question once begun is finished here.
                     WindowClose::Refused)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr(Caption));
    // Client area at (1155, 2160), 6690 x 2325 twips; a fixed frame.
    setGeometry(77, 144, 446, 155);
    setFixedSize(446, 155);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 8, 433, 17);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(8, 32, CountBoxWidth, 19);

    Label2 = new QLabel(tr("Enter Question Here:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(8, 64, 433, 17);

    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(8, 88, 433, 19);

    Check1 = new QCheckBox(tr("The Correct One"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(8, 120, 105, 17);
    // This width was measured for a smaller system font; with
    // today's fonts the caption would be cut off, so it grows to fit.
    if (Check1->sizeHint().width() > Check1->width())
        Check1->resize(Check1->sizeHint().width(), Check1->height());
    // A check box fills with its button colour unless told otherwise.
    Check1->setBackgroundRole(QPalette::Window);
    Check1->setForegroundRole(QPalette::WindowText);
    Check1->setAutoFillBackground(true);
    QPalette palette = Check1->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    // Black text while it can be ticked; once disabled, a darker grey than
    // the usual one, which would vanish on this background.
    palette.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    Check1->setPalette(palette);

    Command1 = new QPushButton(tr("Next"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(352, 120, 89, 33);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &ChoiceQuestionDialog::Command1_Click);

    // Each box is named by the caption over it, for screen readers; the
    // top one follows its changing prompt.
    Label1->setBuddy(Text1);
    Label2->setBuddy(Text2);

    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Check1);
    setTabOrder(Check1, Command1);

    Stage = 1;
    layOutStageOne();
}

void ChoiceQuestionDialog::showEvent(QShowEvent *event)
{
    layOutStageOne();
    QDialog::showEvent(event);
    // Shown again, the kept dialog must come up over the main window, which
    // was raised when it last closed.
    raise();
    activateWindow();
}

void ChoiceQuestionDialog::layOutStageOne()
{
    Label1->setText(tr(CountPrompt));
    Label2->show();
    Text2->show();
    Check1->setTristate(false); // only the program greys it
    Check1->setCheckState(Qt::Unchecked);
    Check1->setEnabled(true);
    Check1->hide();
    Text1->resize(CountBoxWidth, Text1->height());
    Text1->clear();
    Text2->clear();
    Command1->setText(tr("Next"));
    Text1->setFocus();
    m_question = Question {};
    m_question.kind = QuestionKind::Choice;
}

void ChoiceQuestionDialog::Command1_Click()
{
    if (Stage == 1)
        acceptStageOne();
    else
        storeChoice();
}

void ChoiceQuestionDialog::tell(const QString &text)
{
    Messages::inform(this, QStringLiteral("choiceProblem"), tr(Caption), text);
}

void ChoiceQuestionDialog::acceptStageOne()
{
    const QString countText = Text1->text();
    // Only a whole number from 1 to 12 makes a question the main window can
    // show and the dialog can finish; anything else is asked for again.
    const std::optional<int> count = ChoiceRecord::choiceCount(countText);
    if (!count) {
        tell(tr("Please type the number of choices as a whole number from 1 to 12."));
        Text1->selectAll();
        Text1->setFocus();
        return;
    }
    // The whole question must fit before the teacher types its choices:
    // marker, count, question, the choices and their "Right", and one more
    // mark.
    if (!m_room.fits(RecordSize::choice(*count, true), 1)) {
        const QString reason = m_room.hasSlots(RecordSize::choice(*count, true))
            ? tr("The test is full: it cannot give any more marks.")
            : tr("The test is full: there is no room in it for a question with this many choices.");
        Messages::warn(this, QStringLiteral("testFull"), tr("Test Full"),
                       reason
                           + tr("\n\nThis question has not been added. The questions already in "
                                "the test are kept."));
        // There is no cancel here, so a test that is full closes the dialog
        // rather than hold the author in it.
        Stage = 1;
        reject();
        return;
    }

    Text1->resize(ChoiceBoxWidth, Text1->height());
    Text2->hide();
    Label2->hide();
    Check1->show();
    Text1->setFocus();
    Label1->setText(tr(ChoicePrompt).arg(1));

    m_question = Question {};
    m_question.kind = QuestionKind::Choice;
    m_question.countText = countText; // as typed: "3 choices" stays so
    m_question.text = Text2->text();
    Choices = TextNum::numericValue(countText);
    Text1->clear();
    Stage = 2;
    SelNo = 1;
}

void ChoiceQuestionDialog::storeChoice()
{
    const QString choice = Text1->text();
    // A choice that reads exactly as a marker would be read back as one:
    // "Right" as the right-choice mark; "[AQ]", "[MC]", "[L]" or "|" as the
    // last slot of a question would be taken for the start of what follows.
    if (isMarker(choice)) {
        tell(tr("A choice cannot read exactly \"%1\": the test uses that text as a marker. "
                "Please type it differently.")
                 .arg(choice));
        Text1->selectAll();
        Text1->setFocus();
        return;
    }
    const bool last = SelNo == Choices;
    const bool ticked = Check1->checkState() == Qt::Checked;
    // Every question needs its right choice. If none was ticked before the
    // last one, the last one must be: it stays open until it is ticked.
    if (last && m_question.rightChoice < 0 && !ticked) {
        tell(tr("None of the choices has been marked as the correct one. "
                "Tick \"The Correct One\" to make this last choice the right one."));
        Check1->setFocus();
        return;
    }

    m_question.choices << choice;
    if (ticked) {
        m_question.rightChoice = int(m_question.choices.size()) - 1;
        Check1->setCheckState(Qt::PartiallyChecked);
        Check1->setEnabled(false);
    }
    Text1->clear();
    Text1->setFocus();

    if (last) {
        Stage = 1;
        accept();
        return;
    }
    ++SelNo;
    Label1->setText(tr(ChoicePrompt).arg(TextNum::intText(SelNo)));
    if (SelNo == Choices)
        Command1->setText(tr("OK"));
}
