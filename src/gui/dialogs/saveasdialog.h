#pragma once

#include "gui/widgets/noescapedialog.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The Save As dialog: the test is written under the title typed here. OK
// hands the file's name (the title and ".tst") to the writer it was given;
// once that has written the test, the dialog ends accepted with filePath().
// A writer that fails has said why, and the dialog stays open with the
// title so that another can be tried. Cancel ends it rejected.
//
//     dialog->setWriter([](const QString &filePath) { return save(filePath); });
//     if (dialog->exec() == QDialog::Accepted)
//         remember(dialog->filePath());
class SaveAsDialog : public NoEscapeDialog
{
    Q_OBJECT

public:
    using Writer = std::function<bool(const QString &filePath)>;

    explicit SaveAsDialog(QWidget *parent = nullptr);

    void setWriter(Writer writer) { m_writer = std::move(writer); }
    // The file written by the last OK.
    QString filePath() const { return m_filePath; }

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr; // the title
    QPushButton *Command1 = nullptr; // OK
    QPushButton *Command2 = nullptr; // Cancel

    void Command1_Click();
    void Command2_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Writer m_writer;
    QString m_filePath;
};
