#pragma once
// Date-time values as the player's world knows them: a day count since
// 30 December 1899 whose fraction is the time of day (0.5 = noon).

#include <QString>
#include <stdexcept>

namespace horalis {

using TDateTime = double;

// A failure of the calendar routines; what() carries the runtime's French text.
class EncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char *kDateEncodeError = "Argument incorrect pour l'encodage de date";
inline constexpr const char *kTimeEncodeError = "Argument incorrect pour l'encodage d'heure";

struct DateParts { int year = 1899; int month = 12; int day = 30; };
struct TimeParts { int hour = 0; int minute = 0; int second = 0; int msec = 0; };

bool IsValidDate(int year, int month, int day);
bool IsValidTime(int hour, int minute, int second = 0, int msec = 0);

// Throw EncodeError with the runtime text when the parts do not form a date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec);

DateParts DecodeDate(TDateTime value);
TimeParts DecodeTime(TDateTime value);

// Whole days only (the date part) and the fraction only (the time of day).
TDateTime DatePart(TDateTime value);
TDateTime TimePart(TDateTime value);

// 1 = Monday ... 7 = Sunday.
int IsoDayOfWeek(TDateTime value);

// "Now" comes through one injectable clock so tests can fix it.
TDateTime Now();
using ClockFunction = TDateTime (*)();
// Pass nullptr to return to the system clock.
void SetClock(ClockFunction clock);

// Fixes the clock for the lifetime of the object (tests).
class ScopedClock {
public:
    explicit ScopedClock(TDateTime fixed);
    ~ScopedClock();
    ScopedClock(const ScopedClock &) = delete;
    ScopedClock &operator=(const ScopedClock &) = delete;
};

} // namespace horalis
