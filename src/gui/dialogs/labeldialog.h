#pragma once

#include "core/testroom.h"
#include "gui/widgets/noescapedialog.h"

#include <QPixmap>

class QLabel;
class QLineEdit;
class QPushButton;

// The Label dialog: takes the path of the picture that labels are pinned
// onto. OK ends it accepted with the path as typed and the picture loaded
// from it (none for an empty path). A path that names no loadable picture,
// or a test without room for a labelling question, is reported and ends it
// rejected; the path stays in the box to be corrected.
//
//     dialog->setRoom(TestRoom::of(state));
//     if (dialog->exec() == QDialog::Accepted)
//         startLabelling(dialog->path(), dialog->picture());
class LabelDialog : public NoEscapeDialog
{
    Q_OBJECT

public:
    explicit LabelDialog(QWidget *parent = nullptr);

    // The room left in the test, checked when OK is pressed.
    void setRoom(const TestRoom &room) { m_room = room; }
    // What the last OK chose.
    QString path() const { return m_path; }
    QPixmap picture() const { return m_picture; }

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr; // the path box
    QPushButton *Command2 = nullptr; // OK
    QPushButton *Command1 = nullptr; // Draw

    void Command2_Click();
    void Command1_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    TestRoom m_room;
    QString m_path;
    QPixmap m_picture;
};
