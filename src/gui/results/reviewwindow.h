#pragma once

#include "core/transcript.h"
#include "results/storedrun.h"

#include <QDialog>

class AnswerTable;
class QComboBox;
struct StoredRun;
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
    // Runs kept in a history (one pupil's runs of a test, oldest first, with
    // their answers), chosen in a list above the answers, the last one
    // first. A stored run is only looked at: there is no retry.
    void setStoredRuns(const QList<StoredRun> &runs);

    AnswerTable *answers = nullptr;
    QLabel *pupil = nullptr; // who took the run
    QComboBox *runBox = nullptr; // the stored run shown; hidden for the last run
    QLabel *ending = nullptr; // finished, or stopped after how many
    QLabel *totals = nullptr; // the summary's sentence
    QPushButton *retryButton = nullptr;
    QPushButton *closeButton = nullptr;

signals:
    void retryRequested();

private:
    void showStoredRun(int index);
    QList<StoredRun> m_storedRuns;
};
