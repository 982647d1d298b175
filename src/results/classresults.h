#pragma once

#include "results/storedrun.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <optional>

// A class's runs of one test, as the teacher reads them: which tests have
// runs, how each pupil did, and how each question did (item analysis). The
// same queries run on the desk's SQLite history and on the school's
// PostgreSQL server; the counting, summing and grouping is done by the
// database, and only the chosen runs' marks come back for the statistics
// that need each run's marks (ItemStatistics).
//
// Retries of missed questions are left out everywhere: their percentage is
// of the questions missed before alone. A test is its title with its
// fingerprint, so a run of a test changed since counts under the changed
// test's own fingerprint only. On the school's server each lesson is a test
// of its own, its runs as the server marked them (runs.lesson_id), apart
// from the practice runs of the same test.
namespace ClassResults {

// The runs ended within [from, to); an invalid time leaves that side open.
struct Period
{
    QDateTime from;
    QDateTime to;
};

struct TestKey
{
    QString title;
    QString fingerprint;
    qint64 lesson = 0; // the lesson's id on the school's server; 0 for practice runs
    bool operator==(const TestKey &) const = default;
};

struct TestEntry
{
    TestKey test;
    int pupils = 0;
    int runs = 0;
    QDateTime lastRun; // UTC
    // A lesson's class or room and when it was handed out (UTC).
    QString room;
    QDateTime handedOutAt;
};

// Every test with runs in `period`, the one run most recently first.
bool tests(QSqlDatabase db, const Period &period, QList<TestEntry> *tests, QSqlError *error);

struct PupilRow
{
    QString pupil;
    int runs = 0; // stopped runs included
    std::optional<double> first; // percentages; none when nothing was possible
    std::optional<double> best;
    std::optional<double> last;
    QDateTime lastRun; // UTC
};

// One row a pupil who ran `test` in `period`, by name.
bool pupils(QSqlDatabase db, const TestKey &test, const Period &period, QList<PupilRow> *rows,
            QSqlError *error);

// `pupil`'s runs of `test` in `period`, oldest first, with their answers.
bool pupilRuns(QSqlDatabase db, const TestKey &test, const Period &period, const QString &pupil,
               QList<StoredRun> *runs, QSqlError *error);

// Which of a pupil's finished runs the item analysis reads.
enum class Which { FirstRun, LastRun };

struct QuestionItem
{
    int position = 0; // 1, 2, ... in the order asked
    QString question;
    QString kind; // "direct", "choice", "labelling"; "" when not known
    std::optional<int> choices;
    double maxMarks = 0;
    // The right answer as the runs were marked (one line a label).
    QString rightAnswer;
    // Direct questions: the commonest wrong answers, with their counts,
    // commonest first (three at the most).
    QList<QPair<QString, int>> wrongAnswers;
    // Labelling questions: the label most often wrong, and how often.
    QString wrongestLabel;
    int wrongestLabelCount = 0;
};

// What the item analysis is computed from: one finished run a pupil.
struct ItemData
{
    QStringList pupils; // one a chosen run
    QList<double> percentages; // the chosen runs' with a percentage
    QList<QuestionItem> questions;
    QList<QList<double>> marks; // a row a chosen run, a mark a question
    // What each chosen run answered, as marks: "" when nothing was given.
    QList<QStringList> answers;
    // Each chosen run's percentage, or none (a row a run, as marks).
    QList<std::optional<double>> runPercentages;
};

bool itemData(QSqlDatabase db, const TestKey &test, const Period &period, Which which,
              ItemData *data, QSqlError *error);

// One answer given to a question, with how the pupils who gave it did on
// the test: a row of the choice table. A multiple-choice question lists each
// choice given, its right choice whether given or not, and the choices no
// one gave; a direct question its right answer (every answer marked right,
// as one row) and its commonest wrong answers. `position` and `answer` name
// the answer, so that it can be marked right later.
struct ChoiceRow
{
    enum Kind {
        Given, // `answer` as given
        NoAnswer, // nothing chosen or typed
        OtherWrong, // every other wrong answer to a direct question
        NotChosen, // choices no one chose whose text the runs do not keep
    };
    int position = 0; // the question's
    Kind kind = Given;
    QString answer;
    bool right = false;
    int count = 0; // runs that gave it
    int choices = 1; // NotChosen: how many such choices
    std::optional<double> share; // % of the runs
    std::optional<double> meanPercentage; // of the runs that gave it
    // The point-biserial correlation of giving this answer with the marks on
    // the rest of the test (the question's own left out): above 0 when the
    // stronger pupils give it more often.
    std::optional<double> pointBiserial;
    // A wrong answer the stronger pupils prefer: its point-biserial, as
    // shown, above 0 and at least the right answer's (or the right answer
    // has none), given by at least two pupils (one pupil's answer says more
    // about that pupil than about the key). The key may be wrong.
    bool suspect = false;
};

// The choice table of question `column` of `data`: empty for a labelling
// question. Direct questions list `WrongAnswersShown` wrong answers.
constexpr int WrongAnswersShown = 3;
QList<ChoiceRow> choiceRows(const ItemData &data, int column);

struct QuestionStatistics
{
    std::optional<double> facility; // %
    std::optional<double> deviation; // of the marks
    std::optional<double> discrimination; // %
    std::optional<double> randomGuess; // %, multiple choice only
    // The facility within the upper and lower 27 % of the class by total
    // (ItemStatistics::extremeGroups), and their difference.
    std::optional<double> upperFacility;
    std::optional<double> lowerFacility;
    std::optional<double> groupDifference;
    // The whole test's Cronbach's alpha with this question left out.
    std::optional<double> alphaWithout;
    // Why the question deserves a second look; "" when it does not.
    QString flag;
    // Its right answer is worth checking: a wrong answer the stronger pupils
    // prefer, or a discrimination below 0.
    bool checkKey = false;
};

struct TestStatistics
{
    int runs = 0;
    std::optional<double> mean; // of the percentage
    std::optional<double> median;
    std::optional<double> deviation;
    std::optional<double> alpha; // Cronbach's
    // When every question is marked right or wrong; alpha equals it then.
    std::optional<double> kr20;
    // deviation x sqrt(1 - reliability), in percentage points; reliability
    // is KR-20 where there is one, else alpha.
    std::optional<double> standardError;
};

// The statistics of each question of `data`, and of the whole test.
QList<QuestionStatistics> questionStatistics(const ItemData &data);
TestStatistics testStatistics(const ItemData &data);

// Under this many pupils every figure moves a lot with one pupil's answers.
constexpr int FewPupils = 10;

// A figure as shown with `decimals` decimals, never "-0.0": a value that
// rounds to nothing shows as 0.
QString figure(double value, int decimals);
// `value` as it shows with `decimals` decimals: what a flag compares.
double shown(double value, int decimals);

// A question is worth a second look when fewer than this share of the
// marks were gained (too hard, or wrongly keyed), more than this (too easy
// to tell anyone apart), or when it agrees too little with the rest.
constexpr double LowFacility = 30;
constexpr double HighFacility = 95;
constexpr double LowDiscrimination = 20;

} // namespace ClassResults
