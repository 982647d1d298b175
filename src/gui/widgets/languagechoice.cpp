#include "gui/widgets/languagechoice.h"

#include "core/language.h"

#include <QFormLayout>
#include <QLabel>

LanguageChoice::LanguageChoice(QWidget *parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("languageChoice"));
    //: In the list of languages: Quizmo speaks the desktop's language.
    addItem(tr("System"), QString::fromLatin1(Language::System));
    // The languages by their own names, which a reader of that language
    // finds whatever language is shown now.
    for (const QString &code : Language::codes())
        addItem(Language::nativeName(code), code);
    setValue(Language::chosen());
    connect(this, &QComboBox::currentIndexChanged, this, [this] { Language::choose(value()); });
}

QString LanguageChoice::value() const
{
    return currentData().toString();
}

void LanguageChoice::setValue(const QString &value)
{
    const int index = findData(value);
    setCurrentIndex(index >= 0 ? index : 0);
}

LanguageChoice *LanguageChoice::addRow(QFormLayout *form)
{
    auto *choice = new LanguageChoice(form->parentWidget());
    form->addRow(tr("&Language:"), choice);
    auto *note
        = new QLabel(tr("The language changes when Quizmo is next started."), form->parentWidget());
    note->setObjectName(QStringLiteral("languageNote"));
    note->setWordWrap(true);
    form->addRow(QString(), note);
    return choice;
}
