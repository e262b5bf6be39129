#pragma once
// The question before a schedule with errors leaves the editor (export,
// transmission): how many errors, the first few, and go on anyway?

#include "model/ProgramList.h"

class QWidget;

namespace horalis {

class Prompts;

// True when `programs` have no schedule error, or when the user chose to go
// on despite them (the question's default is No). Values the player cannot
// hold are no question: an error box lists them and the result is false.
bool ConfirmDespiteScheduleErrors(Prompts &prompts, QWidget *parent, const ProgramList &programs);

} // namespace horalis
