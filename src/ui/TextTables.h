#pragma once
// The original text tables by name, and the rows of the message table, so
// that a caption reads as what it is rather than as two numbers.

namespace horalis {

enum TextTable : int {
    kHintTable = 1,        // tool bar hints, from row 2
    kButtonTable = 2,      // the properties dialog's labels; OK and Cancel at rows 9 and 10
    kFileMenuTable = 3,
    kEditMenuTable = 4,
    kLinkMenuTable = 5,
    kOptionsMenuTable = 6,
    kLanguageMenuTable = 7,
    kHelpMenuTable = 8,
    kAboutTable = 9,
    kDayNameTable = 11,
    kLimitTable = 13,      // row 0: the program limit
    kMessageTable = 14,
    kActionTable = 15,
    kTransportTable = 16,
    kPanelLabelTable = 17,
    kWaitTable = 18,
};

// Rows of kMessageTable.
enum MessageRow : int {
    kAskDeleteProgram = 0,
    kAskTransmit = 1,
    kProgramsOf = 2,       // "Program(s) : " n
    kProgramsTo = 3,       // " to 255 "
    kFinalization = 4,
    kAskSave = 5,
    kAskReceive = 6,
    kExportDone = 10,
    kProgressOf = 11,      // " / " between the step and the total
    kLoading = 12,
    kDeleting = 13,
    kImportDone = 14,
    kAskDeleteColorGroup = 15,
};

} // namespace horalis
