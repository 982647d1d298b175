#include "core/language.h"

#include "core/settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace Language {

namespace {

// The language part of a name such as "de-AT" or "fr_CA".
QString languageOf(const QString &name)
{
    return name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

// The translators installed now, removed when another language comes.
std::vector<std::unique_ptr<QTranslator>> &installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

QLocale current;

} // namespace

QStringList codes()
{
    return { QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
             QStringLiteral("es") };
}

QString nativeName(const QString &code)
{
    // Each name in its own language, whatever language Quizmo speaks now:
    // never translated.
    if (code == u"de")
        return QStringLiteral("Deutsch");
    if (code == u"fr")
        return QStringLiteral("Français");
    if (code == u"es")
        return QStringLiteral("Español");
    return QStringLiteral("English");
}

QString fromDesktop()
{
    const QStringList offered = codes();
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QString language = languageOf(name);
        if (offered.contains(language))
            return language;
    }
    return QStringLiteral("en");
}

QString chosen()
{
    const QString value = Settings::value(Settings::Language).toString();
    return codes().contains(value) ? value : QString::fromLatin1(System);
}

void choose(const QString &value)
{
    Settings::setValue(Settings::Language,
                       codes().contains(value) ? value : QString::fromLatin1(System));
}

QString effective()
{
    const QString value = chosen();
    return value == QLatin1String(System) ? fromDesktop() : value;
}

QString install(const QString &code)
{
    const QString language = codes().contains(code) ? code : QStringLiteral("en");
    for (const auto &translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();

    const auto add = [](const QString &name, const QString &folder) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(name, folder) && QCoreApplication::installTranslator(translator.get()))
            installed().push_back(std::move(translator));
    };
    // English: only the plural forms; Qt's own texts are English already.
    add(QStringLiteral("quizmo_") + language, QStringLiteral(":/i18n"));
    if (language != u"en") {
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        add(QStringLiteral("qtbase_") + language, qtFolder);
    }

    // Dates, numbers and paper as the desktop has them in that language
    // (de_AT stays Austrian), else as the language writes them. English keeps
    // the desktop's locale whatever it is, as Quizmo did before it spoke other
    // languages (the C locale's A4 paper stays A4).
    const QLocale system = QLocale::system();
    current
        = language == u"en" || languageOf(system.name()) == language ? system : QLocale(language);
    QLocale::setDefault(current);
    return language;
}

QString installChosen()
{
    return install(effective());
}

QLocale locale()
{
    return current;
}

} // namespace Language
