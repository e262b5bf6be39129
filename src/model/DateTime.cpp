/*
 * Converts between calendar parts and the day-count TDateTime by shifting std::chrono sys_days,
 * which count from the Unix epoch, by 25569. The encode functions validate their parts and throw
 * EncodeError. The decode functions map non-finite or out-of-range input to the default parts
 * instead of throwing. Now() reads either an injected clock or Qt's local time. ScopedClock stores
 * its fixed value in a file-level variable that a captureless lambda returns, so the lambda
 * converts to a plain ClockFunction pointer.
 */
#include "model/DateTime.h"

#include <QDateTime>

#include <chrono>
#include <cmath>

namespace horalis {
namespace {

using namespace std::chrono;

// 30 December 1899 is day 0; the Unix epoch falls on day 25569.
constexpr long long kUnixEpochDay = 25569;
constexpr long long kMsecPerDay = 86400000LL;

// Null means Now() falls back to systemNow().
ClockFunction g_clock = nullptr;
// Read by ScopedClock's lambda: a lambda with no captures cannot hold the value itself.
TDateTime g_fixed = 0;

TDateTime systemNow()
{
    // Local wall-clock time, as the user reads it.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    const sys_days sd{year_month_day{year{d.year()}, month{unsigned(d.month())}, day{unsigned(d.day())}}};
    // The time of day becomes the fraction: at noon, msecsSinceStartOfDay is 43200000, and
    // 43200000 / 86400000 adds 0.5 to the day count.
    return double(sd.time_since_epoch().count() + kUnixEpochDay) + double(t.msecsSinceStartOfDay()) / double(kMsecPerDay);
}

} // namespace

bool IsValidDate(int y, int m, int d)
{
    // The plain range test comes first; ok() then rejects a day past the end of its month, such as
    // day 30 of month 2.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31)
        return false;
    return year_month_day{year{y}, month{unsigned(m)}, day{unsigned(d)}}.ok();
}

bool IsValidTime(int h, int m, int s, int ms)
{
    return h >= 0 && h < 24 && m >= 0 && m < 60 && s >= 0 && s < 60 && ms >= 0 && ms < 1000;
}

TDateTime EncodeDate(int y, int m, int d)
{
    if (!IsValidDate(y, m, d))
        throw EncodeError(kDateEncodeError);
    const sys_days sd{year_month_day{year{y}, month{unsigned(m)}, day{unsigned(d)}}};
    return double(sd.time_since_epoch().count() + kUnixEpochDay);
}

TDateTime EncodeTime(int h, int m, int s, int ms)
{
    if (!IsValidTime(h, m, s, ms))
        throw EncodeError(kTimeEncodeError);
    // Example: 18:30:00.000 gives (18*60+30)*60*1000 = 66600000 ms, and 66600000 / 86400000 is
    // about 0.7708.
    return double(((h * 60LL + m) * 60 + s) * 1000 + ms) / double(kMsecPerDay);
}

DateParts DecodeDate(TDateTime value)
{
    // Beyond ±3e6 days, or for NaN and infinity, the default parts of day 0 come back.
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6)
        return {};
    const long long whole = static_cast<long long>(std::trunc(value));
    // trunc rounds toward zero, so -1.5 falls on day -1.
    const sys_days sd{days{whole - kUnixEpochDay}};
    const year_month_day ymd{sd};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

TimeParts DecodeTime(TDateTime value)
{
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6)
        return {};
    // Like the runtime: the fraction's magnitude, rounded to the millisecond.
    double frac = std::fabs(value - std::trunc(value));
    long long ms = std::llround(frac * double(kMsecPerDay));
    // Rounding can reach a whole day, for example a fraction of 0.9999999; clamping keeps the
    // result at 23:59:59.999 instead of hour 24.
    if (ms >= kMsecPerDay)
        ms = kMsecPerDay - 1;
    TimeParts t;
    t.msec = int(ms % 1000);
    ms /= 1000;
    t.second = int(ms % 60);
    ms /= 60;
    t.minute = int(ms % 60);
    t.hour = int(ms / 60);
    return t;
}

TDateTime DatePart(TDateTime value) { return std::trunc(value); }
TDateTime TimePart(TDateTime value) { return std::fabs(value - std::trunc(value)); }

int IsoDayOfWeek(TDateTime value)
{
    const long long whole = static_cast<long long>(std::trunc(value));
    const weekday wd{sys_days{days{whole - kUnixEpochDay}}};
    // ISO encoding numbers Monday as 1 through Sunday as 7.
    return int(wd.iso_encoding());
}

TDateTime Now() { return g_clock ? g_clock() : systemNow(); }

void SetClock(ClockFunction clock) { g_clock = clock; }

ScopedClock::ScopedClock(TDateTime fixed)
{
    g_fixed = fixed;
    // Has no captures, so it converts to the function-pointer type; it returns g_fixed as it
    // stands when called.
    g_clock = [] { return g_fixed; };
}

// Returns to the system clock, not to any clock that was set before this object was built.
ScopedClock::~ScopedClock() { g_clock = nullptr; }

} // namespace horalis
