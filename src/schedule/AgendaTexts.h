#pragma once
// The texts of the agenda, the week view and the calendar export.

#include "text/OwnTexts.h"

namespace horalis::agenda_text {

inline constexpr OwnText kWeekAtAGlance{"Semaine en un coup d'œil", "Week at a glance", "Semana de un vistazo",
                                        "Woche auf einen Blick"};
// The menu bar entry; its accelerator clashes with no other menu of the bar.
inline constexpr OwnText kViewMenu{"Affic&hage", "&View", "&Ver", "&Ansicht"};
inline constexpr OwnText kWeekTab{"Semaine", "Week", "Semana", "Woche"};
inline constexpr OwnText kAgendaTab{"Agenda", "Agenda", "Agenda", "Agenda"};
inline constexpr OwnText kPreviousWeek{"Semaine précédente", "Previous week", "Semana anterior", "Vorherige Woche"};
inline constexpr OwnText kNextWeek{"Semaine suivante", "Next week", "Semana siguiente", "Nächste Woche"};
inline constexpr OwnText kThisWeek{"Cette semaine", "This week", "Esta semana", "Diese Woche"};
// %1 and %2: the first and the last day of the week.
inline constexpr OwnText kWeekRange{"Du %1 au %2", "From %1 to %2", "Del %1 al %2", "Vom %1 bis %2"};
inline constexpr OwnText kAsStated{
    "Tel que le programme horaire l'énonce : les règles de priorité du lecteur peuvent différer.",
    "As the schedule states it: the player's own priority rules may differ.",
    "Tal como lo indica la programación: las reglas de prioridad del reproductor pueden diferir.",
    "So, wie der Zeitplan es angibt: die Prioritätsregeln des Players können abweichen."};
inline constexpr OwnText kTimeColumn{"Heure", "Time", "Hora", "Zeit"};
inline constexpr OwnText kNumberColumn{"N°", "No.", "N.º", "Nr."};
inline constexpr OwnText kTitleColumn{"Titre", "Title", "Título", "Titel"};
inline constexpr OwnText kActionsColumn{"Actions", "Actions", "Acciones", "Aktionen"};
inline constexpr OwnText kNothingFires{"Rien ne se déclenche cette semaine.", "Nothing fires this week.",
                                       "Nada se activa esta semana.", "Diese Woche wird nichts ausgelöst."};
// %1: how many firings the week holds.
inline constexpr OwnText kFiringCount{"%1 déclenchement(s)", "%1 firing(s)", "%1 activación(es)",
                                      "%1 Auslösung(en)"};
// %1: the day at whose 00:00 the flags are taken as loaded into the player.
inline constexpr OwnText kStateFrom{"État depuis le %1", "State from %1", "Estado desde el %1", "Zustand ab %1"};
inline constexpr OwnText kNoFiringsInWindow{"aucun déclenchement dans cette période", "no firings in this window",
                                            "ninguna activación en este periodo", "keine Auslösungen in diesem Zeitraum"};

inline constexpr OwnText kAll[] = {kViewMenu,     kWeekAtAGlance, kWeekTab,      kAgendaTab,    kPreviousWeek,
                                   kNextWeek,     kThisWeek,      kWeekRange,    kAsStated,     kTimeColumn,
                                   kNumberColumn, kTitleColumn,   kActionsColumn, kNothingFires, kFiringCount,
                                   kStateFrom,    kNoFiringsInWindow};

} // namespace horalis::agenda_text
