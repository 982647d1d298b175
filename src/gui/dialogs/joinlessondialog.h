#pragma once

#include "results/lessonserver.h"

#include <QDialog>
#include <QList>

class QDialogButtonBox;
class QLabel;
class QListWidget;
class QPushButton;

// Tools > Join Lesson...: the lessons open for this desk's class or room,
// one to choose. It is handed the lessons as the school's server gives them
// (setLessons, or setProblem when they cannot be had), and hands back the
// one chosen (chosen()); it never sees the main window or the server.
class JoinLessonDialog : public QDialog
{
    Q_OBJECT

public:
    JoinLessonDialog(const QString &room, QWidget *parent = nullptr);

    // The open lessons, newest first; none: the dialog says so.
    void setLessons(const QList<LessonInfo> &lessons);
    // Why the lessons cannot be listed.
    void setProblem(const QString &text);
    // The lesson chosen, once accepted.
    LessonInfo chosen() const;

    QLabel *status = nullptr; // looking, none open, or why none can be listed
    QListWidget *lessons = nullptr;
    QPushButton *joinButton = nullptr;
    QDialogButtonBox *buttons = nullptr;

private:
    QList<LessonInfo> m_lessons;
};
