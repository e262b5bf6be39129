/*
 * Holds the texts of the holiday-period dialog, of the calendar import and of the created
 * programs, each an OwnText of four strings in the order French, English, Spanish, German. Callers
 * pick one by language through Tr and fill the %1 to %4 placeholders with QString::arg:
 * HolidaySummary fills the summaries and problems, and PlanHolidayPeriods the titles and
 * commentary. kAll gathers every constant into one array.
 */
#pragma once
// The holiday period's own texts, in the four interface languages.

#include "text/OwnTexts.h"

namespace horalis::holiday_text {

// The menu entry carries the ellipsis; kDialogTitle is the same words without it.
inline constexpr OwnText kMenu{"Période de vacances...", "Holiday Period...", "Periodo de vacaciones...",
                               "Ferienzeit..."};
inline constexpr OwnText kDialogTitle{"Période de vacances", "Holiday Period", "Periodo de vacaciones", "Ferienzeit"};
// French puts a space before the colon, the other three languages do not; the labels that follow
// keep that rule.
inline constexpr OwnText kFirstDay{"Premier jour :", "First day:", "Primer día:", "Erster Tag:"};
inline constexpr OwnText kLastDay{"Dernier jour :", "Last day:", "Último día:", "Letzter Tag:"};
// Label of the time at which both switches take effect; the same time serves the first day and the
// day after the last.
inline constexpr OwnText kSwitchTime{"Heure du changement :", "Time of the switch:", "Hora del cambio:",
                                     "Uhrzeit der Umschaltung:"};
// The German word is one compound noun, where the other languages use a phrase.
inline constexpr OwnText kProgramsToSilence{"Programmes à faire taire :", "Programs to silence:",
                                            "Programas a silenciar:", "Stummzuschaltende Programme:"};
// The English text uses the British spelling.
inline constexpr OwnText kColorGroup{"Groupe de couleur :", "Colour group:", "Grupo de color:", "Farbgruppe:"};
// kCheckAll and kCheckNone are single words, a pair for checking or clearing a whole list at once.
inline constexpr OwnText kCheckAll{"Tous", "All", "Todos", "Alle"};
inline constexpr OwnText kCheckNone{"Aucun", "None", "Ninguno", "Keine"};
// Describes the preselection of the program list, which must stay in step with how that
// preselection is computed.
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
// Chosen when more than one program is silenced but one switch-off program holds them all; the
// verbs are singular because %1 is then 1, as in "1 program on 20/12/2026 deactivates 14 programs;
// 1 program on 04/01/2027 activates them again."
inline constexpr OwnText kSummaryOne{
    "%1 programme le %2 désactive %3 programmes ; %1 programme le %4 les réactive.",
    "%1 program on %2 deactivates %3 programs; %1 program on %4 activates them again.",
    "%1 programa el %2 desactiva %3 programas; %1 programa el %4 los vuelve a activar.",
    "%1 Programm am %2 deaktiviert %3 Programme; %1 Programm am %4 aktiviert sie wieder."};
// Chosen when exactly one program is silenced; %3 is then its number padded to three digits, as in
// "1 program on 20/12/2026 deactivates program 007; 1 program on 04/01/2027 activates it again."
inline constexpr OwnText kSummarySingle{
    "%1 programme le %2 désactive le programme %3 ; %1 programme le %4 le réactive.",
    "%1 program on %2 deactivates program %3; %1 program on %4 activates it again.",
    "%1 programa el %2 desactiva el programa %3; %1 programa el %4 lo vuelve a activar.",
    "%1 Programm am %2 deaktiviert Programm %3; %1 Programm am %4 aktiviert es wieder."};

// Some silenced programs would be inactive at the first minute back anyway:
// %1 the first day, %2 programs silenced, %3 the day after the last, %4 those activated again.
inline constexpr OwnText kSummaryPartial{
    "Le %1 : %2 programmes mis en silence ; le %3 : %4 d'entre eux réactivés, ceux qui seraient actifs sans les "
    "vacances (les autres reviennent par leurs propres commutations).",
    "On %1: %2 programs silenced; on %3: %4 of them activated again, those that would be active without the "
    "holiday (the others come back through their own switches).",
    "El %1: %2 programas silenciados; el %3: %4 de ellos vueltos a activar, los que estarían activos sin las "
    "vacaciones (los demás vuelven con sus propias conmutaciones).",
    "Am %1: %2 Programme stummgeschaltet; am %3: %4 davon wieder aktiviert, die ohne die Ferien aktiv wären "
    "(die übrigen kommen über ihre eigenen Umschaltungen zurück)."};

// Programs left on would bring a silenced one back within the period: %1
// lists them ("001 Caretaker in, 003 ...").
inline constexpr OwnText kReactivationQuestion{
    "Ces programmes restent actifs et réactiveraient des programmes mis en silence pendant la période : %1.\n\n"
    "Les faire taire aussi ? (Non : créer la période telle quelle.)",
    "These programs stay on and would activate silenced programs again during the period: %1.\n\n"
    "Silence them too? (No: create the period as it is.)",
    "Estos programas siguen activos y volverían a activar programas silenciados durante el periodo: %1.\n\n"
    "¿Silenciarlos también? (No: crear el periodo tal cual.)",
    "Diese Programme bleiben an und würden stummgeschaltete Programme in der Zeit wieder aktivieren: %1.\n\n"
    "Auch stummschalten? (Nein: die Zeit so erzeugen.)"};

// Edit > "Holiday Periods from Calendar...".
inline constexpr OwnText kCalendarMenu{"Périodes de vacances d'après un calendrier...",
                                       "Holiday Periods from Calendar...",
                                       "Periodos de vacaciones desde un calendario...", "Ferienzeiten aus Kalender..."};
// The same words as kCalendarMenu, without the ellipsis.
inline constexpr OwnText kCalendarTitle{"Périodes de vacances d'après un calendrier", "Holiday Periods from Calendar",
                                        "Periodos de vacaciones desde un calendario", "Ferienzeiten aus Kalender"};
// A Qt file-dialog filter: entries are separated by ";;" and the pattern in parentheses picks the
// files, so "*.ics" and "*" stay the same in every translation while the words around them change.
inline constexpr OwnText kCalendarFilter{"Calendriers iCalendar (*.ics);;Tous les fichiers (*)",
                                         "iCalendar files (*.ics);;All files (*)",
                                         "Calendarios iCalendar (*.ics);;Todos los archivos (*)",
                                         "iCalendar-Dateien (*.ics);;Alle Dateien (*)"};
inline constexpr OwnText kCalendarFile{"Calendrier :", "Calendar:", "Calendario:", "Kalender:"};
// Label above the list of calendar periods; the three column headers below show each period's
// first day, last day and summary.
inline constexpr OwnText kCalendarPeriods{"Périodes à créer :", "Periods to create:", "Periodos a crear:",
                                          "Zu erzeugende Zeiträume:"};
inline constexpr OwnText kColumnFirst{"Premier jour", "First day", "Primer día", "Erster Tag"};
inline constexpr OwnText kColumnLast{"Dernier jour", "Last day", "Último día", "Letzter Tag"};
inline constexpr OwnText kColumnSummary{"Intitulé", "Summary", "Descripción", "Bezeichnung"};
// The calendar form of kFiringHint: a program is checked when it fires within at least one of the
// checked periods, not within all of them.
inline constexpr OwnText kCalendarFiringHint{
    "Cochés : les programmes actifs qui sonneraient pendant l'une des périodes cochées.",
    "Checked: the active programs that would fire during one of the checked periods.",
    "Marcados: los programas activos que sonarían durante uno de los periodos marcados.",
    "Markiert: die aktiven Programme, die in einem der markierten Zeiträume auslösen würden."};
// %1 numbers used, %2 periods, %3 free numbers left afterwards.
inline constexpr OwnText kCalendarNumbers{
    "%1 numéros de programme pour %2 périodes ; il restera %3 numéros libres.",
    "%1 program numbers for %2 periods; %3 free numbers will be left.",
    "%1 números de programa para %2 periodos; quedarán %3 números libres.",
    "%1 Programmnummern für %2 Zeiträume; %3 freie Nummern bleiben übrig."};
// Asks for at least one checked calendar period before anything is planned.
inline constexpr OwnText kCalendarNoPeriod{"Cochez au moins une période.", "Check at least one period.",
                                           "Marque al menos un periodo.", "Markieren Sie mindestens einen Zeitraum."};
// A readable calendar can still give no period, since periods that end before today are left out.
inline constexpr OwnText kCalendarEmpty{"Le calendrier ne contient aucune période à venir.",
                                        "The calendar holds no period to come.",
                                        "El calendario no contiene ningún periodo futuro.",
                                        "Der Kalender enthält keinen kommenden Zeitraum."};

// Reading the calendar: %1 the file, %2 what went wrong or the event's summary.
inline constexpr OwnText kCalendarUnreadable{"Le fichier de calendrier « %1 » ne peut pas être lu : %2.",
                                             "The calendar file '%1' cannot be read: %2.",
                                             "No se puede leer el archivo de calendario '%1': %2.",
                                             "Die Kalenderdatei „%1“ kann nicht gelesen werden: %2."};
// Takes only %1, the file; the closing words tell that reading a calendar is all or nothing.
inline constexpr OwnText kCalendarNotACalendar{"« %1 » n'est pas un fichier iCalendar : rien n'a été créé.",
                                               "'%1' is not an iCalendar file: nothing was created.",
                                               "'%1' no es un archivo iCalendar: no se ha creado nada.",
                                               "„%1“ ist keine iCalendar-Datei: nichts wurde erzeugt."};
// %2 carries the detail from the file or libical, inside parentheses.
inline constexpr OwnText kCalendarMalformed{"Le fichier iCalendar « %1 » est mal formé (%2) : rien n'a été créé.",
                                            "The iCalendar file '%1' is malformed (%2): nothing was created.",
                                            "El archivo iCalendar '%1' está mal formado (%2): no se ha creado nada.",
                                            "Die iCalendar-Datei „%1“ ist fehlerhaft (%2): nichts wurde erzeugt."};
// %2 is the summary of the event at fault, not a date.
inline constexpr OwnText kCalendarEventWithoutStart{
    "« %1 » : l'événement « %2 » n'a pas de début valable : rien n'a été créé.",
    "'%1': the event '%2' has no valid start: nothing was created.",
    "'%1': el evento '%2' no tiene un inicio válido: no se ha creado nada.",
    "„%1“: Der Termin „%2“ hat keinen gültigen Beginn: nichts wurde erzeugt."};
// Same placeholders as kCalendarEventWithoutStart.
inline constexpr OwnText kCalendarEndBeforeStart{
    "« %1 » : l'événement « %2 » finit avant de commencer : rien n'a été créé.",
    "'%1': the event '%2' ends before it starts: nothing was created.",
    "'%1': el evento '%2' termina antes de empezar: no se ha creado nada.",
    "„%1“: Der Termin „%2“ endet vor seinem Beginn: nichts wurde erzeugt."};

// Given when the numbers to silence are empty once 0 and duplicates are removed.
inline constexpr OwnText kNothingToSilence{"Cochez au moins un programme à faire taire.",
                                           "Check at least one program to silence.",
                                           "Marque al menos un programa a silenciar.",
                                           "Markieren Sie mindestens ein stummzuschaltendes Programm."};
// Given when the last day is earlier than the first; both days are the same day is allowed.
inline constexpr OwnText kLastBeforeFirst{"Le dernier jour précède le premier.", "The last day comes before the first.",
                                          "El último día es anterior al primero.",
                                          "Der letzte Tag liegt vor dem ersten."};
// Also reported for an invalid day or time, as sidesOf returns OutOfRange for those; the years
// written here must follow kFirstYear and kLastYear in HolidayPeriod.cpp.
inline constexpr OwnText kOutOfRange{"Le lecteur ne connaît que les années 2000 à 2099.",
                                     "The player knows only the years 2000 to 2099.",
                                     "El reproductor solo conoce los años 2000 a 2099.",
                                     "Der Player kennt nur die Jahre 2000 bis 2099."};
// %1 is plan.needed and %2 plan.available: three switch-off and three switch-on programs with four
// numbers free read "6 free program numbers are needed, only 4 are left: nothing was created."
inline constexpr OwnText kNotEnoughNumbers{
    "Il faut %1 numéros de programme libres, il n'en reste que %2 : rien n'a été créé.",
    "%1 free program numbers are needed, only %2 are left: nothing was created.",
    "Se necesitan %1 números de programa libres y solo quedan %2: no se ha creado nada.",
    "Es werden %1 freie Programmnummern gebraucht, nur %2 sind frei: nichts wurde erzeugt."};

// Titles and commentary of the created programs (Windows-1252 text): %1 and
// %2 the first and last day, %3 the program's place among its side, %4 their count.
inline constexpr OwnText kTitleOff{"Vacances %1–%2 : arrêt %3/%4", "Holidays %1–%2: off %3/%4",
                                   "Vacaciones %1–%2: apagado %3/%4", "Ferien %1–%2: aus %3/%4"};
// Titles and commentary go through cp1252::fromUnicode, so each character used, the en dash and
// accented letters included, has to exist in Windows-1252.
inline constexpr OwnText kTitleOn{"Vacances %1–%2 : reprise %3/%4", "Holidays %1–%2: on %3/%4",
                                  "Vacaciones %1–%2: encendido %3/%4", "Ferien %1–%2: an %3/%4"};
// %1 and %2 get the first and last day in kDatePattern, the full date with the year.
inline constexpr OwnText kCommentary{"Période de vacances du %1 au %2", "Holiday period from %1 to %2",
                                     "Periodo de vacaciones del %1 al %2", "Ferienzeit vom %1 bis %2"};
// Date patterns (QDate::toString) of the titles and of the sentences.
inline constexpr OwnText kShortDatePattern{"dd/MM", "dd/MM", "dd/MM", "dd.MM."};
// QDate::toString patterns: dd is the two-digit day, MM the two-digit month, yyyy the four-digit
// year; 20 December 2026 gives "20/12/2026", or "20.12.2026" in German, and the short pattern
// above gives "20/12" or "20.12.".
inline constexpr OwnText kDatePattern{"dd/MM/yyyy", "dd/MM/yyyy", "dd/MM/yyyy", "dd.MM.yyyy"};

// Lists every constant above once, in no particular order; a constant added above and not here is
// absent from the array.
inline constexpr OwnText kAll[] = {
    kMenu,          kDialogTitle,     kFirstDay,   kLastDay,          kSwitchTime,  kProgramsToSilence,
    kColorGroup,    kCheckAll,        kCheckNone,  kFiringHint,       kSummaryMany, kSummaryOne,
    kSummarySingle, kNothingToSilence, kLastBeforeFirst, kOutOfRange, kNotEnoughNumbers, kTitleOff,
    kTitleOn,       kCommentary,      kShortDatePattern, kDatePattern,
    kSummaryPartial, kReactivationQuestion, kCalendarMenu, kCalendarTitle, kCalendarFilter, kCalendarFile,
    kCalendarPeriods, kColumnFirst, kColumnLast, kColumnSummary, kCalendarFiringHint, kCalendarNumbers,
    kCalendarNoPeriod, kCalendarEmpty, kCalendarUnreadable, kCalendarNotACalendar, kCalendarMalformed,
    kCalendarEventWithoutStart, kCalendarEndBeforeStart,
};

} // namespace horalis::holiday_text
