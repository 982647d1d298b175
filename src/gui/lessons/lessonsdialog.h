#pragma once

#include "results/lessonserver.h"

#include <QDialog>
#include <QList>

class QPushButton;
class QTableWidget;

// Tools > Lessons...: the teacher's open lessons and the recent closed ones,
// newest first; "Open" (or a double click) chooses one, whose board opens.
class LessonsDialog : public QDialog
{
    Q_OBJECT

public:
    LessonsDialog(const QList<LessonInfo> &lessons, QWidget *parent = nullptr);

    // The lesson chosen, once accepted.
    LessonInfo chosen() const;

    QTableWidget *lessonsView = nullptr;
    QPushButton *openButton = nullptr; // "&Open"

private:
    QList<LessonInfo> m_lessons;
};
