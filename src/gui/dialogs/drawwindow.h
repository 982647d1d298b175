#pragma once

#include "core/labelrecord.h"

#include <QDialog>
#include <QImage>

class QComboBox;
class QLineEdit;
class QPushButton;

// The sheet the teacher draws on with the mouse.
class DrawCanvas : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize SheetSize { 480, 400 };
    static constexpr int HiddenRows = LabelRecord::ToolbarRows;

    explicit DrawCanvas(QWidget *parent = nullptr);

    const QImage &image() const { return m_image; }
    void setPen(const QColor &colour, int width);
    void clear();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drawTo(const QPointF &point);

    QImage m_image;
    QColor m_colour = Qt::black;
    int m_width = 3;
    bool m_drawing = false;
    QPointF m_last;
};

// A small drawing window opened by the Label dialog's Draw button: freehand
// pen in a few colours and widths, clear, and save as a BMP file in the
// current directory.
class DrawWindow : public QDialog
{
    Q_OBJECT

public:
    explicit DrawWindow(QWidget *parent = nullptr);

    // The saved drawing's name in the current folder (the test's), once Save
    // has succeeded.
    QString savedPath() const { return m_savedPath; }

    DrawCanvas *canvas() const { return m_canvas; }

private:
    void updatePen();
    void save();
    static QString freeName();

    DrawCanvas *m_canvas = nullptr;
    QComboBox *m_colour = nullptr;
    QComboBox *m_width = nullptr;
    QLineEdit *m_name = nullptr;
    QPushButton *m_save = nullptr;
    QString m_savedPath;
};
