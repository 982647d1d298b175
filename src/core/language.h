#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The language Quizmo speaks: English as written in the code, or German,
// French or Spanish from the translations compiled into the program
// (":/i18n/quizmo_<code>.qm"), together with Qt's own translations of its
// standard buttons and dialogs (qtbase_<code>.qm from Qt's translations
// folder). It follows the desktop unless a language is chosen in the
// setting "language" (Tools > Settings...), which takes effect at the next
// start.
namespace Language {

// The setting's value for "as the desktop says" (the setting is
// Settings::Language).
inline constexpr char System[] = "system";

// The languages offered, as codes ("en", "de", "fr", "es"), English first.
QStringList codes();

// A language's name in that language ("Deutsch"), for the list to choose from.
QString nativeName(const QString &code);

// The code of the language the desktop asks for (QLocale::system's
// uiLanguages, so LANGUAGE and LANG count): the first of them Quizmo
// speaks, or "en" when it speaks none of them.
QString fromDesktop();

// The setting as stored: "system" or one of codes(); anything else reads
// as "system".
QString chosen();
// Keeps the choice, unless the school has locked the language.
void choose(const QString &value);

// The code the setting stands for: fromDesktop() for "system".
QString effective();

// Puts `code`'s translations in place of any installed before (an unknown
// code counts as English): Quizmo's own and Qt's, and the locale for dates
// and numbers. English installs only the plural forms of its counts ("1
// question", "2 questions"), so that every English text is exactly as
// written in the code. Needs the application object. Returns the code
// installed.
QString install(const QString &code);

// install(effective()): what start-up does.
QString installChosen();

// The locale of the language installed last (for English, the desktop's
// locale as it is).
QLocale locale();

} // namespace Language
