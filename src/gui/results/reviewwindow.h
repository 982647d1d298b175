#pragma once

#include "core/transcript.h"

#include <QDialog>

class AnswerTable;
class QLabel;
class QPushButton;

// Review: each question the last run asked, what was answered, the right
// answer(s), right or wrong and the marks, with the run's totals as the
// summary gave them. Retry Missed Questions closes it with RetryMissed, for
// the main window to run the questions not fully right once more.
class ReviewWindow : public QDialog
{
    Q_OBJECT

public:
    // Its size and place are kept for the next time it opens.
    void done(int result) override;

    enum Result { RetryMissed = QDialog::Accepted + 1 };

    explicit ReviewWindow(QWidget *parent = nullptr);

    void setTranscript(const Transcript &transcript);
    // Who took the run; hidden when "".
    void setPupil(const QString &name);

    AnswerTable *answers = nullptr;
    QLabel *pupil = nullptr; // who took the run
    QLabel *ending = nullptr; // finished, or stopped after how many
    QLabel *totals = nullptr; // the summary's sentence
    QPushButton *retryButton = nullptr;
    QPushButton *closeButton = nullptr;

signals:
    void retryRequested();
};
