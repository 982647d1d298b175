#pragma once

// Pinning labels onto a picture on the question surface with the mouse, for
// New Question > Labelling: the first click anchors a label's line where
// the pointer is, the pointer then drags the label's box with the line's
// free end, and the second click fixes it there. Finished Labelling makes
// the question of the labels placed.

#include "core/question.h"

#include <QObject>
#include <QString>

#include <optional>

class QPixmap;
class QWidget;
class QuestionSurface;
struct TestState;

class LabelPlacer : public QObject
{
    Q_OBJECT

public:
    LabelPlacer(TestState &state, QuestionSurface &surface, QWidget &window);

    // Start-up and New: no labelling under way.
    void reset();
    // Labels are placed from now on over `picture` (null: none), whose path
    // as typed is `path`.
    void start(const QString &path, const QPixmap &picture);
    // Finished Labelling: the question of the labels placed, and the
    // surface cleared; or nothing when the test has no room for it (said in
    // a message), the labels staying up as they are.
    std::optional<Question> finish();

    // Labels are being placed.
    bool placing() const { return LabelMode; }
    // 1: the next click anchors a label; 2: a label is being dragged.
    qint16 placeStep() const { return PlaceStep; }
    // Labels anchored and fixed so far.
    qint16 labelsPlaced() const { return LabelsPlaced; }
    // The picture's path as typed.
    QString picturePath() const { return PicturePath; }
    // The last pointer place, as the next anchor or the dragged end takes it.
    qint16 mouseX() const { return MouseX; }
    qint16 mouseY() const { return MouseY; }

private:
    void Form_MouseMove(double x, double y);
    void Form_Click();
    void tellFull(const QString &text);

    TestState &m_state;
    QuestionSurface &m_surface;
    QWidget &m_window;
    // The placing's own fields, by the design's names.
    bool LabelMode = false;
    qint16 PlaceStep = 1;
    qint16 LabelsPlaced = 0;
    QString PicturePath;
    qint16 MouseX = 0;
    qint16 MouseY = 0;
};
