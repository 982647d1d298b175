#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated values as RFC 4180 writes them: each row ends in CR LF; a
// field holding a comma, a double quote, a CR or an LF is put in double
// quotes, with every double quote in it doubled; any other field is written
// as it stands. The text is UTF-8, without a byte-order mark.
namespace Csv {

QString field(const QString &text);
QByteArray document(const QList<QStringList> &rows);

// Writes the rows to `path` atomically: on failure, with the reason in
// `error`, any file of that name is as it was.
bool writeFile(const QString &path, const QList<QStringList> &rows, QString *error);

} // namespace Csv
