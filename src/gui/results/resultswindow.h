#pragma once

#include <QDialog>

#include <optional>

class AnswerTable;
class PercentChart;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class ResultsStore;
class RunFilter;
class RunTableModel;
struct StoredRun;

// Results: the stored runs in a table that sorts by any column and filters
// by test, the answers of the run chosen in it, and a chart of the
// percentage over time of the chosen test (the one picked in the filter, or
// with "All tests" the test of the chosen run), retries left out. Export CSV... writes the
// table as it is shown.
class ResultsWindow : public QDialog
{
    Q_OBJECT

public:
    // Its size and place are kept for the next time it opens.
    void done(int result) override;

    explicit ResultsWindow(ResultsStore &store, QWidget *parent = nullptr);

    // Reads the runs afresh, keeping the test picked when it is still there.
    // False, with the reason, when the history cannot be read; `setAsideAs`
    // names the file a damaged history was moved to.
    bool reload(QString *error, QString *setAsideAs = nullptr);

    // The table as shown, first the column names: what Export CSV... writes.
    QList<QStringList> csvRows() const;
    // Writes csvRows() to `path`; false with the reason on failure.
    bool exportCsv(const QString &path, QString *error) const;

    // What the sending has to say; Send Now shown when runs wait for a
    // server, Keep on This Desk Only when it refused some.
    void setSendingStatus(const QString &text, bool canSendNow = false, bool hasRefused = false);
    // A pupil's desk: only the runs of `pupil` are read, and their answers
    // are shown without the right answers.
    void showOnlyRunsOf(const QString &pupil);

    QComboBox *testBox = nullptr;
    QTableView *runsView = nullptr;
    AnswerTable *answers = nullptr;
    // Null when the chart module cannot be loaded; a line says why instead.
    PercentChart *chart = nullptr;
    // How many runs wait for the school's server, and why the last try
    // failed; hidden when there is nothing to say.
    QLabel *sendingStatus = nullptr;
    QLabel *readOnlyNote = nullptr; // the history can only be read, and why
    QPushButton *exportButton = nullptr;
    QPushButton *sendNowButton = nullptr;
    QPushButton *keepOnDeskButton = nullptr;
    QPushButton *closeButton = nullptr;

    RunTableModel *runsModel() const { return m_model; }

signals:
    void sendNowClicked();
    void keepOnDeskClicked();

private:
    void fillTestBox(const QString &title, const QString &file);
    void testChosen();
    void runChosen();
    void showChart(const QString &title, const QString &file);
    void exportClicked();
    const StoredRun *chosenRun() const;

    ResultsStore &m_store;
    RunTableModel *m_model = nullptr;
    RunFilter *m_filter = nullptr;
    QLabel *m_answersCaption = nullptr;
    // The test the chart shows (title, file); empty when none.
    QStringList m_chartTest;
    std::optional<QString> m_onlyPupil; // set on a pupil's desk
};
