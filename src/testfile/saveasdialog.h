#pragma once

#include "mainwindow/noescapedialog.h"

class MainWindow;
class QLabel;
class QLineEdit;
class QPushButton;
struct TestState;

// The Save As dialog: the test is written under the title typed here.
class SaveAsDialog : public NoEscapeDialog
{
    Q_OBJECT

public:
    SaveAsDialog(TestState &state, MainWindow *form);

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr; // the title
    QPushButton *Command1 = nullptr; // OK
    QPushButton *Command2 = nullptr; // Cancel

    void Command1_Click();
    void Command2_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    TestState &m_state;
    MainWindow *m_form;
};
