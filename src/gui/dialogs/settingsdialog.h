#pragma once

#include "gui/results/resultssettings.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class LanguageChoice;
class QLabel;
class QLineEdit;

// Tools > Settings...: whether Run Test asks for the pupil's name, and the
// school's PostgreSQL server that runs are also sent to. It is handed the
// settings and what the sending has to say, and hands back what was made
// (settings()); it never sees the main window. A setting the school has
// locked shows greyed, "Set by the school.".
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    SettingsDialog(const ResultsSettings &settings, const QString &sendingStatus,
                   QWidget *parent = nullptr);

    // The settings as the dialog shows them.
    ResultsSettings settings() const;

    QCheckBox *askPupil = nullptr;
    QCheckBox *sendToServer = nullptr;
    QLineEdit *server = nullptr;
    QLabel *environmentNote = nullptr; // QUIZMO_RESULTS_SERVER stands in for these
    QLabel *status = nullptr;
    LanguageChoice *language = nullptr; // stored as chosen; Cancel puts it back
    QDialogButtonBox *buttons = nullptr;

    void accept() override;
};
