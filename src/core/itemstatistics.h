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

// Random guess score of a multiple-choice question of `choices` choices, in %.
std::optional<double> randomGuess(int choices);

// Cronbach's alpha of the whole test, from each run's marks.
std::optional<double> cronbachAlpha(const QList<QList<double>> &runs);

double mean(const QList<double> &values);
std::optional<double> median(QList<double> values);

} // namespace ItemStatistics
