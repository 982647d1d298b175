#include "gui/mainwindow/surface.h"
#include "core/labelrecord.h"

#include "gui/mainwindow/mainwindow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>

Surface::Surface(MainWindow *form) : QWidget(form), m_form(form)
{
    setObjectName(QStringLiteral("surface"));
    setMouseTracking(true); // MouseMove comes with or without a button held
    setAutoFillBackground(true);
}

void Surface::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void Surface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture); // its own size, from the origin
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    for (const LineShape &line : m_form->Line1) {
        if (line.Visible)
            painter.drawLine(QPointF(line.X1, line.Y1), QPointF(line.X2, line.Y2));
    }
}

bool Surface::isBare(const QPointF &position) const
{
    // Controls pass the mouse events they do not use (a label's, the
    // toolbar's gaps) on to the surface; those are not the surface's own.
    return childAt(position.toPoint()) == nullptr;
}

void Surface::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed || isBare(event->position()))
        emit mouseMoved(event->position().x(), event->position().y());
}

void Surface::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton && isBare(event->position());
}

void Surface::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a press and release of the left button on the bare surface.
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

void Surface::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The toolbar lies over the top 32 pixels, across the whole width.
    if (m_form->Toolbar1)
        m_form->Toolbar1->setGeometry(0, 0, width(), LabelRecord::ToolbarRows);
}
