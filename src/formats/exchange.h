#pragma once

// What the Moodle XML and GIFT readers and writers share: their results,
// the names a summary gives questions, the pictures of labelling questions
// and where imported labels go.

#include "core/question.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace Exchange {

// The file formats, told by a file's name: ".tst", ".xml" (Moodle XML),
// ".gift" or ".txt" (GIFT), in any letter case.
enum class Format { Tst, MoodleXml, Gift };
std::optional<Format> formatOf(const QString &path);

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

// The bytes of the picture file a labelling question names, or nothing when
// it cannot be read.
using PictureLoader = std::function<std::optional<QByteArray>(const QString &path)>;
// The size in pixels of a picture given as its file's bytes; an invalid size
// when it cannot be told. The core decodes no pictures: the windows and the
// converter pass one made with QImageReader.
using PictureSizer = std::function<QSize(const QByteArray &bytes)>;

// Reads picture files, a relative path taken from `folder`, as the program
// takes a typed path from its current directory.
PictureLoader filesIn(const QString &folder);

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

// Labels with their texts at the given anchors on a picture of the given
// size (invalid when unknown): each box near its anchor, inside the picture
// (below the toolbar) as far as it fits, clear of the other boxes and of the
// anchors where it can be, and its line from the box's near side to the
// anchor, as pinning with the mouse leaves it.
QList<LabelRecord::Label> placeLabels(const QList<QPointF> &anchors, const QStringList &texts,
                                      QSize picture);

// A picture's file name fit to write into a folder: no folder part, and an
// ending told by its first bytes when it has none ("picture.png" for no name).
QString pictureFileName(const QString &name, const QByteArray &bytes);

// Writes each imported picture into `folder` and points its question at it
// by the file name alone (a test finds its pictures beside it). A name taken
// by a file with other bytes gets a free one ("tree-2.png"); a file with the
// same bytes is used as it is. The files made are added to `created`, so
// that a caller who gives up can remove them; on failure `error` says which
// file could not be written and why.
bool savePictures(ImportResult &result, const QString &folder, QStringList *created,
                  QString *error);

// What the two formats ask of a question in the same way.

// A text in double quotes, for summaries.
QString quoted(const QString &text);

// Moodle matches a short answer against a pattern in which * stands for any
// text; a star of the answer itself is written \*.
QString shortAnswerPattern(const QString &answer);
// The answer a pattern stands for; nothing when it holds a wildcard.
std::optional<QString> shortAnswerText(const QString &pattern);

// An answer of the file with its grade, in percent (100 is full marks).
struct Graded
{
    QString text;
    double grade = 0;
};

// Whether a grade is full marks.
bool isFullMarks(double grade);

// A direct question from a short-answer question: its first answer worth
// full marks, lower-cased. Nothing, with why in `skipped`, when none is
// worth full marks or it holds a wildcard; the answers left behind are
// added to `changes`.
std::optional<Question> directQuestion(const QString &text, const QList<Graded> &answers,
                                       QString *skipped, QStringList *changes);

// A multiple-choice question from single-answer choices: one to twelve of
// them, exactly one worth full marks, none a marker of the test. Nothing,
// with why in `skipped`, otherwise; other marks left behind are added to
// `changes`.
std::optional<Question> choiceQuestion(const QString &text, const QList<Graded> &choices,
                                       QString *skipped, QStringList *changes);

// Gives a multiple-choice question back the count its teacher typed
// ("3 choices"), carried beside the question by the two formats, when it
// still names the number of its choices.
void keepCountText(Question &question, const QString &typed);

// Reads a whole file; on failure `error` says why.
std::optional<QByteArray> readFile(const QString &path, QString *error);

// One line of a summary: `name: reason`.
QString noteLine(const Note &note);

} // namespace Exchange
