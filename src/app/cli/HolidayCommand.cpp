// holiday: a holiday period, or every period of a calendar file, added to a
// project as the editor's Edit menu adds them, into a new project file.

#include "Commands.h"

#include "schedule/Agenda.h"
#include "schedule/HolidayCalendar.h"
#include "schedule/HolidayPeriod.h"
#include "storage/FileIo.h"
#include "storage/ProjectFile.h"
#include "text/Cp1252.h"
#include "text/ProgramText.h"

#include <algorithm>
#include <bitset>

namespace horalis::cli {
namespace {

// The reference day for the calendar reading and the firing checks, taken from Now() decoded into
// its parts.
QDate today()
{
    const DateParts d = DecodeDate(Now());
    return QDate(d.year, d.month, d.day);
}

// "001 Caretaker in, 003 Chime"
QString named(const ProgramList &programs, const QList<quint8> &numbers)
{
    // CountingRows gives each program number its row in programs, or a negative value when absent;
    // a title is added only for a number that has a row and a title, e.g. "001 Caretaker in".
    const std::array<int, 256> rows = CountingRows(programs);
    QStringList names;
    for (quint8 n : numbers) {
        QString name = ZeroPadded(n, 3);
        if (rows[n] >= 0 && !programs[rows[n]].Title.isEmpty())
            name += QLatin1Char(' ') + cp1252::toUnicode(programs[rows[n]].Title).simplified();
        names << name;
    }
    return names.join(QStringLiteral(", "));
}

// Sorts and drops repeats, e.g. {5, 3, 5} gives {3, 5}.
QList<quint8> sortedUnique(QList<quint8> list)
{
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

// Three-digit numbers joined by commas with no spaces, e.g. "003,005", the form --silence accepts.
QString numbers(const QList<quint8> &list)
{
    QStringList out;
    for (quint8 n : list)
        out << ZeroPadded(n, 3);
    return out.join(QLatin1Char(','));
}

} // namespace

// Steps in order: check the options, build the periods, check the output path, read the project,
// choose or verify the programs to silence, check for reactivation, then plan and write. Nothing
// is written unless every earlier step succeeds.
int runHoliday(const QStringList &args)
{
    QCommandLineParser parser;
    addDateOptions(parser);
    const QCommandLineOption from(QStringLiteral("from"), QStringLiteral("First day of the holiday, YYYY-MM-DD."),
                                  QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption to(QStringLiteral("to"), QStringLiteral("Last day of the holiday, YYYY-MM-DD."),
                                QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption ics(QStringLiteral("ics"),
                                 QStringLiteral("Take every period of an iCalendar file instead of --from/--to."),
                                 QStringLiteral("CAL.ics"));
    const QCommandLineOption silence(
        QStringLiteral("silence"),
        QStringLiteral("Numbers of the programs to silence, comma-separated (default: the active programs that "
                       "would fire during the holidays)."),
        QStringLiteral("N,N,..."));
    const QCommandLineOption time(QStringLiteral("time"),
                                  QStringLiteral("First silent minute of the first day and first minute back on "
                                                 "the day after the last, HH:MM (default: 00:00)."),
                                  QStringLiteral("HH:MM"), QStringLiteral("00:00"));
    const QCommandLineOption allow(QStringLiteral("allow-reactivation"),
                                   QStringLiteral("Go on when a program left on would activate a silenced one "
                                                  "during the holidays."));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The project file to write (required)."), QStringLiteral("OUT.prg"));
    const QCommandLineOption force({QStringLiteral("f"), QStringLiteral("force")},
                                   QStringLiteral("Replace OUT.prg when it exists."));
    parser.addOptions({from, to, ics, silence, time, allow, output, force});
    if (auto done = parse(parser, args,
                          QStringLiteral("Adds a holiday period to a project, as the editor's Edit menu does, and "
                                         "writes the result to a new project file: dated programs that deactivate "
                                         "the programs to silence one minute before the first day at --time, and "
                                         "activate again, one minute before the day after the last at --time, "
                                         "those the player would have active then without the holiday. With --ics, "
                                         "every event of the calendar becomes a period (all-day events end the day "
                                         "before DTEND, recurring events are followed for 18 months, overlapping "
                                         "ones are merged)."),
                          {QStringLiteral("FILE.prg")}))
        return *done;
    const auto format = dateFormat(parser);
    if (!format)
        return kUsageError;
    // Exactly one source of dates: byDates equal to isSet(ics) means both kinds or neither were
    // given.
    const bool byDates = parser.isSet(from) || parser.isSet(to);
    if (byDates == parser.isSet(ics))
        return usageError(args[0], QStringLiteral("give either --from and --to, or --ics"));
    if (byDates && !(parser.isSet(from) && parser.isSet(to)))
        return usageError(args[0], QStringLiteral("--from and --to go together"));
    if (!parser.isSet(output))
        return usageError(args[0], QStringLiteral("-o OUT.prg is needed"));
    // The default "00:00" applies when --time is absent; a value that does not parse as HH:mm is
    // refused.
    const QTime at = QTime::fromString(parser.value(time), QStringLiteral("HH:mm"));
    if (!at.isValid())
        return usageError(args[0], QStringLiteral("--time needs HH:MM, not '%1'").arg(parser.value(time)));
    QList<quint8> chosen;
    if (parser.isSet(silence)) {
        // Each item is trimmed and must be a number from 1 to kMaxPrograms; an empty item, as in
        // "3,,5", is refused, and repeated numbers are kept.
        for (const QString &item : parser.value(silence).split(QLatin1Char(','))) {
            bool isNumber = false;
            const int n = item.trimmed().toInt(&isNumber);
            if (!isNumber || n < 1 || n > kMaxPrograms)
                return usageError(args[0], QStringLiteral("--silence takes program numbers 1 to %1, not '%2'")
                                               .arg(kMaxPrograms)
                                               .arg(item));
            chosen.append(quint8(n));
        }
    }

    // One day for the whole run, so the calendar, the firing checks and the plan all use the same
    // reference day.
    const QDate day = today();
    QList<HolidayPeriod> periods;
    if (byDates) {
        HolidayPeriod period;
        // Fills period.first from --from and period.last from --to in one loop; a message names
        // the option by its first name.
        for (const auto &[option, date] : {std::pair{&from, &period.first}, std::pair{&to, &period.last}}) {
            *date = QDate::fromString(parser.value(*option), QStringLiteral("yyyy-MM-dd"));
            if (!date->isValid())
                return usageError(args[0], QStringLiteral("--%1 needs a date YYYY-MM-DD, not '%2'")
                                               .arg(option->names().constFirst(), parser.value(*option)));
        }
        // A one-day period, with --from equal to --to, is allowed.
        if (period.last < period.first)
            return usageError(args[0], QStringLiteral("--to comes before --from"));
        periods.append(period);
    } else {
        const QString path = parser.value(ics);
        const CalendarReading reading = ReadCalendarFile(path, day);
        if (!reading.ok())
            return fail(CalendarProblemText(reading, path, kEnglish));
        if (reading.periods.isEmpty())
            return fail(QStringLiteral("%1: the calendar holds no period to come").arg(path));
        // Calendar periods start at midnight with no programs silenced yet; the time and the
        // programs are set below for every period alike.
        for (const CalendarPeriod &c : reading.periods)
            periods.append({c.first, c.last, QTime(0, 0), {}});
    }

    const QString project = parser.positionalArguments()[0];
    const QString out = parser.value(output);
    const WriteMode mode = parser.isSet(force) ? WriteMode::Replace : WriteMode::CreateNew;
    // The same messages as newFileError, naming the output file.
    const auto outputError = [&out](const FileResult &r) {
        if (r.reason == FileResult::Reason::Exists)
            return fail(QStringLiteral("%1: exists already (--force replaces it)").arg(out));
        return fileError(out, r);
    };
    // Checked before the project is read, so a name already taken fails early.
    if (const FileResult r = CheckOutputPath(out, mode); !r.ok)
        return outputError(r);
    // The file is written back in the date order it was read in.
    ProjectData data;
    std::optional<DateFormat> otherOrder;
    // With no order given, the reader may settle on another order and return it in otherOrder.
    if (const FileResult r = ReadProjectFile(project, data, *format, {}, anyDateOrder(parser) ? &otherOrder : nullptr);
        !r.ok)
        return fileError(project, r);
    if (otherOrder)
        note(QStringLiteral("%1: %2").arg(project, DateOrderNote(*otherOrder, kEnglish)));
    const ProgramList &programs = data.Programs;

    // By default every program that fires within any period is silenced, collected in a bitset so
    // a program firing in several periods appears once, in number order.
    if (!parser.isSet(silence)) {
        std::bitset<256> firing;
        for (const HolidayPeriod &p : periods)
            for (quint8 n : ProgramsFiringWithin(programs, p.first, p.last, day))
                firing.set(n);
        for (int n = 1; n <= kMaxPrograms; ++n)
            if (firing.test(std::size_t(n)))
                chosen.append(quint8(n));
        if (chosen.isEmpty())
            return fail(QStringLiteral("no program fires during the holidays; --silence names the programs"));
    } else {
        // Given numbers must exist in the project; the first missing one stops the run.
        const std::array<int, 256> rows = CountingRows(programs);
        for (quint8 n : chosen)
            if (rows[n] < 0)
                return fail(QStringLiteral("--silence: the project has no program %1").arg(ZeroPadded(n, 3)));
    }
    // Every period gets the same time and the same programs to silence.
    for (HolidayPeriod &p : periods) {
        p.at = at;
        p.silenced = chosen;
    }

    // Unless --allow-reactivation is given, programs left on that would activate silenced ones
    // stop the run; the message suggests a --silence list joining both sets, sorted and without
    // repeats.
    if (!parser.isSet(allow)) {
        std::bitset<256> found;
        for (const HolidayPeriod &p : periods)
            for (quint8 n : ReactivatingPrograms(programs, p, day))
                found.set(n);
        QList<quint8> reactivating;
        for (int n = 1; n <= kMaxPrograms; ++n)
            if (found.test(std::size_t(n)))
                reactivating.append(quint8(n));
        if (!reactivating.isEmpty())
            return fail(QStringLiteral("left on, these programs would activate silenced ones during the holidays: "
                                       "%1 (silence them too with --silence %2, or give --allow-reactivation)")
                            .arg(named(programs, reactivating), numbers(sortedUnique(chosen + reactivating))));
    }

    // One plan covers all the periods together and its programs are the ones appended; when it has
    // a problem, the summary for the first period explains it.
    const HolidayPlan plan = PlanHolidayPeriods(programs, periods, day, kEnglish);
    if (plan.problem != HolidayProblem::None)
        return fail(HolidaySummary(plan, periods.constFirst(), kEnglish));
    // Each period's summary comes from a plan made for that period alone, used only for this
    // printing.
    for (const HolidayPeriod &p : periods)
        print(HolidaySummary(PlanHolidayPeriod(programs, p, day, kEnglish), p, kEnglish) + QLatin1Char('\n'));
    data.Programs.append(plan.programs);
    // Written in the order the file was read in when the reader settled on another one, otherwise
    // in the given format.
    if (const FileResult r = WriteProjectFile(out, data, otherOrder ? *otherOrder : *format, mode); !r.ok)
        return outputError(r);
    return kSuccess;
}

} // namespace horalis::cli
