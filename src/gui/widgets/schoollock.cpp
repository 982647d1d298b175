/*
 * Locks a control in three steps: it is disabled, an event filter undoes later attempts to enable
 * it, and a note is put after it by searching the layouts of its parent widget. The control must
 * therefore already be in its layout, with its object name set, when apply() is called.
 */
#include "gui/widgets/schoollock.h"

#include "core/settings.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QWidget>

namespace SchoolLock {

namespace {

// Keeps its control disabled: another control that enables it (a check box
// that switches its row on) cannot.
class KeepDisabled : public QObject
{
public:
    explicit KeepDisabled(QWidget *control) : QObject(control), m_control(control)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The setEnabled(false) below raises EnabledChange again, but the control is disabled by
        // then, so the nested call ends here.
        if (watched == m_control && event->type() == QEvent::EnabledChange
            && m_control->isEnabled())
            m_control->setEnabled(false);
        return false;
    }

private:
    QWidget *m_control;
};

// Puts `note` right after `control` in `layout` or a layout inside it.
bool placeAfter(QLayout *layout, QWidget *control, QWidget *note)
{
    if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        int row = -1;
        QFormLayout::ItemRole role;
        // Leaves row at -1 when the form does not hold the control directly.
        form->getWidgetPosition(control, &row, &role);
        if (row >= 0) {
            form->insertRow(row + 1, QString(), note);
            return true;
        }
    } else if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
        const int index = box->indexOf(control);
        if (index >= 0) {
            box->insertWidget(index + 1, note);
            return true;
        }
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout *inner = layout->itemAt(i)->layout(); inner && placeAfter(inner, control, note))
            return true;
    }
    return false;
}

} // namespace

void apply(QWidget *control, QAnyStringView key)
{
    if (!Settings::isLocked(key))
        return;
    const QString said = QCoreApplication::translate("SchoolLock", "Set by the school.");
    control->setEnabled(false);
    control->setToolTip(said);
    // Owned by the control, so the filter lives as long as it does.
    new KeepDisabled(control);

    QWidget *window = control->parentWidget();
    auto *note = new QLabel(said, window);
    note->setObjectName(control->objectName() + QStringLiteral("Locked"));
    note->setEnabled(false);
    // A note with no place in a layout would lie over the parent's corner, so it stays hidden.
    if (!window || !window->layout() || !placeAfter(window->layout(), control, note))
        note->hide();
}

} // namespace SchoolLock
