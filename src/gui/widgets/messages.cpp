#include "gui/widgets/messages.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPushButton>
#include <QWidget>

namespace Messages {

namespace {
int exec(QMessageBox &box, QWidget *parent, const QString &name)
{
    box.setObjectName(name);
    box.setTextFormat(Qt::PlainText);
    const int answer = box.exec();
    // Back to the window the box stood over, so the next key lands there.
    if (parent)
        parent->window()->activateWindow();
    return answer;
}
} // namespace

void show(QWidget *parent, const QString &name, QMessageBox::Icon icon, const QString &title,
          const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    exec(box, parent, name);
}

void showWithDetails(QWidget *parent, const QString &name, QMessageBox::Icon icon,
                     const QString &title, const QString &text, const QString &details)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setDetailedText(details);
    exec(box, parent, name);
}

bool askYesNo(QWidget *parent, const QString &name, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return exec(box, parent, name) == QMessageBox::Yes;
}

int askChoice(QWidget *parent, const QString &name, const QString &title, const QString &text,
              const QStringList &choices, QMessageBox::Icon icon)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    QList<QPushButton *> buttons;
    for (qsizetype i = 0; i < choices.size(); ++i) {
        const bool last = i == choices.size() - 1;
        buttons << box.addButton(choices[i],
                                 last         ? QMessageBox::RejectRole
                                     : i == 0 ? QMessageBox::AcceptRole
                                              : QMessageBox::ActionRole);
    }
    if (buttons.isEmpty())
        return -1;
    box.setDefaultButton(buttons.constFirst());
    box.setEscapeButton(buttons.constLast());
    exec(box, parent, name);
    return int(buttons.indexOf(qobject_cast<QPushButton *>(box.clickedButton())));
}

QMessageBox::StandardButton askSaveDiscardCancel(QWidget *parent, const QString &name,
                                                 const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // Each with its access key, so that Alt+S, Alt+D and Alt+C answer it (in
    // English; each language gives its own).
    //: A button of the question about unsaved changes; & marks its access key,
    //: which must differ from those of Discard and Cancel.
    box.button(QMessageBox::Save)->setText(QCoreApplication::translate("Messages", "&Save"));
    //: A button of the question about unsaved changes; & marks its access key.
    box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("Messages", "&Discard"));
    //: A button of the question about unsaved changes; & marks its access key.
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("Messages", "&Cancel"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    return QMessageBox::StandardButton(exec(box, parent, name));
}

} // namespace Messages
