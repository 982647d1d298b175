#pragma once

#include "questions/question.h"

// A test's item slots as a list of questions, and back.
namespace QuestionList {

// Slots 1 to LastItem (slot 1 first, as TstFormat::Content::items holds
// them) read as questions in order. A record that cannot be read as its
// kind, and any text between records, becomes an Unreadable entry holding
// its slots exactly, so that toSlots(fromSlots(s)) == s for every list.
QList<Question> fromSlots(const QStringList &slots);

// The slots of every entry in order.
QStringList toSlots(const QList<Question> &questions);

// The slots of one entry: its record as made today, or its kept slots.
QStringList recordSlots(const Question &question);

} // namespace QuestionList
