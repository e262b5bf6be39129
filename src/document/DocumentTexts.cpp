/*
 * Keeps the Undo and Redo captions and the undo step names as one array indexed by the
 * DocumentText enumerators, each entry in French, English, Spanish and German. The entries hold
 * the same texts, in the same order, as the document_text constants in DocumentTexts.h. Tr turns
 * an enumerator into its text for the language asked for.
 */
#include "document/DocumentTexts.h"

namespace horalis {

// French, English, Spanish, German.
const std::array<OwnText, std::size_t(DocumentText::Count)> kDocumentTexts = {{
    {"&Annuler %1", "&Undo %1", "&Deshacer %1", "%1 &rückgängig machen"},
    {"&Rétablir %1", "&Redo %1", "&Rehacer %1", "%1 &wiederherstellen"},
    {"&Annuler", "&Undo", "&Deshacer", "&Rückgängig"},
    {"&Rétablir", "&Redo", "&Rehacer", "&Wiederherstellen"},
    {"Nouveau programme %1", "New Program %1", "Nuevo programa %1", "Neues Programm %1"},
    {"Supprimer le programme %1", "Delete Program %1", "Borrar programa %1", "Programm %1 löschen"},
    {"Couper le programme %1", "Cut Program %1", "Cortar programa %1", "Programm %1 ausschneiden"},
    {"Coller le programme %1", "Paste Program %1", "Pegar programa %1", "Programm %1 einfügen"},
    {"Coller %1 programmes", "Paste %1 Programs", "Pegar %1 programas", "%1 Programme einfügen"},
    {"Monter le programme %1", "Move Program %1 Up", "Subir programa %1", "Programm %1 nach oben verschieben"},
    {"Descendre le programme %1", "Move Program %1 Down", "Bajar programa %1", "Programm %1 nach unten verschieben"},
    {"Supprimer le groupe de couleur %1", "Delete Color Group %1", "Borrar grupo de color %1",
     "Farbgruppe %1 löschen"},
    {"Effacer les programmes", "Clear Programs", "Borrar los programas", "Programme leeren"},
    {"Réception des programmes", "Receive Programs", "Recibir programas", "Programme empfangen"},
    {"Propriétés du projet", "Project Properties", "Propiedades del proyecto", "Projekteigenschaften"},
    {"Modifier le programme %1", "Edit Program %1", "Modificar programa %1", "Programm %1 ändern"},
    {"Modifier l'horaire du programme %1", "Change Schedule of Program %1", "Cambiar horario del programa %1",
     "Zeitplan von Programm %1 ändern"},
    {"Modifier le titre du programme %1", "Change Title of Program %1", "Cambiar título del programa %1",
     "Titel von Programm %1 ändern"},
    {"Modifier le commentaire du programme %1", "Change Commentary of Program %1",
     "Cambiar comentario del programa %1", "Kommentar von Programm %1 ändern"},
    {"Modifier les actions du programme %1", "Change Actions of Program %1", "Cambiar acciones del programa %1",
     "Aktionen von Programm %1 ändern"},
    {"Réparer les actions du programme %1", "Repair Actions of Program %1", "Reparar acciones del programa %1",
     "Aktionen von Programm %1 reparieren"},
    {"Renuméroter le programme %1 en %2", "Renumber Program %1 to %2", "Renumerar programa %1 a %2",
     "Programm %1 in %2 umnummerieren"},
    {"Modifier la couleur du programme %1", "Change Color of Program %1", "Cambiar color del programa %1",
     "Farbe von Programm %1 ändern"},
    {"Période de vacances", "Holiday Period", "Periodo de vacaciones", "Ferienzeit"},
    {"Périodes de vacances", "Holiday Periods", "Periodos de vacaciones", "Ferienzeiten"},
}};

// Converts the enumerator to an index into kDocumentTexts and passes that entry to the OwnText
// overload of Tr, which picks the language. An entry's position therefore has to match its
// enumerator: index 0 holds "&Undo %1" and index 2 the bare "&Undo". The argument must stay below
// DocumentText::Count, because std::array's operator[] does not check bounds.
QString Tr(DocumentText text, Language language) { return Tr(kDocumentTexts[std::size_t(text)], language); }

} // namespace horalis
