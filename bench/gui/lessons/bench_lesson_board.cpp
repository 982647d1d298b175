// The teacher's board at a year group's size: 300 pupils by 50 questions.
// Each update is what the Lesson window does with a board read from the
// server: LessonBoardModel takes the new LessonBoard, the Desk, Marks and
// State columns are fitted to their cells again, and the window is
// repainted. The view is set up as the Lesson window sets up its own
// (sorted through a QSortFilterProxyModel by the model's sort role, no
// row numbers, narrow question columns) in a window of 1280 x 800.
//
// The lesson has a time limit, so that the Time Left column is shown. Four
// cases: the first board (every row new: the model is reset); a board in
// which every pupil has one more answer than the last, unsorted (each row
// told changed); the same sorted by the Marks column, which the proxy sorts
// again at every change; and the second's tick of the time left that the
// window makes between reads, repainted.
#include "gui/lessons/lessonboardmodel.h"
#include "support/benchmain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr int Pupils = 300;
constexpr int Questions = 50;

// The board with `answered` questions answered by every pupil: every fifth
// question a labelling one of three marks, the others of one; right two
// times in three, a labelling question partly right otherwise.
LessonBoard boardOf(int answered)
{
    LessonBoard board;
    board.lessonId = 1;
    board.title = QStringLiteral("Rivers and trees");
    board.room = QStringLiteral("Room 1");
    board.settings.timeLimitSeconds = 45 * 60;
    for (int q = 0; q < Questions; ++q) {
        LessonBoardQuestion question;
        question.position = q + 1;
        question.kind = q % 5 == 4 ? QuestionKind::Labelling
            : q % 2 == 0           ? QuestionKind::Direct
                                   : QuestionKind::Choice;
        question.text = QStringLiteral("Which river flows through city %1?").arg(q + 1);
        question.marks = question.kind == QuestionKind::Labelling ? 3 : 1;
        if (question.kind == QuestionKind::Choice) {
            question.choices = { QStringLiteral("Lyon"), QStringLiteral("Vienna"),
                                 QStringLiteral("Graz"), QStringLiteral("Porto") };
            question.chosen = { answered / 4, answered / 2, answered / 8, answered / 8 };
        }
        question.answered = q < answered ? Pupils : 0;
        question.right = q < answered ? Pupils * 2 / 3 : 0;
        board.questions.append(question);
    }
    for (int p = 0; p < Pupils; ++p) {
        LessonBoardPupil pupil;
        pupil.attemptId = 1000 + p;
        pupil.pupil = QStringLiteral("Pupil %1").arg(p + 1);
        pupil.desk = QStringLiteral("desk-%1").arg(p + 1, 3, 10, QLatin1Char('0'));
        pupil.secondsLeft = 20 * 60 + p;
        pupil.state = answered == Questions ? LessonBoardPupil::State::Finished
                                            : LessonBoardPupil::State::Working;
        for (int q = 0; q < answered; ++q) {
            const int marks = board.questions[q].marks;
            const bool right = (p + q) % 3 != 0;
            LessonAnswerState state;
            state.position = q + 1;
            state.marks = marks;
            state.gained = right ? marks : marks > 1 ? 1 : 0;
            for (int part = 0; part < marks; ++part)
                state.partsRight.append(right || part == 0);
            pupil.answered.append(state);
            pupil.score += state.gained;
        }
        for (int q = 0; q < Questions; ++q)
            pupil.possible += board.questions[q].marks;
        board.pupils.append(pupil);
    }
    return board;
}

// The Lesson window's board, as it is set up there.
struct BoardWindow
{
    QWidget window;
    LessonBoardModel model;
    QSortFilterProxyModel sorted;
    QTableView *view = new QTableView(&window);

    BoardWindow()
    {
        sorted.setSourceModel(&model);
        sorted.setSortRole(LessonBoardModel::SortRole);
        sorted.setSortLocaleAware(true);
        sorted.setSortCaseSensitivity(Qt::CaseInsensitive);
        view->setModel(&sorted);
        view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        view->setSortingEnabled(true);
        view->setSelectionBehavior(QAbstractItemView::SelectItems);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setWordWrap(false);
        view->verticalHeader()->hide();
        view->horizontalHeader()->setMinimumSectionSize(24);
        view->horizontalHeader()->setDefaultSectionSize(
            view->fontMetrics().horizontalAdvance(QStringLiteral("\u2717 00/00")) + 8);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(view);
        window.resize(1280, 800);
        window.show();
        QApplication::processEvents();
    }

    // What the window does with each board read.
    void update(const LessonBoard &board)
    {
        const int before = model.columnCount();
        model.setBoard(board);
        if (model.columnCount() != before)
            view->resizeColumnToContents(LessonBoardModel::Pupil);
        view->setColumnHidden(LessonBoardModel::TimeLeft, board.settings.timeLimitSeconds <= 0);
        for (int column : { int(LessonBoardModel::Desk), int(LessonBoardModel::Marks),
                            int(LessonBoardModel::State), int(LessonBoardModel::TimeLeft) })
            view->resizeColumnToContents(column);
        window.repaint();
    }
};

const std::vector<LessonBoard> &boards()
{
    static const std::vector<LessonBoard> all = [] {
        std::vector<LessonBoard> made;
        for (int answered = 0; answered <= Questions; ++answered)
            made.push_back(boardOf(answered));
        return made;
    }();
    return all;
}

void BoardFirstRead(benchmark::State &state)
{
    state.SetLabel("lesson board, 300 pupils x 50 questions: the first board taken and painted");
    const LessonBoard &board = boards()[Questions / 2];
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<BoardWindow>();
        state.ResumeTiming();
        window->update(board);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void BoardEveryPupilAnswered(benchmark::State &state, bool sortedByMarks)
{
    state.SetLabel(sortedByMarks ? "lesson board, 300 pupils x 50 questions: one more answer "
                                   "each, sorted by marks, taken and painted"
                                 : "lesson board, 300 pupils x 50 questions: one more answer "
                                   "each, taken and painted");
    BoardWindow window;
    if (sortedByMarks)
        window.view->sortByColumn(LessonBoardModel::Marks, Qt::DescendingOrder);
    window.update(boards()[0]);
    int answered = 0;
    for (auto _ : state) {
        // 1, 2, ... 50 answers each, then 1 again: every row changes.
        answered = answered % Questions + 1;
        window.update(boards()[answered]);
    }
    if (window.model.rowCount() != Pupils
        || window.model.columnCount() != LessonBoardModel::FirstQuestion + Questions)
        state.SkipWithError("the board does not show 300 pupils by 50 questions");
}

void BoardClockTick(benchmark::State &state)
{
    state.SetLabel("lesson board, 300 pupils x 50 questions: the time left ticking on, painted");
    BoardWindow window;
    window.update(boards()[Questions / 2]);
    for (auto _ : state) {
        window.model.tick();
        window.window.repaint();
    }
}

} // namespace

BENCHMARK(BoardClockTick)->Unit(benchmark::kMillisecond);
BENCHMARK(BoardFirstRead)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BoardEveryPupilAnswered, unsorted, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BoardEveryPupilAnswered, sorted_by_marks, true)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    Bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    return Bench::run(argc, argv);
}
