// The eighteen text tables of the interface. Each table holds one block of
// rows per language in the order French, English, Spanish, German (table 16
// has a single block for all four). The texts are kept exactly as the player's
// users have always seen them, misspellings and stray spaces included; a few
// Spanish entries and one English entry carry a non-breaking space before the
// colon or question mark, which Windows-1252 writes as byte 0xA0.

#include "text/Language.h"
#include "text/Links.h"

#include <cstddef>
#include <iterator>

namespace horalis {
namespace {

// Tool-bar hints.
constexpr const char *kTable1[] = {
    // French
    "Transmettre les programmes au lecteur",
    "Recevoir les programmes du lecteur",
    "Créer un nouveau programme",
    "Supprimer un programme",
    "Couper",
    "Copier",
    "Coller",
    "Créer un nouveau projet",
    "Ouvrir un fichier projet",
    "Enregistrer le projet",
    "Exporter le projet",
    "Importer le projet",
    "Déplacer le programme vers le haut",
    "Déplacer le programme vers le bas",
    // English
    "Transmit the programs to the player",
    "Receive the programs from the player",
    "Create a new program",
    "Delete a program",
    "Cut",
    "Copy",
    "Paste",
    "Create a new project",
    "Open a project file",
    "Save current project",
    "Export current project",
    "Import current project",
    "Move Program to Up",
    "Move Program to Down",
    // Spanish
    "Transferir programas al reproductor",
    "Recibir programas desde el reproductor",
    "Crear un nuevo programa",
    "Borrar un programa",
    "Cortar",
    "Copiar",
    "Pegar",
    "Nuevo Proyecto",
    "Abrir Proyecto",
    "Guardar Proyecto",
    "Exportar Proyecto",
    "Import Proyecto",
    "Move Program to Up",
    "Move Program to Down",
    // German
    "Programme auf den Leser übertragen",
    "Programme vom Leser empfangen",
    "Neues Programm erzeugen",
    "Programm löschen",
    "Ausschneiden",
    "Kopieren",
    "Einfügen",
    "Neues Projekt",
    "Öffnen Projekt",
    "Speichern Projekt",
    "Exportieren Projekt",
    "Import Projekt",
    "Move Program to Up",
    "Move Program to Down",
};

// Project properties dialog; OK and Cancel of three dialogs.
constexpr const char *kTable2[] = {
    // French
    "Propriétés du Projet",
    " Nom du Projet :",
    " Sujet :",
    " Auteur :",
    " Copyright :",
    " Client :",
    " Date de création :",
    " Date de diffusion :",
    " Commentaires :",
    "Ok",
    "Annuler",
    // English
    "Project Properties",
    " Name of Project :",
    " Object :",
    " Author :",
    " Copyright :",
    " Customer :",
    " Creation Date :",
    " Diffusion Date :",
    " Comments :",
    "Ok",
    "Cancel",
    // Spanish
    "Propiedades de Proyecto",
    " Nombre de Proyecto :",
    " Tema :",
    " Autor :",
    " Copyright :",
    " Cliente :",
    " Fecha de Creación :",
    " Fecha de Emisión :",
    " Comentarios :",
    "Ok",
    "Anular",
    // German
    "Projekteigenschaften",
    " Projektname :",
    " Thema :",
    " Autor :",
    " Copyright :",
    " Klient :",
    " Erzeugungsdatum :",
    " Austrahlungsdatum :",
    " Kommentare :",
    "OK",
    "Abbruch",
};

// File menu.
constexpr const char *kTable3[] = {
    // French
    "&Fichier",
    "&Nouveau Projet",
    "&Propriétés du Projet...",
    "&Ouvrir",
    "&Enregistrer",
    "Enregistrer &sous...",
    "E&xporter",
    "&Quitter",
    "&Importer",
    // English
    "&File",
    "&New Project",
    "&Project Properties...",
    "&Open",
    "&Save",
    "Save &as...",
    "&Export",
    "E&xit",
    "&Import",
    // Spanish
    "&Archivo",
    "&Nuevo Proyecto",
    "&Propiedades de Proyecto...",
    "A&brir",
    "&Guardar",
    "Guardar &como...",
    "&Exportar",
    "&Salir",
    "&Import",
    // German
    "&Datei",
    "&Neues Projekt",
    "P&rojekteingeschaften...",
    "&Öffnen",
    "S&peichern",
    "Sp&eichern unter...",
    "&Exportieren",
    "&Beenden",
    "&Import",
};

// Edit menu.
constexpr const char *kTable4[] = {
    // French
    "&Edition",
    "&Nouveau Program",
    "&Supprimer Program",
    "&Couper",
    "C&opier",
    "Co&ller",
    "Supprimer un Groupe de même Couleur",
    "Déplacer le programme vers le haut",
    "Déplacer le programme vers le bas",
    // English
    "&Edit",
    "&New Program",
    "&Delete Program",
    "&Cut",
    "C&opy",
    "&Paste",
    "Delete a Group of same Color",
    "Move Program to Up",
    "Move Program to Down",
    // Spanish
    "&Editar",
    "&Nuevo Programa",
    "&Borrar Programa",
    "&Cortar",
    "C&opiar",
    "&Pegar",
    "Delete a Group of same Color",
    "Move Program to Up",
    "Move Program to Down",
    // German
    "&Bearbeiten",
    "&Neues Programm",
    "&Programm löschen",
    "&Ausschneiden",
    "&Kopieren",
    "&Einfügen",
    "Delete a Group of same Color",
    "Move Program to Up",
    "Move Program to Down",
};

// Send-Receive menu (no control shows it).
constexpr const char *kTable5[] = {
    // French
    "&Envoyer-Recevoir",
    "&Transmettre les programmes",
    "&Recevoir les programmes",
    // English
    "&Send-Receive",
    "&Transmit the Programs",
    "&Receive the Programs",
    // Spanish
    "&Send-Receive",
    "&Transferir Programas",
    "&Recibir Programas",
    // German
    "&Send-Receive",
    "Programme &Übertragen",
    "Programme &Empfangen",
};

// Options menu.
constexpr const char *kTable6[] = {
    // French
    "&Options",
    "&RS232 - Port COM",
    "Com&1",
    "Com&2",
    "Com&3",
    "Com&4",
    "Com&5",
    "Com&6",
    "Options Ajoutées au Lecteur",
    "Carte d'Entrée/Sortie",
    "Ethernet",
    // English
    "&Options",
    "&RS232 - COM Port",
    "Com&1",
    "Com&2",
    "Com&3",
    "Com&4",
    "Com&5",
    "Com&6",
    "Additional Player Options",
    "I/O Card",
    "Ethernet",
    // Spanish
    "&Options",
    "&RS232 - Puerto COM",
    "Com&1",
    "Com&2",
    "Com&3",
    "Com&4",
    "Com&5",
    "Com&6",
    "Additional Player Options",
    "I/O Card",
    "Ethernet",
    // German
    "Möglichkeiten",
    "&RS232 - Port COM",
    "Com&1",
    "Com&2",
    "Com&3",
    "Com&4",
    "Com&5",
    "Com&6",
    "Additional Player Options",
    "I/O Card",
    "Ethernet",
};

// Language menu.
constexpr const char *kTable7[] = {
    // French
    "&Langue",
    "&English",
    "&Français",
    "E&spañol",
    "&Deutsch",
    // English
    "&Language",
    "&English",
    "&Français",
    "E&spañol",
    "&Deutsch",
    // Spanish
    "&Idioma",
    "&English",
    "&Français",
    "E&spañol",
    "&Deutsch",
    // German
    "&Sprache",
    "&English",
    "&Français",
    "E&spañol",
    "&Deutsch",
};

// Help menu.
constexpr const char *kTable8[] = {
    // French
    "&Aide",
    "&A propos...",
    "Orvik sur &Internet",
    "Page d'&accueil de Orvik",
    "Envoyer un Email au support technique Orvik",
    // English
    "&Help",
    "&About...",
    "Orvik on the &Web",
    "Orvik &Home Page",
    "&Send Email to Orvik's Technical Support",
    // Spanish
    "A&yuda",
    "&Sobre...",
    "Orvik on the &Web",
    "Orvik &Home Page",
    "&Send Email to Orvik's Technical Support",
    // German
    "&Hilfe",
    "&Über...",
    "Orvik on the &Web",
    "Orvik &Home Page",
    "&Send Email to Orvik's Technical Support",
};

// About box.
constexpr const char *kTable9[] = {
    // French
    "A propos de Orvik \"Horalis\" Programmer",
    "Orvik \"Horalis\" Programmer",
    "Version 2.6 (QT410 Lite Version)",
    kMakerWebAddress,
    // English
    "About Orvik \"Horalis\" Programmer",
    "Orvik \"Horalis\" Programmer",
    "Version 2.6 (QT410 Lite Version)",
    kMakerWebAddress,
    // Spanish
    "Sobre el Porgramador \"Horaliss\" de Orvik",
    "Orvik \"Horalis\" Programmer",
    "Versión 2.6 (QT410 Lite Version)",
    kMakerWebAddress,
    // German
    "Über dem Orvik \"Horalis\" Programmer",
    "Orvik \"Horalis\" Programmer",
    "Version 2.6 (QT410 Lite Version)",
    kMakerWebAddress,
};

// Schedule phrases of the program strip.
constexpr const char *kTable10[] = {
    // French
    "Le : ",
    "Tous les jours",
    "Tous les : ",
    " - A : ",
    "Déclenché à : ",
    // English
    "Date : ",
    "Every day",
    "Every : ",
    " - At : ",
    "Start at : ",
    // Spanish
    "Fecha: ",
    "Cada día",
    "Cada: ",
    "- A las: ",
    "Comenzar a las:",
    // German
    "Datum: ",
    "Jeden Tag",
    "Jeden: ",
    " - Um: ",
    "Start um: ",
};

// Day names, Monday first.
constexpr const char *kTable11[] = {
    // French
    "Lundi",
    "Mardi",
    "Mercredi",
    "Jeudi",
    "Vendredi",
    "Samedi",
    "Dimanche",
    // English
    "Monday",
    "Tuesday",
    "Wednesday",
    "Thursday",
    "Friday",
    "Saturday",
    "Sunday",
    // Spanish
    "Lunes",
    "Martes",
    "Miércoles",
    "Jueves",
    "Viernes",
    "Sábado",
    "Domingo",
    // German
    "Montag",
    "Dienstag",
    "Mittwoch",
    "Donnerstag",
    "Freitag",
    "Samstag",
    "Sonntag",
};

// Serial-link messages, by result code.
constexpr const char *kTable12[] = {
    // French
    "Transmission sur le port COM OK",
    "Erreur d'initialisation du port COM",
    "Erreur d'écriture sur le port COM",
    "Erreur de lecture sur le port COM",
    "Erreur d'ouverture du port COM",
    "Erreur d'accès aux paramètres du port COM",
    "Erreur de configuration du port COM",
    "Erreur de Timeout sur le port COM",
    "Erreur de fermeture du port COM",
    "Erreur de Transmission : lecteur MP3 non prêt",
    "Erreur d'écriture en EEPROM",
    "Erreur de lecture en EEPROM",
    // English
    "Transmission on COM port OK",
    "Initialization Error on port COM",
    "Writing Error on COM port",
    "Reading Error on COM port",
    "Opening Error of COM port",
    "Parameters access Error of COM port",
    "Setting Error on COM port",
    "Timeouts Error of port COM",
    "Closing Error of COM port",
    "Transmission Error : MP3 player not ready",
    "Writing in EEPROM Error",
    "Reading in EEPROM Error",
    // Spanish
    "Transmisión en puerto COM OK",
    "Error de Inicialización en puerto COM",
    "Error de Escritura en puerto COM",
    "Error de Lectura en puerto COM",
    "Error de Apertura del puerto COM",
    "Error de Parámetros de Acceso del puerto COM",
    "Error de Setting en puerto COM",
    "Error de TimeOut en puerto COM",
    "Error de Cierre del puerto COM",
    "Error de Transmisión\u00A0: El reproductor MP3 no está preparado",
    "Error de Escritura en la EEPROM",
    "Error de Lectura en la EEPROM",
    // German
    "Übertragung an den Port COM OK",
    "Initialisierungsfehler am Port OK",
    "Schreibfehler am Port COM",
    "Ablesefehler am Port COM",
    "Öffnungsfehler des Ports COM",
    "Zugangsfehler zu den COM-Portparametern",
    "COM-Porteinstellungsfehler",
    "Timeout-Fehler am Port COM",
    "Schließungsfehler des Ports COM",
    "Übertragungsfehler: MP3 Leser nicht fertig",
    "Schreibfehler in EEPROM",
    "Ablesefehler in EEPROM",
};

// Program limit.
constexpr const char *kTable13[] = {
    // French
    "Vous ne pouvez pas créer plus de 255 programmes!",
    // English
    "You cannot create more than 255 programs!",
    // Spanish
    "¡No es posible crear más de 255 Programas!",
    // German
    "Sie können nicht über 255 Programme erzeugen",
};

// Questions, confirmations and progress captions.
constexpr const char *kTable14[] = {
    // French
    "Voulez-vous supprimer le programme sélectionné?",
    "Voulez-vous transférer les programmes au lecteur?",
    "Programme(s) : ",
    " sur 255 ",
    "Etape de finalisation...",
    "La programmation actuelle a été modifiée. Voulez-vous sauvegarder ces changements?",
    "Voulez-vous recevoir les programmes du lecteur?",
    "Voulez-vous charger le fichier projet associé à la programmation actuelle du lecteur? ",
    "Nom du projet associé : ",
    "Voulez-vous exporter les programmes dans un fichier 'prog.prg'?",
    "Exportation dans le fichier 'horal.hls' OK",
    " sur ",
    "Ouvrir : ",
    "Supprimer Program : ",
    "Importation depuis le fichier 'horal.hls' OK",
    "Voulez-vous supprimer tous les programmes portant la couleur désignée?",
    // English
    "Do you want to delete the selected program?",
    "Do you want to transmit the programs to the player?",
    "Program(s) : ",
    " to 255 ",
    "Finalization Step...",
    "The current programmation has been modified. Do you want to save these changes?",
    "Do you want to Receive the programs from the player?",
    "Do you want to load the project file associated to the current programmation of the player? ",
    "Associated Project name\u00A0: ",
    "Do you want to export the programs in 'prog.prg' file?",
    "Export in 'horal.hls' file OK",
    " to ",
    "Open : ",
    "Delete Program",
    "Import from 'horal.hls' file OK",
    "Do you want to delete all programs that have the specified color?",
    // Spanish
    "¿Desea eliminar el programa seleccionado\u00A0?",
    "¿Desea transferir los programas al reproductor\u00A0?",
    "Programa (s)\u00A0: ",
    " a 255 ",
    "Paso de Finalización...",
    "La programación actual ha sido modificada. ¿Desea guardar los cambios\u00A0?",
    "¿Desea recibir programas desde el reproductor\u00A0?",
    "¿Desea cargar el proyecto asociado a la programación actual del reproductor\u00A0?",
    "Nombre del Proyecto Asociado\u00A0: ",
    "¿Desea exportar los programas al fichero 'prog.prg'?",
    "Exportación al fichero 'horal.hls' OK",
    " a ",
    "Abrir : ",
    "Borrar Programa",
    "Import from 'horal.hls' file OK",
    "Do you want to delete all programs that have the specified color?",
    // German
    "Wünschen Sie das ausgewahlte Programm zu löschen?",
    "Wünschen Sie die Programme auf den Leser zu übertragen?",
    "Programm(e): ",
    " von 255",
    "Beendung...",
    "Aktuelle Programmierung wurde geändert. Wünschen Sie die Änderungen zu speichern?",
    "Wünschen Sie die Programme vom Leser zu empfangen?",
    "Wünschen Sie die Projektdatei zu laden, die mit der aktuellen Programmierung des Lesers verbunden ist? ",
    "Zugehöriger Projektname: ",
    "Wünschen Sie die Programme in der Datei 'prog.prg' zu exportieren?",
    "Export in der Datei 'horal.hls' : OK",
    " von ",
    "Öffnen : ",
    "Programm löschen",
    "Import from 'horal.hls' file OK",
    "Do you want to delete all programs that have the specified color?",
};

// Action menu entries and action descriptions.
constexpr const char *kTable15[] = {
    // French
    "Pas d'Action...",
    "Fichier Timer : Txxx.mp3",
    "Répertoire : Fxxx",
    "Mode Veille",
    "Barre de Transport",
    "Volume",
    "Contacteur de sortie (I/O Interne)",
    "Contacteur de sortie (I/O Externe)",
    "Saut au Programme : ",
    "Sortie ",
    "Fichier Timer : T",
    "Répertoire : SONG",
    "Répertoire : F",
    "Commande",
    "Sortie Interne",
    "Sortie Externe",
    "Valeur",
    "Commande Inconnue",
    "Active Programme",
    "Désactive Programme",
    "Client FTP",
    "Envoie d'un EMail",
    // English
    "No Action...",
    "Timer File : Txxx.mp3",
    "Directory : Fxxx",
    "Sleep mode",
    "Transport Command",
    "Volume",
    "Ouput Contactor (I/O Internal)",
    "Ouput Contactor (I/O External)",
    "Go To Prog : ",
    "Output ",
    "Timer File : T",
    "Directory : SONG",
    "Directory : F",
    "Command",
    "Internal Output",
    "Extrenal Output",
    "Value",
    "Unknown Command",
    "Activate Prog",
    "Desactivate Prog",
    "FTP Client",
    "Send EMail",
    // Spanish
    "Ninguna Acción...",
    "Archivo de Temporizador\u00A0: Txxx.mp3",
    "Directorio\u00A0: Fxxx",
    "Modo Sleep",
    "Comando de Transporte",
    "Volumen",
    "Contacto de Salida (I/O Interno)",
    "Contacto de Salida (I/O Externo)",
    "Ir al Programa : ",
    "Salida ",
    "Archivo de 'Timer' : T",
    "Directorio\u00A0: SONG",
    "Directorio\u00A0: F",
    "Comando",
    "Salida Interna",
    "Salida Externa",
    "Valor",
    "Comando Desconocido",
    "Activar Prog",
    "Desactivar Prog",
    "Cliente FTP",
    "Enviar Email",
    // German
    "Keine Tätigkeit...",
    "Datei Timer : Txxx.mp3",
    "Ordner: Fxxx",
    "Stand-By-Modus",
    "Transport",
    "Lautstärke",
    "Ausgangscontactor (I/O Intern)",
    "Ausgangscontactor (I/O Extern)",
    "Geh auf Programm:",
    "Ausgang",
    "Datei Timer : T",
    "Ordner: SONG",
    "Ordner: F",
    "Befehl",
    "Interner Ausgang",
    "Externer Ausgang",
    "Wert",
    "Unbekannter Befehl",
    "Prog. einschalten",
    "Prog. ausschalten",
    "FTP Client",
    "E-mail absenden",
};

// Transport command names, one set for every language.
constexpr const char *kTable16[] = {
    "SONG",
    "Play",
    "Pause",
    "Stop",
    "FWD",
    "RWD",
    "DIR+",
    "DIR-",
    "VOL+",
    "VOL-",
    "USB Mode",
    "FTP ",
    "EMail ",
    "RESET",
};

// Editor panel labels and two dialog captions.
constexpr const char *kTable17[] = {
    // French
    "Activer",
    "Prioritaire",
    "Commentaires :",
    "Numéro :",
    "Mode Horodaté",
    "Marche/Arrêt",
    "Horloge :",
    "Le :",
    "Tous les jours",
    "Tous les :",
    "Actions :",
    "Déclenché à :",
    "Couleur : ",
    "Titre : ",
    // English
    "Activate",
    "Prioritary",
    "Comments :",
    "Number :",
    "Timer Mode",
    "On/Off",
    "Clock :",
    "Date :",
    "Every Day",
    "Every :",
    "Actions :",
    "Start at :",
    "Color : ",
    "Title : ",
    // Spanish
    "Activar",
    "Prioritario",
    "Comentarios:",
    "Entradas:",
    "Modo Temporizador",
    "On/Off (Encendido/Apagado)",
    "Reloj:",
    "Fecha:",
    "Cada día",
    "Cada:",
    "Acciones",
    "Comenzar a las:",
    "Color: ",
    "Title : ",
    // German
    "Einschalten",
    "Prioritär",
    "Kommentare:",
    "Eingänge:",
    "Timer-Modus",
    "On/Off",
    "Uhr:",
    "Datum:",
    "Jeden Tag",
    "Jeden:",
    "Tätigkeiten:",
    "Start um:",
    "Farbe: ",
    "Title : ",
};

// Directory selection dialog.
constexpr const char *kTable18[] = {
    // French
    "Sélectionnez le répertoire dans lequel le fichier 'horal.hls' sera exporté.",
    "Sélection du répertoire d'exportation",
    // English
    "Select the location directory where 'horal.hls' file is going to be exported.",
    "Selection of location directory",
    // Spanish
    "Seleccionar el directorio de destino donde se exportará el fichero 'horal.hls' ",
    "Seleccionar el directorio de destino",
    // German
    "Wählen Sie den Speicherstelleordner wo die Datei 'horal.hls' exportiert sein wird.",
    "Wahl des Speicherstelleordners",
};
// Describes one text table for T and TableRows: where its strings start, how many there are, and
// whether they form four language blocks.
struct TableRef {
    // Points at the first element of one of the static kTableN arrays, which live for the whole
    // program.
    const char *const *entries;
    // The total number of strings across all blocks, not the rows per language. For example,
    // kTable1 holds 56 here, which is 14 rows in each of four blocks.
    int size;
    // When false, the table is one block shared by every language, and rowsOf and T ignore the
    // language. Only kTable16 is built this way.
    bool perLanguage;
};

// Takes the array by reference so that N is worked out from the array itself. The stored size
// therefore always matches the number of strings written.
template <std::size_t N>
constexpr TableRef ref(const char *const (&entries)[N], bool perLanguage = true)
{
    return {entries, int(N), perLanguage};
}

// Entry i is table i + 1, because TableRows and T take one-based table numbers and subtract one.
// Inserting or moving an entry here changes which text every existing caller of T receives.
constexpr TableRef kTables[] = {
    ref(kTable1),  ref(kTable2),  ref(kTable3),  ref(kTable4),
    ref(kTable5),  ref(kTable6),  ref(kTable7),  ref(kTable8),
    ref(kTable9),  ref(kTable10), ref(kTable11), ref(kTable12),
    ref(kTable13), ref(kTable14), ref(kTable15), ref(kTable16, false),
    ref(kTable17), ref(kTable18),
};

// This count is the highest valid table number.
constexpr int kTableCount = int(std::size(kTables));

// The rows in one language block. kTable2 holds 44 strings, so it has 44 / 4 = 11 rows. kTable16
// holds 14 strings in a single block, so it has 14 rows.
constexpr int rowsOf(const TableRef &table) { return table.perLanguage ? table.size / 4 : table.size; }

// Every per-language table must hold four equal blocks.
constexpr bool blocksAreWhole()
{
    // This check looks only at each table's total. The block boundaries come from size / 4, so
    // every language block must list the same rows in the same order for row r to mean the same
    // thing in all four.
    for (const TableRef &table : kTables)
        if (table.perLanguage && table.size % 4 != 0)
            return false;
    // Reached only when every four-block table divides evenly. A table with an odd count makes the
    // static_assert below fail the build.
    return true;
}
// Runs at compile time, because kTables and rowsOf are constexpr.
static_assert(blocksAreWhole());

} // namespace

// `table` is one-based. Any number outside 1..kTableCount gives 0 instead of reading past kTables.
int TableRows(int table)
{
    if (table < 1 || table > kTableCount)
        return 0;
    // A per-language table reports its rows per language, for example 14 for table 1. It does not
    // report its 56 strings.
    return rowsOf(kTables[table - 1]);
}

// `table` counts from 1 but `row` counts from 0, so the valid rows run from 0 to TableRows(table)
// - 1. The lookup is a single index into the flat array, computed from the language block and the
// row.
QString T(int table, int row, Language language)
{
    // An unknown table returns an empty string before kTables is indexed.
    if (table < 1 || table > kTableCount)
        return {};
    const TableRef &t = kTables[table - 1];
    const int rows = rowsOf(t);
    // The row is checked against the rows of one block, not the whole array. This stops a large
    // row from running into the next language's block. For example, table 13 has one row, so T(13,
    // 1, kFrench) is empty rather than the English sentence.
    if (row < 0 || row >= rows)
        return {};
    // A language value outside 1..4 is never stored; should one slip through,
    // English is a readable answer where an out-of-bounds read is not.
    const int block = (language >= kFrench && language <= kGerman) ? language - 1 : kEnglish - 1;
    // Blocks are laid out French, English, Spanish, German, each `rows` long. For example, T(2,
    // 10, kGerman) has rows = 11 and block = 3, giving index 3 * 11 + 10 = 43, which is "Abbruch".
    // For table 16 the index is just `row` for every language.
    const int index = t.perLanguage ? block * rows + row : row;
    return QString::fromUtf8(t.entries[index]);
}

} // namespace horalis
