#pragma once
// What the action codes mean and the rules that keep a program's six action
// slots consistent. The action editor and its menus are built from the tables
// here, so a widget never needs to know a code by its number.

#include "model/TimerProgram.h"

#include <array>
#include <optional>

namespace horalis {

// The codes of ActionCode[k]. The device frame packs them in 4 bits.
enum class ActionCode : quint8 {
    TimerFile = 0,      // play the timer file Txxx.mp3
    Directory = 1,      // play a directory (0 = the song directory); ends the list
    Sleep = 2,          // ends the list
    Transport = 3,      // a transport command (Play, Stop...), see TransportCommand
    Volume = 4,         // attenuation in dB
    InternalOutput = 5,
    ExternalOutput = 6, // the only code that uses ActionValue
    Unknown7 = 7,
    GoTo = 8,           // go to a program; ends the list
    Activate = 9,
    Desactivate = 10,
    Ftp = 11,           // ends the list
    Email = 12,
    Unknown13 = 13,
    Unknown14 = 14,
    Unknown15 = 15,
};

// The parameter of ActionCode::Transport.
enum class TransportCommand : quint8 {
    Play = 1, Pause = 2, Stop = 3, Fwd = 4, Rwd = 5, DirUp = 6, DirDown = 7, VolUp = 8, VolDown = 9, Usb = 10,
    Reset = 12,
};

constexpr quint8 ToByte(ActionCode code) { return quint8(code); }
constexpr bool IsEndingAction(ActionCode code) { return IsEndingAction(ToByte(code)); }

// The filler that every unused slot holds: code 1 (itself an ending code),
// parameter 0, value 255 ("not set").
inline constexpr ActionCode kFillerCode = ActionCode::Directory;
inline constexpr quint8 kFillerParam = 0;
inline constexpr quint8 kValueNotSet = 255;

// Number of actions before the first ending code among slots 2..6 (1..6);
// slot 1 is not examined.
int CountLeadingActions(const TimerProgram &program);

// Every slot after the first ending one becomes the filler; every value of a
// code other than ExternalOutput becomes "not set". ActionCount is kept.
// Returns true when something changed.
bool NormalizeActions(TimerProgram &program);

// Puts the filler into slot 1..6 (the value is left alone).
void SetFillerAction(TimerProgram &program, int slot);

// The operator's choice on slot 1..6: the action and its parameter; an ending
// code closes the list at this slot, any other counts the leading actions.
// The value of the slot is not touched. Sleep stores parameter 0 whatever it is given.
void StoreActionChoice(TimerProgram &program, int slot, ActionCode code, quint8 param);
// "No Action..." on slot 1..6: that slot becomes the filler and the list ends
// before it (at least one action stays counted).
void RemoveActionsFrom(TimerProgram &program, int slot);

// ---------------------------------------------------------------------------
// The action menu as data. Captions come from the original text tables: the
// row is given (text::Action or text::Transport), the widget looks it up in
// its language.

// What the entries of a kind's submenu look like.
enum class ActionParamKind : quint8 {
    None,           // no submenu: choosing the entry itself stores the code (No Action..., sleep)
    Transport,      // the fixed transport entries (kTransportEntries)
    Numbered,       // generated entries first..last: prefix + number padded to `digits` + suffix
};

// Where the prefix of a generated entry comes from.
enum class EntryPrefix : quint8 {
    Literal,        // `literal` as written ("T", "F", "-", "")
    OutputRow,      // row 9 of the action text table ("Output ")
    FtpRow,         // row 11 of the transport name table ("FTP ")
    EmailRow,       // row 12 of the transport name table ("EMail ")
};

struct ActionMenuKind {
    int entry;                        // position 0..12 in the action menu
    std::optional<ActionCode> code;   // the code it stores; none for "No Action..."
    int captionRow;                   // row of the action text table that captions the entry
    int icon;                         // action image list index; -1 none
    bool shown;                       // the operator sees it in this edition
    bool enabled;
    ActionParamKind param;
    int first, last;                  // offered parameters (Numbered)
    int digits;                       // zero padding; 0 = plain decimal
    EntryPrefix prefix;
    const char *literal;              // the Literal prefix
    const char *suffix;
    int songEntryRow;                 // a leading entry of parameter 0 captioned by this
                                      // transport-name row (the directory's "SONG"); -1 none
    bool endsList() const { return code && IsEndingAction(*code); }
};

inline constexpr std::array<ActionMenuKind, 13> kActionMenuKinds = {{
    {0, std::nullopt, 0, -1, true, true, ActionParamKind::None, 0, 0, 0, EntryPrefix::Literal, "", "", -1},
    {1, ActionCode::TimerFile, 1, 0, false, false, ActionParamKind::Numbered, 1, 255, 3, EntryPrefix::Literal, "T", "", -1},
    {2, ActionCode::Directory, 2, 1, false, true, ActionParamKind::Numbered, 1, 255, 3, EntryPrefix::Literal, "F", "", 0},
    {3, ActionCode::Sleep, 3, 2, false, true, ActionParamKind::None, 0, 0, 0, EntryPrefix::Literal, "", "", -1},
    {4, ActionCode::Transport, 4, 3, true, true, ActionParamKind::Transport, 0, 0, 0, EntryPrefix::Literal, "", "", -1},
    {5, ActionCode::Volume, 5, 17, false, true, ActionParamKind::Numbered, 0, 71, 2, EntryPrefix::Literal, "-", " dB", -1},
    {6, ActionCode::InternalOutput, 6, 15, false, true, ActionParamKind::Numbered, 0, 15, 2, EntryPrefix::OutputRow, "", "", -1},
    {7, ActionCode::ExternalOutput, 7, 16, false, true, ActionParamKind::Numbered, 1, 255, 3, EntryPrefix::OutputRow, "", "", -1},
    {8, ActionCode::GoTo, 8, 20, false, true, ActionParamKind::Numbered, 1, 255, 3, EntryPrefix::Literal, "", "", -1},
    {9, ActionCode::Activate, 18, 21, true, true, ActionParamKind::Numbered, 1, 255, 3, EntryPrefix::Literal, "", "", -1},
    {10, ActionCode::Desactivate, 19, 22, true, true, ActionParamKind::Numbered, 1, 255, 3, EntryPrefix::Literal, "", "", -1},
    {11, ActionCode::Ftp, 20, 23, false, true, ActionParamKind::Numbered, 1, 8, 0, EntryPrefix::FtpRow, "", "", -1},
    {12, ActionCode::Email, 21, 24, false, true, ActionParamKind::Numbered, 1, 255, 3, EntryPrefix::EmailRow, "", "", -1},
}};

// The transport entries A..K of the transport submenu.
struct TransportEntry {
    TransportCommand command;
    int icon;
    int nameRow;   // row of the transport name table
    bool shown;
};
inline constexpr std::array<TransportEntry, 11> kTransportEntries = {{
    {TransportCommand::Play, 4, 1, true},
    {TransportCommand::Pause, 5, 2, false},
    {TransportCommand::Stop, 6, 3, true},
    {TransportCommand::Fwd, 7, 4, false},
    {TransportCommand::Rwd, 8, 5, false},
    {TransportCommand::DirUp, 10, 6, false},
    {TransportCommand::DirDown, 11, 7, false},
    {TransportCommand::VolUp, 12, 8, false},
    {TransportCommand::VolDown, 13, 9, false},
    {TransportCommand::Usb, 14, 10, false},
    {TransportCommand::Reset, 25, 13, false},
}};

// The menu kind that stores `code`; nullptr for the codes no entry produces (7, 13..15).
const ActionMenuKind *MenuKindOf(ActionCode code);

} // namespace horalis
