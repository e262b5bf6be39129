/*
 * Turns a timer program's schedule, and each action's code and parameter, into words for the list
 * strip and the editor rows. Schedule phrases and descriptions come from the catalogue through T
 * in the requested language. The strip's short texts and the transport names are the same in every
 * language. The three action functions switch on the same codes, and each sends code 7 and codes
 * above 12 to its default.
 */
#include "text/ProgramText.h"

#include "text/Catalogue.h"
#include "text/Cp1252.h"

#include <iterator>

namespace horalis {
namespace {

QString latin(const char *text) { return QString::fromLatin1(text); }

constexpr int kReset = 12; // a transport command; its name comes after the FTP and EMail prefixes
constexpr int kIconNoMeaning = 9;

// Transport commands 1..10 and 12.
bool isTransport(int param) { return (param >= 1 && param <= 10) || param == kReset; }
// What the strip shows for a number that is no transport command.
const char kNoTransport[] = "---";

} // namespace

// rightJustified pads but never cuts: ZeroPadded(7, 3) gives 007, while ZeroPadded(1234, 2) keeps
// all four digits.
QString ZeroPadded(int value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

QString ScheduleText(const TimerProgram &program, Language language)
{
    const auto phrase = [language](text::Phrase row) { return T(row, language); };
    // Hour and minute are each padded to two digits, so hour 9 and minute 5 give 09:05.
    const QString at = phrase(text::Phrase::At) + ZeroPadded(program.GetHour(), 2) + QLatin1Char(':')
                       + ZeroPadded(program.GetMinute(), 2);
    // Mode 0 names one date, 1 every day, 2 one weekday, and 3 only a minute, with the hour
    // written XX; any other mode gives an empty string.
    switch (program.TimerMode) {
    case 0:
        return phrase(text::Phrase::Date) + ZeroPadded(program.GetDay(), 2) + QLatin1Char('/')
               + ZeroPadded(program.GetMonth(), 2) + QLatin1Char('/') + ZeroPadded(program.GetYear(), 2) + at;
    case 1:
        return phrase(text::Phrase::EveryDay) + at;
    case 2:
        // A weekday outside 1..7 (only from a damaged file) shows no day name
        // rather than reading past the table.
        return phrase(text::Phrase::Every) + T(text::DayName(program.WeekDay - 1), language) + at;
    case 3:
        return phrase(text::Phrase::StartAt) + latin("XX:") + ZeroPadded(program.GetMinute(), 2);
    default:
        return {};
    }
}

QString ActionShortText(quint8 code, quint8 param)
{
    // Each case writes a fixed prefix and the parameter at a fixed width: code 8 with 42 gives GO
    // 042, and code 4 with 12 gives VOL -12.
    switch (code) {
    case 0:
        return QLatin1Char('T') + ZeroPadded(param, 3);
    case 1:
        // Parameter 0 names the song directory rather than a numbered one: code 1 with 0 gives
        // SONG, and with 12 gives F012.
        return param == 0 ? latin("SONG") : QLatin1Char('F') + ZeroPadded(param, 3);
    case 2:
        return latin("SLEEP");
    case 3: {
        // Indexed by transport number: 0 and 11 show ---, 12 shows RESET, and the bounds check
        // below shows --- for any number past the table.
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
    const auto text = [language](text::Action row) { return T(row, language); };
    switch (code) {
    case 0:
        return text(text::Action::TimerFile) + ZeroPadded(param, 3);
    case 1:
        return param == 0 ? text(text::Action::SongDirectory) : text(text::Action::Directory) + ZeroPadded(param, 3);
    case 2:
        return text(text::Action::Sleep);
    case 3:
        // A number no menu produces (only a file or the player can) is not
        // passed off as Play: the strip's "---", and the number itself.
        if (!isTransport(param))
            return text(text::Action::Command) + latin(" : ") + latin(kNoTransport) + latin(" (") + QString::number(param)
                   + QLatin1Char(')');
        // Only 1..10 and 12 reach this line, so TransportName gives a real name here, and it is in
        // English whatever the interface language.
        return text(text::Action::Command) + latin(" : ") + TransportName(param);
    case 4:
        return text(text::Action::Volume) + latin(" : -") + ZeroPadded(param, 2) + latin(" dB");
    case 5:
        return text(text::Action::InternalOutput) + latin(" : ") + ZeroPadded(param, 2);
    case 6:
        return text(text::Action::ExternalOutput) + latin(" : ") + ZeroPadded(param, 3);
    case 8:
        return text(text::Action::GoTo) + QLatin1Char(' ') + ZeroPadded(param, 3);
    case 9:
        return text(text::Action::Activate) + QLatin1Char(' ') + ZeroPadded(param, 3);
    case 10:
        return text(text::Action::Deactivate) + QLatin1Char(' ') + ZeroPadded(param, 3);
    case 11:
        return text(text::Action::Ftp) + QLatin1Char(' ') + QString::number(param);
    case 12:
        return text(text::Action::Email) + QLatin1Char(' ') + ZeroPadded(param, 3);
    default:
        return text(text::Action::Unknown);
    }
}

QString ActionValueText(quint8 value, Language language)
{
    return T(text::Action::Value, language) + latin(" : ") + ZeroPadded(value, 3);
}

QString NoActionText(Language language) { return T(text::Action::NoAction, language); }

QString TransportName(quint8 param)
{
    if (!isTransport(param))
        return latin(kNoTransport);
    // Numbers 1..10 are converted straight to text::Transport, while 12 goes to the Reset entry by
    // name; the catalogue is always read in English.
    return T(param == kReset ? text::Transport::Reset : text::Transport(param), kEnglish);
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
        // The same indexing as ActionShortText's names: 0, 11 and numbers past the table give
        // kIconNoMeaning.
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

QString PrintableTitle(const QByteArray &title)
{
    QString text = cp1252::toUnicode(title);
    // C0 controls below 0x20 (tab and line breaks included), DEL and the C1 range up to 0x9F each
    // become U+FFFD, so a tab between A and B leaves A, U+FFFD, B.
    for (QChar &c : text)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
            c = QChar::ReplacementCharacter;
    return text;
}

} // namespace horalis
