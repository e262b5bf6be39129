#pragma once
// The player link's own messages: the read-back after a transmit and the
// read-back of an exported schedule file.

#include "link/Verify.h"
#include "text/OwnTexts.h"

#include <QStringList>
#include <span>

namespace horalis::link_text {

// %1: the number of programs sent.
inline constexpr OwnText kTransmittedAndVerified{
    "%1 programmes transmis et vérifiés", "%1 programs transmitted and verified",
    "%1 programas transmitidos y verificados", "%1 Programme übertragen und geprüft"};
inline constexpr OwnText kOneTransmittedAndVerified{
    "1 programme transmis et vérifié", "1 program transmitted and verified", "1 programa transmitido y verificado",
    "1 Programm übertragen und geprüft"};
inline constexpr OwnText kVerifyAfterTransmit{
    "Vérifier après la transmission", "Verify after Transmit", "Verificar después de transmitir",
    "Nach dem Übertragen prüfen"};
inline constexpr OwnText kVerifying{
    "Vérification...", "Verifying...", "Verificando...", "Prüfen..."};
inline constexpr OwnText kMismatchHeading{
    "Le lecteur ne contient pas ce qui a été transmis :", "The player does not hold what was transmitted:",
    "El reproductor no contiene lo que se transmitió:", "Der Player enthält nicht, was übertragen wurde:"};
// %1: the program number.
inline constexpr OwnText kMismatchMissing{
    "Programme %1 : absent du lecteur", "Program %1: missing on the player",
    "Programa %1: falta en el reproductor", "Programm %1: fehlt im Player"};
inline constexpr OwnText kMismatchExtra{
    "Programme %1 : présent dans le lecteur mais non transmis", "Program %1: on the player but not transmitted",
    "Programa %1: en el reproductor pero no transmitido", "Programm %1: im Player, aber nicht übertragen"};
// %1: the program number, %2: the parts that differ, comma-separated.
inline constexpr OwnText kMismatchDiffers{
    "Programme %1 : diffère (%2)", "Program %1: differs (%2)", "Programa %1: difiere (%2)",
    "Programm %1: weicht ab (%2)"};
inline constexpr OwnText kReadBackFailed{
    "Les programmes n'ont pas pu être relus pour la vérification", "The programs could not be read back for verification",
    "No se pudieron releer los programas para la verificación", "Die Programme konnten zur Prüfung nicht zurückgelesen werden"};
// %1: the byte offset of the first difference.
inline constexpr OwnText kExportDiffers{
    "Le fichier 'horal.hls' relu sur la carte diffère de ce qui a été écrit (premier écart à l'octet %1)",
    "The file 'horal.hls' read back from the card differs from what was written (first difference at byte %1)",
    "El archivo 'horal.hls' releído de la tarjeta difiere de lo escrito (primera diferencia en el byte %1)",
    "Die von der Karte zurückgelesene Datei 'horal.hls' weicht vom Geschriebenen ab (erste Abweichung bei Byte %1)"};
// %1: the reason given by the system.
inline constexpr OwnText kExportUnreadable{
    "Le fichier 'horal.hls' n'a pas pu être relu sur la carte : %1",
    "The file 'horal.hls' could not be read back from the card: %1",
    "No se pudo releer el archivo 'horal.hls' de la tarjeta: %1",
    "Die Datei 'horal.hls' konnte nicht von der Karte zurückgelesen werden: %1"};
// %1: the port's name or path as the user gave it.
inline constexpr OwnText kNoSuchPort{
    "Le port %1 n'existe pas", "The port %1 does not exist", "El puerto %1 no existe",
    "Der Port %1 existiert nicht"};

// The progress dialog's button that stops a transfer.
inline constexpr OwnText kCancel{"Annuler", "Cancel", "Cancelar", "Abbrechen"};

// The parts of a block that a read-back names when they differ.
inline constexpr OwnText kFieldNumber{"numéro", "number", "número", "Nummer"};
inline constexpr OwnText kFieldState{"état", "state", "estado", "Zustand"};
inline constexpr OwnText kFieldMode{"mode", "mode", "modo", "Modus"};
inline constexpr OwnText kFieldActionCodes{"actions", "actions", "acciones", "Aktionen"};
inline constexpr OwnText kFieldActionParams{"paramètres des actions", "action parameters",
                                            "parámetros de las acciones", "Aktionsparameter"};
inline constexpr OwnText kFieldDate{"date", "date", "fecha", "Datum"};
inline constexpr OwnText kFieldTime{"heure", "time", "hora", "Uhrzeit"};
inline constexpr OwnText kFieldActionValues{"valeurs des actions", "action values", "valores de las acciones",
                                            "Aktionswerte"};
inline constexpr OwnText kFieldOther{"autre", "other", "otro", "Sonstiges"};

// The name of a part of the block.
const OwnText &FieldName(BlockField field);

// Every entry above, for the completeness test.
inline constexpr OwnText kAll[] = {
    kTransmittedAndVerified, kOneTransmittedAndVerified, kVerifyAfterTransmit, kVerifying,
    kMismatchHeading,        kMismatchMissing,           kMismatchExtra,       kMismatchDiffers,
    kReadBackFailed,         kExportDiffers,             kExportUnreadable,    kNoSuchPort,
    kCancel,
    kFieldNumber,            kFieldState,                kFieldMode,           kFieldActionCodes,
    kFieldActionParams,      kFieldDate,                 kFieldTime,           kFieldActionValues,
    kFieldOther,
};

// "The port /dev/ttyUSB7 does not exist", in `language`.
QString NoSuchPortMessage(const QString &port, Language language);

// "Program 12: differs (time, action values)" and its kin.
QString DescribeMismatch(const BlockMismatch &mismatch, Language language);

// What the operator is told after a transmit with read-back: the status
// line on success; otherwise the heading and one line per mismatch, or the
// read-back's failure.
QString VerifiedStatus(const VerifyReport &report, Language language);
QStringList MismatchWarning(const VerifyReport &report, Language language);

} // namespace horalis::link_text
