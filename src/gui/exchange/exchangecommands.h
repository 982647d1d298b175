#pragma once

// Tools > Import... and Tools > Export...: sharing a test's questions with
// learning platforms as Moodle XML or GIFT files, the format told by the
// file's ending.

#include "formats/exchange.h"

class QWidget;
struct TestState;

namespace ExchangeCommands {

// Asks for a Moodle XML (.xml) or GIFT (.gift, .txt) file and appends its
// questions to the test in `state`, after the questions already there, so
// that question banks can be merged. Labelling questions' pictures are
// written into the current folder, beside the tests. Nothing is added when
// the file cannot be read, holds nothing the test can take, or the questions
// do not fit (5000 items, 32767 marks); one message says what came in and
// names each question left out or changed, with its reason. Returns whether
// questions were added.
bool importQuestions(QWidget *parent, TestState &state);

// Asks for a file name and writes the whole test there as Moodle XML (.xml)
// or GIFT (.gift, .txt), atomically; one message says what went out and
// names each question left out or changed. Labelling questions' pictures are
// read from the paths as typed, from the current folder. A file larger than
// Import reads is not written. Returns whether the file was written.
bool exportTest(QWidget *parent, const TestState &state);

} // namespace ExchangeCommands
