/*
 * Gives each text as an OwnText of four strings, French, English, Spanish and German in that
 * order. %1 and %2 mark where a count or number goes, and that spot moves between languages, as in
 * the German "%1 Programme löschen" against the English "Delete %1 Programs", so a caller has to
 * fill the marker rather than join strings. An & marks the letter Qt underlines and takes as the
 * keyboard mnemonic in menus and buttons, and it may fall on a different letter in each language.
 * kAll at the end gathers the texts so they can be walked together.
 */
#pragma once
// The texts of the edits that change several programs at once: their undo
// steps, their commands and dialogs, and the spreadsheet import and export.

#include "text/OwnTexts.h"

namespace horalis::bulk_text {

// Undo steps; %1: how many programs the step changed.
inline constexpr OwnText kDeleteSteps{"Supprimer %1 programmes", "Delete %1 Programs", "Eliminar %1 programas",
                                      "%1 Programme löschen"};
// Step names always read as plurals. The names for one program, which carry the program's number
// instead of a count, are kept in document_text, such as kCutProgram.
inline constexpr OwnText kCutSteps{"Couper %1 programmes", "Cut %1 Programs", "Cortar %1 programas",
                                   "%1 Programme ausschneiden"};
inline constexpr OwnText kMoveUpSteps{"Monter %1 programmes", "Move %1 Programs Up", "Subir %1 programas",
                                      "%1 Programme nach oben"};
inline constexpr OwnText kMoveDownSteps{"Descendre %1 programmes", "Move %1 Programs Down", "Bajar %1 programas",
                                        "%1 Programme nach unten"};
inline constexpr OwnText kColorSteps{"Colorer %1 programmes", "Colour %1 Programs", "Colorear %1 programas",
                                     "%1 Programme einfärben"};
// Activation and deactivation get separate step names, one for each value of the active flag that
// SetActive takes.
inline constexpr OwnText kActivateSteps{"Activer %1 programmes", "Activate %1 Programs", "Activar %1 programas",
                                        "%1 Programme aktivieren"};
inline constexpr OwnText kDeactivateSteps{"Désactiver %1 programmes", "Deactivate %1 Programs",
                                          "Desactivar %1 programas", "%1 Programme deaktivieren"};
// The English wording gives the example name in BulkEdits.h, "Shift 12 Programs".
inline constexpr OwnText kShiftSteps{"Décaler %1 programmes", "Shift %1 Programs", "Desplazar %1 programas",
                                     "%1 Programme verschieben"};
// Here %1 reads as a number of days, not programs. PlanCopyToDays makes one weekly copy for each
// chosen weekday, except the program's own weekday when the program is weekly.
inline constexpr OwnText kCopyToDaysSteps{"Copier vers %1 jours", "Copy to %1 Days", "Copiar a %1 días",
                                          "Auf %1 Tage kopieren"};
inline constexpr OwnText kSeriesSteps{"Série de %1 programmes", "Series of %1 Programs", "Serie de %1 programas",
                                      "Serie von %1 Programmen"};
// One name serves both appending and replacing, since ImportPrograms makes a single step either
// way.
inline constexpr OwnText kImportSteps{"Importer %1 programmes", "Import %1 Programs", "Importar %1 programas",
                                      "%1 Programme importieren"};

// The question before several programs go; %1: how many.
inline constexpr OwnText kAskDeleteMany{"Supprimer les %1 programmes sélectionnés ?",
                                        "Delete the %1 selected programs?",
                                        "¿Eliminar los %1 programas seleccionados?",
                                        "Die %1 ausgewählten Programme löschen?"};
// %1: how many copies, %2: how many numbers are still free.
inline constexpr OwnText kNumbersShort{
    "%1 copies demandent autant de numéros libres ; il n'en reste que %2.",
    "%1 copies need as many free numbers; only %2 are left.",
    "%1 copias necesitan otros tantos números libres; solo quedan %2.",
    "%1 Kopien brauchen ebenso viele freie Nummern; nur %2 sind übrig."};
// The wording covers both Copy to Days and Series. SeriesPlan::ok() is false when wanted is 0 as
// well as when numbers run short, and only the second case is the one kNumbersShort describes.
inline constexpr OwnText kNothingToCopy{"Aucune copie à faire : choisissez au moins un jour ou une heure.",
                                        "No copy to make: choose at least one day or time.",
                                        "Ninguna copia que hacer: elija al menos un día o una hora.",
                                        "Keine Kopie zu machen: wählen Sie mindestens einen Tag oder eine Zeit."};

// Menus and commands.
inline constexpr OwnText kSelectedPrograms{"Programmes &sélectionnés", "&Selected Programs",
                                           "Programas &seleccionados", "Aus&gewählte Programme"};
// Without an &, this entry has no mnemonic letter in any language.
inline constexpr OwnText kSelectAll{"Tout sélectionner", "Select All", "Seleccionar todo", "Alles auswählen"};
// The mnemonic letter follows each language's word: C in English, G in French and Spanish, F in
// German.
inline constexpr OwnText kSetColorGroup{"&Groupe de couleur", "&Colour Group", "&Grupo de color", "&Farbgruppe"};
// %1: the group's number.
inline constexpr OwnText kColorGroupEntry{"Groupe %1", "Group %1", "Grupo %1", "Gruppe %1"};
inline constexpr OwnText kSetActive{"&Activer", "&Activate", "&Activar", "&Aktivieren"};
inline constexpr OwnText kSetInactive{"&Désactiver", "&Deactivate", "&Desactivar", "&Deaktivieren"};
// The trailing dots follow the usual menu sign that a dialog opens before the edit is made. The
// dialog's own title, kShiftTitle, drops both the dots and the &.
inline constexpr OwnText kShiftTimes{"Décaler les &heures...", "Shift &Times...", "Desplazar las &horas...",
                                     "&Zeiten verschieben..."};
inline constexpr OwnText kShiftTitle{"Décaler les heures", "Shift Times", "Desplazar las horas", "Zeiten verschieben"};
// The sign carries the direction: ShiftTime in BulkEdits.h moves times by this signed count of
// minutes and rolls over midnight.
inline constexpr OwnText kShiftBy{"Décalage en minutes (négatif : plus tôt) :", "Shift by minutes (negative: earlier):",
                                  "Desplazamiento en minutos (negativo: antes):",
                                  "Verschiebung in Minuten (negativ: früher):"};
inline constexpr OwnText kCopyToDays{"Copier vers des &jours...", "Copy to &Days...", "Copiar a &días...",
                                     "Auf &Tage kopieren..."};
inline constexpr OwnText kCopyToDaysTitle{"Copier vers des jours", "Copy to Days", "Copiar a días",
                                          "Auf Tage kopieren"};
// %1 names the program whose weekly copies are added.
inline constexpr OwnText kCopyToDaysHint{
    "Des copies hebdomadaires du programme %1 sont ajoutées pour chaque jour coché.",
    "Weekly copies of program %1 are added for each day ticked.",
    "Se añaden copias semanales del programa %1 para cada día marcado.",
    "Für jeden angekreuzten Tag wird eine wöchentliche Kopie von Programm %1 angelegt."};
// Names for three whole sets of days: Monday to Friday, the weekend, and none.
inline constexpr OwnText kWorkingDays{"Du lundi au vendredi", "Monday to Friday", "De lunes a viernes",
                                      "Montag bis Freitag"};
inline constexpr OwnText kWeekend{"Le week-end", "Weekend", "Fin de semana", "Wochenende"};
inline constexpr OwnText kNoDays{"Aucun", "None", "Ninguno", "Keiner"};
inline constexpr OwnText kSeries{"&Série...", "S&eries...", "&Serie...", "&Serie..."};
inline constexpr OwnText kSeriesTitle{"Série", "Series", "Serie", "Serie"};
// The three series fields correspond to PlanSeries's firstMinute, lastMinute and interval. The
// first two are times of day and the third is a length in minutes.
inline constexpr OwnText kSeriesFirst{"Première heure :", "First time:", "Primera hora:", "Erste Zeit:"};
inline constexpr OwnText kSeriesLast{"Dernière heure :", "Last time:", "Última hora:", "Letzte Zeit:"};
inline constexpr OwnText kSeriesEvery{"Toutes les (minutes) :", "Every (minutes):", "Cada (minutos):",
                                      "Alle (Minuten):"};
// These are one-word headings with no placeholder or mnemonic. kAll lists kPreviewNumber before
// kPreviewTitle, the reverse of the order in which they are declared.
inline constexpr OwnText kPreviewTime{"Heure", "Time", "Hora", "Zeit"};
inline constexpr OwnText kPreviewTitle{"Titre", "Title", "Título", "Titel"};
inline constexpr OwnText kPreviewNumber{"Numéro", "Number", "Número", "Nummer"};
// %1: how many copies the series makes.
inline constexpr OwnText kSeriesCount{"%1 copies", "%1 copies", "%1 copias", "%1 Kopien"};

// The spreadsheet files.
inline constexpr OwnText kExportCsv{"Exporter les programmes en CSV...", "Export Programs as CSV...",
                                    "Exportar los programas como CSV...", "Programme als CSV exportieren..."};
inline constexpr OwnText kImportCsv{"Importer des programmes d'un CSV...", "Import Programs from CSV...",
                                    "Importar programas de un CSV...", "Programme aus CSV importieren..."};
// The pattern in parentheses is what a Qt file dialog reads as the filter. That is why "(*.csv)"
// stays the same in every language while the words before it are translated.
inline constexpr OwnText kCsvFilter{"Tableur CSV (*.csv)", "CSV spreadsheet (*.csv)", "Hoja de cálculo CSV (*.csv)",
                                    "CSV-Tabelle (*.csv)"};
inline constexpr OwnText kImportTitle{"Importer des programmes", "Import Programs", "Importar programas",
                                      "Programme importieren"};
// The two choices correspond to the false and true values of ImportPrograms's replace flag.
inline constexpr OwnText kAppend{"&Ajouter aux programmes du projet", "&Add to the project's programs",
                                 "&Añadir a los programas del proyecto", "Zu den Programmen des Projekts &hinzufügen"};
inline constexpr OwnText kReplace{"&Remplacer les programmes du projet", "&Replace the project's programs",
                                  "&Reemplazar los programas del proyecto", "Die Programme des Projekts &ersetzen"};
// kRowColumn and kProblemColumn head a table of the file's rows and the error found in each.
inline constexpr OwnText kRowColumn{"Ligne", "Row", "Fila", "Zeile"};
inline constexpr OwnText kProblemColumn{"Erreur", "Error", "Error", "Fehler"};
// %1: how many rows read, %2: how many of them have errors.
inline constexpr OwnText kImportSummary{"%1 lignes lues, %2 en erreur : rien ne sera importé tant qu'il en reste.",
                                        "%1 rows read, %2 with errors: nothing is imported while any remain.",
                                        "%1 filas leídas, %2 con errores: no se importa nada mientras quede alguno.",
                                        "%1 Zeilen gelesen, %2 fehlerhaft: nichts wird importiert, solange welche "
                                        "bleiben."};
// %1 is how many programs the import is ready to bring in.
inline constexpr OwnText kImportReady{"%1 programmes prêts à être importés.", "%1 programs ready to import.",
                                      "%1 programas listos para importar.", "%1 Programme bereit zum Import."};

// Lists each text of this namespace once. A text added above but not added here is left out of any
// loop over kAll.
inline constexpr OwnText kAll[] = {
    kDeleteSteps,
    kCutSteps,
    kMoveUpSteps,
    kMoveDownSteps,
    kColorSteps,
    kActivateSteps,
    kDeactivateSteps,
    kShiftSteps,
    kCopyToDaysSteps,
    kSeriesSteps,
    kImportSteps,
    kAskDeleteMany,
    kNumbersShort,
    kNothingToCopy,
    kSelectedPrograms,
    kSelectAll,
    kSetColorGroup,
    kColorGroupEntry,
    kSetActive,
    kSetInactive,
    kShiftTimes,
    kShiftTitle,
    kShiftBy,
    kCopyToDays,
    kCopyToDaysTitle,
    kCopyToDaysHint,
    kWorkingDays,
    kWeekend,
    kNoDays,
    kSeries,
    kSeriesTitle,
    kSeriesFirst,
    kSeriesLast,
    kSeriesEvery,
    kPreviewTime,
    kPreviewNumber,
    kPreviewTitle,
    kSeriesCount,
    kExportCsv,
    kImportCsv,
    kCsvFilter,
    kImportTitle,
    kAppend,
    kReplace,
    kRowColumn,
    kProblemColumn,
    kImportSummary,
    kImportReady};

} // namespace horalis::bulk_text
