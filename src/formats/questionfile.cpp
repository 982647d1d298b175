#include "formats/questionfile.h"

#include "formats/gift.h"
#include "formats/moodlexml.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace Exchange {

std::optional<Format> formatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"tst")
        return Format::Tst;
    if (suffix == u"xml")
        return Format::MoodleXml;
    if (suffix == u"gift" || suffix == u"txt")
        return Format::Gift;
    return std::nullopt;
}

namespace {
// Reads a whole file; on failure `error` says why.
std::optional<QByteArray> readFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("QuestionFile", "The file cannot be opened: %1.")
                     .arg(file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = QCoreApplication::translate("QuestionFile", "The file cannot be read: %1.")
                     .arg(file.errorString());
        return std::nullopt;
    }
    return bytes;
}
} // namespace

ImportResult readQuestionsFile(const QString &path, const PictureSizer &sizer)
{
    ImportResult result;
    const std::optional<Format> format = formatOf(path);
    if (format != Format::MoodleXml && format != Format::Gift) {
        result.error = QCoreApplication::translate(
            "QuestionFile",
            "The file is neither Moodle XML (ending in .xml) nor GIFT "
            "(ending in .gift or .txt).");
        return result;
    }
    const std::optional<QByteArray> bytes = readFile(path, &result.error);
    if (!bytes)
        return result;
    return *format == Format::MoodleXml ? MoodleXml::read(*bytes, sizer) : Gift::read(*bytes);
}

} // namespace Exchange
