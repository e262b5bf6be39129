#pragma once
// The names of the steps that Edit > Undo and Edit > Redo take back and do
// again, and the captions of those two commands.

#include "text/OwnTexts.h"

#include <array>

namespace horalis {

enum class DocumentText : int {
    Undo,               // "&Undo %1"
    Redo,               // "&Redo %1"
    UndoNothing,        // "&Undo" with nothing to undo
    RedoNothing,
    NewProgram,         // %1: the program's number, "007"
    DeleteProgram,
    CutProgram,
    Paste,              // one program: %1 its number
    PastePrograms,      // several: %1 how many
    MoveProgramUp,
    MoveProgramDown,
    DeleteColorGroup,   // %1: the group, "003"
    ClearPrograms,
    ReceivePrograms,
    ProjectProperties,
    EditProgram,
    EditSchedule,
    EditTitle,
    EditCommentary,
    EditActions,
    RepairActions,
    Renumber,           // %1 the old number, %2 the new one
    ChangeColor,
    HolidayPeriod,      // the switch programs of a holiday period
    HolidayPeriods,     // those of every period taken from a calendar
    Count
};

extern const std::array<OwnText, std::size_t(DocumentText::Count)> kDocumentTexts;

QString Tr(DocumentText text, Language language);

} // namespace horalis
