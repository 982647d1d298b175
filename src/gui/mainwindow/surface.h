#pragma once

#include <QPixmap>
#include <QWidget>

class MainWindow;

// The main window's client area: it paints the background picture and the
// label lines, and reports pointer moves and clicks on its bare parts.
class Surface : public QWidget
{
    Q_OBJECT

public:
    explicit Surface(MainWindow *form);

    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return m_picture; }

signals:
    // A press and release of the left button on the bare surface, where no
    // control (the toolbar included) lies.
    void clicked();
    // The pointer moved over the bare surface, or anywhere while a press
    // that began on it is held; surface pixels.
    void mouseMoved(double x, double y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool isBare(const QPointF &position) const;

    MainWindow *m_form;
    QPixmap m_picture;
    bool m_pressed = false;
};
