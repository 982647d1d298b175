#pragma once

#include <QDialog>

class MainWindow;
class QLabel;
class QLineEdit;
class QPushButton;
struct TestState;

// The Label dialog: takes the path of the picture that labels are pinned onto.
class LabelDialog : public QDialog
{
    Q_OBJECT

public:
    LabelDialog(TestState &state, MainWindow *form);

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr; // the path box
    QPushButton *Command2 = nullptr; // OK
    QPushButton *Command1 = nullptr; // Draw

    void Command2_Click();
    void Command1_Click();

    // The dialog has no Cancel: Escape and the window manager's close do
    // nothing, so OK is the only way out.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    TestState &m_state;
    MainWindow *m_form;
};
