/*
 * Finds the mistakes of a program list in one pass of CheckSchedule and returns them as findings,
 * each with a kind, a severity and a translated message. A first sweep records which numbers are
 * carried, by how many rows, and what Activate and Go To actions reach. LoopFinder then searches
 * the Go To graph for cycles, and a per-row sweep adds every other finding, using firing times
 * bucketed by minute to find programs that share one. The list is finally sorted by program
 * number, kind and row, so the declared order of FindingKind decides both the listing order and,
 * through SeverityOf, which kinds are errors. ErrorCount, TransferStoppers and RowsWithErrors only
 * read a finished list.
 */
#include "schedule/Checks.h"

#include "model/ActionRules.h"
#include "schedule/CheckTexts.h"
#include "text/ProgramText.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>

namespace horalis {

namespace {

// These three codes take a program number as parameter; the missing-target check treats exactly
// them as references to other programs.
constexpr quint8 kGoTo = ToByte(ActionCode::GoTo);
constexpr quint8 kActivate = ToByte(ActionCode::Activate);
constexpr quint8 kDeactivate = ToByte(ActionCode::Desactivate);
// Numbers are 8-bit: one bit per possible number.
using NumberSet = std::bitset<256>;

// ActionCount comes from the data and may exceed the slots a program holds, so loops over used
// actions stop at kActionSlots.
int usedActions(const TimerProgram &p) { return std::min<int>(p.ActionCount, kActionSlots); }

// The largest value of a four-bit field of the block, and the years its
// two-digit year stands for.
constexpr int kNibbleMax = 15;
constexpr int kFirstBlockYear = 2000;
constexpr int kLastBlockYear = 2099;

// Such codes get an unknown-action finding and are exempt from the parameter check.
bool isUnknownAction(quint8 code) { return code == 7 || code >= 13; }

// A parameter no entry of the action menu produces: only a file or the
// player can bring one, and the editor can show no more than its number.
// Program numbers are the missing-target check's.
bool isUnknownParameter(quint8 code, quint8 param)
{
    // Transport parameters are checked against the command values of the transport menu, not
    // against a numbered range.
    if (code == ToByte(ActionCode::Transport))
        return std::none_of(kTransportEntries.begin(), kTransportEntries.end(),
                            [param](const TransportEntry &e) { return quint8(e.command) == param; });
    // Unknown codes have their own finding and the three program-targeting codes are left to the
    // missing-target check, so neither is reported twice.
    if (isUnknownAction(code) || code == kGoTo || code == kActivate || code == kDeactivate)
        return false;
    const ActionMenuKind *kind = MenuKindOf(ActionCode(code));
    // A code without a menu kind, or whose parameter is not a numbered choice, has no range to
    // break.
    if (!kind || kind->param != ActionParamKind::Numbered)
        return false;
    if (param == 0 && kind->songEntryRow >= 0)
        return false;
    // For a kind with first 1 and last 8, parameter 9 is unknown, and so is 0 unless the kind has
    // a song entry row.
    return param < kind->first || param > kind->last;
}

// "001, 007, 012": a list of partners can name every program, so it is
// written straight into one buffer.
QString numberList(const QList<int> &numbers)
{
    if (numbers.isEmpty())
        return {};
    // Each number takes three digits and each separator two characters, so n numbers need 5n - 2:
    // three numbers give 13 characters, as in "001, 007, 012".
    QString text(numbers.size() * 5 - 2, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        // Masking to 0..255 keeps every number at three digits, so the buffer size computed above
        // holds.
        const int n = numbers[i] & 0xFF;
        if (i > 0) {
            *out++ = QLatin1Char(',');
            *out++ = QLatin1Char(' ');
        }
        *out++ = QLatin1Char(char('0' + n / 100));
        *out++ = QLatin1Char(char('0' + n / 10 % 10));
        *out++ = QLatin1Char(char('0' + n % 10));
    }
    return text;
}

// When a program that can fire does so, decoded once per check.
struct Firing {
    int hour = 0;
    int minute = 0;
    quint8 mode = 0;
    quint8 weekDay = 0;   // of a weekly program, or of a date
    double day = 0;       // the date of a one-off program
    bool validDate = true;
};

Firing firingOf(const TimerProgram &p)
{
    // Every mode keeps the stored weekday except a one-off date, which recomputes it from the date
    // below.
    Firing f{p.GetHour(), p.GetMinute(), p.TimerMode, p.WeekDay, 0, true};
    if (p.TimerMode == 0) {
        // A date no file should hold (infinite, not a number) meets nothing.
        f.validDate = std::isfinite(p.Date) && std::fabs(p.Date) < 3.0e6;
        if (f.validDate) {
            f.day = DatePart(p.Date);
            f.weekDay = quint8(IsoDayOfWeek(p.Date));
        }
    }
    return f;
}

// The days of two programs can meet: every-day and hourly meet anything; a
// date meets an equal date or its own weekday; two weekdays meet when equal.
bool daysMeet(const Firing &a, const Firing &b)
{
    if (a.mode == 1 || a.mode == 3 || b.mode == 1 || b.mode == 3)
        return true;
    // Tested after the mode test, so an unreadable date still meets every-day and hourly programs.
    if (!a.validDate || !b.validDate)
        return false;
    if (a.mode == 0 && b.mode == 0)
        return a.day == b.day;
    // A date against a weekly program compares weekdays: a date falling on weekday 3 meets a
    // weekly program whose WeekDay is 3.
    return a.weekDay == b.weekDay;
}

// Only programs passing these three tests are bucketed for the same-minute check; the others never
// get a Firing.
bool canFire(const TimerProgram &p) { return p.Active == 1 && p.OnOff == 1 && p.TimerMode <= 3; }

// The Go To graph over numbers: strongly connected components (Tarjan), each
// one of more than one number, or one number that goes to itself, is a loop.
class LoopFinder {
public:
    // Holds only a reference, so the edge array must outlive the finder; edges[v][w] set means v
    // goes to w.
    explicit LoopFinder(const std::array<NumberSet, 256> &edges) : m_edges(edges) {}

    // A search starts only from a number with outgoing edges, since one without any cannot lie on
    // a cycle, and m_index keeps each number from being visited twice.
    QList<QList<int>> loops()
    {
        for (int n = 0; n < 256; ++n)
            if (m_edges[std::size_t(n)].any() && m_index[std::size_t(n)] < 0)
                visit(n);
        return m_loops;
    }

private:
    void visit(int v)
    {
        const auto sv = std::size_t(v);
        // The index is the visit order; lowLink becomes the smallest index reachable from v's
        // subtree through numbers still on the stack.
        m_index[sv] = m_lowLink[sv] = m_counter++;
        m_stack.push_back(v);
        m_onStack[sv] = true;
        for (int w = 0; w < 256; ++w) {
            if (!m_edges[sv][std::size_t(w)])
                continue;
            const auto sw = std::size_t(w);
            if (m_index[sw] < 0) {
                // Recursion goes at most 256 frames deep, one per number.
                visit(w);
                m_lowLink[sv] = std::min(m_lowLink[sv], m_lowLink[sw]);
            } else if (m_onStack[sw]) {
                // An edge back to a number still on the stack puts v in that number's component,
                // so its lowLink falls to that index.
                m_lowLink[sv] = std::min(m_lowLink[sv], m_index[sw]);
            }
        }
        // Only the root of a component, whose lowLink stayed its own index, pops the component;
        // the other numbers leave their entries for it.
        if (m_lowLink[sv] != m_index[sv])
            return;
        QList<int> component;
        int w = -1;
        do {
            w = m_stack.back();
            m_stack.pop_back();
            m_onStack[std::size_t(w)] = false;
            component << w;
        } while (w != v);
        // A single number is a loop only with an edge to itself, such as 5 going to 5; sorting
        // makes first() the lowest number, under which CheckSchedule lists the loop.
        if (component.size() > 1 || m_edges[sv][sv]) {
            std::sort(component.begin(), component.end());
            m_loops << component;
        }
    }

    const std::array<NumberSet, 256> &m_edges;
    // -1 marks a number not yet visited.
    std::array<int, 256> m_index = filled(-1);
    std::array<int, 256> m_lowLink = filled(-1);
    std::array<bool, 256> m_onStack{};
    QList<int> m_stack;
    int m_counter = 0;
    QList<QList<int>> m_loops;

    static std::array<int, 256> filled(int value)
    {
        std::array<int, 256> a;
        a.fill(value);
        return a;
    }
};

} // namespace

// A value outside the enumeration gives an empty string.
QString KindName(FindingKind kind)
{
    switch (kind) {
    case FindingKind::DuplicateNumber: return QStringLiteral("duplicate-number");
    case FindingKind::NumberOutOfRange: return QStringLiteral("number-out-of-range");
    case FindingKind::MissingTarget: return QStringLiteral("missing-target");
    case FindingKind::GotoLoop: return QStringLiteral("goto-loop");
    case FindingKind::UnknownMode: return QStringLiteral("unknown-mode");
    case FindingKind::ScheduleOff: return QStringLiteral("schedule-off");
    case FindingKind::NeverFires: return QStringLiteral("never-fires");
    case FindingKind::DatePassed: return QStringLiteral("date-passed");
    case FindingKind::SameMinute: return QStringLiteral("same-minute");
    case FindingKind::NoActions: return QStringLiteral("no-actions");
    case FindingKind::UnknownAction: return QStringLiteral("unknown-action");
    case FindingKind::UnknownParameter: return QStringLiteral("unknown-parameter");
    case FindingKind::FieldOutOfRange: return QStringLiteral("field-out-of-range");
    case FindingKind::YearOutOfRange: return QStringLiteral("year-out-of-range");
    }
    return {};
}

QString SeverityName(Severity severity)
{
    return severity == Severity::Error ? QStringLiteral("error") : QStringLiteral("warning");
}

Severity SeverityOf(FindingKind kind)
{
    if (StopsTransfer(kind))
        return Severity::Error;
    // Relies on the declared order of FindingKind: DuplicateNumber through UnknownMode are errors,
    // ScheduleOff through UnknownParameter warnings, so inserting a kind in the enum moves this
    // boundary.
    return kind <= FindingKind::UnknownMode ? Severity::Error : Severity::Warning;
}

bool StopsTransfer(FindingKind kind)
{
    return kind == FindingKind::FieldOutOfRange || kind == FindingKind::YearOutOfRange;
}

QList<Finding> TransferStoppers(const QList<Finding> &findings)
{
    QList<Finding> stoppers;
    for (const Finding &f : findings)
        if (StopsTransfer(f.kind))
            stoppers.append(f);
    return stoppers;
}

QList<Finding> CheckSchedule(const ProgramList &programs, TDateTime now, Language language)
{
    QList<Finding> findings;
    // Every finding passes through here, so its severity always comes from SeverityOf.
    auto add = [&](FindingKind kind, const TimerProgram &p, int row, QList<int> related, QString message) {
        findings.append(Finding{kind, SeverityOf(kind), p.Number, row, std::move(related), std::move(message)});
    };

    // What the project carries and what its actions reach, by number.
    NumberSet carried, activated;
    // carriers counts the rows per number, and firstRow keeps the lowest row, used as the row of a
    // duplicate-number or loop finding.
    std::array<int, 256> carriers{};
    std::array<int, 256> firstRow;
    firstRow.fill(-1);
    std::array<NumberSet, 256> goTo{};
    for (int row = 0; row < programs.size(); ++row) {
        const TimerProgram &p = programs[row];
        carried.set(p.Number);
        ++carriers[p.Number];
        if (firstRow[p.Number] < 0)
            firstRow[p.Number] = row;
    }
    // Runs after the first sweep because Go To edges are kept only toward carried numbers; a
    // target no row carries is reported as missing-target instead of entering the loop search.
    for (const TimerProgram &p : programs) {
        for (int k = 0; k < usedActions(p); ++k) {
            const quint8 code = p.ActionCode[std::size_t(k)];
            const quint8 target = p.ActionParam[std::size_t(k)];
            // An inactive program cannot start itself.
            if (code == kActivate && target != p.Number)
                activated.set(target);
            if (code == kGoTo && carried[target])
                goTo[p.Number].set(target);
        }
    }

    // Starts at 1, so rows numbered 0 get number-out-of-range each and never a duplicate-number
    // finding; a number carried by three rows gives one finding, counting 3, under its first row.
    for (int n = 1; n < 256; ++n)
        if (carriers[std::size_t(n)] > 1) {
            const TimerProgram &p = programs[firstRow[std::size_t(n)]];
            add(FindingKind::DuplicateNumber, p, firstRow[std::size_t(n)], {},
                Tr(check_text::kDuplicateNumber, language).arg(carriers[std::size_t(n)]).arg(ZeroPadded(n, 3)));
        }

    // Each loop is listed once, under the lowest number it contains, with the whole loop as
    // related numbers.
    for (const QList<int> &loop : LoopFinder(goTo).loops()) {
        const TimerProgram &p = programs[firstRow[std::size_t(loop.first())]];
        add(FindingKind::GotoLoop, p, firstRow[std::size_t(loop.first())], loop,
            loop.size() == 1 ? Tr(check_text::kGotoSelf, language)
                             : Tr(check_text::kGotoLoop, language).arg(numberList(loop)));
    }

    // Programs that can fire, bucketed by minute: only those can share one.
    std::array<QList<int>, 60> byMinute;
    // Indexed by row; the entries of rows that cannot fire stay default and are never read, since
    // only firing rows enter a bucket.
    QList<Firing> firing(programs.size());
    for (int row = 0; row < programs.size(); ++row)
        if (canFire(programs[row])) {
            firing[row] = firingOf(programs[row]);
            // The modulo keeps the bucket index inside the array whatever GetMinute returns.
            byMinute[std::size_t(firing[row].minute % 60)].append(row);
        }
    // In number order, each program's partners come out sorted.
    for (QList<int> &bucket : byMinute)
        std::stable_sort(bucket.begin(), bucket.end(),
                         [&programs](int a, int b) { return programs[a].Number < programs[b].Number; });

    // now counts days, so times 1440 gives minutes; the small epsilon keeps a time that rounding
    // left just below a whole minute from falling into the minute before.
    const double nowMinute = std::floor(now * 1440.0 + 1e-6);
    for (int row = 0; row < programs.size(); ++row) {
        const TimerProgram &p = programs[row];
        if (p.Number == 0)
            add(FindingKind::NumberOutOfRange, p, row, {}, Tr(check_text::kNumberOutOfRange, language));

        NumberSet missing;
        for (int k = 0; k < usedActions(p); ++k) {
            const quint8 code = p.ActionCode[std::size_t(k)];
            const quint8 target = p.ActionParam[std::size_t(k)];
            // missing keeps one finding per target in a program: two actions pointing at an absent
            // 40 give a single finding, naming the first of them.
            if ((code == kGoTo || code == kActivate || code == kDeactivate) && !carried[target] && !missing[target]) {
                missing.set(target);
                add(FindingKind::MissingTarget, p, row, {target},
                    Tr(check_text::kMissingTarget, language).arg(k + 1).arg(ZeroPadded(target, 3)));
            }
        }

        if (p.TimerMode > 3)
            add(FindingKind::UnknownMode, p, row, {}, Tr(check_text::kUnknownMode, language).arg(p.TimerMode));
        if (p.OnOff == 0)
            add(FindingKind::ScheduleOff, p, row, {}, Tr(check_text::kScheduleOff, language));
        // A program that is inactive but reached by another program's Activate is not reported,
        // since that action can start it.
        if (p.Active == 0 && !activated[p.Number])
            add(FindingKind::NeverFires, p, row, {}, Tr(check_text::kNeverFires, language));

        // Needs Active but not OnOff, so a program whose schedule is off can still be reported as
        // passed; the bound firingOf applies to dates is not applied here.
        if (p.TimerMode == 0 && p.Active == 1 && std::isfinite(p.Date)) {
            // The program fires during one minute; it has passed once that minute is over.
            const double firing = DatePart(p.Date) * 1440.0 + p.GetHour() * 60 + p.GetMinute();
            // Strictly less: a program at 10:00 has passed only once nowMinute reaches 10:01.
            if (firing < nowMinute)
                add(FindingKind::DatePassed, p, row, {},
                    Tr(check_text::kDatePassed, language)
                        .arg(QStringLiteral("%1/%2/%3")
                                 .arg(ZeroPadded(p.GetDay(), 2), ZeroPadded(p.GetMonth(), 2),
                                      ZeroPadded(p.GetYear(), 4)),
                             QStringLiteral("%1:%2").arg(ZeroPadded(p.GetHour(), 2), ZeroPadded(p.GetMinute(), 2))));
        }

        if (canFire(p)) {
            QList<int> partners;
            const Firing &a = firing[row];
            partners.reserve(byMinute[std::size_t(a.minute % 60)].size());
            for (int other : byMinute[std::size_t(a.minute % 60)]) {
                const Firing &b = firing[other];
                // Hours must agree unless either program is hourly (mode 3): an hourly program at
                // :15 meets a daily one at 08:15, but daily 08:15 and daily 09:15 do not meet.
                if (other == row || (a.mode != 3 && b.mode != 3 && a.hour != b.hour) || !daysMeet(a, b))
                    continue;
                // Two partners on one number are named once.
                if (partners.isEmpty() || partners.last() != programs[other].Number)
                    partners << programs[other].Number;
            }
            // Each program of a clashing pair gets its own finding, naming the other.
            if (!partners.isEmpty()) {
                add(FindingKind::SameMinute, p, row, partners,
                    Tr(check_text::kSameMinute, language).arg(numberList(partners)));
            }
        }

        if (p.ActionCount == 0)
            add(FindingKind::NoActions, p, row, {}, Tr(check_text::kNoActions, language));
        for (int k = 0; k < usedActions(p); ++k)
            if (const quint8 code = p.ActionCode[std::size_t(k)]; isUnknownAction(code))
                add(FindingKind::UnknownAction, p, row, {}, Tr(check_text::kUnknownAction, language).arg(k + 1).arg(code));
        for (int k = 0; k < usedActions(p); ++k)
            if (const quint8 param = p.ActionParam[std::size_t(k)]; isUnknownParameter(p.ActionCode[std::size_t(k)], param))
                add(FindingKind::UnknownParameter, p, row, {},
                    Tr(check_text::kUnknownParameter, language).arg(k + 1).arg(param));

        // The block packs these in four bits each; every action slot is
        // carried, used or not, so every one must fit.
        const auto outOfRange = [&](const QString &field, int value) {
            add(FindingKind::FieldOutOfRange, p, row, {},
                Tr(check_text::kFieldOutOfRange, language).arg(field).arg(value).arg(kNibbleMax));
        };
        if (p.ActionCount > kNibbleMax)
            outOfRange(Tr(check_text::kFieldActionCount, language), p.ActionCount);
        if (p.TimerMode > kNibbleMax)
            outOfRange(Tr(check_text::kFieldTimerMode, language), p.TimerMode);
        if (p.WeekDay > kNibbleMax)
            outOfRange(Tr(check_text::kFieldWeekDay, language), p.WeekDay);
        for (int k = 0; k < kActionSlots; ++k)
            if (const quint8 code = p.ActionCode[std::size_t(k)]; code > kNibbleMax)
                outOfRange(Tr(check_text::kFieldActionCode, language).arg(k + 1), code);
        // The year is kept in two digits, so only 2000 to 2099 can be sent; 1999 or 2100 stops a
        // transfer.
        if (const int year = p.GetYear(); year < kFirstBlockYear || year > kLastBlockYear)
            add(FindingKind::YearOutOfRange, p, row, {},
                Tr(check_text::kYearOutOfRange, language).arg(year).arg(kFirstBlockYear).arg(kLastBlockYear));
    }

    // Stable, so findings equal in program, kind and row keep the order the sweep added them, such
    // as missing targets in action order.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding &a, const Finding &b) {
        if (a.program != b.program)
            return a.program < b.program;
        if (a.kind != b.kind)
            return a.kind < b.kind;
        return a.row < b.row;
    });
    return findings;
}

int ErrorCount(const QList<Finding> &findings)
{
    return int(std::count_if(findings.begin(), findings.end(),
                             [](const Finding &f) { return f.severity == Severity::Error; }));
}

QList<bool> RowsWithErrors(const ProgramList &programs, const QList<Finding> &findings)
{
    // Rows start unflagged; warnings never flag one.
    QList<bool> rows(programs.size(), false);
    // Every program of a duplicate number and of a loop is at fault, not only
    // the one its finding is listed under.
    NumberSet everyRow;
    for (const Finding &f : findings) {
        if (f.severity != Severity::Error)
            continue;
        // A duplicate-number or loop finding names numbers rather than one row, so its numbers are
        // gathered and every row carrying them is flagged afterwards.
        if (f.kind == FindingKind::DuplicateNumber)
            everyRow.set(std::size_t(f.program));
        else if (f.kind == FindingKind::GotoLoop)
            for (int n : f.related)
                everyRow.set(std::size_t(n & 0xFF));
        else if (f.row >= 0 && f.row < rows.size())
            rows[f.row] = true;
    }
    if (everyRow.any())
        for (int row = 0; row < programs.size(); ++row)
            if (everyRow[programs[row].Number])
                rows[row] = true;
    return rows;
}

} // namespace horalis
