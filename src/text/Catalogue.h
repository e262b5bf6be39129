#pragma once
// The eighteen original text tables by name, and each of their rows, so that
// a caption reads as what it is (text::Panel::Clock) rather than as two
// numbers. A row enum knows its table through tableOf(), so T() needs only
// the row.

#include "text/Language.h"

#include <concepts>
#include <type_traits>

namespace horalis::text {

enum class Table : int {
    Hints = 1,           // tool bar hints
    Properties = 2,      // the project properties dialog; OK and Cancel of three dialogs
    FileMenu = 3,
    EditMenu = 4,
    LinkMenu = 5,        // Send-Receive
    OptionsMenu = 6,
    LanguageMenu = 7,
    HelpMenu = 8,
    About = 9,
    Phrases = 10,        // the schedule phrases of the program strip
    DayNames = 11,
    LinkMessages = 12,   // by LinkResult code
    Limit = 13,
    Messages = 14,       // questions, confirmations and progress captions
    Actions = 15,        // action menu entries and action descriptions
    Transports = 16,     // the same in every language
    Panel = 17,          // the editor panel's labels and two dialog captions
    DirectoryChoice = 18,
};

enum class Hint : int {
    Transmit, Receive, NewProgram, DeleteProgram, Cut, Copy, Paste, NewProject, OpenProject, SaveProject,
    ExportProject, ImportProject, MoveProgramUp, MoveProgramDown,
};
constexpr Table tableOf(Hint) { return Table::Hints; }

enum class Properties : int {
    Title, ProjectName, Object, Author, Copyright, Customer, CreationDate, DiffusionDate, Comments, Ok, Cancel,
};
constexpr Table tableOf(Properties) { return Table::Properties; }

enum class FileMenu : int { Menu, NewProject, ProjectProperties, Open, Save, SaveAs, Export, Exit, Import };
constexpr Table tableOf(FileMenu) { return Table::FileMenu; }

enum class EditMenu : int {
    Menu, NewProgram, DeleteProgram, Cut, Copy, Paste, DeleteColorGroup, MoveProgramUp, MoveProgramDown,
};
constexpr Table tableOf(EditMenu) { return Table::EditMenu; }

enum class LinkMenu : int { Menu, Transmit, Receive };
constexpr Table tableOf(LinkMenu) { return Table::LinkMenu; }

enum class OptionsMenu : int { Menu, SerialPort, Com1, Com2, Com3, Com4, Com5, Com6, PlayerOptions, IoCard, Ethernet };
constexpr Table tableOf(OptionsMenu) { return Table::OptionsMenu; }

enum class LanguageMenu : int { Menu, English, French, Spanish, German };
constexpr Table tableOf(LanguageMenu) { return Table::LanguageMenu; }

enum class HelpMenu : int { Menu, About, Web, HomePage, SupportMail };
constexpr Table tableOf(HelpMenu) { return Table::HelpMenu; }

enum class About : int { Title, Product, Version, Website };
constexpr Table tableOf(About) { return Table::About; }

enum class Phrase : int { Date, EveryDay, Every, At, StartAt };
constexpr Table tableOf(Phrase) { return Table::Phrases; }

// Monday first, so day d of a QDate is DayName(d - 1).
enum class DayName : int { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };
constexpr Table tableOf(DayName) { return Table::DayNames; }

enum class Limit : int { TooManyPrograms };
constexpr Table tableOf(Limit) { return Table::Limit; }

enum class Message : int {
    AskDeleteProgram,
    AskTransmit,
    ProgramsOf,          // "Program(s) : " n
    ProgramsTo,          // " to 255 "
    Finalization,
    AskSave,
    AskReceive,
    AskLoadAssociatedProject,
    AssociatedProjectName,
    AskExport,
    ExportDone,
    ProgressOf,          // " / " between the step and the total
    Loading,
    Deleting,
    ImportDone,
    AskDeleteColorGroup,
};
constexpr Table tableOf(Message) { return Table::Messages; }

// The kinds' captions of the action menu (rows up to GoToMenu, then Activate
// to Email) and the words of an action's description.
enum class Action : int {
    NoAction,
    TimerFileMenu,
    DirectoryMenu,
    Sleep,
    TransportCommand,
    Volume,
    InternalOutputMenu,
    ExternalOutputMenu,
    GoTo,
    OutputPrefix,        // "Output " before an output's number
    TimerFile,
    SongDirectory,
    Directory,
    Command,
    InternalOutput,
    ExternalOutput,
    Value,
    Unknown,
    Activate,
    Deactivate,
    Ftp,
    Email,
};
constexpr Table tableOf(Action) { return Table::Actions; }

// Rows 1 to 10 are the transport commands' own numbers.
enum class Transport : int {
    Song, Play, Pause, Stop, Fwd, Rwd, DirUp, DirDown, VolUp, VolDown, UsbMode, FtpPrefix, EmailPrefix, Reset,
};
constexpr Table tableOf(Transport) { return Table::Transports; }

enum class Panel : int {
    Activate, Priority, Comments, Number, TimerMode, OnOff, Clock, Date, EveryDay, Every, Actions, StartAt, Color, Title,
};
constexpr Table tableOf(Panel) { return Table::Panel; }

enum class DirectoryChoice : int { Prompt, Title };
constexpr Table tableOf(DirectoryChoice) { return Table::DirectoryChoice; }

// A named row of one of the tables (the link messages' rows are LinkResult).
template <typename Row>
concept TableRow = std::is_enum_v<Row> && requires(Row row) {
    { tableOf(row) } -> std::same_as<Table>;
};

} // namespace horalis::text

namespace horalis {

// A named row in `language`.
template <text::TableRow Row>
QString T(Row row, Language language)
{
    return T(int(tableOf(row)), int(row), language);
}

} // namespace horalis
