#pragma once

#include <QStringList>

#include <span>

struct Question;
struct RecordRead;

// The direct record: "[AQ]", the question as typed, the answer lower-cased.
namespace DirectRecord {

// The record of a direct question as the Direct Question dialog writes it:
// "[AQ]", the question exactly as typed, the answer lower-cased.
QStringList recordSlots(const Question &question);

// The direct record whose marker is items[at], as a run reads it (see
// QuestionList::readRecord): the two slots after the marker are the question
// and the answer, whatever they hold.
RecordRead readRecord(std::span<const QString> items, qsizetype at);

} // namespace DirectRecord
