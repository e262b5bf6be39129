#pragma once
// The holiday period's own texts, in the four interface languages.

#include "text/OwnTexts.h"

namespace horalis::holiday_text {

inline constexpr OwnText kMenu{"Période de vacances...", "Holiday Period...", "Periodo de vacaciones...",
                               "Ferienzeit..."};
inline constexpr OwnText kDialogTitle{"Période de vacances", "Holiday Period", "Periodo de vacaciones", "Ferienzeit"};
inline constexpr OwnText kFirstDay{"Premier jour :", "First day:", "Primer día:", "Erster Tag:"};
inline constexpr OwnText kLastDay{"Dernier jour :", "Last day:", "Último día:", "Letzter Tag:"};
inline constexpr OwnText kSwitchTime{"Heure du changement :", "Time of the switch:", "Hora del cambio:",
                                     "Uhrzeit der Umschaltung:"};
inline constexpr OwnText kProgramsToSilence{"Programmes à faire taire :", "Programs to silence:",
                                            "Programas a silenciar:", "Stummzuschaltende Programme:"};
inline constexpr OwnText kColorGroup{"Groupe de couleur :", "Colour group:", "Grupo de color:", "Farbgruppe:"};
inline constexpr OwnText kCheckAll{"Tous", "All", "Todos", "Alle"};
inline constexpr OwnText kCheckNone{"Aucun", "None", "Ninguno", "Keine"};
inline constexpr OwnText kFiringHint{"Cochés : les programmes actifs qui sonneraient pendant la période.",
                                     "Checked: the active programs that would fire during the period.",
                                     "Marcados: los programas activos que sonarían durante el periodo.",
                                     "Markiert: die aktiven Programme, die in der Zeit auslösen würden."};

// What the creation will do, before it is done. %1 programs created on each
// side, %2 the first day, %3 programs silenced (the number of the one
// program in the single form), %4 the day after the last.
inline constexpr OwnText kSummaryMany{
    "%1 programmes le %2 désactivent %3 programmes ; %1 programmes le %4 les réactivent.",
    "%1 programs on %2 deactivate %3 programs; %1 programs on %4 activate them again.",
    "%1 programas el %2 desactivan %3 programas; %1 programas el %4 los vuelven a activar.",
    "%1 Programme am %2 deaktivieren %3 Programme; %1 Programme am %4 aktivieren sie wieder."};
inline constexpr OwnText kSummaryOne{
    "%1 programme le %2 désactive %3 programmes ; %1 programme le %4 les réactive.",
    "%1 program on %2 deactivates %3 programs; %1 program on %4 activates them again.",
    "%1 programa el %2 desactiva %3 programas; %1 programa el %4 los vuelve a activar.",
    "%1 Programm am %2 deaktiviert %3 Programme; %1 Programm am %4 aktiviert sie wieder."};
inline constexpr OwnText kSummarySingle{
    "%1 programme le %2 désactive le programme %3 ; %1 programme le %4 le réactive.",
    "%1 program on %2 deactivates program %3; %1 program on %4 activates it again.",
    "%1 programa el %2 desactiva el programa %3; %1 programa el %4 lo vuelve a activar.",
    "%1 Programm am %2 deaktiviert Programm %3; %1 Programm am %4 aktiviert es wieder."};

inline constexpr OwnText kNothingToSilence{"Cochez au moins un programme à faire taire.",
                                           "Check at least one program to silence.",
                                           "Marque al menos un programa a silenciar.",
                                           "Markieren Sie mindestens ein stummzuschaltendes Programm."};
inline constexpr OwnText kLastBeforeFirst{"Le dernier jour précède le premier.", "The last day comes before the first.",
                                          "El último día es anterior al primero.",
                                          "Der letzte Tag liegt vor dem ersten."};
inline constexpr OwnText kOutOfRange{"Le lecteur ne connaît que les années 2000 à 2099.",
                                     "The player knows only the years 2000 to 2099.",
                                     "El reproductor solo conoce los años 2000 a 2099.",
                                     "Der Player kennt nur die Jahre 2000 bis 2099."};
inline constexpr OwnText kNotEnoughNumbers{
    "Il faut %1 numéros de programme libres, il n'en reste que %2 : rien n'a été créé.",
    "%1 free program numbers are needed, only %2 are left: nothing was created.",
    "Se necesitan %1 números de programa libres y solo quedan %2: no se ha creado nada.",
    "Es werden %1 freie Programmnummern gebraucht, nur %2 sind frei: nichts wurde erzeugt."};

// Titles and commentary of the created programs (Windows-1252 text): %1 and
// %2 the first and last day, %3 the program's place among its side, %4 their count.
inline constexpr OwnText kTitleOff{"Vacances %1–%2 : arrêt %3/%4", "Holidays %1–%2: off %3/%4",
                                   "Vacaciones %1–%2: apagado %3/%4", "Ferien %1–%2: aus %3/%4"};
inline constexpr OwnText kTitleOn{"Vacances %1–%2 : reprise %3/%4", "Holidays %1–%2: on %3/%4",
                                  "Vacaciones %1–%2: encendido %3/%4", "Ferien %1–%2: an %3/%4"};
inline constexpr OwnText kCommentary{"Période de vacances du %1 au %2", "Holiday period from %1 to %2",
                                     "Periodo de vacaciones del %1 al %2", "Ferienzeit vom %1 bis %2"};
// Date patterns (QDate::toString) of the titles and of the sentences.
inline constexpr OwnText kShortDatePattern{"dd/MM", "dd/MM", "dd/MM", "dd.MM."};
inline constexpr OwnText kDatePattern{"dd/MM/yyyy", "dd/MM/yyyy", "dd/MM/yyyy", "dd.MM.yyyy"};

inline constexpr OwnText kAll[] = {
    kMenu,          kDialogTitle,     kFirstDay,   kLastDay,          kSwitchTime,  kProgramsToSilence,
    kColorGroup,    kCheckAll,        kCheckNone,  kFiringHint,       kSummaryMany, kSummaryOne,
    kSummarySingle, kNothingToSilence, kLastBeforeFirst, kOutOfRange, kNotEnoughNumbers, kTitleOff,
    kTitleOn,       kCommentary,      kShortDatePattern, kDatePattern,
};

} // namespace horalis::holiday_text
