#pragma once

#include "core/labelrecord.h"
#include "gui/editor/questionform.h"

#include <QPixmap>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

// The picture of a labelling question with its labels, as the main window
// shows them (the picture's top-left corner is the origin of every
// position), each label's box and anchor movable with the mouse or keys.
//
// Moves follow the rules of placing a label: positions are whole pixels;
// the box goes with its line's free end and sits beside it, centred on it,
// on the side away from the anchor.
class LabelCanvas : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize BoxSize { LabelRecord::BoxWidth, LabelRecord::BoxHeight };
    static constexpr int HiddenRows = LabelRecord::ToolbarRows;
    // How near the pointer must come to an anchor to take it.
    static constexpr int AnchorReach = 6;

    explicit LabelCanvas(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    const QList<LabelRecord::Label> &labels() const { return m_labels; }
    void setLabels(const QList<LabelRecord::Label> &labels);
    void setLabelText(int n, const QString &text);

    // The label that the arrow keys move (-1: none).
    int current() const { return m_current; }
    void setCurrent(int n);

    // Moves label n's free end (and its box with it) or its anchor by
    // (dx, dy) pixels, by the rules of placing.
    void moveBox(int n, int dx, int dy);
    void moveAnchor(int n, int dx, int dy);

    // Where label n's box and anchor are drawn.
    static QRect boxRect(const LabelRecord::Label &label);
    static QPoint anchor(const LabelRecord::Label &label);

    QSize sizeHint() const override;

signals:
    void currentChanged(int n);
    void labelsChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Drag { None, Box, Anchor };
    void placeBox(LabelRecord::Label &label);
    void dragTo(const QPointF &position);

    QPixmap m_picture;
    QList<LabelRecord::Label> m_labels;
    int m_current = -1;
    Drag m_drag = Drag::None;
    QPointF m_dragStart;
    LabelRecord::Label m_before; // the label dragged, as it was when taken
};

// The edit form of a labelling question: the picture's path (typed, or
// chosen with Browse, or drawn with Draw), the picture with its labels, and
// each label's text, lower-cased as it is typed.
class LabelForm : public QuestionForm
{
    Q_OBJECT

public:
    LabelForm(const Question &question, Check check, QWidget *parent = nullptr);

    QLineEdit *pathBox = nullptr;
    QPushButton *browseButton = nullptr;
    QPushButton *drawButton = nullptr;
    QLabel *pictureProblem = nullptr;
    QScrollArea *pictureArea = nullptr;
    LabelCanvas *canvas = nullptr;
    QList<QLineEdit *> textBoxes; // label n's text

    void accept() override;
    void browse();
    void draw();

protected:
    Question edited() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Loads the picture the path box names; false (with the reason shown)
    // when a path names no picture that loads.
    bool loadPicture();
    QString m_pictureError;
};
