/*
 * Computes test statistics from rows of marks, one row a run, and keeps no state between calls.
 * The small helpers for mean, variance, column and total carry the rest: discrimination is a
 * question's own column put through the rest correlation, and both alphas share one calculation.
 * The weights from extremeGroups are meant to go to groupFacility with marks in the same run
 * order. Where a figure cannot be computed the optional result is empty, so callers must test it
 * before use.
 */
#include "core/itemstatistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ItemStatistics {

namespace {
// The sample variance (n - 1), or nothing for fewer than two values.
std::optional<double> variance(const QList<double> &values)
{
    // With one value the divisor below would be zero.
    if (values.size() < 2)
        return std::nullopt;
    const double m = mean(values);
    double sum = 0;
    for (double v : values)
        sum += (v - m) * (v - m);
    return sum / double(values.size() - 1);
}

// One question's marks over all runs. A run too short to hold the question counts as 0, so the
// result has one value a run and lines up with the other lists by index.
QList<double> column(const QList<QList<double>> &runs, int item)
{
    QList<double> values;
    values.reserve(runs.size());
    for (const QList<double> &run : runs)
        values << (item >= 0 && item < run.size() ? run[item] : 0.0);
    return values;
}

double total(const QList<double> &run)
{
    return std::accumulate(run.begin(), run.end(), 0.0);
}
} // namespace

double mean(const QList<double> &values)
{
    if (values.isEmpty())
        return 0;
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

// Takes its own copy of the list, so sorting leaves the caller's order alone. For 4, 1, 3, 2 the
// sorted middle pair is 2 and 3, giving 2.5.
std::optional<double> median(QList<double> values)
{
    if (values.isEmpty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return values[middle];
    return (values[middle - 1] + values[middle]) / 2;
}

std::optional<double> facility(const QList<double> &marks, double maxMarks)
{
    if (marks.isEmpty() || maxMarks <= 0)
        return std::nullopt;
    // Marks 1, 0 and 2 out of 2 have a mean of 1, which gives 50.
    return 100 * mean(marks) / maxMarks;
}

std::optional<double> standardDeviation(const QList<double> &marks)
{
    if (marks.size() < MinimumRuns)
        return std::nullopt;
    // The check against MinimumRuns guarantees at least two values, so the variance is there to
    // dereference.
    return std::sqrt(*variance(marks));
}

std::optional<double> restCorrelation(const QList<double> &values, const QList<QList<double>> &runs,
                                      int item)
{
    if (runs.size() < MinimumRuns || values.size() != runs.size())
        return std::nullopt;
    const QList<double> x = column(runs, item);
    QList<double> rest;
    rest.reserve(runs.size());
    // An item outside the row has a column of zeros, which leaves the whole total as the rest.
    for (qsizetype r = 0; r < runs.size(); ++r)
        rest << total(runs[r]) - x[r];
    const double mv = mean(values);
    const double mr = mean(rest);
    double covariance = 0;
    for (qsizetype r = 0; r < runs.size(); ++r)
        covariance += (values[r] - mv) * (rest[r] - mr);
    // The same n - 1 divisor as in variance, so that it cancels out and the ratio stays a
    // correlation between -1 and 1, apart from rounding.
    covariance /= double(runs.size() - 1);
    const double vv = *variance(values);
    const double vr = *variance(rest);
    // No spread on either side: no correlation to tell.
    if (vv <= 0 || vr <= 0)
        return std::nullopt;
    return covariance / std::sqrt(vv * vr);
}

std::optional<double> discrimination(const QList<QList<double>> &runs, int item)
{
    const std::optional<double> r = restCorrelation(column(runs, item), runs, item);
    if (!r)
        return std::nullopt;
    return 100 * *r;
}

std::optional<double> randomGuess(int choices)
{
    if (choices < 1)
        return std::nullopt;
    return 100.0 / choices;
}

namespace {
// Alpha over every question but `leftOut` (-1: over all of them).
std::optional<double> alphaOf(const QList<QList<double>> &runs, int leftOut)
{
    if (runs.size() < MinimumRuns)
        return std::nullopt;
    // The first run sets the number of questions for all, so the rows must be equally long.
    const int questions = int(runs.constFirst().size());
    // Only a question that exists lowers k. Alpha divides by k - 1, so a test of two questions has
    // no alpha with one left out.
    const int k = questions - (leftOut >= 0 && leftOut < questions ? 1 : 0);
    if (k < 2)
        return std::nullopt;
    double itemVariances = 0;
    for (int item = 0; item < questions; ++item) {
        if (item != leftOut)
            itemVariances += *variance(column(runs, item));
    }
    QList<double> sums;
    sums.reserve(runs.size());
    for (const QList<double> &run : runs)
        sums << total(run) - (leftOut >= 0 && leftOut < run.size() ? run[leftOut] : 0.0);
    const double totalVariance = *variance(sums);
    if (totalVariance <= 0)
        return std::nullopt;
    // Runs (1, 1), (0, 0) and (1, 0) have item variances of 1/3 each and a total variance of 1, so
    // alpha is 2 x (1 - 2/3) = 2/3.
    return double(k) / double(k - 1) * (1 - itemVariances / totalVariance);
}

// Places round(share x n) runs in a group, taking them in `order` (best
// first for the upper group), sharing the places at the edge among ties.
QList<double> groupWeights(const QList<double> &totals, const QList<qsizetype> &order,
                           double places)
{
    QList<double> weights(totals.size(), 0.0);
    double left = places;
    // Each pass handles one set of equal totals, which the sorted order keeps side by side. With
    // totals 9, 7, 7, 5 and two places, the 9 weighs 1 and each 7 gets half of the place left; the
    // 5 stays at 0.
    for (qsizetype i = 0; i < order.size() && left > 0;) {
        qsizetype end = i;
        while (end < order.size() && totals[order[end]] == totals[order[i]])
            ++end;
        const double tied = double(end - i);
        const double each = tied <= left ? 1.0 : left / tied;
        for (qsizetype j = i; j < end; ++j)
            weights[order[j]] = each;
        left -= each * tied;
        i = end;
    }
    return weights;
}
} // namespace

std::optional<double> cronbachAlpha(const QList<QList<double>> &runs)
{
    return alphaOf(runs, -1);
}

std::optional<double> alphaWithout(const QList<QList<double>> &runs, int item)
{
    return alphaOf(runs, item);
}

std::optional<double> kr20(const QList<QList<double>> &runs)
{
    if (runs.size() < MinimumRuns)
        return std::nullopt;
    const qsizetype k = runs.constFirst().size();
    if (k < 2)
        return std::nullopt;
    const double n = double(runs.size());
    double pq = 0;
    for (qsizetype item = 0; item < k; ++item) {
        double right = 0;
        for (const QList<double> &run : runs) {
            const double mark = item < run.size() ? run[item] : 0.0;
            if (mark != 0 && mark != 1)
                return std::nullopt; // not marked right or wrong
            right += mark;
        }
        const double p = right / n;
        pq += p * (1 - p);
    }
    // p x q is a variance over n, so the n - 1 variance of the totals is scaled to n to match. For
    // runs (1, 1), (0, 0) and (1, 0) this gives 2 x (1 - (4/9) / (2/3)) = 2/3, as alpha does.
    const double totalVariance = *variance(totals(runs)) * (n - 1) / n;
    if (totalVariance <= 0)
        return std::nullopt;
    return double(k) / double(k - 1) * (1 - pq / totalVariance);
}

std::optional<double> standardErrorOfMeasurement(double sd, double reliability)
{
    // A reliability above 1 would put a negative number under the root.
    if (reliability < 0 || reliability > 1)
        return std::nullopt;
    return sd * std::sqrt(1 - reliability);
}

QList<double> totals(const QList<QList<double>> &runs)
{
    QList<double> sums;
    sums.reserve(runs.size());
    for (const QList<double> &run : runs)
        sums << total(run);
    return sums;
}

Groups extremeGroups(const QList<double> &totals, double share)
{
    Groups groups;
    if (totals.size() < MinimumRuns)
        return groups;
    QList<qsizetype> order(totals.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&totals](qsizetype a, qsizetype b) { return totals[a] > totals[b]; });
    // With a share of 0.27, ten runs give 2.7, rounded to 3; a share that rounds to 0 is raised to
    // one run.
    groups.size = std::max(1.0, std::round(share * double(totals.size())));
    groups.upper = groupWeights(totals, order, groups.size);
    // Reversed, the order runs from the lowest total up, and equal totals still stand together as
    // groupWeights needs.
    std::reverse(order.begin(), order.end());
    groups.lower = groupWeights(totals, order, groups.size);
    return groups;
}

std::optional<double> groupFacility(const QList<double> &marks, const QList<double> &weights,
                                    double maxMarks)
{
    // The empty groups given for too few runs fail this size check when there are marks, and so
    // yield nothing.
    if (weights.size() != marks.size() || maxMarks <= 0)
        return std::nullopt;
    double gained = 0;
    double size = 0;
    for (qsizetype r = 0; r < marks.size(); ++r) {
        gained += weights[r] * marks[r];
        size += weights[r];
    }
    if (size <= 0)
        return std::nullopt;
    // Weights 1, 0.5, 0.5 with marks 1, 1, 0 out of 1 gain 1.5 over a size of 2, which is 75.
    return 100 * gained / (size * maxMarks);
}

} // namespace ItemStatistics
