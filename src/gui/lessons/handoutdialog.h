#pragma once

#include "results/lessonserver.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// Tools > Hand Out Test...: the class or room the test goes to and how the
// lesson runs (the questions and choices shuffled, how many questions each
// pupil gets, a time limit, when pupils see right or wrong, how many
// attempts each pupil has). It is told what is handed out and the room to
// offer first, and hands back the room typed (room()) and the lesson's
// settings (settings()); the handing out is the caller's. The settings start
// as a lesson always ran before they existed, each time: they belong to one
// test and one occasion, unlike the class, which the caller offers again.
class HandOutDialog : public QDialog
{
    Q_OBJECT

public:
    HandOutDialog(const QString &title, int questions, const QString &room,
                  QWidget *parent = nullptr);

    // The class or room as typed, trimmed.
    QString room() const;
    // The lesson's settings as chosen.
    LessonSettings settings() const;
    // The longest the server takes.
    static constexpr int MaxRoomLength = 100;
    // The longest time limit the server takes, in minutes (a day).
    static constexpr int MaxMinutes = 24 * 60;

    QLabel *about = nullptr; // the test and its questions
    QLineEdit *roomEdit = nullptr; // "Class or room:"
    QCheckBox *shuffleQuestions = nullptr; // "Shuffle the &questions"
    QCheckBox *shuffleChoices = nullptr; // "Shuffle the ch&oices"
    QSpinBox *drawBox = nullptr; // "Each pupil gets [N] of the M questions"
    QSpinBox *minutesBox = nullptr; // "Time limit: [N] minutes", 0 reading "none"
    QComboBox *feedbackBox = nullptr; // "Show right or wrong:"
    QComboBox *attemptsBox = nullptr; // "Attempts per pupil:"
    QPushButton *handOut = nullptr; // "&Hand Out": only with a room typed
    QDialogButtonBox *buttons = nullptr;

private:
    int m_questions;
};
