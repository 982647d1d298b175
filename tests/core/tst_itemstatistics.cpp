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
