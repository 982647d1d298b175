#include "gui/mainwindow/labelplacer.h"

#include "core/labelrecord.h"
#include "core/testroom.h"
#include "core/teststate.h"
#include "core/textnum.h"
#include "gui/mainwindow/questionsurface.h"
#include "gui/widgets/messages.h"

#include <QApplication>
#include <QLineEdit>

LabelPlacer::LabelPlacer(TestState &state, QuestionSurface &surface, QWidget &window)
    : QObject(&window), m_state(state), m_surface(surface), m_window(window)
{
    setObjectName(QStringLiteral("labelPlacer"));
    connect(&m_surface, &QuestionSurface::clicked, this, &LabelPlacer::Form_Click);
    connect(&m_surface, &QuestionSurface::mouseMoved, this, &LabelPlacer::Form_MouseMove);
}

void LabelPlacer::reset()
{
    LabelMode = false;
    PlaceStep = 1;
    LabelsPlaced = 0;
}

void LabelPlacer::tellFull(const QString &text)
{
    Messages::warn(&m_window, QStringLiteral("labellingFull"), tr("Labelling"), text);
}

void LabelPlacer::start(const QString &path, const QPixmap &picture)
{
    // Drawn at its own size from the origin of every label position; an
    // empty path leaves the window's plain background.
    m_surface.setPicture(picture);
    PicturePath = path;
    LabelMode = true;
}

void LabelPlacer::Form_MouseMove(double x, double y)
{
    MouseX = TextNum::toInt16(x);
    // While dragging, the free end sits 20 pixels above the pointer, so the
    // box lies wholly above it and the fixing click lands on the window.
    MouseY = TextNum::toInt16(PlaceStep == 2 ? y - 20 : y);
    if (PlaceStep != 2)
        return;
    const int n = LabelsPlaced;
    if (n < 0 || n > 11)
        return;
    LineShape &line = m_surface.Line1[n];
    line.X1 = MouseX;
    line.Y1 = MouseY;
    QLineEdit *first = m_surface.Text1[0];
    m_surface.Text1[n]->move(
        LabelRecord::dragBoxPlace(MouseX, MouseY, line.X2, first->width(), first->height()));
    m_surface.updateLines();
}

void LabelPlacer::Form_Click()
{
    if (!LabelMode)
        return;
    const int n = LabelsPlaced;
    if (PlaceStep == 1) {
        if (n >= 12) {
            QApplication::beep();
            return;
        }
        // Refused before anchoring, so that Finished Labelling can always
        // store every label placed: the record and its mark must still fit.
        if (!TestRoom::of(m_state).fits(RecordSize::labelling(n + 1), 1)) {
            QApplication::beep();
            tellFull(tr("The test is full: there is no room for another label. "
                        "Choose Finished Labelling to keep the labels placed so far."));
            return;
        }
        m_surface.Line1[n].Visible = true;
        m_surface.Text1[n]->show();
        // The click carries no position: the anchor is the last pointer move.
        m_surface.Line1[n].X2 = MouseX;
        m_surface.Line1[n].Y2 = MouseY;
        PlaceStep = 2;
        m_state.addPossible(1);
        m_surface.updateLines();
    } else if (n >= 0 && n < 12) {
        m_surface.Text1[n]->setFocus();
        LabelsPlaced = static_cast<qint16>(n + 1);
        PlaceStep = 1;
    }
}

std::optional<Question> LabelPlacer::finish()
{
    const int count = LabelsPlaced;
    if (!TestRoom::of(m_state).hasSlots(RecordSize::labelling(count))) {
        // Nothing is stored and nothing is thrown away: the labels stay up and
        // the window stays in the labelling state.
        tellFull(tr("There is no room left in the test for this labelling question "
                    "(%1 items), so it has not been stored. Its labels stay as they are.")
                     .arg(RecordSize::labelling(count)));
        return std::nullopt;
    }

    // Each anchoring click counted its mark at once. The question brings the
    // marks of its labels itself, so those go back first; so does the mark
    // of a label still being dragged, which is not stored, or the summary
    // would count a label that is not in the test.
    const int anchored = count + (PlaceStep == 2 ? 1 : 0);
    m_state.Possible = checkedAdd(m_state.Possible, -anchored);

    Question question;
    question.kind = QuestionKind::Labelling;
    question.picturePath = PicturePath;
    for (int n = 0; n < count; ++n) {
        const QLineEdit *box = m_surface.Text1[n];
        const LineShape &line = m_surface.Line1[n];
        question.labels.append(
            { float(box->y()), float(box->x()), box->text(), line.X1, line.Y1, line.X2, line.Y2 });
    }

    // Boxes 0 to LabelsPlaced: that takes in a label anchored but not fixed.
    for (int n = 0; n <= count && n < 12; ++n)
        m_surface.Text1[n]->clear();
    m_surface.clearPicture();
    for (int n = 0; n < 12; ++n) {
        m_surface.Text1[n]->hide();
        m_surface.Line1[n].Visible = false;
    }
    m_surface.updateLines();
    reset();
    return question;
}
