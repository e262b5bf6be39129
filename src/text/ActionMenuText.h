#pragma once
// The captions of the action menu's generated entries, from the menu data of
// model/ActionRules.h, so a widget builds every submenu with one loop.

#include "model/ActionRules.h"
#include "text/Language.h"

namespace horalis {

// The caption of the top-level entry of `kind` ("Timer File : Txxx.mp3", "Activate Prog"...).
QString ActionKindCaption(const ActionMenuKind &kind, Language language);
// The caption of the submenu entry for parameter `param` ("T001", "SONG", "-07 dB",
// "Output 03", "005", "FTP 2", "EMail 012"); empty for kinds without numbered entries.
QString ActionEntryCaption(const ActionMenuKind &kind, int param, Language language);
// The caption of a transport entry ("Play", "RESET").
QString TransportEntryCaption(const TransportEntry &entry);

} // namespace horalis
