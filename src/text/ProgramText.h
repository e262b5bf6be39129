#pragma once
// A program in words: the schedule and action texts that the program list,
// the editor panel and the command-line tool all show.

#include "model/TimerProgram.h"
#include "text/Language.h"

namespace horalis {

// A number as the program shows it everywhere ("%.Nd"): at least `width`
// digits, zero-padded ("007").
QString ZeroPadded(int value, int width);

// A title or any other text of the user's, in words, its control characters replaced: they would upset a
// terminal or a calendar.
QString PrintableTitle(const QByteArray &title);


// The schedule phrase of a program list strip, e.g. "Date : 07/12/2026 - At : 09:05",
// "Every : Monday - At : 09:05", "Start at : XX:05". Empty for a timer mode above 3.
QString ScheduleText(const TimerProgram &program, Language language);

// The short text of one action under the strip ("PLAY", "F012", "GO 042"...);
// the same in every language; empty for codes 7 and 13..15.
QString ActionShortText(quint8 code, quint8 param);

// The description of one action on its editor row ("Command : Play",
// "Go To Prog :  012", "Unknown Command"...), in `language`. A number that is
// no transport command reads "Command : --- (254)".
QString ActionDescription(quint8 code, quint8 param, Language language);
// Index 0..26 of the action icon shown with that description.
int ActionIconIndex(quint8 code, quint8 param);

// The caption of the value button of an external output: "Value : 128".
QString ActionValueText(quint8 value, Language language);
// "No Action...", the caption of the row that offers a free slot.
QString NoActionText(Language language);
// The name of a transport command ("Play", "USB Mode", "RESET"); a number
// that is no transport command reads "---", as on the strip.
QString TransportName(quint8 param);

} // namespace horalis
