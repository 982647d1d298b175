#include "gui/mainwindow/recovery.h"

#include "core/safefile.h"
#include "core/teststate.h"
#include "formats/tstformat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {
// The first line of a recovery file; the second says whether the test had a
// file and the third names it (percent-encoded UTF-8), then the test itself.
const QByteArray Magic = QByteArrayLiteral("QUIZMO-RECOVERY 1");
// A few seconds: often enough to lose little, seldom enough to cost nothing.
constexpr int CheckMilliseconds = 3000;

QByteArray recoveryBytes(const TestState &state)
{
    QByteArray bytes = Magic + '\n';
    bytes += state.HasFile ? "1\n" : "0\n";
    bytes += QUrl::toPercentEncoding(state.HasFile ? state.FilePath : QString()) + '\n';
    bytes += TstFormat::write(TstFormat::contentOf(state));
    return bytes;
}
} // namespace

RecoveryFile::RecoveryFile(const TestState &state, QObject *parent)
    : QObject(parent), m_state(state)
{
    m_timer.setInterval(CheckMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryFile::check);
}

QString RecoveryFile::path()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("recovery.tst"));
}

std::optional<RecoveryFile::Found> RecoveryFile::find()
{
    QString error;
    const std::optional<QByteArray> bytes
        = SafeFile::read(path(), TstFormat::MaxFileBytes + 4096, &error);
    if (!bytes)
        return std::nullopt;
    QList<QByteArray> head;
    qsizetype at = 0;
    for (int line = 0; line < 3; ++line) {
        const qsizetype end = bytes->indexOf('\n', at);
        if (end < 0)
            return std::nullopt;
        head << bytes->mid(at, end - at);
        at = end + 1;
    }
    if (head[0] != Magic || (head[1] != "0" && head[1] != "1"))
        return std::nullopt;
    Found found;
    found.written = QFileInfo(path()).lastModified();
    found.hasFile = head[1] == "1";
    found.filePath = QUrl::fromPercentEncoding(head[2]);
    found.test = bytes->mid(at);
    return found;
}

void RecoveryFile::remove()
{
    QFile::remove(path());
}

void RecoveryFile::discard()
{
    // Only what this window kept: a file another copy of the program wrote
    // is that copy's to remove.
    if (m_kept.isEmpty())
        return;
    remove();
    m_kept.clear();
}

void RecoveryFile::start()
{
    m_timer.start();
}

void RecoveryFile::keepNow()
{
    check();
}

void RecoveryFile::check()
{
    if (!m_state.Modified) {
        // Saved, or the changes let go: nothing to recover any more.
        discard();
        return;
    }
    const QByteArray bytes = recoveryBytes(m_state);
    // Written again when another copy of the program took the file away.
    if (bytes == m_kept && QFileInfo::exists(path()))
        return;
    QDir().mkpath(QFileInfo(path()).absolutePath());
    QString error;
    // A recovery file that cannot be written is tried again at the next
    // check; the test itself is untouched either way.
    if (SafeFile::write(path(), bytes, &error))
        m_kept = bytes;
}
