#pragma once

// The main window's client area: the controls on which a question is put up,
// at the design's pixel places and under its names, the picture behind them
// and the label lines, which it paints. It reports clicks and pointer moves
// on its bare parts. It holds no run and no test: the run view and the label
// placer work on it.
//
// The controls, under the design's names (also their object names)
//   Label1       the question's text
//   Text2        the direct answer box
//   Command1     OK
//   Option1[12]  the choices (object names Option1_0 .. Option1_11), in
//                Option1Group
//   Text1[12]    the label boxes (Text1_0 .. Text1_11)
//   Line1[12]    the label lines, painted here
// and two of its own: KeptNote (object name keptNote), under OK, which says
// during the pause that a lesson's answer is kept until the school's server
// can mark it (or that the teacher has paused the lesson), and TimeLeft
// (timeLeft), under that, the time left in a lesson with a time limit.

#include <QPixmap>
#include <QWidget>

#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// A straight line of the client area, drawn by the surface.
struct LineShape
{
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool Visible = false;
};

class QuestionSurface : public QWidget
{
    Q_OBJECT

public:
    explicit QuestionSurface(QWidget *parent);

    QLabel *Label1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QPushButton *Command1 = nullptr;
    std::array<QRadioButton *, 12> Option1 {};
    QButtonGroup *Option1Group = nullptr;
    std::array<QLineEdit *, 12> Text1 {};
    std::array<LineShape, 12> Line1 {};
    QLabel *KeptNote = nullptr;
    QLabel *TimeLeft = nullptr;

    // The bar laid over the top rows, across the whole width (the window's
    // toolbar).
    void setTopBar(QWidget *bar);

    // The background picture, drawn at its own size from the origin.
    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return m_picture; }
    // Loads the picture at `path` as the background; an empty path clears
    // it. False when the file holds no picture that can be shown.
    bool loadPicture(const QString &path);
    void clearPicture() { setPicture(QPixmap()); }
    bool hasPicture() const { return !m_picture.isNull(); }
    void updateLines() { update(); } // after Line1 changed

    // Presses OK when it is shown and takes input: Enter does this from
    // anywhere in the window. False when OK is not there to press.
    bool pressOk();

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
    void buildControls();
    // Names for screen readers where a control shows no text of its own.
    void nameControls();
    bool isBare(const QPointF &position) const;

    QWidget *m_topBar = nullptr;
    QPixmap m_picture;
    bool m_pressed = false;
};
