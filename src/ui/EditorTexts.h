#pragma once
// The editor's own messages, added after the eighteen original tables: each
// a named entry in French, English, Spanish and German.

#include "text/OwnTexts.h"

namespace horalis::editor_text {

// Tooltip at a text field when a typed or pasted character has no place in
// the files' Windows-1252 encoding.
inline constexpr OwnText kCannotBeStored{
    "Ce caractère ne peut pas être enregistré dans le fichier.",
    "This character cannot be stored in the file.",
    "Este carácter no se puede guardar en el archivo.",
    "Dieses Zeichen kann nicht in der Datei gespeichert werden.",
};

// Status bar notes after a transfer that went through; %1 is the count.
inline constexpr OwnText kOneProgramTransmitted{
    "1 programme transmis",
    "1 program transmitted",
    "1 programa transmitido",
    "1 Programm übertragen",
};
inline constexpr OwnText kProgramsTransmitted{
    "%1 programmes transmis",
    "%1 programs transmitted",
    "%1 programas transmitidos",
    "%1 Programme übertragen",
};
inline constexpr OwnText kOneProgramReceived{
    "1 programme reçu",
    "1 program received",
    "1 programa recibido",
    "1 Programm empfangen",
};
inline constexpr OwnText kProgramsReceived{
    "%1 programmes reçus",
    "%1 programs received",
    "%1 programas recibidos",
    "%1 Programme empfangen",
};

// Tooltips of the editor panel's arrows.
inline constexpr OwnText kCollapsePanel{
    "Replier le panneau d'édition",
    "Collapse the editor panel",
    "Contraer el panel de edición",
    "Bearbeitungsbereich einklappen",
};
inline constexpr OwnText kExpandPanel{
    "Déplier le panneau d'édition",
    "Expand the editor panel",
    "Expandir el panel de edición",
    "Bearbeitungsbereich ausklappen",
};

// Every entry, for the completeness test.
inline constexpr OwnText kAll[] = {
    kCannotBeStored,  kOneProgramTransmitted, kProgramsTransmitted, kOneProgramReceived,
    kProgramsReceived, kCollapsePanel,         kExpandPanel,
};

} // namespace horalis::editor_text
