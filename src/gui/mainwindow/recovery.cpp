#include "gui/mainwindow/recovery.h"

#include "core/teststate.h"
#include "formats/tstformat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

#include <algorithm>

namespace {
// The first line of a recovery file; the second says whether the test had a
// file and the third names it (percent-encoded UTF-8, a full path); the
// fourth is that file as the work knew it ("0" when there was none, else
// "1", its size, its time in milliseconds since 1970 UTC and its SHA-256 in
// hex, "-" for what is not known); then the test itself. Files of the first
// kind have no fourth line, and their path is as it was kept.
const QByteArray Magic = QByteArrayLiteral("QUIZMO-RECOVERY 2");
const QByteArray FirstMagic = QByteArrayLiteral("QUIZMO-RECOVERY 1");
// A few seconds: often enough to lose little, seldom enough to cost nothing.
constexpr int CheckMilliseconds = 3000;

QString lockPath(const QString &path)
{
    return path + QStringLiteral(".lock");
}

QByteArray stampLine(const SafeFile::Stamp &stamp)
{
    if (!stamp.exists)
        return QByteArrayLiteral("0");
    const QByteArray time = stamp.modified.isValid()
        ? QByteArray::number(stamp.modified.toMSecsSinceEpoch())
        : QByteArrayLiteral("-");
    const QByteArray hash = stamp.hash.isEmpty() ? QByteArrayLiteral("-") : stamp.hash.toHex();
    return "1 " + QByteArray::number(stamp.size) + ' ' + time + ' ' + hash;
}

std::optional<SafeFile::Stamp> stampOfLine(const QByteArray &line)
{
    SafeFile::Stamp stamp;
    if (line == "0")
        return stamp;
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() != 4 || parts[0] != "1")
        return std::nullopt;
    bool ok = false;
    stamp.exists = true;
    stamp.size = parts[1].toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    if (parts[2] != "-") {
        const qint64 time = parts[2].toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        stamp.modified = QDateTime::fromMSecsSinceEpoch(time);
    }
    if (parts[3] != "-")
        stamp.hash = QByteArray::fromHex(parts[3]);
    return stamp;
}

QByteArray recoveryBytes(const TestState &state, const SafeFile::Stamp &disk)
{
    QByteArray bytes = Magic + '\n';
    bytes += state.HasFile ? "1\n" : "0\n";
    // The full path: a later start may be in another folder.
    bytes += QUrl::toPercentEncoding(state.HasFile ? QFileInfo(state.FilePath).absoluteFilePath()
                                                   : QString())
        + '\n';
    bytes += stampLine(state.HasFile ? disk : SafeFile::Stamp()) + '\n';
    bytes += TstFormat::write(TstFormat::contentOf(state));
    return bytes;
}

std::optional<RecoveryFile::Found> readFound(const QString &path)
{
    QString error;
    const std::optional<QByteArray> bytes
        = SafeFile::read(path, TstFormat::MaxFileBytes + 4096, &error);
    if (!bytes)
        return std::nullopt;
    QList<QByteArray> head;
    qsizetype at = 0;
    for (int line = 0; line < (bytes->startsWith(FirstMagic + '\n') ? 3 : 4); ++line) {
        const qsizetype end = bytes->indexOf('\n', at);
        if (end < 0)
            return std::nullopt;
        head << bytes->mid(at, end - at);
        at = end + 1;
    }
    if ((head[0] != Magic && head[0] != FirstMagic) || (head[1] != "0" && head[1] != "1"))
        return std::nullopt;
    RecoveryFile::Found found;
    if (head[0] == Magic) {
        const std::optional<SafeFile::Stamp> disk = stampOfLine(head[3]);
        if (!disk)
            return std::nullopt;
        found.disk = *disk;
    }
    found.path = path;
    found.written = QFileInfo(path).lastModified();
    found.hasFile = head[1] == "1";
    found.filePath = QUrl::fromPercentEncoding(head[2]);
    found.test = bytes->mid(at);
    return found;
}
} // namespace

RecoveryFile::RecoveryFile(const TestState &state, const SafeFile::Stamp &diskStamp,
                           QObject *parent)
    : QObject(parent),
      m_state(state),
      m_diskStamp(diskStamp),
      m_path(QDir(folder()).filePath(QStringLiteral("recovery-%1.tst")
                                         .arg(QUuid::createUuid().toString(QUuid::WithoutBraces)))),
      m_lock(lockPath(m_path))
{
    // Held for as long as this copy runs: its file is then never taken for
    // a gone copy's. Only a dead holder makes a lock stale, never its age.
    m_lock.setStaleLockTime(0);
    QDir().mkpath(folder());
    m_lock.tryLock(0);
    m_timer.setInterval(CheckMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, [this] { check(); });
}

RecoveryFile::~RecoveryFile() = default;

QString RecoveryFile::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QList<RecoveryFile::Found> RecoveryFile::findLeft()
{
    QList<Found> found;
    // "recovery.tst" is where earlier versions kept the one file of all copies.
    const QFileInfoList files = QDir(folder()).entryInfoList(
        { QStringLiteral("recovery.tst"), QStringLiteral("recovery-*.tst") },
        QDir::Files | QDir::System | QDir::Hidden);
    for (const QFileInfo &file : files) {
        auto lock = std::make_shared<QLockFile>(lockPath(file.absoluteFilePath()));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            continue; // a live copy's, or not ours to take
        std::optional<Found> left = readFound(file.absoluteFilePath());
        if (!left)
            continue;
        left->lock = std::move(lock);
        found.append(std::move(*left));
    }
    std::sort(found.begin(), found.end(),
              [](const Found &a, const Found &b) { return a.written > b.written; });
    return found;
}

void RecoveryFile::remove(const Found &found)
{
    QFile::remove(found.path);
}

void RecoveryFile::discard()
{
    if (m_kept.isEmpty())
        return;
    QFile::remove(m_path);
    m_kept.clear();
}

void RecoveryFile::start()
{
    m_timer.start();
}

bool RecoveryFile::keepNow()
{
    return check();
}

bool RecoveryFile::check()
{
    if (!m_state.Modified) {
        // Saved, or the changes let go: nothing to recover any more.
        discard();
        return false;
    }
    const QByteArray bytes = recoveryBytes(m_state, m_diskStamp);
    if (bytes == m_kept && QFileInfo::exists(m_path))
        return true;
    QDir().mkpath(folder());
    QString error;
    // A recovery file that cannot be written is tried again at the next
    // check; the test itself is untouched either way.
    if (SafeFile::write(m_path, bytes, &error)) {
        m_kept = bytes;
        m_troubleSaid = false;
        return true;
    }
    if (!m_troubleSaid) {
        m_troubleSaid = true;
        emit cannotKeep(error);
    }
    return false;
}
