/*
 * Builds the whole CSV text in memory, then writes it in one go: document() passes each value
 * through field() and joins the results, and writeFile() hands the bytes to SafeFile.
 */
#include "formats/csv.h"

#include "core/safefile.h"

namespace Csv {

QString field(const QString &text)
{
    const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
        || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    if (!quoted)
        return text;
    QString doubled = text;
    // Doubled before the outer quotes go on, or those would be doubled too: a"b becomes "a""b".
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QByteArray document(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += QLatin1Char(',');
            text += field(row[i]);
        }
        text += QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

bool writeFile(const QString &path, const QList<QStringList> &rows, QString *error)
{
    return SafeFile::write(path, document(rows), error);
}

} // namespace Csv
