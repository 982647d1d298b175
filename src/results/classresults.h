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
// test's own fingerprint only.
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
    bool operator==(const TestKey &) const = default;
};

struct TestEntry
{
    TestKey test;
    int pupils = 0;
    int runs = 0;
    QDateTime lastRun; // UTC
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
};

bool itemData(QSqlDatabase db, const TestKey &test, const Period &period, Which which,
              ItemData *data, QSqlError *error);

struct QuestionStatistics
{
    std::optional<double> facility; // %
    std::optional<double> deviation; // of the marks
    std::optional<double> discrimination; // %
    std::optional<double> randomGuess; // %, multiple choice only
    // Why the question deserves a second look; "" when it does not.
    QString flag;
};

struct TestStatistics
{
    int runs = 0;
    std::optional<double> mean; // of the percentage
    std::optional<double> median;
    std::optional<double> deviation;
    std::optional<double> alpha; // Cronbach's
};

// The statistics of each question of `data`, and of the whole test.
QList<QuestionStatistics> questionStatistics(const ItemData &data);
TestStatistics testStatistics(const ItemData &data);

// A question is worth a second look when fewer than this share of the
// marks were gained (too hard, or wrongly keyed), more than this (too easy
// to tell anyone apart), or when it agrees too little with the rest.
constexpr double LowFacility = 30;
constexpr double HighFacility = 95;
constexpr double LowDiscrimination = 20;

} // namespace ClassResults
