#pragma once

// Fixtures for tests of any kind, the core's included: a temporary current
// directory, files read and written whole, a full disk, and a test state with every field set (and
// what New must make of it).

#include "core/teststate.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace CoreTest {

// The bytes of a file, or a marker that cannot pass for any file's bytes.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<cannot open>");
    return file.readAll();
}

inline bool putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A fresh temporary directory made the current one while this lives; the
// directory current before is current again afterwards, even when a check
// failed on the way.
class TemporaryCurrentDir
{
public:
    TemporaryCurrentDir() : m_before(QDir::currentPath())
    {
        m_current = m_dir.isValid() && QDir::setCurrent(m_dir.path());
    }
    ~TemporaryCurrentDir() { QDir::setCurrent(m_before); }
    TemporaryCurrentDir(const TemporaryCurrentDir &) = delete;
    TemporaryCurrentDir &operator=(const TemporaryCurrentDir &) = delete;

    bool isValid() const { return m_current; }
    QString path() const { return m_dir.path(); }

private:
    QString m_before;
    QTemporaryDir m_dir;
    bool m_current = false;
};

// Lowers the largest file size this process may write, so that a save meets
// what a full disk does to it. The signal a write past the limit raises is
// ignored, so the write fails with an error instead.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old {};
};

// Fills the state as a long test, a run and a labelling question would leave
// it, with a distinct value in every field: every slot "old <n>", LastItem 40,
// a file "maths.tst", a run at slot 7 on a direct question answered "paris"
// scoring 3 of 9, every label answer "x", RightChoice 2, three choices and
// four labels shown.
inline void fillEveryField(TestState &state)
{
    for (int i = 0; i <= ItemList::LastSlot; ++i)
        state.Items[i] = QStringLiteral("old %1").arg(i);
    state.LastItem = 40;
    state.HasFile = true;
    state.FilePath = QStringLiteral("maths.tst");
    state.RunPos = 7;
    state.DirectAnswer = QStringLiteral("paris");
    state.Score = 3;
    state.Possible = 9;
    state.LabelAnswers.fill(QStringLiteral("x"));
    state.RightChoice = 2;
    state.ChoicesShown = 3;
    state.LabelsShown = 4;
}

// Checks what New made of a state that fillEveryField filled: an empty test
// with no file and no run under way, and the three fields New leaves alone
// as they were.
inline void checkNewTestOf(const TestState &state)
{
    QCOMPARE(state.LastItem, qint16(1));
    for (int i = 0; i <= ItemList::LastSlot; ++i)
        QVERIFY2(state.Items[i].isEmpty(), qPrintable(QStringLiteral("slot %1").arg(i)));
    QCOMPARE(state.HasFile, false);
    QCOMPARE(state.FilePath, QString());
    QCOMPARE(state.RunPos, qint16(0));
    QCOMPARE(state.DirectAnswer, QString());
    QCOMPARE(state.Score, qint16(0));
    QCOMPARE(state.Possible, qint16(0));
    for (const QString &answer : state.LabelAnswers)
        QVERIFY(answer.isEmpty());

    QCOMPARE(state.RightChoice, qint16(2));
    QCOMPARE(state.ChoicesShown, qint16(3));
    QCOMPARE(state.LabelsShown, qint16(4));
}

// Checks that `now` is `before` in every field: the 5001 slots, the test's
// counters, file and changed flag, and the run's fields.
inline void checkSameState(const TestState &now, const TestState &before)
{
    for (int i = 0; i <= ItemList::LastSlot; ++i)
        QVERIFY2(now.Items[i] == before.Items[i], qPrintable(QStringLiteral("slot %1").arg(i)));
    QCOMPARE(now.LastItem, before.LastItem);
    QCOMPARE(now.Score, before.Score);
    QCOMPARE(now.Possible, before.Possible);
    QCOMPARE(now.HasFile, before.HasFile);
    QCOMPARE(now.FilePath, before.FilePath);
    QCOMPARE(now.Modified, before.Modified);
    QCOMPARE(now.RunPos, before.RunPos);
    QCOMPARE(now.DirectAnswer, before.DirectAnswer);
    QCOMPARE(now.RightChoice, before.RightChoice);
    QCOMPARE(now.LabelAnswers, before.LabelAnswers);
    QCOMPARE(now.ChoicesShown, before.ChoicesShown);
    QCOMPARE(now.LabelsShown, before.LabelsShown);
}

} // namespace CoreTest
