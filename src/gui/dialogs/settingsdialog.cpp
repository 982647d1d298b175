#include "gui/dialogs/settingsdialog.h"

#include "core/settings.h"

#include "gui/widgets/languagechoice.h"
#include "gui/widgets/messages.h"
#include "gui/widgets/schoollock.h"
#include "results/connectionstring.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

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
    // Shown as read, never with a password.
    QString shown = tr("a server that cannot be read");
    QString unreadable;
    if (ConnectionString parsed; ConnectionString::parse(environment, &parsed, &unreadable))
        shown = parsed.displayText();
    environmentNote->setText(
        tr("QUIZMO_RESULTS_SERVER is set: runs are sent to %1 whatever is set here.").arg(shown));
    environmentNote->setVisible(!environment.isEmpty());

    status = new QLabel(sendingStatus, this);
    status->setObjectName(QStringLiteral("status"));
    status->setWordWrap(true);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status->setVisible(!sendingStatus.isEmpty());

    auto *languageForm = new QFormLayout;
    language = LanguageChoice::addRow(languageForm);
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
    layout->addWidget(environmentNote);
    layout->addWidget(status);
    layout->addSpacing(8);
    layout->addLayout(languageForm);
    layout->addStretch(1);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // What the school's settings file locks shows as it stands, greyed.
    SchoolLock::apply(askPupil, Settings::AskPupil);
    SchoolLock::apply(sendToServer, Settings::SendToServer);
    SchoolLock::apply(server, Settings::Server);
    SchoolLock::apply(language, Settings::Language);
}

ResultsSettings SettingsDialog::settings() const
{
    ResultsSettings made;
    made.askPupil = askPupil->isChecked();
    made.sendToServer = sendToServer->isChecked();
    made.server = server->text().trimmed();
    return made;
}

void SettingsDialog::accept()
{
    if (sendToServer->isChecked()) {
        ConnectionString parsed;
        QString error;
        if (!ConnectionString::parse(server->text(), &parsed, &error)) {
            Messages::warn(this, QStringLiteral("serverUnreadable"), tr("Settings"),
                           tr("The server cannot be read: %1\n\nWrite it as "
                              "\"host=... port=... dbname=... user=...\" or as "
                              "\"postgresql://user@host:port/dbname\".")
                               .arg(error));
            server->setFocus();
            return;
        }
        // The settings file is plain text: a password written here would
        // lie there in the clear.
        if (parsed.has(QStringLiteral("password"))) {
            Messages::warn(this, QStringLiteral("serverPassword"), tr("Settings"),
                           tr("Quizmo does not keep passwords. Leave the password out here and "
                              "put it in the password file ~/.pgpass (one line, "
                              "host:port:database:user:password, readable by you only), or "
                              "in a libpq service file."));
            server->setFocus();
            return;
        }
    }
    QDialog::accept();
}
