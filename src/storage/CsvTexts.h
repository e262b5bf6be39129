/*
 * Error texts for the CSV and JSON program readers. Each OwnText holds French, English, Spanish
 * and German wordings, in that order. Worded fills a %1 placeholder and returns texts without one
 * unchanged. kAll gathers every text of the header.
 */
#pragma once
// What the spreadsheet reader says about a file or one of its cells.

#include "text/OwnTexts.h"

namespace horalis::csv_text {

// What is wrong with a cell. %1: the column's name.
inline constexpr OwnText kCsvWrongSeparator{
    "Séparateur inattendu : « %1 » attendu entre les colonnes.",
    "Unexpected separator: \"%1\" expected between columns.",
    "Separador inesperado: se esperaba «%1» entre columnas.",
    "Unerwartetes Trennzeichen: „%1“ zwischen den Spalten erwartet."};
// %1 is a column name; used for a column the file lacks.
inline constexpr OwnText kCsvMissingColumn{"Colonne « %1 » absente.", "Column \"%1\" is missing.",
                                           "Falta la columna «%1».", "Spalte „%1“ fehlt."};
// For a number cell whose value lies outside what the column allows.
inline constexpr OwnText kCsvBadNumber{"Colonne « %1 » : nombre hors limites.", "Column \"%1\": number out of range.",
                                       "Columna «%1»: número fuera de límites.", "Spalte „%1“: Zahl außerhalb des Bereichs."};
// For a word cell that matches none of the accepted words.
inline constexpr OwnText kCsvBadWord{"Colonne « %1 » : mot inconnu.", "Column \"%1\": unknown word.",
                                     "Columna «%1»: palabra desconocida.", "Spalte „%1“: unbekanntes Wort."};
// Says the date does not exist, not merely that it is malformed.
inline constexpr OwnText kCsvBadDate{"Colonne « %1 » : date inexistante.", "Column \"%1\": no such date.",
                                     "Columna «%1»: fecha inexistente.", "Spalte „%1“: kein gültiges Datum."};
// For a time cell that cannot be read as a time.
inline constexpr OwnText kCsvBadTime{"Colonne « %1 » : heure invalide.", "Column \"%1\": not a time.",
                                     "Columna «%1»: hora no válida.", "Spalte „%1“: keine gültige Uhrzeit."};
// About one cell's characters falling outside the player's code page; kCsvNotUtf8 is about the
// whole file's encoding.
inline constexpr OwnText kCsvNotCp1252{"Colonne « %1 » : caractère que le lecteur ne peut pas contenir.",
                                       "Column \"%1\": a character the player's code page cannot hold.",
                                       "Columna «%1»: un carácter que la página de códigos del reproductor no admite.",
                                       "Spalte „%1“: ein Zeichen, das die Codepage des Players nicht fassen kann."};
// The number clashes with another row of the same file or with a program already present.
inline constexpr OwnText kCsvDuplicate{"Colonne « %1 » : numéro déjà pris par une autre ligne ou un programme.",
                                       "Column \"%1\": number already held by another row or program.",
                                       "Columna «%1»: número ya ocupado por otra fila o programa.",
                                       "Spalte „%1“: Nummer schon von einer anderen Zeile oder einem Programm belegt."};
// For an action given both in words and as codes when the two do not agree.
inline constexpr OwnText kCsvDisagree{"Colonne « %1 » : les mots et les codes de l'action diffèrent.",
                                      "Column \"%1\": the action's words and codes differ.",
                                      "Columna «%1»: las palabras y los códigos de la acción difieren.",
                                      "Spalte „%1“: Wörter und Codes der Aktion weichen ab."};
// No %1 here, so Worded returns it unchanged. The 255 is written into all four wordings, so a
// change of limit means editing each one.
inline constexpr OwnText kCsvTooMany{"Plus de 255 programmes.", "More than 255 programs.", "Más de 255 programas.",
                                     "Mehr als 255 Programme."};
// The parenthesis names only a likely cause: strict parsing also refuses a quote inside an
// unquoted cell.
inline constexpr OwnText kCsvBroken{"Fichier CSV illisible (guillemet non fermé ?).",
                                    "Unreadable CSV file (an unclosed quote?).",
                                    "Archivo CSV ilegible (¿comillas sin cerrar?).",
                                    "Unlesbare CSV-Datei (ein nicht geschlossenes Anführungszeichen?)."};
// File-level and without a placeholder, like kCsvEmpty.
inline constexpr OwnText kCsvNotUtf8{"Le fichier n'est pas en UTF-8.", "The file is not UTF-8.",
                                     "El archivo no está en UTF-8.", "Die Datei ist nicht UTF-8."};
inline constexpr OwnText kCsvEmpty{"Le fichier ne contient aucune ligne d'en-tête.", "The file has no header row.",
                                   "El archivo no tiene fila de encabezado.", "Die Datei hat keine Kopfzeile."};
// %1: the row, %2: the column's name (or nothing), %3: what is wrong.
inline constexpr OwnText kCsvAt{"ligne %1 : %2", "row %1: %2", "fila %1: %2", "Zeile %1: %2"};

// %1: the program's place in the file (1 for the first), %2: what is wrong.
inline constexpr OwnText kJsonAt{"programme %1 du fichier : %2", "program %1 of the file: %2",
                                 "programa %1 del archivo: %2", "Programm %1 der Datei: %2"};
// Has no placeholder, so Worded returns it as it stands whatever argument it gets.
inline constexpr OwnText kJsonBroken{"Fichier JSON illisible.", "Unreadable JSON file.", "Archivo JSON ilegible.",
                                     "Unlesbare JSON-Datei."};
// No placeholder either.
inline constexpr OwnText kJsonNotProgram{"Ce n'est pas un programme.", "This is not a program.",
                                         "Esto no es un programa.", "Das ist kein Programm."};

// Seventeen entries, one for each text above: the JSON texts first, then the CSV ones in the order
// they are declared.
inline constexpr OwnText kAll[] = {
    kJsonAt,
    kJsonBroken,
    kJsonNotProgram,
    kCsvWrongSeparator,
    kCsvMissingColumn,
    kCsvBadNumber,
    kCsvBadWord,
    kCsvBadDate,
    kCsvBadTime,
    kCsvNotCp1252,
    kCsvDuplicate,
    kCsvDisagree,
    kCsvTooMany,
    kCsvBroken,
    kCsvNotUtf8,
    kCsvEmpty,
    kCsvAt};

} // namespace horalis::csv_text
