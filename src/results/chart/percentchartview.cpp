// The chart module: PercentChart drawn with Qt Charts. Built as a module of
// its own, loaded by makePercentChart() when the Results window first opens.
#include "results/percentchart.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

class PercentChartView : public PercentChart
{
public:
    explicit PercentChartView(QWidget *parent) : PercentChart(parent)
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
        // Each tick's label tells it from its neighbours: seconds when the
        // ticks are less than a minute apart, the time of day as long as
        // they are less than a day apart.
        const int ticks = 5;
        const qint64 step = (last - first) / (ticks - 1);
        const qint64 minute = 60 * 1000;
        const qint64 day = 24 * 60 * minute;
        QString format;
        if (sameDay)
            format = step < minute ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm");
        else
            format = step < day ? QStringLiteral("MM-dd HH:mm") : QStringLiteral("yyyy-MM-dd");
        time->setFormat(format);
        time->setTitleText(sameDay ? from.toString(QStringLiteral("yyyy-MM-dd")) : tr("Date"));
        time->setRange(from, to);
        time->setTickCount(ticks);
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
    void clear()
    {
        m_chart->removeAllSeries();
        for (QAbstractAxis *axis : m_chart->axes())
            m_chart->removeAxis(axis);
    }

    QChart *m_chart = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT PercentChart *quizmoMakePercentChart(QWidget *parent)
{
    return new PercentChartView(parent);
}
