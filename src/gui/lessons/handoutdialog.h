#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Tools > Hand Out Test...: the class or room the test goes to. It is told
// what is handed out and the room to offer first, and hands back the room
// typed (room()); the handing out is the caller's.
class HandOutDialog : public QDialog
{
    Q_OBJECT

public:
    HandOutDialog(const QString &title, int questions, const QString &room,
                  QWidget *parent = nullptr);

    // The class or room as typed, trimmed.
    QString room() const;
    // The longest the server takes.
    static constexpr int MaxRoomLength = 100;

    QLabel *about = nullptr; // the test and its questions
    QLineEdit *roomEdit = nullptr; // "Class or room:"
    QPushButton *handOut = nullptr; // "&Hand Out": only with a room typed
    QDialogButtonBox *buttons = nullptr;
};
