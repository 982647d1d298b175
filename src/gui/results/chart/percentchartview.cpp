// The chart module: PercentChart drawn with Qt Charts. Built as a module of
// its own, loaded by makePercentChart() when the Results window first opens.
#include "gui/results/percentchart.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFontMetrics>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace {

class PercentChartView : public PercentChart
{
    // Its texts under its own name, which the translations know it by.
    Q_DECLARE_TR_FUNCTIONS(PercentChartView)

public:
    explicit PercentChartView(QWidget *parent) : PercentChart(parent)
    {
        m_chart = new QChart;
        m_chart->legend()->hide();
        m_chart->setMargins(QMargins(4, 4, 4, 4));
        // As many ticks on the time axis as their labels have room for,
        // whatever the width the chart is given.
        connect(m_chart, &QChart::plotAreaChanged, this, [this] { fitTicks(); });
        auto *view = new QChartView(m_chart, this);
        view->setObjectName(QStringLiteral("chartView"));
        view->setRenderHint(QPainter::Antialiasing);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
    }

    void showPercentages(const QString &title, const QList<QPointF> &points) override
    {
        clear();
        m_chart->setTitle(tr("%1: percentage over time").arg(title));
        auto *series = new QLineSeries;
        series->setObjectName(QStringLiteral("percentages"));
        series->setName(title);
        series->setPointsVisible(true);
        series->replace(points);
        m_chart->addSeries(series);

        auto *time = new QDateTimeAxis;
        qint64 first
            = points.isEmpty() ? QDateTime::currentMSecsSinceEpoch() : qint64(points.first().x());
        qint64 last = points.isEmpty() ? first : qint64(points.last().x());
        // A single run, or runs within a minute, still get an axis to stand on.
        const qint64 minimum = 60 * 1000;
        if (last - first < minimum) {
            first -= minimum / 2;
            last += minimum / 2;
        }
        const QDateTime from = QDateTime::fromMSecsSinceEpoch(first);
        const QDateTime to = QDateTime::fromMSecsSinceEpoch(last);
        const bool sameDay = from.date() == to.date();
        // Each tick's label tells it from its neighbours: with at most
        // MaxTicks ticks they are at least a fifth of the span apart, so the
        // labels go down to the unit of which the span holds five or more.
        // The day is in the axis's title when it is the same for all.
        const qint64 span = last - first;
        const qint64 day = 24 * 60 * minimum;
        //: The day and month before a time on the chart's axis (a QDateTime
        //: format, with a space after it): "dd.MM. " in German.
        const QString date = sameDay ? QString() : tr("MM-dd ");
        if (span < 5 * minimum)
            time->setFormat(date + QStringLiteral("HH:mm:ss"));
        else if (span < 5 * day)
            time->setFormat(date + QStringLiteral("HH:mm"));
        else
            //: A date on the chart's axis (a QDateTime format).
            time->setFormat(tr("yyyy-MM-dd"));
        //: A date on the chart's axis (a QDateTime format).
        time->setTitleText(sameDay ? from.toString(tr("yyyy-MM-dd")) : tr("Date"));
        time->setRange(from, to);
        m_time = time;
        fitTicks();

        auto *percent = new QValueAxis;
        percent->setRange(0, 100);
        percent->setTickCount(6);
        percent->setLabelFormat(QStringLiteral("%d"));
        percent->setTitleText(tr("Percentage"));
        m_chart->addAxis(time, Qt::AlignBottom);
        m_chart->addAxis(percent, Qt::AlignLeft);
        series->attachAxis(time);
        series->attachAxis(percent);
    }

    void showNothing(const QString &text) override
    {
        clear();
        m_chart->setTitle(text);
    }

    QString title() const override { return m_chart->title(); }

    QList<QPointF> points() const override
    {
        const QList<QAbstractSeries *> series = m_chart->series();
        auto *line = series.isEmpty() ? nullptr : qobject_cast<QLineSeries *>(series.first());
        return line ? line->points() : QList<QPointF>();
    }

private:
    static constexpr int MaxTicks = 6;

    void fitTicks()
    {
        if (!m_time)
            return;
        const QFontMetrics metrics(m_time->labelsFont());
        // A label, with room for two letters between neighbours.
        const int label = metrics.horizontalAdvance(m_time->min().toString(m_time->format())
                                                    + QStringLiteral("MM"));
        const int room = int(m_chart->plotArea().width()) / std::max(label, 1) + 1;
        const int ticks = std::clamp(room, 2, MaxTicks);
        if (m_time->tickCount() != ticks)
            m_time->setTickCount(ticks);
    }

    void clear()
    {
        m_time = nullptr;
        m_chart->removeAllSeries(); // deletes them
        // A removed axis is handed back to us, not deleted.
        for (QAbstractAxis *axis : m_chart->axes()) {
            m_chart->removeAxis(axis);
            delete axis;
        }
    }

    QChart *m_chart = nullptr;
    QDateTimeAxis *m_time = nullptr; // the time axis shown, if any
};

} // namespace

extern "C" Q_DECL_EXPORT PercentChart *quizmoMakePercentChart(QWidget *parent)
{
    return new PercentChartView(parent);
}
