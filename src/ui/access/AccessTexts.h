#pragma once
// What a screen reader says of the editor's controls and painted views, and
// the menu captions of the project's own entries with their access keys.

#include "text/OwnTexts.h"

namespace horalis::access_text {

// A strip of the program list read aloud. %1 number, %2 title, %3 when it
// fires, %4 its actions, %5 active or not.
inline constexpr OwnText kProgramRow{"Programme %1, %2, %3, %4, %5", "Program %1, %2, %3, %4, %5",
                                     "Programa %1, %2, %3, %4, %5", "Programm %1, %2, %3, %4, %5"};
// %1 the date, %2 the time.
inline constexpr OwnText kOnDateAt{"le %1 à %2", "on %1 at %2", "el %1 a las %2", "am %1 um %2"};
inline constexpr OwnText kEveryDayAt{"tous les jours à %1", "every day at %1", "todos los días a las %1",
                                     "täglich um %1"};
// %1 the day of the week, %2 the time.
inline constexpr OwnText kEveryWeekdayAt{"chaque %1 à %2", "every %1 at %2", "cada %1 a las %2", "jeden %1 um %2"};
// %1 the minute.
inline constexpr OwnText kEveryHourAt{"toutes les heures à la minute %1", "every hour at minute %1",
                                      "cada hora en el minuto %1", "jede Stunde zur Minute %1"};
inline constexpr OwnText kNoSchedule{"sans horaire", "no schedule", "sin horario", "ohne Zeitplan"};
inline constexpr OwnText kNoAction{"aucune action", "no action", "ninguna acción", "keine Aktion"};
inline constexpr OwnText kActive{"actif", "active", "activo", "aktiv"};
inline constexpr OwnText kInactive{"inactif", "inactive", "inactivo", "inaktiv"};
// A mark of the week grid. %1 the day, %2 the time, %3 the number, %4 the title.
inline constexpr OwnText kWeekMark{"%1 %2, programme %3, %4", "%1 %2, program %3, %4", "%1 %2, programa %3, %4",
                                   "%1 %2, Programm %3, %4"};

// The painted views themselves.
inline constexpr OwnText kProgramList{"Liste des programmes", "Program list", "Lista de programas", "Programmliste"};
inline constexpr OwnText kWeekGrid{"Grille de la semaine", "Week grid", "Cuadrícula de la semana", "Wochenraster"};

// The editor panel's fields that show no caption of their own.
inline constexpr OwnText kProgramNumber{"Numéro du programme", "Program number", "Número de programa",
                                        "Programmnummer"};
// %1 the colour group, two digits.
inline constexpr OwnText kColour{"Couleur %1", "Colour %1", "Color %1", "Farbe %1"};
inline constexpr OwnText kProgramTitle{"Titre du programme", "Program title", "Título del programa", "Programmtitel"};
inline constexpr OwnText kComments{"Commentaires", "Comments", "Comentarios", "Kommentare"};
inline constexpr OwnText kCollapsePanel{"Réduire le panneau", "Collapse the panel", "Contraer el panel",
                                        "Bereich einklappen"};
inline constexpr OwnText kExpandPanel{"Déplier le panneau", "Expand the panel", "Expandir el panel",
                                      "Bereich ausklappen"};
inline constexpr OwnText kClock{"Heure de déclenchement", "Firing time", "Hora de activación", "Auslösezeit"};
inline constexpr OwnText kDate{"Date de déclenchement", "Firing date", "Fecha de activación", "Auslösedatum"};
inline constexpr OwnText kWeekDay{"Jour de la semaine", "Day of the week", "Día de la semana", "Wochentag"};
inline constexpr OwnText kMinute{"Minute de chaque heure", "Minute of each hour", "Minuto de cada hora",
                                 "Minute jeder Stunde"};
// An action row's two buttons. %1 the row 1..6, %2 what the button shows.
inline constexpr OwnText kActionRow{"Action %1 : %2", "Action %1: %2", "Acción %1: %2", "Aktion %1: %2"};
inline constexpr OwnText kActionValue{"Valeur de l'action %1 : %2", "Value of action %1: %2",
                                      "Valor de la acción %1: %2", "Wert der Aktion %1: %2"};
inline constexpr OwnText kFindings{"Constats", "Findings", "Hallazgos", "Befunde"};
inline constexpr OwnText kAgenda{"Agenda de la semaine", "Agenda of the week", "Agenda de la semana",
                                 "Wochenagenda"};
// The week window's two pages together.
inline constexpr OwnText kWeekPages{"Semaine et agenda", "Week and agenda", "Semana y agenda", "Woche und Agenda"};
inline constexpr OwnText kPortList{"Ports trouvés", "Ports found", "Puertos encontrados", "Gefundene Anschlüsse"};
inline constexpr OwnText kPortPath{"Port du lecteur", "Port of the player", "Puerto del reproductor",
                                   "Anschluss des Players"};
// The preview tables of the Series and CSV import dialogs.
inline constexpr OwnText kSeriesPreview{"Aperçu de la série", "Preview of the series", "Vista previa de la serie",
                                        "Vorschau der Serie"};
inline constexpr OwnText kImportPreview{"Aperçu de l'importation", "Preview of the import",
                                        "Vista previa de la importación", "Vorschau des Imports"};

inline constexpr OwnText kAll[] = {
    kProgramRow,  kOnDateAt,   kEveryDayAt,     kEveryWeekdayAt, kEveryHourAt, kNoSchedule,   kNoAction,
    kActive,      kInactive,   kWeekMark,       kProgramList,    kWeekGrid,    kProgramNumber, kColour,
    kProgramTitle, kComments,  kCollapsePanel,  kExpandPanel,    kClock,       kDate,         kWeekDay,
    kMinute,      kActionRow,  kActionValue,    kFindings,       kAgenda,
    kPortList,    kPortPath,   kWeekPages,      kSeriesPreview,  kImportPreview};

} // namespace horalis::access_text
