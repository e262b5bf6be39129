/*
 * Holds each fixed text of the printed schedule and of its commands as one OwnText. Each OwnText
 * gives the French, English, Spanish and German wording, in that order, and callers pick one with
 * Tr and the interface language. The placeholders %1 and %2 are filled by QString::arg after the
 * choice, so every wording of a text must keep the same placeholders. kAll gathers the texts into
 * one array.
 */
#pragma once
// The printed schedule's own texts, in the four interface languages.

#include "text/OwnTexts.h"

namespace horalis::print_text {

// Printed in grey under the project name on the first page.
inline constexpr OwnText kScheduleHeading{"Horaire du lecteur", "Player schedule", "Horario del reproductor",
                                          "Zeitplan des Players"};
// %1 receives the short date and the HH:mm time of printing, joined by a space.
inline constexpr OwnText kPrintedOn{"Imprimé le %1", "Printed on %1", "Impreso el %1", "Gedruckt am %1"};
// %1 is the number of programs in the project.
inline constexpr OwnText kProgramsHeading{"Programmes (%1)", "Programs (%1)", "Programas (%1)", "Programme (%1)"};
// Printed instead of the table when the project holds no program.
inline constexpr OwnText kNoPrograms{"Ce projet ne contient aucun programme.", "This project holds no program.",
                                     "Este proyecto no contiene ningún programa.",
                                     "Dieses Projekt enthält kein Programm."};
// The table widens each column to its longest header word. A longer translation therefore widens
// its column instead of breaking a word in two.
inline constexpr OwnText kColumnNumber{"N°", "No.", "N.º", "Nr."};
// Kept short because its column has the smallest share, 5% of the width.
inline constexpr OwnText kColumnColor{"Coul.", "Col.", "Color", "Farbe"};
inline constexpr OwnText kColumnTitle{"Titre", "Title", "Título", "Titel"};
inline constexpr OwnText kColumnActive{"Actif", "Active", "Activo", "Aktiv"};
inline constexpr OwnText kColumnSchedule{"Horaire", "Schedule", "Horario", "Zeitplan"};
inline constexpr OwnText kColumnActions{"Actions", "Actions", "Acciones", "Aktionen"};
inline constexpr OwnText kColumnCommentary{"Commentaire", "Commentary", "Comentario", "Kommentar"};
// Written in the Active column: Yes when Active equals 1, No for any other value.
inline constexpr OwnText kYes{"Oui", "Yes", "Sí", "Ja"};
inline constexpr OwnText kNo{"Non", "No", "No", "Nein"};
// Appended after the schedule words of a program whose OnOff is not 1.
inline constexpr OwnText kClockOff{"(horloge arrêtée)", "(clock off)", "(reloj apagado)", "(Uhr aus)"};
// Fills the Actions cell when a program has no used action slot.
inline constexpr OwnText kNoAction{"Aucune action", "No action", "Ninguna acción", "Keine Aktion"};
inline constexpr OwnText kWeekHeading{"Semaine du %1 au %2", "Week from %1 to %2", "Semana del %1 al %2",
                                      "Woche vom %1 bis %2"};
inline constexpr OwnText kWeekNote{
    "Telle que l'horaire l'indique ; les règles de priorité du lecteur peuvent différer.",
    "As the schedule states it; the player's own priority rules may differ.",
    "Tal como lo indica el horario; las reglas de prioridad del reproductor pueden diferir.",
    "So wie der Zeitplan es angibt; die Prioritätsregeln des Players können abweichen."};
inline constexpr OwnText kHour{"Heure", "Hour", "Hora", "Stunde"};
// %1 is the current page and %2 the total from the counting pass. The footer shortens the project
// name to leave room for this text.
inline constexpr OwnText kPageOf{"Page %1 / %2", "Page %1 of %2", "Página %1 de %2", "Seite %1 von %2"};
// The same sign in each language; only the number in %1 changes.
inline constexpr OwnText kMore{"+%1", "+%1", "+%1", "+%1"};

// The editor's commands and their dialogs.
inline constexpr OwnText kPrintMenu{"Imprimer l'horaire...", "Print Schedule...", "Imprimir horario...",
                                    "Zeitplan drucken..."};
inline constexpr OwnText kExportPdfMenu{"Exporter l'horaire en PDF...", "Export Schedule as PDF...",
                                        "Exportar horario como PDF...", "Zeitplan als PDF exportieren..."};
inline constexpr OwnText kWeekDialogTitle{"Semaine de l'horaire", "Week of the schedule", "Semana del horario",
                                          "Woche des Zeitplans"};
inline constexpr OwnText kWeekDialogLabel{"La grille de la semaine qui contient le :",
                                          "The grid of the week holding:", "La cuadrícula de la semana que contiene el:",
                                          "Das Raster der Woche mit dem:"};
inline constexpr OwnText kPdfFilter{"Documents PDF (*.pdf)", "PDF documents (*.pdf)", "Documentos PDF (*.pdf)",
                                    "PDF-Dokumente (*.pdf)"};
inline constexpr OwnText kWriteFailed{"Le fichier %1 n'a pas pu être écrit : %2", "The file %1 could not be written: %2",
                                      "No se pudo escribir el archivo %1: %2",
                                      "Die Datei %1 konnte nicht geschrieben werden: %2"};
inline constexpr OwnText kPrintFailed{"L'horaire n'a pas pu être imprimé sur %1.",
                                      "The schedule could not be printed on %1.",
                                      "No se pudo imprimir el horario en %1.",
                                      "Der Zeitplan konnte nicht auf %1 gedruckt werden."};
// Status notes once the schedule has gone where the user sent it.
inline constexpr OwnText kWrittenTo{"Horaire écrit dans %1", "Schedule written to %1", "Horario escrito en %1",
                                    "Zeitplan in %1 geschrieben"};
inline constexpr OwnText kSentToPrinter{"Horaire envoyé à l'imprimante", "Schedule sent to the printer",
                                        "Horario enviado a la impresora", "Zeitplan an den Drucker gesendet"};

// Lists each of the 29 texts above once, in file order. A new text appears in the list only when
// it is added here as well.
inline constexpr OwnText kAll[] = {
    kScheduleHeading, kPrintedOn,    kProgramsHeading, kNoPrograms,     kColumnNumber,    kColumnColor,
    kColumnTitle,     kColumnActive, kColumnSchedule,  kColumnActions,  kColumnCommentary, kYes,
    kNo,              kClockOff,     kNoAction,        kWeekHeading,    kWeekNote,        kHour,
    kPageOf,          kMore,         kPrintMenu,       kExportPdfMenu,  kWeekDialogTitle, kWeekDialogLabel,
    kPdfFilter,       kWriteFailed,  kPrintFailed,     kWrittenTo,      kSentToPrinter,
};

} // namespace horalis::print_text
