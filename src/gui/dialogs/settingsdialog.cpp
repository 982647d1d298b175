/*
 * Builds the settings form from the values it is given and returns the edited ones through
 * settings(). The server text has to pass checkServer before OK closes the dialog and before a
 * connection test starts. A test runs a ServerStore on a thread of its own and leaves its findings
 * in a shared outcome, which tested() reports once the thread has finished. While m_testing is set
 * a test is under way: no second one starts, and the destructor has a thread to stop.
 */
#include "gui/dialogs/settingsdialog.h"

#include "core/settings.h"

#include "gui/widgets/languagechoice.h"
#include "gui/widgets/messages.h"
#include "gui/widgets/schoollock.h"
#include "results/connectionstring.h"
#include "results/resultssender.h"
#include "results/serverstore.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

// What a connection test found. The worker thread fills it and the dialog reads it after the
// thread has finished, so it needs no lock. Both sides hold it through a shared pointer, which
// lets it outlive the dialog if the thread does.
struct SettingsDialog::TestOutcome
{
    bool connected = false;
    bool mayStore = false;
    bool mayRead = false;
    QString user;
    QString location;
    QString error;
    QString details;
};

SettingsDialog::SettingsDialog(const ResultsSettings &settings, const QString &sendingStatus,
                               QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("settings"));
    setWindowTitle(tr("Settings"));

    askPupil = new QCheckBox(tr("&Ask for the pupil's name before each run"), this);
    askPupil->setObjectName(QStringLiteral("askPupil"));
    askPupil->setChecked(settings.askPupil);

    sendToServer = new QCheckBox(tr("Also send results to a &PostgreSQL server"), this);
    sendToServer->setObjectName(QStringLiteral("sendToServer"));
    sendToServer->setChecked(settings.sendToServer);
    server = new QLineEdit(settings.server, this);
    server->setObjectName(QStringLiteral("server"));
    server->setPlaceholderText(QStringLiteral("host=school-db dbname=quizmo user=desk"));
    server->setToolTip(
        tr("A libpq connection string, \"host=... port=... dbname=... user=...\" or "
           "\"postgresql://user@host:port/dbname\". The password comes from ~/.pgpass "
           "(or a service file), never from Quizmo."));
    server->setMinimumWidth(server->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
    // The first state is set by hand here and for the test button: the box was checked before the
    // toggled connections were made, so they have not run.
    server->setEnabled(settings.sendToServer);
    connect(sendToServer, &QCheckBox::toggled, server, &QWidget::setEnabled);
    auto *serverForm = new QFormLayout;
    serverForm->setContentsMargins(24, 0, 0, 0);
    auto *serverLabel = new QLabel(tr("&Server:"), this);
    serverLabel->setBuddy(server);
    serverForm->addRow(serverLabel, server);

    const QString environment = ResultsSettings::serverFromEnvironment();
    environmentNote = new QLabel(this);
    environmentNote->setObjectName(QStringLiteral("environmentNote"));
    environmentNote->setWordWrap(true);
    // The server's name and the sending's news are the user's and the
    // server's words: shown as their characters, never as markup.
    environmentNote->setTextFormat(Qt::PlainText);
    // Shown as read, never with a password.
    QString shown = tr("a server that cannot be read");
    // The reason is not shown. If the parse fails, the general wording above stays in the note.
    QString unreadable;
    if (ConnectionString parsed; ConnectionString::parse(environment, &parsed, &unreadable))
        shown = parsed.displayText();
    environmentNote->setText(
        tr("QUIZMO_RESULTS_SERVER is set: runs are sent to %1 whatever is set here.").arg(shown));
    environmentNote->setVisible(!environment.isEmpty());

    status = new QLabel(sendingStatus, this);
    status->setObjectName(QStringLiteral("status"));
    status->setWordWrap(true);
    status->setTextFormat(Qt::PlainText);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status->setVisible(!sendingStatus.isEmpty());

    testConnection = new QPushButton(tr("&Test Connection"), this);
    testConnection->setObjectName(QStringLiteral("testConnection"));
    // Push buttons in a dialog are auto-default unless told otherwise, and one with the focus
    // would take Enter from OK. The two sending buttons below opt out as well.
    testConnection->setAutoDefault(false);
    connect(testConnection, &QPushButton::clicked, this, &SettingsDialog::testClicked);
    // Tried as written in the Server box, which is there to be used when
    // sending is on.
    testConnection->setEnabled(settings.sendToServer);
    // Switching sending off and on during a test must not enable the button early; tested() sets
    // its state when the test is over.
    connect(sendToServer, &QCheckBox::toggled, testConnection,
            [this](bool on) { testConnection->setEnabled(on && !m_testing); });
    sendNow = new QPushButton(tr("Send &Now"), this);
    sendNow->setObjectName(QStringLiteral("sendNow"));
    sendNow->setAutoDefault(false);
    // Both sending buttons stay hidden until setSendingStatus says that there is something for
    // them to do.
    sendNow->hide();
    connect(sendNow, &QPushButton::clicked, this, &SettingsDialog::sendNowClicked);
    keepOnDesk = new QPushButton(tr("&Keep on This Desk Only"), this);
    keepOnDesk->setObjectName(QStringLiteral("keepOnDesk"));
    keepOnDesk->setAutoDefault(false);
    keepOnDesk->hide();
    connect(keepOnDesk, &QPushButton::clicked, this, &SettingsDialog::keepOnDeskClicked);
    auto *serverButtons = new QHBoxLayout;
    serverButtons->setContentsMargins(24, 0, 0, 0);
    serverButtons->addWidget(testConnection);
    serverButtons->addWidget(sendNow);
    serverButtons->addWidget(keepOnDesk);
    serverButtons->addStretch(1);

    auto *languageForm = new QFormLayout;
    room = new QLineEdit(settings.room, this);
    room->setObjectName(QStringLiteral("room"));
    room->setMaxLength(100); // the longest a lesson's room may be on the server
    room->setToolTip(tr("The class or room this desk is in, as the teacher names it when "
                        "handing out a test: the desk is offered that class's lessons."));
    auto *roomLabel = new QLabel(tr("This desk's class or room:"), this);
    roomLabel->setBuddy(room);
    languageForm->addRow(roomLabel, room);
    // The variable affects the note alone: the box stays filled from the settings, and settings()
    // returns the box's text.
    const QString roomFromEnvironment = ResultsSettings::roomFromEnvironment();
    roomNote = new QLabel(
        tr("QUIZMO_ROOM is set: this desk is in %1 whatever is set here.").arg(roomFromEnvironment),
        this);
    roomNote->setObjectName(QStringLiteral("roomNote"));
    roomNote->setWordWrap(true);
    roomNote->setTextFormat(Qt::PlainText);
    roomNote->setVisible(!roomFromEnvironment.isEmpty());
    languageForm->addRow(QString(), roomNote);
    language = LanguageChoice::addRow(languageForm);
    // The language is not part of what settings() returns, so Cancel puts the choice back to the
    // value it had when the dialog was built.
    const QString languageBefore = language->value();
    connect(this, &QDialog::rejected, language,
            [this, languageBefore] { language->setValue(languageBefore); });

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(askPupil);
    layout->addSpacing(8);
    layout->addWidget(sendToServer);
    layout->addLayout(serverForm);
    layout->addLayout(serverButtons);
    layout->addWidget(environmentNote);
    layout->addWidget(status);
    layout->addSpacing(8);
    layout->addLayout(languageForm);
    layout->addStretch(1);
    layout->addWidget(buttons);
    // The dialog keeps to its layout's size hint, so it grows and shrinks as the status line and
    // the sending buttons come and go, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // What the school's settings file locks shows as it stands, greyed.
    SchoolLock::apply(askPupil, Settings::AskPupil);
    SchoolLock::apply(sendToServer, Settings::SendToServer);
    SchoolLock::apply(server, Settings::Server);
    SchoolLock::apply(room, Settings::Room);
    SchoolLock::apply(language, Settings::Language);
}

// Reads the controls as they stand, without checking them; the server text has passed checkServer
// only once accept() has let the dialog close. The text is returned even when sending is off, so a
// server written earlier is not lost. It is trimmed just as checkServer and testClicked trim it,
// so " host=school-db " is checked, tried and returned as "host=school-db".
ResultsSettings SettingsDialog::settings() const
{
    ResultsSettings made;
    made.askPupil = askPupil->isChecked();
    made.sendToServer = sendToServer->isChecked();
    made.server = server->text().trimmed();
    made.room = room->text().trimmed();
    return made;
}

// A test still running is asked to stop and then waited for, but no longer than StopWait. If it
// ends in time, its thread object is destroyed with the dialog, its parent.
SettingsDialog::~SettingsDialog()
{
    if (!m_testing)
        return;
    m_testStop->stop();
    // Destroying a QThread that is still running aborts the program, so a late one is taken from
    // its parent before the dialog's children are deleted. It can run on alone because its
    // function holds its own copies of the text, the stop handle and the outcome, and no pointer
    // to the dialog.
    if (!m_testing->wait(QDeadlineTimer(ResultsSender::StopWait))) {
        // Still connecting to a server that does not answer: it ends on its
        // own at the connect timeout, and goes then.
        m_testing->setParent(nullptr);
        connect(m_testing, &QThread::finished, m_testing, &QObject::deleteLater);
    }
}

// The text and the two buttons are set independently of each other. The constructor takes the
// first text but no flags, so the buttons can appear only after a call to this.
void SettingsDialog::setSendingStatus(const QString &text, bool canSendNow, bool hasRefused)
{
    status->setText(text);
    status->setVisible(!text.isEmpty());
    sendNow->setVisible(canSendNow);
    keepOnDesk->setVisible(hasRefused);
}

// Returns whether the server text may be used, and otherwise warns and puts the focus back in the
// box. With needed false, an empty or half-written text passes, so sending can be switched off
// without tidying the box first. A text that parses and holds a password is refused either way:
// "host=school-db password=x" stops OK even with sending off.
bool SettingsDialog::checkServer(bool needed)
{
    const QString text = server->text().trimmed();
    if (text.isEmpty() && !needed)
        return true;
    ConnectionString parsed;
    QString error;
    const bool readable = ConnectionString::parse(text, &parsed, &error);
    // The settings file is plain text: a password written here would lie
    // there in the clear, whether or not sending is on.
    if (readable && parsed.has(QStringLiteral("password"))) {
        Messages::warn(this, QStringLiteral("serverPassword"), tr("Settings"),
                       tr("Quizmo does not keep passwords. Leave the password out here and "
                          "put it in the password file ~/.pgpass (one line, "
                          "host:port:database:user:password, readable by you only), or "
                          "in a libpq service file."));
        server->setFocus();
        return false;
    }
    if (!readable && needed) {
        Messages::warn(this, QStringLiteral("serverUnreadable"), tr("Settings"),
                       tr("The server cannot be read: %1\n\nWrite it as "
                          "\"host=... port=... dbname=... user=...\" or as "
                          "\"postgresql://user@host:port/dbname\".")
                           .arg(error));
        server->setFocus();
        return false;
    }
    return true;
}

// The button box is connected to QDialog::accept, which is virtual, so OK arrives here. Returning
// without calling the base keeps the dialog open with everything as typed.
void SettingsDialog::accept()
{
    if (!checkServer(sendToServer->isChecked()))
        return;
    QDialog::accept();
}

void SettingsDialog::testClicked()
{
    // A test needs a server that can be read, so the check is made with needed set to true.
    if (m_testing || !checkServer(true))
        return;
    testConnection->setEnabled(false);
    testConnection->setText(tr("Testing..."));
    // Each test gets a fresh stop handle and outcome, so nothing from an earlier test carries
    // over.
    m_testStop = std::make_shared<ServerStop>();
    m_testOutcome = std::make_shared<TestOutcome>();
    // The captures are evaluated here, on the dialog's own thread, because widgets may not be
    // touched from another one. The store is made, opened and destroyed on the worker, so a slow
    // server does not freeze the window.
    m_testing = QThread::create(
        [text = server->text().trimmed(), stop = m_testStop, outcome = m_testOutcome] {
            ServerStore store(text, stop);
            outcome->location = store.location();
            outcome->connected = store.open(&outcome->error, &outcome->details);
            outcome->mayStore = store.mayStore();
            outcome->mayRead = store.mayRead();
            outcome->user = store.user();
        });
    m_testing->setParent(this);
    // Connected before the start, so that even a very quick test is reported. The dialog is the
    // receiver, so tested() runs on the dialog's thread and not on the worker.
    connect(m_testing, &QThread::finished, this, &SettingsDialog::tested);
    m_testing->start();
}

void SettingsDialog::tested()
{
    const TestOutcome outcome = *m_testOutcome;
    // The thread's own finished signal led here, so the object is left for the event loop to
    // delete.
    m_testing->deleteLater();
    // Cleared before the result is shown: from here on the destructor has no thread to stop, and
    // testClicked would start a new test.
    m_testing = nullptr;
    testConnection->setText(tr("&Test Connection"));
    // Sending may have been switched on or off during the test, so the box is asked again.
    testConnection->setEnabled(sendToServer->isChecked());
    if (!outcome.connected) {
        Messages::showWithDetails(this, QStringLiteral("connectionTest"), QMessageBox::Warning,
                                  tr("Test Connection"), outcome.error, outcome.details);
    } else {
        QString text;
        // Both rights are looked at first, since a login that has both would also match either of
        // the single-right branches below.
        if (outcome.mayStore && outcome.mayRead)
            text = tr("Connected to %1 as %2, a login that may both store runs and read the "
                      "class's runs.");
        else if (outcome.mayStore)
            text = tr("Connected to %1 as %2, a desk's login: runs taken here are stored "
                      "there.");
        else if (outcome.mayRead)
            text = tr("Connected to %1 as %2, a teacher's login: Class Results reads the "
                      "class's runs there, and runs taken here are kept on this desk only.");
        else
            text = tr("Connected to %1 as %2, but this login may neither store runs nor read "
                      "them: the school's IT person grants it quizmo_desk or quizmo_teacher.");
        // Each text has %1 for the location and %2 for the user. Both are filled in by one call,
        // so a "%2" inside the location would be left as it is.
        Messages::inform(this, QStringLiteral("connectionTest"), tr("Test Connection"),
                         text.arg(outcome.location, outcome.user));
    }
    // Sent after the result has been handed to Messages, whether or not the connection succeeded.
    emit connectionTested();
}
