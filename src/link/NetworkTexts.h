/*
 * Four-language texts (French, English, Spanish, German, in that order) for a network serial port
 * that fails. The reasons are lowercase fragments meant to fill `%2` of kCannotReach, while
 * kConnectionLost, kBadAddress, kPortHint and kNotInThisBuild stand alone. kAll gathers every text
 * for a test, so a new text must also be added there or the test will not see it.
 */
#pragma once
// The messages of a serial port served over the network.

#include "text/OwnTexts.h"

namespace horalis::network_text {

// %1: host and port as written (10.0.0.7:2217), %2: one of the reasons below.
inline constexpr OwnText kCannotReach{"Impossible de joindre %1 : %2", "Cannot reach %1: %2",
                                      "No se puede acceder a %1: %2", "%1 ist nicht erreichbar: %2"};
// The reason texts start lowercase and carry no final stop because they are read after the colon
// of kCannotReach.
inline constexpr OwnText kRefused{"connexion refusée", "connection refused", "conexión rechazada",
                                  "Verbindung abgelehnt"};
// The 5 s written in every language matches kNetworkConnectTimeoutMs (5000 ms). Changing that
// timeout without these texts makes the message state a wrong delay.
inline constexpr OwnText kNoAnswer{"aucune réponse en 5 s", "no answer within 5 s", "sin respuesta en 5 s",
                                   "keine Antwort innerhalb von 5 s"};
inline constexpr OwnText kHostNotFound{"hôte inconnu", "host not found", "host desconocido", "Host nicht gefunden"};
inline constexpr OwnText kNetworkFailure{"erreur réseau", "network error", "error de red", "Netzwerkfehler"};
inline constexpr OwnText kNoComPortOption{
    "le serveur ne propose pas la RFC 2217 (COM-PORT-OPTION) ; essayez socket://",
    "the server does not offer RFC 2217 (COM-PORT-OPTION); try socket://",
    "el servidor no ofrece RFC 2217 (COM-PORT-OPTION); pruebe socket://",
    "der Server bietet kein RFC 2217 (COM-PORT-OPTION) an; versuchen Sie socket://"};
// The settings named here are written into each language. If the line settings the port requests
// ever change, all four strings must change with them.
inline constexpr OwnText kLineNotSet{
    "le serveur n'a pas réglé la ligne à 57600 bauds, 8 bits, sans parité, 1 bit d'arrêt",
    "the server did not set the line to 57600 baud, 8 data bits, no parity, 1 stop bit",
    "el servidor no configuró la línea a 57600 baudios, 8 bits, sin paridad, 1 bit de parada",
    "der Server hat die Leitung nicht auf 57600 Baud, 8 Datenbits, keine Parität, 1 Stoppbit gestellt"};
// %1: host and port.
inline constexpr OwnText kConnectionLost{
    "La connexion à %1 a été perdue : le transfert n'est pas fait",
    "The connection to %1 was lost: the transfer is not done",
    "Se perdió la conexión con %1: la transferencia no se ha realizado",
    "Die Verbindung zu %1 ist abgebrochen: die Übertragung ist nicht erfolgt"};
// %1: the port as the user wrote it.
inline constexpr OwnText kBadAddress{
    "%1 n'est pas un port réseau valable : écrivez rfc2217://HÔTE:PORT ou socket://HÔTE:PORT",
    "%1 is not a valid network port: write rfc2217://HOST:PORT or socket://HOST:PORT",
    "%1 no es un puerto de red válido: escriba rfc2217://HOST:PUERTO o socket://HOST:PUERTO",
    "%1 ist kein gültiger Netzwerkport: schreiben Sie rfc2217://HOST:PORT oder socket://HOST:PORT"};
// The port dialog's hint in its empty field.
inline constexpr OwnText kPortHint{
    "/dev/ttyUSB0, rfc2217://HÔTE:PORT ou socket://HÔTE:PORT", "/dev/ttyUSB0, rfc2217://HOST:PORT or socket://HOST:PORT",
    "/dev/ttyUSB0, rfc2217://HOST:PUERTO o socket://HOST:PUERTO", "/dev/ttyUSB0, rfc2217://HOST:PORT oder socket://HOST:PORT"};

// A build made without a Telnet library (Windows, where its source could not be had).
inline constexpr OwnText kNotInThisBuild{
    "Cette version du programme ne connaît pas les ports réseau : %1", "This build has no network ports: %1",
    "Esta versión del programa no admite puertos de red: %1", "Diese Programmversion kennt keine Netzwerk-Ports: %1"};

// Every entry above, for the completeness test.
inline constexpr OwnText kAll[] = {kCannotReach,     kRefused,    kNoAnswer,       kHostNotFound, kNetworkFailure,
                                   kNoComPortOption, kLineNotSet, kConnectionLost, kBadAddress,
                                   kPortHint,        kNotInThisBuild};

} // namespace horalis::network_text
