#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

// The program's message boxes, in one place. Every box is modal over its
// parent, carries an object name (by which tests and accessibility tools find
// it), shows its text as plain text (names and paths as written, never taken
// for HTML) and, once closed, gives the keyboard back to the parent's window.
namespace Messages {

// A box with `text` and a single OK button; returns once it is closed.
void show(QWidget *parent, const QString &name, QMessageBox::Icon icon, const QString &title,
          const QString &text);
// The same with `details` behind the box's Show Details... button.
void showWithDetails(QWidget *parent, const QString &name, QMessageBox::Icon icon,
                     const QString &title, const QString &text, const QString &details);

inline void warn(QWidget *parent, const QString &name, const QString &title, const QString &text)
{
    show(parent, name, QMessageBox::Warning, title, text);
}

inline void inform(QWidget *parent, const QString &name, const QString &title, const QString &text)
{
    show(parent, name, QMessageBox::Information, title, text);
}

// A question with Yes and No, No being the default (Enter and Escape keep
// things as they are). True for Yes.
bool askYesNo(QWidget *parent, const QString &name, const QString &title, const QString &text);

// A warning (or a box with `icon`) that asks which of `choices` to take
// (their texts with access keys, such as "&Overwrite"); the first is the
// default (Enter) and the last the answer to Escape or to closing the box.
// Returns the index chosen, or -1 when the box went without an answer (the
// program is being ended).
int askChoice(QWidget *parent, const QString &name, const QString &title, const QString &text,
              const QStringList &choices, QMessageBox::Icon icon = QMessageBox::Warning);

// A question with Save, Discard and Cancel, Save being the default (Enter)
// and Cancel the answer to Escape or to closing the box. Returns the button.
QMessageBox::StandardButton askSaveDiscardCancel(QWidget *parent, const QString &name,
                                                 const QString &title, const QString &text);

} // namespace Messages
