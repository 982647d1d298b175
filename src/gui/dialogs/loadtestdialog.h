#pragma once

#include "formats/tstformat.h"
#include "gui/widgets/noescapedialog.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;

// The Load Test dialog: lists the current directory's .tst files and reads
// the chosen one whole. A file that is no test is reported by name and the
// dialog stays open; a good one ends it accepted with the file's name and
// what it holds, for the caller to put in place of the test in memory.
//
//     if (dialog->exec() == QDialog::Accepted)
//         TstFormat::load(dialog->content(), dialog->filePath(), state);
class LoadTestDialog : public NoEscapeDialog
{
    Q_OBJECT

public:
    explicit LoadTestDialog(QWidget *parent = nullptr);

    // What the last OK read, and from which file.
    const TstFormat::Content &content() const { return m_content; }
    QString filePath() const { return m_filePath; }

    QListWidget *File1 = nullptr;
    QPushButton *OK = nullptr;
    QPushButton *Command1 = nullptr; // Cancel

    void OK_Click();
    void Command1_Click();
    void File1_DblClick();

    // Lists the current directory's .tst files again, keeping the selection
    // where its name is still there.
    void refreshFiles();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TstFormat::Content m_content;
    QString m_filePath;
};
