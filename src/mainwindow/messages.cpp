#include "messages.h"

#include <QWidget>

namespace Messages {

namespace {
int exec(QMessageBox &box, QWidget *parent, const QString &name)
{
    box.setObjectName(name);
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

bool askYesNo(QWidget *parent, const QString &name, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return exec(box, parent, name) == QMessageBox::Yes;
}

} // namespace Messages
