/*
 * Declares, as OwnText constants, the four-language names of single-program and whole-project
 * steps, along with the Undo and Redo captions that carry those names. ProjectSession::undoCaption
 * and redoCaption use the %1 form when the stack can undo or redo, filling it with the step's
 * text, and the bare form otherwise. Most step names take a program's number, while kPastePrograms
 * takes a count and kRenumber takes two numbers. kAll gathers every constant.
 */
#pragma once
// The names of the steps that Edit > Undo and Edit > Redo take back and do
// again, and the captions of those two commands.

#include "text/OwnTexts.h"

namespace horalis::document_text {

// %1: the step taken back.
inline constexpr OwnText kUndo{"&Annuler %1", "&Undo %1", "&Deshacer %1", "%1 &rückgängig machen"};
// %1: the step done again.
inline constexpr OwnText kRedo{"&Rétablir %1", "&Redo %1", "&Rehacer %1", "%1 &wiederherstellen"};
// The captions with nothing to undo or redo.
inline constexpr OwnText kUndoNothing{"&Annuler", "&Undo", "&Deshacer", "&Rückgängig"};
// Unlike kUndo and kRedo, these take no argument. The German of those two puts %1 first, which is
// why a step name is slotted into the caption rather than appended to it.
inline constexpr OwnText kRedoNothing{"&Rétablir", "&Redo", "&Rehacer", "&Wiederherstellen"};
// %1: the program's number, "007".
inline constexpr OwnText kNewProgram{"Nouveau programme %1", "New Program %1", "Nuevo programa %1",
                                     "Neues Programm %1"};
// %1 takes the program's number, padded as in the "007" example above. The same holds for every
// name below with a single %1, except kPastePrograms, which takes a count.
inline constexpr OwnText kDeleteProgram{"Supprimer le programme %1", "Delete Program %1", "Borrar programa %1",
                                        "Programm %1 löschen"};
inline constexpr OwnText kCutProgram{"Couper le programme %1", "Cut Program %1", "Cortar programa %1",
                                     "Programm %1 ausschneiden"};
// One program: %1 its number.
inline constexpr OwnText kPaste{"Coller le programme %1", "Paste Program %1", "Pegar programa %1",
                                "Programm %1 einfügen"};
// Several: %1 how many.
inline constexpr OwnText kPastePrograms{"Coller %1 programmes", "Paste %1 Programs", "Pegar %1 programas",
                                        "%1 Programme einfügen"};
// Separate up and down names, each naming one program by its number.
inline constexpr OwnText kMoveProgramUp{"Monter le programme %1", "Move Program %1 Up", "Subir programa %1",
                                        "Programm %1 nach oben verschieben"};
inline constexpr OwnText kMoveProgramDown{"Descendre le programme %1", "Move Program %1 Down", "Bajar programa %1",
                                          "Programm %1 nach unten verschieben"};
// %1: the group, "003".
inline constexpr OwnText kDeleteColorGroup{"Supprimer le groupe de couleur %1", "Delete Color Group %1",
                                           "Borrar grupo de color %1", "Farbgruppe %1 löschen"};
// kClearPrograms, kReceivePrograms and kProjectProperties take no placeholder, because they name
// steps over the whole project.
inline constexpr OwnText kClearPrograms{"Effacer les programmes", "Clear Programs", "Borrar los programas",
                                        "Programme leeren"};
inline constexpr OwnText kReceivePrograms{"Réception des programmes", "Receive Programs", "Recibir programas",
                                          "Programme empfangen"};
inline constexpr OwnText kProjectProperties{"Propriétés du projet", "Project Properties", "Propiedades del proyecto",
                                            "Projekteigenschaften"};
// kEditProgram names an edit of the whole program; the texts after it each name an edit of one
// part: schedule, title, commentary or actions.
inline constexpr OwnText kEditProgram{"Modifier le programme %1", "Edit Program %1", "Modificar programa %1",
                                      "Programm %1 ändern"};
inline constexpr OwnText kEditSchedule{"Modifier l'horaire du programme %1", "Change Schedule of Program %1",
                                       "Cambiar horario del programa %1", "Zeitplan von Programm %1 ändern"};
inline constexpr OwnText kEditTitle{"Modifier le titre du programme %1", "Change Title of Program %1",
                                    "Cambiar título del programa %1", "Titel von Programm %1 ändern"};
inline constexpr OwnText kEditCommentary{"Modifier le commentaire du programme %1", "Change Commentary of Program %1",
                                         "Cambiar comentario del programa %1", "Kommentar von Programm %1 ändern"};
inline constexpr OwnText kEditActions{"Modifier les actions du programme %1", "Change Actions of Program %1",
                                      "Cambiar acciones del programa %1", "Aktionen von Programm %1 ändern"};
// A repair of actions gets its own name, apart from a change of actions, and carries the same
// program number.
inline constexpr OwnText kRepairActions{"Réparer les actions du programme %1", "Repair Actions of Program %1",
                                        "Reparar acciones del programa %1", "Aktionen von Programm %1 reparieren"};
// %1 the old number, %2 the new one.
inline constexpr OwnText kRenumber{"Renuméroter le programme %1 en %2", "Renumber Program %1 to %2",
                                   "Renumerar programa %1 a %2", "Programm %1 in %2 umnummerieren"};
inline constexpr OwnText kChangeColor{"Modifier la couleur du programme %1", "Change Color of Program %1",
                                      "Cambiar color del programa %1", "Farbe von Programm %1 ändern"};
// The switch programs of a holiday period.
inline constexpr OwnText kHolidayPeriod{"Période de vacances", "Holiday Period", "Periodo de vacaciones", "Ferienzeit"};
// Those of every period taken from a calendar.
inline constexpr OwnText kHolidayPeriods{"Périodes de vacances", "Holiday Periods", "Periodos de vacaciones",
                                         "Ferienzeiten"};

// Lists the same 25 texts, in the same order, as the kDocumentTexts array that Tr indexes by
// DocumentText.
inline constexpr OwnText kAll[] = {
    kUndo,
    kRedo,
    kUndoNothing,
    kRedoNothing,
    kNewProgram,
    kDeleteProgram,
    kCutProgram,
    kPaste,
    kPastePrograms,
    kMoveProgramUp,
    kMoveProgramDown,
    kDeleteColorGroup,
    kClearPrograms,
    kReceivePrograms,
    kProjectProperties,
    kEditProgram,
    kEditSchedule,
    kEditTitle,
    kEditCommentary,
    kEditActions,
    kRepairActions,
    kRenumber,
    kChangeColor,
    kHolidayPeriod,
    kHolidayPeriods,
};

} // namespace horalis::document_text
