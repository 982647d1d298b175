/*
 * Fills a table with the answers of one run and colours each result. setAnswers() rebuilds all
 * rows from the list it is given, with the helpers above it wording the answer and telling a
 * partly right one from a wrong one. Whether right answers are shown is read while the rows are
 * filled, so it has to be set first. Row heights are fitted after filling, and again, once per
 * round, whenever columns change width.
 */
#include "gui/results/answertable.h"

#include <QHeaderView>

namespace {

const QString RightSign = QStringLiteral("\u2714"); // ✔
const QString WrongSign = QStringLiteral("\u2718"); // ✘

// Makes a cell that can be selected but not edited. The caller hands it to setItem(), which gives
// the table ownership.
QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    return item;
}

// What was answered; each label's line marked right or wrong when there is
// more than one part.
QString answeredText(const RunAnswer &answer)
{
    // An answer of two lines with parts right and wrong becomes a line with ✔ and a line with ✘;
    // an empty line reads "(no answer)" after its sign. When the parts and the lines differ in
    // number, no sign can be matched to a line and the answer is shown as it stands.
    QStringList lines = answer.answer.split(QLatin1Char('\n'));
    if (answer.partsRight.size() > 1 && answer.partsRight.size() == lines.size()) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            lines[i] = (answer.partsRight[i] ? RightSign : WrongSign) + QLatin1Char(' ')
                + (lines[i].isEmpty() ? AnswerTable::tr("(no answer)") : lines[i]);
        return lines.join(QLatin1Char('\n'));
    }
    return answer.answer.isEmpty() ? AnswerTable::tr("(no answer)") : answer.answer;
}

// Marks gained decide when they are known: 1 of 3 is partly right, 0 of 3 is not, whatever the
// parts say. Without them, one right part is enough. A fully right answer is never partly right.
bool partlyRight(const RunAnswer &answer)
{
    if (answer.right)
        return false;
    if (answer.gained)
        return *answer.gained > 0;
    return answer.partsRight.contains(true);
}

} // namespace

QColor AnswerTable::rightBackground()
{
    return QColor(0xc8, 0xf0, 0xc8);
}

QColor AnswerTable::wrongBackground()
{
    return QColor(0xf8, 0xc8, 0xc8);
}

QColor AnswerTable::partlyBackground()
{
    return QColor(0xfa, 0xe3, 0xb4);
}

QColor AnswerTable::keptBackground()
{
    return QColor(0xd2, 0xe1, 0xfa);
}

AnswerTable::AnswerTable(QWidget *parent) : QTableWidget(0, ColumnCount, parent)
{
    setHorizontalHeaderLabels(
        { tr("#"), tr("Question"), tr("Answered"), tr("Right answer"), tr("Result"), tr("Marks") });
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setWordWrap(true);
    setTabKeyNavigation(false); // Tab moves on to the window's buttons
    QHeaderView *header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(Question, QHeaderView::Stretch);
    header->setSectionResizeMode(Number, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(Marks, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(Result, QHeaderView::ResizeToContents);
    const int wide = fontMetrics().horizontalAdvance(QLatin1Char('m')) * 12;
    setColumnWidth(Answered, wide);
    setColumnWidth(RightAnswer, wide);
    // A row is as tall as its wrapped texts at the columns' widths, which
    // change once the table is laid out and whenever it is resized (the
    // Question column takes what is left): the heights follow, once for
    // each round of column changes.
    connect(header, &QHeaderView::sectionResized, this, [this] {
        // Several columns can change in one layout pass; the flag lets the first change queue the
        // fitting and the others fall through.
        if (m_rowsDue)
            return;
        m_rowsDue = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the rows are fitted, so that a column change caused by the
                // fitting itself can queue another round.
                m_rowsDue = false;
                resizeRowsToContents();
            },
            Qt::QueuedConnection);
    });
}

void AnswerTable::setRightAnswersShown(bool shown)
{
    m_rightAnswersShown = shown;
    setColumnHidden(RightAnswer, !shown);
}

void AnswerTable::setAnswers(const QList<RunAnswer> &answers)
{
    // Old cells must go, since a hidden right answer column is not written below and would
    // otherwise keep the last run's answers.
    clearContents();
    setRowCount(int(answers.size()));
    for (int row = 0; row < int(answers.size()); ++row) {
        const RunAnswer &answer = answers[row];
        QTableWidgetItem *number = cell(QString::number(row + 1));
        number->setTextAlignment(Qt::AlignRight | Qt::AlignTop);
        setItem(row, Number, number);
        setItem(row, Question, cell(EntryText::shown(answer.question, answer.kind)));
        setItem(row, Answered, cell(answeredText(answer)));
        if (m_rightAnswersShown) {
            //: No right answer was kept for the question.
            setItem(row, RightAnswer,
                    cell(answer.rightAnswer.isEmpty() ? tr("(none)") : answer.rightAnswer));
        }

        const bool partly = partlyRight(answer);
        QTableWidgetItem *result;
        // Tested before right or wrong, because an answer still to be marked has no verdict to
        // show yet.
        if (answer.kept) {
            //: A lesson's answer kept on the desk: the school's server has still to mark it.
            result = cell(tr("Not yet marked"));
            result->setBackground(keptBackground());
        } else {
            result = cell(answer.right ? RightSign + tr(" Right")
                                       : WrongSign + (partly ? tr(" Partly right") : tr(" Wrong")));
            result->setBackground(answer.right ? rightBackground()
                                               : (partly ? partlyBackground() : wrongBackground()));
        }
        // The backgrounds are fixed light colours, so the text is fixed too; a dark theme's light
        // text would be hard to read on them.
        result->setForeground(QColor(Qt::black));
        setItem(row, Result, result);

        // A kept answer worth 3 marks shows "? / 3", a marked one that gained 2 shows "2 / 3". The
        // cell stays empty when either number needed is missing.
        QString marks;
        if (answer.kept && answer.marks)
            marks = QStringLiteral("? / %1").arg(*answer.marks);
        else if (answer.gained && answer.marks)
            marks = QStringLiteral("%1 / %2").arg(*answer.gained).arg(*answer.marks);
        QTableWidgetItem *marksItem = cell(marks);
        marksItem->setTextAlignment(Qt::AlignRight | Qt::AlignTop);
        setItem(row, Marks, marksItem);
    }
    resizeRowsToContents();
}
