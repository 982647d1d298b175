#pragma once

// What an import gives and an export makes, for Moodle XML and GIFT alike:
// the questions or the file's bytes, and a note for each question left out
// or changed on the way, named as a summary names it.
//
// Beside this header, the other parts the two formats share:
// exchangequestions.h (their answers made into questions),
// exchangepictures.h (the pictures of labelling questions, in and out),
// labelplacing.h (where imported labels go) and questionfile.h (telling a
// format by a file's ending, and reading a file of questions by it).

#include "core/question.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace Exchange {

// A question named as a summary names it ("Q3", or on import `question 5
// "Leaves"`), with what happened to it.
struct Note
{
    QString name;
    QString reason;
    bool operator==(const Note &) const = default;
};

struct ExportResult
{
    QByteArray bytes;
    int written = 0; // questions in `bytes`
    QList<Note> skipped; // questions left out, each with why
    QList<Note> changed; // questions written less something the format cannot hold
};

// A picture that came inside the file: the name it had there (no folder)
// and its bytes.
struct Picture
{
    QString fileName;
    QByteArray bytes;
};

struct ImportResult
{
    bool ok = false;
    QString error; // why nothing could be read, when !ok
    QList<Question> questions;
    // Beside `questions`, one for each: a labelling question's picture,
    // empty for the others. Each labelling question's picturePath is its
    // picture's file name until savePictures() puts the file somewhere.
    QList<Picture> pictures;
    QList<Note> skipped; // questions of the file left out, each with why
    QList<Note> changed; // questions taken in less something, each with what
};

// The name of the n-th question of a test (from 1): "Q1", "Q2"... Entries
// that hold no readable question are not counted.
QString questionName(int number);

// An entry of a test that holds no readable question, named by its items:
// "item 7" or "items 7 to 9" (items counted from 1, as the lines of a .tst).
QString itemsName(int first, int count);

// Goes through a test's entries for a writer: `question` is called with each
// readable question and its name; each unreadable entry of anything but
// empty items (every test starts with one empty item) is added to `skipped`.
void forEachQuestion(const QList<Question> &entries, QList<Note> *skipped,
                     const std::function<void(const Question &, const QString &name)> &question);

// How many items an entry takes in the test.
int itemCount(const Question &entry);

// A text in double quotes, for summaries.
QString quoted(const QString &text);

// One line of a summary: `name: reason`.
QString noteLine(const Note &note);

} // namespace Exchange
