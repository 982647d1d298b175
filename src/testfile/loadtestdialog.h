#pragma once

#include "mainwindow/noescapedialog.h"

class MainWindow;
class QListWidget;
class QListWidgetItem;
class QPushButton;
struct TestState;

// The Load Test dialog: lists the current directory's .tst files and reads
// the chosen one into the test in memory.
class LoadTestDialog : public NoEscapeDialog
{
    Q_OBJECT

public:
    LoadTestDialog(TestState &state, MainWindow *form);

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
    TestState &m_state;
    MainWindow *m_form;
};
