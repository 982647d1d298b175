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

// The module's one entry point.
extern "C" {
using MakePercentChartFunction = PercentChart *(*)(QWidget *parent);
}
