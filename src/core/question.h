#pragma once

#include "core/labelrecord.h"

#include <QList>
#include <QString>
#include <QStringList>

// A question as data: what the teacher made, apart from how the test keeps
// it in its item list. The readers and writers in questionlist.h turn item
// slots into questions and back; nothing else knows a record's layout.
enum class QuestionKind {
    Direct, // "[AQ]": a question answered by typing
    Choice, // "[MC]": one to twelve choices, one of them right
    Labelling, // "[L]": labels pinned by lines onto a picture
    Unreadable, // slots that are no readable question, kept exactly
};

struct Question
{
    QuestionKind kind = QuestionKind::Direct;

    // Direct and multiple choice: the question as typed (may hold line breaks).
    QString text;
    // Direct: the right answer, lower-case as the test stores it.
    QString answer;
    // Multiple choice: the choices in order, and the index of the right one
    // (-1 when the record marks none right).
    QStringList choices;
    int rightChoice = -1;
    // Multiple choice: the count as the teacher typed it ("3", "3 choices");
    // empty means the number of choices written as a whole number.
    QString countText;
    // Labelling: the picture's path as typed ("" for none) and the labels.
    QString picturePath;
    QList<LabelRecord::Label> labels;

    // The slots exactly as read, written back unchanged while the question
    // is not edited: the whole of an unreadable entry, or a readable record
    // whose slots differ from how it would be written now. Anything that
    // edits a question clears this.
    QStringList keptSlots;

    // Unreadable entries: true for text that stands between records (slots
    // that open no record, which a run passes over), false for a record that
    // cannot be read as its kind.
    bool betweenRecords = false;
    // Unreadable records: why the record cannot be asked, as a sentence.
    QString problem;

    // The marks the question adds to Possible: one for a direct or a
    // multiple-choice question, one a label, none for an unreadable entry.
    int marks() const
    {
        switch (kind) {
        case QuestionKind::Direct:
        case QuestionKind::Choice:
            return 1;
        case QuestionKind::Labelling:
            return int(labels.size());
        case QuestionKind::Unreadable:
            return 0;
        }
        return 0;
    }

    bool operator==(const Question &) const = default;
};

// One record read from a test's slots: the question, and how many slots it
// takes from its marker on.
struct RecordRead
{
    Question question;
    qsizetype length = 0;
};
