#pragma once

#include <QColor>

class QWidget;

// The colours a marking step shows for one pause, and the colours the
// controls go back to.
namespace Feedback {

inline const QColor Right(0, 255, 0);
inline const QColor Wrong(255, 0, 0);
inline const QColor White(255, 255, 255);
// An answer kept on the desk, not yet marked (a lesson's, while the school's
// server is away): neither green nor red.
inline const QColor Kept(150, 190, 255);

// The system's button-face colour, the normal background of an option.
QColor buttonFace();

// The background of a text box (its base colour) or of an option button.
// Green and red also give the control the accessible description "Right" or
// "Wrong", the kept colour "Kept"; any other colour clears it.
void setBackground(QWidget *control, const QColor &colour);
QColor background(const QWidget *control);

} // namespace Feedback
