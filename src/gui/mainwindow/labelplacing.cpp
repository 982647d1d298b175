// Pinning labels onto the picture with the mouse, and Finished Labelling.
#include "gui/mainwindow/mainwindow.h"

#include "core/labelrecord.h"
#include "core/question.h"
#include "core/testroom.h"
#include "core/teststate.h"
#include "core/textnum.h"
#include "gui/mainwindow/surface.h"
#include "gui/widgets/messages.h"

#include <QApplication>
#include <QLineEdit>

namespace {

void tellFull(MainWindow *form, const QString &text)
{
    Messages::warn(form, QStringLiteral("labellingFull"), MainWindow::tr("Labelling"), text);
}

} // namespace

void MainWindow::startLabelling(const QString &path, const QPixmap &picture)
{
    setCommandState(CommandState::Labelling);
    // Drawn at its own size from the origin of every label position; an
    // empty path leaves the window's plain background.
    surface->setPicture(picture);
    m_state.PicturePath = path;
    m_state.LabelMode = true;
}

void MainWindow::Form_MouseMove(double x, double y)
{
    m_state.MouseX = TextNum::toInt16(x);
    // While dragging, the free end sits 20 pixels above the pointer, so the
    // box lies wholly above it and the fixing click lands on the window.
    m_state.MouseY = TextNum::toInt16(m_state.PlaceStep == 2 ? y - 20 : y);
    if (m_state.PlaceStep != 2)
        return;
    const int n = m_state.LabelsPlaced;
    if (n < 0 || n > 11)
        return;
    LineShape &line = Line1[n];
    line.X1 = m_state.MouseX;
    line.Y1 = m_state.MouseY;
    Text1[n]->move(LabelRecord::dragBoxPlace(m_state.MouseX, m_state.MouseY, line.X2,
                                             Text1[0]->width(), Text1[0]->height()));
    updateLines();
}

void MainWindow::Form_Click()
{
    if (!m_state.LabelMode)
        return;
    const int n = m_state.LabelsPlaced;
    if (m_state.PlaceStep == 1) {
        if (n >= 12) {
            QApplication::beep();
            return;
        }
        // Refused before anchoring, so that Finished Labelling can always
        // store every label placed: the record and its mark must still fit.
        if (!TestRoom::of(m_state).fits(RecordSize::labelling(n + 1), 1)) {
            QApplication::beep();
            tellFull(this,
                     tr("The test is full: there is no room for another label. "
                        "Choose Finished Labelling to keep the labels placed so far."));
            return;
        }
        Line1[n].Visible = true;
        Text1[n]->show();
        // The click carries no position: the anchor is the last pointer move.
        Line1[n].X2 = m_state.MouseX;
        Line1[n].Y2 = m_state.MouseY;
        m_state.PlaceStep = 2;
        m_state.addPossible(1);
        updateLines();
    } else if (n >= 0 && n < 12) {
        Text1[n]->setFocus();
        m_state.LabelsPlaced = static_cast<qint16>(n + 1);
        m_state.PlaceStep = 1;
    }
}

void MainWindow::LabelDone_Click()
{
    const int count = m_state.LabelsPlaced;
    if (!TestRoom::of(m_state).hasSlots(RecordSize::labelling(count))) {
        // Nothing is stored and nothing is thrown away: the labels stay up and
        // the window stays in the labelling state.
        tellFull(this,
                 tr("There is no room left in the test for this labelling question "
                    "(%1 items), so it has not been stored. Its labels stay as they are.")
                     .arg(RecordSize::labelling(count)));
        return;
    }

    // Each anchoring click counted its mark at once. The question brings the
    // marks of its labels itself, so those go back first; so does the mark
    // of a label still being dragged, which is not stored, or the summary
    // would count a label that is not in the test.
    const int anchored = count + (m_state.PlaceStep == 2 ? 1 : 0);
    m_state.Possible = checkedAdd(m_state.Possible, -anchored);

    Question question;
    question.kind = QuestionKind::Labelling;
    question.picturePath = m_state.PicturePath;
    for (int n = 0; n < count; ++n) {
        const QLineEdit *box = Text1[n];
        const LineShape &line = Line1[n];
        question.labels.append(
            { float(box->y()), float(box->x()), box->text(), line.X1, line.Y1, line.X2, line.Y2 });
    }
    addQuestion(question); // fits: the room was checked above

    // Boxes 0 to LabelsPlaced: that takes in a label anchored but not fixed.
    for (int n = 0; n <= count && n < 12; ++n)
        Text1[n]->clear();
    setCommandState(CommandState::Editing);
    m_state.LabelMode = false;
    clearPicture();
    for (int n = 0; n < 12; ++n) {
        Text1[n]->hide();
        Line1[n].Visible = false;
    }
    updateLines();
    m_state.LabelsPlaced = 0;
    m_state.PlaceStep = 1;
}
