#pragma once

#include "gui/results/resultssettings.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QDialogButtonBox;
class LanguageChoice;
class QLabel;
class QLineEdit;
class QPushButton;
class QThread;
class ServerStop;

// Tools > Settings...: whether Run Test asks for the pupil's name, the
// school's PostgreSQL server that runs are also sent to, and this desk's
// class or room (whose lessons it is offered). It is handed the
// settings and what the sending has to say, and hands back what was made
// (settings()); it never sees the main window. Test Connection tries the
// server as written, on a thread of its own, and says what it found; Send
// Now and Keep on This Desk Only are asked for by signal and the sending's
// news comes back through setSendingStatus. A setting the school has
// locked shows greyed, "Set by the school.".
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    SettingsDialog(const ResultsSettings &settings, const QString &sendingStatus,
                   QWidget *parent = nullptr);
    // A connection test under way is cut off.
    ~SettingsDialog() override;

    // What the sending has to say; Send Now shown when runs wait for a
    // server, Keep on This Desk Only when it refused some.
    void setSendingStatus(const QString &text, bool canSendNow, bool hasRefused);

    // The settings as the dialog shows them.
    ResultsSettings settings() const;

    QCheckBox *askPupil = nullptr;
    QCheckBox *sendToServer = nullptr;
    QLineEdit *server = nullptr;
    QLabel *environmentNote = nullptr; // QUIZMO_RESULTS_SERVER stands in for these
    QLineEdit *room = nullptr; // "This desk's class or room:"
    QLabel *roomNote = nullptr; // QUIZMO_ROOM stands in for it
    QLabel *status = nullptr;
    QPushButton *testConnection = nullptr;
    QPushButton *sendNow = nullptr;
    QPushButton *keepOnDesk = nullptr;
    LanguageChoice *language = nullptr; // stored as chosen; Cancel puts it back
    QDialogButtonBox *buttons = nullptr;

    void accept() override;

signals:
    void sendNowClicked();
    void keepOnDeskClicked();
    // A connection test has been answered (its box closed).
    void connectionTested();

private:
    // The server as written, with the reason when it is refused: no text,
    // an unreadable one, one that holds a password.
    bool checkServer(bool needed);
    void testClicked();
    void tested();

    QThread *m_testing = nullptr;
    std::shared_ptr<ServerStop> m_testStop;
    struct TestOutcome;
    std::shared_ptr<TestOutcome> m_testOutcome;
};
