#pragma once

#include "mainwindow/noescapedialog.h"

class MainWindow;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct TestState;

// The Direct Question dialog: the author types a question and its answer,
// and OK appends a direct record to the test.
class DirectQuestionDialog : public NoEscapeDialog
{
    Q_OBJECT

public:
    DirectQuestionDialog(TestState &state, MainWindow *form);

    // --- controls (names as in the design) ---
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPlainTextEdit *Text1 = nullptr; // the question, several lines
    QLabel *Label3 = nullptr;
    QLineEdit *Text2 = nullptr; // the answer, lower-cased as typed
    QPushButton *Command1 = nullptr;

    void Command1_Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TestState &m_state;
    MainWindow *m_form;
};
