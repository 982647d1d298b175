// The Questions window on a full test: 1,249 questions (three direct
// questions to one multiple-choice question of three choices) in 4,997
// slots. How long the window takes to open, and each change made in it:
// an edit, a move, a delete, and the undo of a delete, each with the list
// repainted.
#include "core/teststate.h"
#include "gui/editor/editcommands.h"
#include "gui/editor/questionsmodel.h"
#include "gui/editor/questionswindow.h"
#include "support/benchmain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardPaths>
#include <QTableView>
#include <QUndoStack>

#include <memory>

namespace {

constexpr int Questions = 1249;

void fillFullTest(TestState &state)
{
    state.startUp();
    QStringList slots_ { QString() };
    for (int n = 0; n < Questions; ++n) {
        if (n % 4 == 3) {
            slots_ << QStringLiteral("[MC]") << QStringLiteral("3")
                   << QStringLiteral("Which of these is question %1's right answer?").arg(n + 1)
                   << QStringLiteral("the first") << QStringLiteral("the second")
                   << QStringLiteral("Right") << QStringLiteral("the third");
        } else {
            slots_ << QStringLiteral("[AQ]")
                   << QStringLiteral("Question %1: what is %2 times %3?").arg(n + 1).arg(n).arg(7)
                   << QString::number(n * 7);
        }
    }
    for (int k = 0; k < slots_.size(); ++k)
        state.Items[k + 1] = slots_[k];
    state.LastItem = qint16(slots_.size());
    state.Possible = Questions;
}

// Everything the last step set going: the view's layout (a zero timer), the
// events that posts, the repaint.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The window opened and painted, as Tools > Edit Questions shows it.
std::unique_ptr<QuestionsWindow> openWindow(TestState &state)
{
    auto window = std::make_unique<QuestionsWindow>(state);
    window->show();
    settle(); // laid out and painted
    return window;
}

// The row in the middle of the list.
constexpr int Middle = Questions / 2;

void QuestionsWindowOpen(benchmark::State &run)
{
    run.SetLabel("Questions window opens on 1,249 questions (to the list painted)");
    TestState state;
    fillFullTest(state);
    for (auto _ : run) {
        std::unique_ptr<QuestionsWindow> window = openWindow(state);
        run.PauseTiming();
        if (window->model->rowCount() != Questions)
            run.SkipWithError("the list does not hold every question");
        window.reset();
        settle();
        run.ResumeTiming();
    }
}

// One change in the window, timed with the repaint that shows it; `undo`
// puts the test back, untimed, for the next round.
template<typename Change>
void timeChange(benchmark::State &run, const char *label, Change change, bool timeTheUndo = false)
{
    run.SetLabel(label);
    TestState state;
    fillFullTest(state);
    std::unique_ptr<QuestionsWindow> window = openWindow(state);
    QuestionsWindow &w = *window;
    const qint16 lastItem = state.LastItem;
    for (auto _ : run) {
        if (timeTheUndo) {
            run.PauseTiming();
            change(w);
            settle();
            run.ResumeTiming();
            w.undoStack->undo();
            settle();
        } else {
            change(w);
            settle(); // the list repainted
            run.PauseTiming();
            w.undoStack->undo();
            settle();
            run.ResumeTiming();
        }
    }
    if (state.LastItem != lastItem || w.model->rowCount() != Questions)
        run.SkipWithError("undo did not give the test back");
}

void QuestionsWindowEdit(benchmark::State &run)
{
    timeChange(run, "Questions window: edit question 625 of 1,249", [](QuestionsWindow &w) {
        const qsizetype entry = w.model->entryOfRow(Middle);
        Question edited = w.model->question(Middle);
        edited.keptSlots.clear();
        edited.answer = QStringLiteral("an answer that is longer than before");
        QuestionCommand::push(w.undoStack, new EditQuestionCommand(w.model, entry, edited));
    });
}

void QuestionsWindowMove(benchmark::State &run)
{
    timeChange(run, "Questions window: move question 625 of 1,249 down", [](QuestionsWindow &w) {
        w.list->setCurrentIndex(w.model->index(Middle, QuestionsModel::Text));
        w.moveQuestion(1);
    });
}

void QuestionsWindowMoveFirstToLast(benchmark::State &run)
{
    timeChange(run, "Questions window: drag question 1 of 1,249 to the end",
               [](QuestionsWindow &w) { w.moveRow(0, Questions - 1); });
}

void QuestionsWindowDelete(benchmark::State &run)
{
    timeChange(run, "Questions window: delete question 625 of 1,249", [](QuestionsWindow &w) {
        w.list->setCurrentIndex(w.model->index(Middle, QuestionsModel::Text));
        w.deleteQuestion();
    });
}

void QuestionsWindowDeleteFirst(benchmark::State &run)
{
    timeChange(run, "Questions window: delete question 1 of 1,249", [](QuestionsWindow &w) {
        w.list->setCurrentIndex(w.model->index(0, QuestionsModel::Text));
        w.deleteQuestion();
    });
}

void QuestionsWindowUndo(benchmark::State &run)
{
    timeChange(
        run, "Questions window: undo the delete of question 1 of 1,249",
        [](QuestionsWindow &w) {
            w.list->setCurrentIndex(w.model->index(0, QuestionsModel::Text));
            w.deleteQuestion();
        },
        true);
}

} // namespace

BENCHMARK(QuestionsWindowOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
BENCHMARK(QuestionsWindowEdit)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.2);
BENCHMARK(QuestionsWindowMove)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.2);
BENCHMARK(QuestionsWindowMoveFirstToLast)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->MinTime(0.2);
BENCHMARK(QuestionsWindowDelete)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.2);
BENCHMARK(QuestionsWindowDeleteFirst)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.2);
BENCHMARK(QuestionsWindowUndo)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.2);

int main(int argc, char **argv)
{
    Bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    // The window keeps its size in the settings: not in the user's.
    QStandardPaths::setTestModeEnabled(true);
    return Bench::run(argc, argv);
}
