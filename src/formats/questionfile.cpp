/*
 * Picks a reader by the file name's ending alone, without looking at the content, then loads the
 * bytes under the size limit and returns that reader's result.
 */
#include "formats/questionfile.h"

#include "core/safefile.h"
#include "formats/gift.h"
#include "formats/moodlexml.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Exchange {

std::optional<Format> formatOf(const QString &path)
{
    // Only the part after the last dot counts, in lower case: "a.gift.XML" gives "xml".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"tst")
        return Format::Tst;
    if (suffix == u"xml")
        return Format::MoodleXml;
    if (suffix == u"gift" || suffix == u"txt")
        return Format::Gift;
    return std::nullopt;
}

QString tooLargeToRead(qint64 bytes)
{
    return QCoreApplication::translate("QuestionFile",
                                       "It would take %1 bytes as a file, and Quizmo imports "
                                       "files of %2 bytes at the most.")
        .arg(bytes)
        .arg(MaxQuestionsFileBytes);
}

ImportResult readQuestionsFile(const QString &path, const PictureSizer &sizer)
{
    ImportResult result;
    const std::optional<Format> format = formatOf(path);
    // An empty optional equals neither value, so unknown endings are refused along with .tst, and
    // `*format` below is sure to hold a value.
    if (format != Format::MoodleXml && format != Format::Gift) {
        result.error = QCoreApplication::translate(
            "QuestionFile",
            "The file is neither Moodle XML (ending in .xml) nor GIFT "
            "(ending in .gift or .txt).");
        return result;
    }
    // On failure the reason is already in result.error.
    const std::optional<QByteArray> bytes
        = SafeFile::read(path, MaxQuestionsFileBytes, &result.error);
    if (!bytes)
        return result;
    return *format == Format::MoodleXml ? MoodleXml::read(*bytes, sizer) : Gift::read(*bytes);
}

} // namespace Exchange
