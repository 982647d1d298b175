/*
 * Reads pictures from a folder for one side of an exchange and stores imported ones in a folder
 * for the other. A picture's kind is told from its first bytes, never from its name, and
 * pictureFileName() makes the name's ending agree with it. savePictures() then finds each
 * labelling question's picture a file name that is free or already holds the same bytes, and puts
 * that name into the question.
 */
#include "formats/exchangepictures.h"

#include "core/safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Exchange {

PictureLoader filesIn(const QString &folder)
{
    // The folder is captured by value, because the loader is called after this function has
    // returned.
    return [folder](const QString &path) -> std::optional<QByteArray> {
        if (path.isEmpty() || path.contains(QChar(0)))
            return std::nullopt;
        QString ignored;
        return SafeFile::read(QDir(folder).filePath(path), MaxPictureBytes, &ignored);
    };
}

QString pictureSuffix(const QByteArray &bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return QStringLiteral("png");
    if (bytes.startsWith("\xff\xd8\xff"))
        return QStringLiteral("jpg");
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return QStringLiteral("gif");
    // "BM" alone starts many a text: the size of the header after the file
    // header must be one of the Windows and OS/2 headers' too.
    if (bytes.startsWith("BM") && bytes.size() >= 18) {
        // Goes through quint8 first: a plain char may be signed, and a byte above 0x7f would then
        // fill the upper bits of the sum.
        const auto at = [&bytes](int i) {
            return quint32(quint8(bytes[i]));
        };
        // The size is stored lowest byte first, so the bytes 28 00 00 00 (hex) give 40. The length
        // test above covers index 17, the last one read.
        const quint32 header = at(14) | at(15) << 8 | at(16) << 16 | at(17) << 24;
        if (header == 12 || header == 16 || header == 40 || header == 52 || header == 56
            || header == 64 || header == 108 || header == 124)
            return QStringLiteral("bmp");
    }
    return QString();
}

namespace {
// The endings each kind of picture goes by.
bool endingFits(const QString &ending, const QString &kind)
{
    if (kind == u"jpg")
        return ending == u"jpg" || ending == u"jpeg" || ending == u"jpe";
    if (kind == u"bmp")
        return ending == u"bmp" || ending == u"dib";
    return ending == kind;
}
} // namespace

QString pictureFileName(const QString &name, const QByteArray &bytes)
{
    const QString kind = pictureSuffix(bytes);
    if (kind.isEmpty())
        return QString();
    QString base = name;
    base.replace(u'\\', u'/');
    // With no slash, lastIndexOf() gives -1 and the whole name is kept. Backslashes were turned
    // into slashes first, so "C:\pics\leaf.png" also comes down to "leaf.png".
    base = base.mid(base.lastIndexOf(u'/') + 1);
    base.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    if (base.trimmed().isEmpty() || base == u"." || base == u"..")
        base = QStringLiteral("picture");
    const QFileInfo info(base);
    // The ending is compared in lower case but the name is returned as it came: "Leaf.JPEG" stays
    // so for a JPEG picture.
    if (endingFits(info.suffix().toLower(), kind))
        return base;
    // Any other ending goes: a picture named "test.tst" would show among the
    // tests, and one of another kind would not open as what it says it is.
    QString stem = info.suffix().isEmpty() ? base : info.completeBaseName();
    // A name such as ".tst" is all ending and leaves no stem. Otherwise just the last ending is
    // replaced: "leaf.old.bmp" holding a PNG becomes "leaf.old.png".
    if (stem.trimmed().isEmpty())
        stem = QStringLiteral("picture");
    return stem + u'.' + kind;
}

bool savePictures(ImportResult &result, const QString &folder, QStringList *created, QString *error)
{
    const QDir dir(folder);
    // The two lists run side by side, so the loop stops at the shorter one.
    for (qsizetype i = 0; i < result.questions.size() && i < result.pictures.size(); ++i) {
        const Picture &picture = result.pictures[i];
        if (result.questions[i].kind != QuestionKind::Labelling || picture.bytes.isEmpty())
            continue;
        const QString name = pictureFileName(picture.fileName, picture.bytes);
        if (name.isEmpty()) {
            *error = QCoreApplication::translate(
                         "Exchange", "The picture \"%1\" is no BMP, PNG, JPEG or GIF picture.")
                         .arg(picture.fileName);
            return false;
        }
        const QFileInfo info(name);
        const QString stem = info.suffix().isEmpty() ? name : info.completeBaseName();
        const QString dotSuffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
        QString chosen;
        bool reuse = false;
        // Tries "leaf.png", "leaf-2.png", "leaf-3.png" and so on, and stops at the first name that
        // is free or whose file has exactly these bytes. Importing the same picture again
        // therefore adds no second copy, and a file with other contents is never chosen.
        for (int n = 1; n <= 10000 && chosen.isEmpty(); ++n) {
            const QString candidate
                = n == 1 ? name : QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(dotSuffix);
            const QString path = dir.filePath(candidate);
            if (!QFileInfo::exists(path)) {
                chosen = candidate;
            } else {
                QString ignored;
                const std::optional<QByteArray> existing
                    = SafeFile::read(path, picture.bytes.size(), &ignored);
                if (existing && *existing == picture.bytes) {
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
            // Only files written here are listed, not reused ones. When a later picture fails, the
            // earlier files stay on disk and `created` still names them, so the caller can tell
            // which are new.
            created->append(path);
        }
        // Stored without the folder. Questions handled before a failure keep their new name.
        result.questions[i].picturePath = chosen;
    }
    return true;
}

} // namespace Exchange
