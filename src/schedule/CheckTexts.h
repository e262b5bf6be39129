/*
 * Holds the texts of the schedule checks and their window as compile-time OwnText constants, each
 * giving French, English, Spanish and German in that order. The kAll list at the end gathers them.
 * Some entries are whole messages, some are fragments or labels that fill another text's
 * placeholder or a column or menu, and the placeholders stay in the strings for the caller.
 */
#pragma once
// The messages of the schedule checks and of their window, in the four
// interface languages. %1, %2... are filled in by the caller.

#include "text/OwnTexts.h"

namespace horalis::check_text {

// %1 programs, %2 number.
inline constexpr OwnText kDuplicateNumber{
    "%1 programmes portent le numéro %2 : seul le dernier de la liste parvient au lecteur.",
    "%1 programs carry number %2: only the last one in the list reaches the player.",
    "%1 programas llevan el número %2: solo el último de la lista llega al reproductor.",
    "%1 Programme tragen die Nummer %2: nur das letzte der Liste erreicht den Player."};
// This text has no placeholder: the number 0 is written into each language's sentence.
inline constexpr OwnText kNumberOutOfRange{
    "Le numéro 0 n'existe pas sur le lecteur : ce programme ne lui parvient jamais.",
    "Number 0 does not exist on the player: this program never reaches it.",
    "El número 0 no existe en el reproductor: este programa nunca llega a él.",
    "Die Nummer 0 gibt es im Player nicht: dieses Programm erreicht ihn nie."};
// %1 action slot, %2 program number.
inline constexpr OwnText kMissingTarget{"L'action %1 désigne le programme %2, qui n'est pas dans le projet.",
                                        "Action %1 names program %2, which is not in the project.",
                                        "La acción %1 designa el programa %2, que no está en el proyecto.",
                                        "Aktion %1 nennt Programm %2, das nicht im Projekt ist."};
// %1 the loop's numbers.
inline constexpr OwnText kGotoLoop{"Les sauts des programmes %1 tournent en boucle sans fin.",
                                   "The Go To actions of programs %1 lead round in a loop that never ends.",
                                   "Los saltos de los programas %1 forman un bucle sin fin.",
                                   "Die Sprünge der Programme %1 bilden eine Endlosschleife."};
// This is the one-program case of kGotoLoop. It takes no argument, since the message is about the
// program it is shown on.
inline constexpr OwnText kGotoSelf{"Un saut de ce programme ramène à lui-même : une boucle sans fin.",
                                   "A Go To action of this program leads back to itself: a loop that never ends.",
                                   "Un salto de este programa vuelve a sí mismo: un bucle sin fin.",
                                   "Ein Sprung dieses Programms führt zu ihm selbst zurück: eine Endlosschleife."};
// %1 mode.
inline constexpr OwnText kUnknownMode{
    "Le mode de minuterie %1 est inconnu : le lecteur ne sait pas quand le déclencher.",
    "Timer mode %1 is unknown: the player cannot tell when to fire it.",
    "El modo de temporizador %1 es desconocido: el reproductor no sabe cuándo activarlo.",
    "Der Timer-Modus %1 ist unbekannt: der Player weiß nicht, wann er es starten soll."};
// This text takes no argument. The agenda's Schedule likewise never lists a program whose OnOff is
// not 1, so such a program never fires there either.
inline constexpr OwnText kScheduleOff{"L'horaire est coupé : l'horloge ne déclenche jamais ce programme.",
                                      "The schedule is switched off: the clock never fires this program.",
                                      "El horario está desactivado: el reloj nunca activa este programa.",
                                      "Der Zeitplan ist ausgeschaltet: die Uhr startet dieses Programm nie."};
// This text states two conditions together. In the agenda's Player, a flag starts from the saved
// Active value and changes only through another program's Activate or Desactivate Prog action.
inline constexpr OwnText kNeverFires{"Programme inactif qu'aucun programme n'active : il ne joue jamais.",
                                     "Inactive, and no program activates it: it never plays.",
                                     "Inactivo, y ningún programa lo activa: nunca se reproduce.",
                                     "Inaktiv, und kein Programm schaltet es ein: es spielt nie."};
// %1 date, %2 time.
inline constexpr OwnText kDatePassed{"Sa date, le %1 à %2, est passée : il ne se déclenchera plus.",
                                     "Its date, %1 at %2, has passed: it will not fire again.",
                                     "Su fecha, el %1 a las %2, ya pasó: no volverá a activarse.",
                                     "Sein Datum, %1 um %2, ist vorbei: es startet nicht mehr."};
// %1 the other programs' numbers.
inline constexpr OwnText kSameMinute{
    "Peut se déclencher à la même minute que : %1.", "Can fire in the same minute as: %1.",
    "Puede activarse en el mismo minuto que: %1.", "Kann in derselben Minute starten wie: %1."};
// This text takes no argument, and its four sentences name both the firing and the lack of effect.
inline constexpr OwnText kNoActions{
    "Aucune action : le programme se déclenche et ne fait rien.", "No action: the program fires and does nothing.",
    "Ninguna acción: el programa se activa y no hace nada.", "Keine Aktion: das Programm startet und tut nichts."};
// %1 action slot, %2 code.
inline constexpr OwnText kUnknownAction{"L'action %1 porte le code %2, que le lecteur ne connaît pas.",
                                        "Action %1 has code %2, which the player does not know.",
                                        "La acción %1 tiene el código %2, que el reproductor no conoce.",
                                        "Aktion %1 hat den Code %2, den der Player nicht kennt."};
// %1 action slot, %2 parameter.
inline constexpr OwnText kUnknownParameter{
    "L'action %1 porte le paramètre %2, qu'aucun menu ne propose : l'effet sur le lecteur est inconnu.",
    "Action %1 has parameter %2, which no menu offers: what the player does with it is unknown.",
    "La acción %1 lleva el parámetro %2, que ningún menú ofrece: se desconoce lo que hará el reproductor.",
    "Aktion %1 hat den Parameter %2, den kein Menü anbietet: was der Player damit tut, ist unbekannt."};
// %1 field, %2 value, %3 largest value.
inline constexpr OwnText kFieldOutOfRange{
    "%1 vaut %2 : le lecteur n'en garde que 0 à %3 et exécuterait autre chose que ce programme.",
    "%1 is %2: the player holds only 0 to %3 and would run something other than this program.",
    "%1 vale %2: el reproductor solo guarda de 0 a %3 y ejecutaría algo distinto de este programa.",
    "%1 ist %2: der Player kennt nur 0 bis %3 und würde etwas anderes als dieses Programm ausführen."};
// This and the next two entries are noun phrases that open with a capital, so they read as the
// start of kFieldOutOfRange when put in its %1.
inline constexpr OwnText kFieldActionCount{"Le nombre d'actions", "The action count", "El número de acciones",
                                           "Die Anzahl der Aktionen"};
// This is a field-name fragment like kFieldActionCount, with no placeholder of its own.
inline constexpr OwnText kFieldTimerMode{"Le mode de minuterie", "The timer mode", "El modo de temporizador",
                                         "Der Timer-Modus"};
// This is a field-name fragment with no placeholder of its own.
inline constexpr OwnText kFieldWeekDay{"Le jour de la semaine", "The day of the week", "El día de la semana",
                                       "Der Wochentag"};
// %1 action slot.
inline constexpr OwnText kFieldActionCode{"Le code de l'action %1", "The code of action %1",
                                          "El código de la acción %1", "Der Code der Aktion %1"};
// %1 year, %2 first year, %3 last year.
inline constexpr OwnText kYearOutOfRange{
    "L'année %1 n'est pas entre %2 et %3 : le lecteur n'en garde que deux chiffres et lirait une autre date.",
    "The year %1 is not between %2 and %3: the player keeps only two digits and would read another date.",
    "El año %1 no está entre %2 y %3: el reproductor solo guarda dos cifras y leería otra fecha.",
    "Das Jahr %1 liegt nicht zwischen %2 und %3: der Player speichert nur zwei Ziffern und läse ein anderes Datum."};
// %1 the findings, one per line.
inline constexpr OwnText kTransferRefused{
    "Le lecteur ne peut pas recevoir ces programmes tels qu'ils sont ; rien n'a été envoyé ni écrit :\n\n%1",
    "The player cannot take these programs as they are; nothing was sent or written:\n\n%1",
    "El reproductor no puede recibir estos programas tal como están; no se envió ni escribió nada:\n\n%1",
    "Der Player kann diese Programme so nicht aufnehmen; nichts wurde gesendet oder geschrieben:\n\n%1"};
// The & before a letter marks the menu accelerator, and the letter differs from language to
// language.
inline constexpr OwnText kMenuItem{"&Vérifier le planning", "Check &Schedule", "&Comprobar la programación",
                                   "&Zeitplan prüfen"};
// This title has no accelerator mark, unlike kMenuItem.
inline constexpr OwnText kWindowTitle{"Vérification du planning", "Schedule Check", "Comprobación de la programación",
                                      "Zeitplanprüfung"};
// This text takes no argument.
inline constexpr OwnText kNoProblem{"Aucun problème trouvé", "No problem found", "No se encontró ningún problema",
                                    "Kein Problem gefunden"};
// %1 errors, %2 warnings.
inline constexpr OwnText kSummary{"Erreurs : %1, avertissements : %2", "Errors: %1, warnings: %2",
                                  "Errores: %1, advertencias: %2", "Fehler: %1, Warnungen: %2"};
// The abbreviation is the same in all four languages, but each language still carries its own
// copy.
inline constexpr OwnText kProgramColumn{"Prog.", "Prog.", "Prog.", "Prog."};
// This is the header of the column that holds the message texts above.
inline constexpr OwnText kMessageColumn{"Problème", "Problem", "Problema", "Problem"};
// kError and kWarning are the two severity labels, in the same order as the two counts of
// kSummary.
inline constexpr OwnText kError{"Erreur", "Error", "Error", "Fehler"};
inline constexpr OwnText kWarning{"Avertissement", "Warning", "Advertencia", "Warnung"};
// %1 errors, %2 the first few, one per line.
inline constexpr OwnText kConfirmErrors{"Le planning contient des erreurs (%1) :\n\n%2\nContinuer quand même ?",
                                        "The schedule has errors (%1):\n\n%2\nGo on anyway?",
                                        "La programación tiene errores (%1):\n\n%2\n¿Continuar de todos modos?",
                                        "Der Zeitplan hat Fehler (%1):\n\n%2\nTrotzdem fortfahren?"};
// %1 how many more.
inline constexpr OwnText kMoreErrors{"… et %1 de plus", "… and %1 more", "… y %1 más", "… und %1 weitere"};

// Every text defined in this file appears here once, in the order it is defined. A text added
// above is left out of this list unless it is added here too.
inline constexpr OwnText kAll[] = {
    kDuplicateNumber,  kNumberOutOfRange, kMissingTarget,
    kGotoLoop,         kGotoSelf,         kUnknownMode,
    kScheduleOff,      kNeverFires,       kDatePassed,
    kSameMinute,       kNoActions,        kUnknownAction,
    kUnknownParameter, kFieldOutOfRange,  kFieldActionCount,
    kFieldTimerMode,   kFieldWeekDay,     kFieldActionCode,
    kYearOutOfRange,   kTransferRefused,  kMenuItem,
    kWindowTitle,      kNoProblem,        kSummary,
    kProgramColumn,    kMessageColumn,    kError,
    kWarning,          kConfirmErrors,    kMoreErrors,
};

} // namespace horalis::check_text
