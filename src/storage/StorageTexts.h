#pragma once
// The messages the file readers and writers add to the runtime's own: one
// record per message in the four interface languages. A message that names
// the offending line or path takes it as %1, as the runtime's texts do.

#include "text/OwnTexts.h"

namespace horalis::storage_text {

// A comment, commentary or program count below zero.
inline constexpr OwnText kNegativeCount{
    "'%1' n'est pas une quantité correcte",
    "'%1' is not a valid count",
    "'%1' no es una cantidad válida",
    "'%1' ist keine gültige Anzahl",
};

// The file ends inside the lines that a count announced.
inline constexpr OwnText kCutShort{
    "Le fichier est tronqué\u00a0: il se termine avant cette ligne",
    "The file is cut short: it ends before this line",
    "El archivo está truncado: termina antes de esta línea",
    "Die Datei ist abgeschnitten: sie endet vor dieser Zeile",
};

// An output path that names a folder.
inline constexpr OwnText kIsFolder{
    "'%1' est un dossier, pas un fichier",
    "'%1' is a folder, not a file",
    "'%1' es una carpeta, no un archivo",
    "'%1' ist ein Ordner, keine Datei",
};

// An output path that names a block device, a socket or anything else that
// is neither a file nor a stream one can write into.
inline constexpr OwnText kNotAFile{
    "'%1' n'est pas un fichier dans lequel écrire",
    "'%1' is not a file that can be written",
    "'%1' no es un archivo en el que se pueda escribir",
    "'%1' ist keine Datei, in die geschrieben werden kann",
};

// A new file's name taken by another file at the moment of writing.
inline constexpr OwnText kExists{
    "'%1' existe déjà",
    "'%1' exists already",
    "'%1' ya existe",
    "'%1' existiert bereits",
};

// Told once after a project file was read in another date order; %1 is the
// order as DateOrderText words it.
inline constexpr OwnText kDateOrderNote{
    "Les dates de ce fichier de projet ne suivent pas l'ordre de cet ordinateur\u00a0: elles ont été lues "
    "dans l'ordre %1. L'enregistrement les écrit dans l'ordre de cet ordinateur.",
    "The dates in this project file do not follow this computer's order: they were read as %1. "
    "Saving writes them in this computer's order.",
    "Las fechas de este archivo de proyecto no siguen el orden de este ordenador: se han leído como %1. "
    "Al guardar se escriben en el orden de este ordenador.",
    "Die Datumsangaben dieser Projektdatei folgen nicht der Reihenfolge dieses Computers: Sie wurden als %1 "
    "gelesen. Beim Speichern werden sie in der Reihenfolge dieses Computers geschrieben.",
};

// The same note where the file is only read.
inline constexpr OwnText kDateOrderReadNote{
    "Les dates de ce fichier de projet ne suivent pas l'ordre de cet ordinateur\u00a0: elles ont été lues "
    "dans l'ordre %1.",
    "The dates in this project file do not follow this computer's order: they were read as %1.",
    "Las fechas de este archivo de proyecto no siguen el orden de este ordenador: se han leído como %1.",
    "Die Datumsangaben dieser Projektdatei folgen nicht der Reihenfolge dieses Computers: Sie wurden als %1 "
    "gelesen.",
};

// The parts of a date, joined by the file's separator ("month/day/year").
inline constexpr OwnText kDay{"jour", "day", "día", "Tag"};
inline constexpr OwnText kMonth{"mois", "month", "mes", "Monat"};
inline constexpr OwnText kYear{"année", "year", "año", "Jahr"};

// Every entry, for the completeness test.
inline constexpr OwnText kAll[] = {kNegativeCount, kCutShort, kIsFolder, kNotAFile, kExists, kDateOrderNote, kDateOrderReadNote, kDay, kMonth, kYear};

} // namespace horalis::storage_text
