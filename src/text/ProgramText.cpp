#include "text/ProgramText.h"

#include <iterator>

namespace horalis {
namespace {

QString latin(const char *text) { return QString::fromLatin1(text); }

// Rows of the schedule phrase, day name, action text and transport name tables.
enum : int { kPhraseTable = 10, kDayNameTable = 11, kActionTable = 15, kTransportTable = 16 };
enum : int { kPhraseDate = 0, kPhraseEveryDay = 1, kPhraseEvery = 2, kPhraseAt = 3, kPhraseStartAt = 4 };
enum : int {
    kTextNoAction = 0,
    kTextSleep = 3,
    kTextVolume = 5,
    kTextGoTo = 8,
    kTextTimerFile = 10,
    kTextSongDirectory = 11,
    kTextDirectory = 12,
    kTextCommand = 13,
    kTextInternalOutput = 14,
    kTextExternalOutput = 15,
    kTextValue = 16,
    kTextUnknown = 17,
    kTextActivate = 18,
    kTextDeactivate = 19,
    kTextFtp = 20,
    kTextMail = 21,
};

constexpr int kReset = 12;
constexpr int kResetName = 13; // the transport name table keeps RESET after the two prefixes
constexpr int kIconNoMeaning = 9;

// Transport commands 1..10 and 12.
bool isTransport(int param) { return (param >= 1 && param <= 10) || param == kReset; }
// What the strip shows for a number that is no transport command.
const char kNoTransport[] = "---";

} // namespace

QString ZeroPadded(int value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

QString ScheduleText(const TOrvikProg &program, Language language)
{
    const auto phrase = [language](int row) { return T(kPhraseTable, row, language); };
    const QString at = phrase(kPhraseAt) + ZeroPadded(program.GetHour(), 2) + QLatin1Char(':')
                       + ZeroPadded(program.GetMinute(), 2);
    switch (program.TimerMode) {
    case 0:
        return phrase(kPhraseDate) + ZeroPadded(program.GetDay(), 2) + QLatin1Char('/')
               + ZeroPadded(program.GetMonth(), 2) + QLatin1Char('/') + ZeroPadded(program.GetYear(), 2) + at;
    case 1:
        return phrase(kPhraseEveryDay) + at;
    case 2:
        // A weekday outside 1..7 (only from a damaged file) shows no day name
        // rather than reading past the table.
        return phrase(kPhraseEvery) + T(kDayNameTable, program.WeekDay - 1, language) + at;
    case 3:
        return phrase(kPhraseStartAt) + latin("XX:") + ZeroPadded(program.GetMinute(), 2);
    default:
        return {};
    }
}

QString ActionShortText(quint8 code, quint8 param)
{
    switch (code) {
    case 0:
        return QLatin1Char('T') + ZeroPadded(param, 3);
    case 1:
        return param == 0 ? latin("SONG") : QLatin1Char('F') + ZeroPadded(param, 3);
    case 2:
        return latin("SLEEP");
    case 3: {
        static const char *const names[] = {kNoTransport, "PLAY", "PAUSE", "STOP", "FWD",        "RWD", "DIR+",
                                            "DIR-",       "VOL+", "VOL-",  "USB",  kNoTransport, "RESET"};
        return latin(param < std::size(names) ? names[param] : kNoTransport);
    }
    case 4:
        return latin("VOL -") + ZeroPadded(param, 2);
    case 5:
        return latin("INT ") + ZeroPadded(param, 2);
    case 6:
        return latin("EXT ") + ZeroPadded(param, 3);
    case 8:
        return latin("GO ") + ZeroPadded(param, 3);
    case 9:
        return latin("ON ") + ZeroPadded(param, 3);
    case 10:
        return latin("OFF ") + ZeroPadded(param, 3);
    case 11:
        return latin("FTP ") + ZeroPadded(param, 1);
    case 12:
        return latin("EML ") + ZeroPadded(param, 3);
    default:
        return {};
    }
}

QString ActionDescription(quint8 code, quint8 param, Language language)
{
    const auto text = [language](int row) { return T(kActionTable, row, language); };
    switch (code) {
    case 0:
        return text(kTextTimerFile) + ZeroPadded(param, 3);
    case 1:
        return param == 0 ? text(kTextSongDirectory) : text(kTextDirectory) + ZeroPadded(param, 3);
    case 2:
        return text(kTextSleep);
    case 3:
        // A number no menu produces (only a file or the player can) is not
        // passed off as Play: the strip's "---", and the number itself.
        if (!isTransport(param))
            return text(kTextCommand) + latin(" : ") + latin(kNoTransport) + latin(" (") + QString::number(param)
                   + QLatin1Char(')');
        return text(kTextCommand) + latin(" : ") + TransportName(param);
    case 4:
        return text(kTextVolume) + latin(" : -") + ZeroPadded(param, 2) + latin(" dB");
    case 5:
        return text(kTextInternalOutput) + latin(" : ") + ZeroPadded(param, 2);
    case 6:
        return text(kTextExternalOutput) + latin(" : ") + ZeroPadded(param, 3);
    case 8:
        return text(kTextGoTo) + QLatin1Char(' ') + ZeroPadded(param, 3);
    case 9:
        return text(kTextActivate) + QLatin1Char(' ') + ZeroPadded(param, 3);
    case 10:
        return text(kTextDeactivate) + QLatin1Char(' ') + ZeroPadded(param, 3);
    case 11:
        return text(kTextFtp) + QLatin1Char(' ') + QString::number(param);
    case 12:
        return text(kTextMail) + QLatin1Char(' ') + ZeroPadded(param, 3);
    default:
        return text(kTextUnknown);
    }
}

QString ActionValueText(quint8 value, Language language)
{
    return T(kActionTable, kTextValue, language) + latin(" : ") + ZeroPadded(value, 3);
}

QString NoActionText(Language language) { return T(kActionTable, kTextNoAction, language); }

QString TransportName(quint8 param)
{
    if (!isTransport(param))
        return latin(kNoTransport);
    return T(kTransportTable, param == kReset ? kResetName : param, kEnglish);
}

int ActionIconIndex(quint8 code, quint8 param)
{
    switch (code) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return 2;
    case 3: {
        static const int icons[] = {kIconNoMeaning, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, kIconNoMeaning, 25};
        return param < std::size(icons) ? icons[param] : kIconNoMeaning;
    }
    case 4:
        return 17;
    case 5:
        return 15;
    case 6:
        return 16;
    case 8:
        return 20;
    case 9:
        return 21;
    case 10:
        return 22;
    case 11:
        return 23;
    case 12:
        return 24;
    default:
        return 9;
    }
}

} // namespace horalis
