#pragma once

#include <QComboBox>

class QFormLayout;

// The choice of Quizmo's language, bound to the setting "language": System
// (as the desktop says), English, Deutsch, Français, Español, each language
// named in itself. A choice is stored as it is made and takes effect at the
// next start. The Settings dialog adds it with one line:
//
//     LanguageChoice::addRow(form); // form: the dialog's QFormLayout
class LanguageChoice : public QComboBox
{
    Q_OBJECT

public:
    explicit LanguageChoice(QWidget *parent = nullptr);

    // The choice as the setting stores it: "system", "en", "de", "fr" or "es".
    QString value() const;
    void setValue(const QString &value);

    // Adds a row "Language:" with a new choice, and under it the note that
    // the choice counts from the next start, to `form`. Returns the choice.
    static LanguageChoice *addRow(QFormLayout *form);
};
