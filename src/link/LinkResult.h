#pragma once
// What every exchange with the player reports. The numbers are the rows of
// the serial-link message table, so they must never be renumbered.

#include "text/Catalogue.h"
#include "text/Language.h"

#include <QString>
#include <QtGlobal>

namespace horalis {

enum class LinkResult : quint8 {
    Ok = 0,
    PurgeError = 1,       // the port's buffers could not be cleared
    WriteError = 2,
    ReadError = 3,        // also: a block that arrived short or could not be used
    OpenError = 4,        // also: the port is busy with another exchange
    ParamsError = 5,      // the line settings could not be read (not a serial line)
    SettingError = 6,
    TimeoutsError = 7,
    CloseError = 8,
    NotReady = 9,         // no acknowledgement before the reply timer ran out
    EepromWriteError = 10,
    EepromReadError = 11,
};

// The results name the rows of the serial-link message table.
constexpr text::Table tableOf(LinkResult) { return text::Table::LinkMessages; }

// The message the operator sees for a result, in `language`.
QString LinkMessage(LinkResult code, Language language);

} // namespace horalis
