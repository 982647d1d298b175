// The chart module's bar chart: FacilityChart drawn with Qt Charts, made by
// makeFacilityChart() when the Class Results window opens.
#include "gui/results/percentchart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

// Draws one bar per question on a fixed percentage scale. Both show methods first empty the chart
// and then fill it anew, so no series or axis of the last test is left. The facilities are also
// kept as a list, which facilities() hands back without asking the chart.
class FacilityChartView : public FacilityChart
{
    Q_DECLARE_TR_FUNCTIONS(FacilityChartView)

public:
    explicit FacilityChartView(QWidget *parent) : FacilityChart(parent)
    {
        m_chart = new QChart;
        m_chart->legend()->hide();
        m_chart->setMargins(QMargins(4, 4, 4, 4));
        auto *view = new QChartView(m_chart, this);
        view->setObjectName(QStringLiteral("chartView"));
        view->setRenderHint(QPainter::Antialiasing);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
    }

    void showFacilities(const QString &title, const QStringList &questions,
                        const QList<double> &facilities) override
    {
        // Without this the new bars and axes would be added beside the old ones.
        clear();
        m_chart->setTitle(title);
        m_facilities = facilities;
        auto *bars = new QBarSet(tr("Facility %"));
        for (double facility : facilities)
            bars->append(facility);
        auto *series = new QBarSeries;
        series->setObjectName(QStringLiteral("facilities"));
        series->append(bars);
        m_chart->addSeries(series);
        auto *axis = new QBarCategoryAxis;
        // Bars and categories are matched by position, so `questions` and `facilities` must be in
        // the same order and of the same length.
        axis->append(questions);
        axis->setTitleText(tr("Question"));
        auto *percent = new QValueAxis;
        percent->setRange(0, 100);
        // Six ticks over 0 to 100 fall on 0, 20, 40, 60, 80 and 100, which the whole-number labels
        // show exactly.
        percent->setTickCount(6);
        percent->setLabelFormat(QStringLiteral("%d"));
        percent->setTitleText(tr("Facility %"));
        m_chart->addAxis(axis, Qt::AlignBottom);
        m_chart->addAxis(percent, Qt::AlignLeft);
        series->attachAxis(axis);
        series->attachAxis(percent);
    }

    void showNothing(const QString &text) override
    {
        clear();
        m_chart->setTitle(text);
    }

    QString title() const override { return m_chart->title(); }
    QList<double> facilities() const override { return m_facilities; }

private:
    void clear()
    {
        m_facilities.clear();
        m_chart->removeAllSeries();
        // removeAllSeries() deletes the series, but removeAxis() hands the axis back to the
        // caller, so it is deleted here.
        for (QAbstractAxis *axis : m_chart->axes()) {
            m_chart->removeAxis(axis);
            delete axis;
        }
    }

    QChart *m_chart = nullptr;
    QList<double> m_facilities;
};

} // namespace

// C linkage keeps the exported name unmangled, so it can be looked up by this plain name in the
// loaded module. The view belongs to `parent`, when one is given.
extern "C" Q_DECL_EXPORT FacilityChart *quizmoMakeFacilityChart(QWidget *parent)
{
    return new FacilityChartView(parent);
}
