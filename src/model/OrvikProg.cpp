/*
 * Implements TOrvikProg, whose Date and Time are both TDateTime values read through
 * DecodeDate/DecodeTime and written through EncodeDate/EncodeTime. Each setter re-encodes from the
 * current parts, so changing one part throws EncodeError when the new combination is no date, and
 * the field keeps its old value. Equality compares decoded date parts plus hour and minute, not
 * the raw doubles, so values that differ only in seconds compare equal.
 */
#include "model/OrvikProg.h"

namespace horalis {

TOrvikProg::TOrvikProg()
{
    const TDateTime now = Now();
    // Both fields get the whole timestamp; the getters use only Date's whole part and only Time's
    // fraction.
    Time = now;
    Date = now;
}

quint16 TOrvikProg::GetYear() const { return quint16(DecodeDate(Date).year); }
quint16 TOrvikProg::GetMonth() const { return quint16(DecodeDate(Date).month); }
quint16 TOrvikProg::GetDay() const { return quint16(DecodeDate(Date).day); }
// The two-digit year written into block byte 15.
quint8 TOrvikProg::Get2DigitFormatYear() const { return quint8(DecodeDate(Date).year % 100); }
quint8 TOrvikProg::GetHour() const { return quint8(DecodeTime(Time).hour); }
quint8 TOrvikProg::GetMinute() const { return quint8(DecodeTime(Time).minute); }

void TOrvikProg::SetYear(int year)
{
    const DateParts d = DecodeDate(Date);
    Date = EncodeDate(year, d.month, d.day);
}

void TOrvikProg::SetMonth(int month)
{
    const DateParts d = DecodeDate(Date);
    // Example: on day 31 of month 1, SetMonth(2) throws because day 31 is no date in month 2; the
    // day has to change first.
    Date = EncodeDate(d.year, month, d.day);
}

void TOrvikProg::SetDay(int day)
{
    const DateParts d = DecodeDate(Date);
    Date = EncodeDate(d.year, d.month, day);
}

void TOrvikProg::SetHour(int hour)
{
    // Seconds and milliseconds of the old time are dropped.
    Time = EncodeTime(hour, DecodeTime(Time).minute, 0, 0);
}

void TOrvikProg::SetMinute(int minute)
{
    Time = EncodeTime(DecodeTime(Time).hour, minute, 0, 0);
}

void TOrvikProg::SetDate(TDateTime value)
{
    const DateParts d = DecodeDate(value);
    // Re-encoding strips any time fraction from value; it throws when the decoded year lies
    // outside 1..9999.
    Date = EncodeDate(d.year, d.month, d.day);
}

void TOrvikProg::DefaultInActiveProg()
{
    const TDateTime now = Now();
    Number = 1;
    Priority = 0;
    OnOff = 0;
    Active = 0;
    Time = now;
    Date = now;
    WeekDay = 1;
    TimerMode = 0;
    ActionCount = 1;
    ActionCode.fill(1);
    ActionParam.fill(0);
    ActionValue.fill(255);
    Title = "...";
    // 0x808000 is palette group 26 in kPalette.
    Color = 0x808000;
}

void TOrvikProg::Assign(const TOrvikProg &s, bool withNumber)
{
    if (withNumber)
        Number = s.Number;
    Priority = s.Priority;
    OnOff = s.OnOff;
    Active = s.Active;
    Time = s.Time;
    // Goes through SetDate, so the copied Date loses any fraction and can throw as SetDate does.
    SetDate(s.Date);
    WeekDay = s.WeekDay;
    TimerMode = s.TimerMode;
    ActionCount = s.ActionCount;
    ActionCode = s.ActionCode;
    ActionParam = s.ActionParam;
    ActionValue = s.ActionValue;
    Title = s.Title;
    Color = s.Color;
    Commentary = s.Commentary;
}

bool operator==(const TOrvikProg &a, const TOrvikProg &b)
{
    const DateParts da = DecodeDate(a.Date), db = DecodeDate(b.Date);
    // Hour and minute come from the getters, so Time is compared only to the minute.
    return a.Number == b.Number && a.Priority == b.Priority && a.OnOff == b.OnOff && a.Active == b.Active
        && a.GetHour() == b.GetHour() && a.GetMinute() == b.GetMinute()
        && da.year == db.year && da.month == db.month && da.day == db.day
        && a.WeekDay == b.WeekDay && a.TimerMode == b.TimerMode && a.ActionCount == b.ActionCount
        && a.ActionCode == b.ActionCode && a.ActionParam == b.ActionParam && a.ActionValue == b.ActionValue
        && a.Title == b.Title && a.Color == b.Color && a.Commentary == b.Commentary;
}

} // namespace horalis
