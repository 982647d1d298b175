#include "formats/exchangepictures.h"

#include "core/safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Exchange {

PictureLoader filesIn(const QString &folder)
{
    return [folder](const QString &path) -> std::optional<QByteArray> {
        if (path.isEmpty() || path.contains(QChar(0)))
            return std::nullopt;
        QFile file(QDir(folder).filePath(path));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return std::nullopt;
        return bytes;
    };
}

namespace {
QString pictureSuffix(const QByteArray &bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return QStringLiteral("png");
    if (bytes.startsWith("\xff\xd8\xff"))
        return QStringLiteral("jpg");
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return QStringLiteral("gif");
    if (bytes.startsWith("BM"))
        return QStringLiteral("bmp");
    return QString();
}
} // namespace

QString pictureFileName(const QString &name, const QByteArray &bytes)
{
    QString base = name;
    base.replace(u'\\', u'/');
    base = base.mid(base.lastIndexOf(u'/') + 1);
    base.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    if (base.trimmed().isEmpty() || base == u"." || base == u"..")
        base = QStringLiteral("picture");
    if (QFileInfo(base).suffix().isEmpty()) {
        const QString suffix = pictureSuffix(bytes);
        if (!suffix.isEmpty())
            base += u'.' + suffix;
    }
    return base;
}

bool savePictures(ImportResult &result, const QString &folder, QStringList *created, QString *error)
{
    const QDir dir(folder);
    for (qsizetype i = 0; i < result.questions.size() && i < result.pictures.size(); ++i) {
        const Picture &picture = result.pictures[i];
        if (result.questions[i].kind != QuestionKind::Labelling || picture.bytes.isEmpty())
            continue;
        const QString name = pictureFileName(picture.fileName, picture.bytes);
        const QFileInfo info(name);
        const QString stem = info.suffix().isEmpty() ? name : info.completeBaseName();
        const QString dotSuffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
        QString chosen;
        bool reuse = false;
        for (int n = 1; n <= 10000 && chosen.isEmpty(); ++n) {
            const QString candidate
                = n == 1 ? name : QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(dotSuffix);
            const QString path = dir.filePath(candidate);
            if (!QFileInfo::exists(path)) {
                chosen = candidate;
            } else {
                QFile existing(path);
                if (existing.open(QIODevice::ReadOnly) && existing.size() == picture.bytes.size()
                    && existing.readAll() == picture.bytes) {
                    chosen = candidate;
                    reuse = true;
                }
            }
        }
        if (chosen.isEmpty()) {
            *error = QCoreApplication::translate("Exchange",
                                                 "No free name for the picture \"%1\" in %2.")
                         .arg(name, QDir::toNativeSeparators(folder));
            return false;
        }
        if (!reuse) {
            const QString path = dir.filePath(chosen);
            QString why;
            if (!SafeFile::write(path, picture.bytes, &why)) {
                *error = QCoreApplication::translate("Exchange",
                                                     "The picture \"%1\" cannot be written. %2")
                             .arg(QDir::toNativeSeparators(path), why);
                return false;
            }
            created->append(path);
        }
        result.questions[i].picturePath = chosen;
    }
    return true;
}

} // namespace Exchange
