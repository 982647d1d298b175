#include "gui/widgets/feedback.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace Feedback {

namespace {
// A text box shows its colour in its base; an option button fills its
// background with its button colour.
QPalette::ColorRole roleOf(const QWidget *control)
{
    if (qobject_cast<const QLineEdit *>(control))
        return QPalette::Base;
    // A label fills its background with its window colour.
    return qobject_cast<const QAbstractButton *>(control) ? QPalette::Button : QPalette::Window;
}
} // namespace

QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

void setBackground(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    palette.setColor(roleOf(control), colour);
    control->setPalette(palette);
    // The colour's meaning, for those who hear or feel the screen; any
    // other colour is no verdict.
    QString verdict;
    if (colour == Right)
        verdict = QCoreApplication::translate("Feedback", "Right");
    else if (colour == Wrong)
        verdict = QCoreApplication::translate("Feedback", "Wrong");
    else if (colour == Kept)
        //: An answer kept on the desk until the school's server can mark it.
        verdict = QCoreApplication::translate("Feedback", "Kept");
    control->setAccessibleDescription(verdict);
}

QColor background(const QWidget *control)
{
    return control->palette().color(roleOf(control));
}

} // namespace Feedback
