#include "core/itemstatistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ItemStatistics {

namespace {
// The sample variance (n - 1), or nothing for fewer than two values.
std::optional<double> variance(const QList<double> &values)
{
    if (values.size() < 2)
        return std::nullopt;
    const double m = mean(values);
    double sum = 0;
    for (double v : values)
        sum += (v - m) * (v - m);
    return sum / double(values.size() - 1);
}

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
    return 100 * mean(marks) / maxMarks;
}

std::optional<double> standardDeviation(const QList<double> &marks)
{
    if (marks.size() < MinimumRuns)
        return std::nullopt;
    return std::sqrt(*variance(marks));
}

std::optional<double> discrimination(const QList<QList<double>> &runs, int item)
{
    if (runs.size() < MinimumRuns)
        return std::nullopt;
    const QList<double> x = column(runs, item);
    QList<double> rest;
    rest.reserve(runs.size());
    for (qsizetype r = 0; r < runs.size(); ++r)
        rest << total(runs[r]) - x[r];
    const double mx = mean(x);
    const double mr = mean(rest);
    double covariance = 0;
    for (qsizetype r = 0; r < runs.size(); ++r)
        covariance += (x[r] - mx) * (rest[r] - mr);
    covariance /= double(runs.size() - 1);
    const double vx = *variance(x);
    const double vr = *variance(rest);
    // No spread on the question or on the rest: no correlation to tell.
    if (vx <= 0 || vr <= 0)
        return std::nullopt;
    return 100 * covariance / std::sqrt(vx * vr);
}

std::optional<double> randomGuess(int choices)
{
    if (choices < 1)
        return std::nullopt;
    return 100.0 / choices;
}

std::optional<double> cronbachAlpha(const QList<QList<double>> &runs)
{
    if (runs.size() < MinimumRuns || runs.constFirst().size() < 2)
        return std::nullopt;
    const int k = int(runs.constFirst().size());
    double itemVariances = 0;
    for (int item = 0; item < k; ++item)
        itemVariances += *variance(column(runs, item));
    QList<double> totals;
    for (const QList<double> &run : runs)
        totals << total(run);
    const double totalVariance = *variance(totals);
    if (totalVariance <= 0)
        return std::nullopt;
    return double(k) / double(k - 1) * (1 - itemVariances / totalVariance);
}

} // namespace ItemStatistics
