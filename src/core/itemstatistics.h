#pragma once

#include <QList>

#include <optional>

// The statistics a teacher reads off a class's runs of one test, computed
// as learning platforms compute their quiz statistics (Moodle's among them).
// Each run is one row of marks, one mark a question, in the test's order.
// Statistics that need a spread of pupils give nothing (std::nullopt) with
// fewer than three runs, or where every pupil got the same.
namespace ItemStatistics {

// The smallest number of runs for a spread-based figure.
constexpr int MinimumRuns = 3;

// Facility index: the mean share of the question's `maxMarks` gained, in %.
std::optional<double> facility(const QList<double> &marks, double maxMarks);

// Standard deviation of the marks on a question (the sample's, n - 1).
std::optional<double> standardDeviation(const QList<double> &marks);

// Discrimination index, in %: the correlation between the marks on question
// `item` and the marks on the rest of the test (each run's total without
// that question). `runs` holds each run's marks, every row as long.
std::optional<double> discrimination(const QList<QList<double>> &runs, int item);

// The Pearson correlation of `values` (one a run) with the rest of the test:
// each run's total less its marks on question `item` (the corrected
// item-total correlation). With `values` 1 for the runs that gave one
// answer and 0 for the others, this is that answer's point-biserial
// correlation with the rest of the test; the question's own marks are left
// out of the total so that the right answer is not correlated with itself.
// Nothing with fewer than three runs or where either side has no spread.
std::optional<double> restCorrelation(const QList<double> &values, const QList<QList<double>> &runs,
                                      int item);

// Random guess score of a multiple-choice question of `choices` choices, in %.
std::optional<double> randomGuess(int choices);

// Cronbach's alpha of the whole test, from each run's marks.
std::optional<double> cronbachAlpha(const QList<QList<double>> &runs);

// Cronbach's alpha of the test with question `item` left out.
std::optional<double> alphaWithout(const QList<QList<double>> &runs, int item);

// Kuder-Richardson 20: k / (k - 1) x (1 - sum of p q / variance of the
// totals), p the share right on each question and q = 1 - p, the variance
// over the runs (n; alpha's variances are over n - 1, which cancels out, so
// KR-20 equals alpha here). Only for a test whose every question is marked
// right or wrong (each mark 0 or 1); nothing otherwise.
std::optional<double> kr20(const QList<QList<double>> &runs);

// The standard error of measurement: sd x sqrt(1 - reliability), in sd's
// units. Nothing for a reliability below 0, where it means nothing.
std::optional<double> standardErrorOfMeasurement(double sd, double reliability);

// The upper and lower groups of the class by total: each run's weight in
// the group, 0 to 1. Each group holds round(share x runs) runs (at least
// one): the runs with the highest (lowest) totals, in order; where runs tied
// on the total at the group's edge do not all fit, the places left are
// shared among them equally (each counts as places left / runs tied), so
// that the groups never depend on the order the runs came in. Empty with
// fewer than three runs.
struct Groups
{
    QList<double> upper;
    QList<double> lower;
    double size = 0; // runs in each group
};
Groups extremeGroups(const QList<double> &totals, double share = 0.27);

// The facility (%) of `marks` within a group of `weights` (as above).
std::optional<double> groupFacility(const QList<double> &marks, const QList<double> &weights,
                                    double maxMarks);

// Each run's total marks.
QList<double> totals(const QList<QList<double>> &runs);

double mean(const QList<double> &values);
std::optional<double> median(QList<double> values);

} // namespace ItemStatistics
