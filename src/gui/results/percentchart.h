#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

// The Results window's chart of a test's percentage over time. It is drawn
// with Qt Charts in a module of its own (quizmo_chart), loaded only when the
// Results window first opens, so that Qt Charts and the OpenGL libraries it
// brings cost a program that never shows the chart nothing at start-up.
class PercentChart : public QWidget
{
public:
    using QWidget::QWidget;

    // The percentages of the test `title`: x is the time in milliseconds
    // since 1970 (UTC), y the percentage; oldest first.
    virtual void showPercentages(const QString &title, const QList<QPointF> &points) = 0;
    // No test chosen: an empty chart that says so.
    virtual void showNothing(const QString &text) = 0;

    virtual QString title() const = 0;
    virtual QList<QPointF> points() const = 0;
};

// The chart from the module; when the module cannot be loaded, nullptr and
// the reason in `error`.
PercentChart *makePercentChart(QWidget *parent, QString *error);

// The Class Results window's bar chart of each question's facility, from
// the same module.
class FacilityChart : public QWidget
{
public:
    using QWidget::QWidget;

    // One bar a question (`questions` name them: "1", "2", ...), its
    // facility in %; a question with none has no bar.
    virtual void showFacilities(const QString &title, const QStringList &questions,
                                const QList<double> &facilities)
        = 0;
    virtual void showNothing(const QString &text) = 0;

    virtual QString title() const = 0;
    virtual QList<double> facilities() const = 0;
};

FacilityChart *makeFacilityChart(QWidget *parent, QString *error);

// The module's entry points.
extern "C" {
using MakePercentChartFunction = PercentChart *(*)(QWidget *parent);
using MakeFacilityChartFunction = FacilityChart *(*)(QWidget *parent);
}
