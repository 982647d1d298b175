// The class's statistics against values worked out by hand.
//
// The worked example: four pupils, three questions of one mark each.
//            Q1  Q2  Q3  total
//   pupil 1   1   1   1   3
//   pupil 2   1   1   0   2
//   pupil 3   1   0   0   1
//   pupil 4   0   0   0   0
// Facility: Q1 3/4 = 75 %, Q2 2/4 = 50 %, Q3 1/4 = 25 %.
// SD (n - 1): Q1 marks 1,1,1,0, mean 0.75, squares 3 x 0.0625 + 0.5625 =
//   0.75, / 3 = 0.25, root 0.5; Q2 1,1,0,0: 4 x 0.25 / 3, root 0.57735;
//   Q3 as Q1, 0.5.
// Discrimination, Q1 against the rest (2,1,0,0): covariance
//   (0.25 x 1.25 + 0.25 x 0.25 - 0.25 x 0.75 + 0.75 x 0.75) / 3 = 0.25;
//   variance of the rest (1.5625 + 0.0625 + 0.5625 + 0.5625) / 3 = 0.91667;
//   0.25 / sqrt(0.25 x 0.91667) = 0.52223, 52.22 %. Q2 against 2,1,1,0:
//   (0.5 + 0 + 0 + 0.5) / 3 over sqrt(1/3 x 2/3) = 0.70711, 70.71 %. Q3
//   against 2,2,1,0: 52.22 % as Q1.
// Cronbach's alpha: 3/2 x (1 - (0.25 + 0.33333 + 0.25) / (5/3)) = 0.75.
// KR-20: p 0.75, 0.5, 0.25, sum of p q 0.1875 + 0.25 + 0.1875 = 0.625; the
//   totals' variance over n (mean 1.5): (2.25 + 0.25 + 0.25 + 2.25) / 4 =
//   1.25; 3/2 x (1 - 0.625 / 1.25) = 0.75, alpha's.
// Alpha without Q1: Q2 and Q3 (variances 1/3 and 0.25), totals 2,1,0,0
//   (variance 0.91667): 2 x (1 - 0.58333 / 0.91667) = 0.72727.
// The 27 % groups of four: round(1.08) = one pupil each, pupil 1 and 4.
// Median of the totals' percentages 100, 66.7, 33.3, 0: 50 %.
#include "core/itemstatistics.h"

#include <QTest>

using namespace ItemStatistics;

namespace {
const QList<QList<double>> Worked { { 1, 1, 1 }, { 1, 1, 0 }, { 1, 0, 0 }, { 0, 0, 0 } };

QList<double> column(const QList<QList<double>> &runs, int item)
{
    QList<double> values;
    for (const QList<double> &run : runs)
        values << run[item];
    return values;
}
} // namespace

class ItemStatisticsTest : public QObject
{
    Q_OBJECT

private slots:
    void perQuestion_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<double>("facility");
        QTest::addColumn<double>("sd");
        QTest::addColumn<double>("discrimination");
        QTest::addRow("Q1") << 0 << 75.0 << 0.5 << 52.2233;
        QTest::addRow("Q2") << 1 << 50.0 << 0.57735 << 70.7107;
        QTest::addRow("Q3") << 2 << 25.0 << 0.5 << 52.2233;
    }

    void perQuestion()
    {
        QFETCH(int, item);
        QFETCH(double, facility);
        QFETCH(double, sd);
        QFETCH(double, discrimination);
        const QList<double> marks = column(Worked, item);
        QCOMPARE(ItemStatistics::facility(marks, 1).value(), facility);
        QVERIFY(qAbs(standardDeviation(marks).value() - sd) < 1e-4);
        QVERIFY(qAbs(ItemStatistics::discrimination(Worked, item).value() - discrimination) < 1e-3);
    }

    void wholeTest()
    {
        QVERIFY(qAbs(cronbachAlpha(Worked).value() - 0.75) < 1e-9);
        QCOMPARE(median({ 100, 200.0 / 3, 100.0 / 3, 0 }).value(), 50.0);
        QCOMPARE(median({ 3, 1, 2 }).value(), 2.0);
        QCOMPARE(mean({ 3, 2, 1, 0 }), 1.5);
    }

    void reliability()
    {
        QVERIFY(qAbs(kr20(Worked).value() - 0.75) < 1e-9);
        QVERIFY(qAbs(alphaWithout(Worked, 0).value() - 0.727273) < 1e-6);
        QCOMPARE(standardErrorOfMeasurement(10, 0.75).value(), 5.0);
        // A reliability below 0 gives no error; part marks give no KR-20.
        QCOMPARE(standardErrorOfMeasurement(10, -0.1), std::nullopt);
        QCOMPARE(kr20({ { 1, 0.5 }, { 0, 1 }, { 1, 0 } }), std::nullopt);
    }

    void extremeGroupsShareTies_data()
    {
        QTest::addColumn<QList<double>>("totals");
        QTest::addColumn<QList<double>>("upper");
        QTest::addColumn<QList<double>>("lower");
        QTest::addRow("worked example")
            << QList<double> { 3, 2, 1, 0 } << QList<double> { 1, 0, 0, 0 }
            << QList<double> { 0, 0, 0, 1 };
        QTest::addRow("two tied for one place")
            << QList<double> { 2, 1, 2, 0 } << QList<double> { 0.5, 0, 0.5, 0 }
            << QList<double> { 0, 0, 0, 1 };
        // Eleven pupils: round(2.97) = 3 places; four tied for the last two.
        QTest::addRow("four tied for two places")
            << QList<double> { 9, 5, 8, 8, 8, 8, 1, 2, 3, 4, 6 }
            << QList<double> { 1, 0, 0.5, 0.5, 0.5, 0.5, 0, 0, 0, 0, 0 }
            << QList<double> { 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0 };
        QTest::addRow("all alike")
            << QList<double> { 1, 1, 1 } << QList<double> { 1.0 / 3, 1.0 / 3, 1.0 / 3 }
            << QList<double> { 1.0 / 3, 1.0 / 3, 1.0 / 3 };
    }

    void extremeGroupsShareTies()
    {
        QFETCH(QList<double>, totals);
        QFETCH(QList<double>, upper);
        QFETCH(QList<double>, lower);
        const Groups groups = extremeGroups(totals);
        QCOMPARE(groups.upper, upper);
        QCOMPARE(groups.lower, lower);
        // Each group's facility is its weighted share of the marks.
        QList<double> marks(totals.size(), 0.0);
        marks[0] = 1;
        QCOMPARE(groupFacility(marks, groups.upper, 1).value(), 100 * upper[0] / groups.size);
    }

    void marksOutOfMoreThanOne()
    {
        // Two marks possible: facility is the share of them gained.
        QCOMPARE(facility({ 2, 1, 0, 1 }, 2).value(), 50.0);
    }

    void randomGuessScore_data()
    {
        QTest::addColumn<int>("choices");
        QTest::addColumn<double>("score");
        QTest::addRow("one choice") << 1 << 100.0;
        QTest::addRow("four") << 4 << 25.0;
        QTest::addRow("twelve") << 12 << 100.0 / 12;
    }

    void randomGuessScore()
    {
        QFETCH(int, choices);
        QFETCH(double, score);
        QCOMPARE(randomGuess(choices).value(), score);
    }

    void tooFewOrAllAlikeSaySo_data()
    {
        QTest::addColumn<QList<QList<double>>>("runs");
        QTest::addRow("no runs") << QList<QList<double>> {};
        QTest::addRow("two pupils") << QList<QList<double>> { { 1, 0 }, { 0, 1 } };
        QTest::addRow("all alike") << QList<QList<double>> { { 1, 1 }, { 1, 1 }, { 1, 1 } };
    }

    void tooFewOrAllAlikeSaySo()
    {
        QFETCH(QList<QList<double>>, runs);
        QVERIFY(!discrimination(runs, 0).has_value());
        QVERIFY(!cronbachAlpha(runs).has_value());
        if (runs.size() < MinimumRuns)
            QVERIFY(!standardDeviation(column(runs, 0)).has_value());
        QVERIFY(!randomGuess(0).has_value());
    }
};

QTEST_GUILESS_MAIN(ItemStatisticsTest)
#include "tst_itemstatistics.moc"
