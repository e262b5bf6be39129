/*
 * Implements the timer program's date and time parts on two TDateTime fields: Time supplies the
 * hour and minute, and Date supplies the year, month and day. Each setter decodes the current
 * value, replaces one part and encodes again, so the other parts are kept. Assign copies through
 * SetDate. operator== compares Date and Time part by part, so the same partial fields count in
 * both.
 */
#include "model/TimerProgram.h"

namespace horalis {

TimerProgram::TimerProgram()
{
    // Now() is read once so that Time and Date start from the same instant. Two calls could fall
    // on either side of midnight and give a date from one day and a time from another.
    const TDateTime now = Now();
    Time = now;
    Date = now;
}

quint16 TimerProgram::GetYear() const { return quint16(DecodeDate(Date).year); }
quint16 TimerProgram::GetMonth() const { return quint16(DecodeDate(Date).month); }
quint16 TimerProgram::GetDay() const { return quint16(DecodeDate(Date).day); }
// Year modulo 100: 2024 gives 24 and 2000 gives 0.
quint8 TimerProgram::Get2DigitFormatYear() const { return quint8(DecodeDate(Date).year % 100); }
quint8 TimerProgram::GetHour() const { return quint8(DecodeTime(Time).hour); }
quint8 TimerProgram::GetMinute() const { return quint8(DecodeTime(Time).minute); }

void TimerProgram::SetYear(int year)
{
    const DateParts d = DecodeDate(Date);
    Date = EncodeDate(year, d.month, d.day);
}

void TimerProgram::SetMonth(int month)
{
    const DateParts d = DecodeDate(Date);
    Date = EncodeDate(d.year, month, d.day);
}

void TimerProgram::SetDay(int day)
{
    const DateParts d = DecodeDate(Date);
    Date = EncodeDate(d.year, d.month, day);
}

void TimerProgram::SetHour(int hour)
{
    // Seconds and milliseconds are reset to zero. Setting hour 9 on 08:30:45 gives 09:30:00.
    Time = EncodeTime(hour, DecodeTime(Time).minute, 0, 0);
}

void TimerProgram::SetMinute(int minute)
{
    Time = EncodeTime(DecodeTime(Time).hour, minute, 0, 0);
}

void TimerProgram::SetDate(TDateTime value)
{
    const DateParts d = DecodeDate(value);
    // Only the year, month and day are encoded again, so any time of day carried by value is
    // dropped from Date.
    Date = EncodeDate(d.year, d.month, d.day);
}

void TimerProgram::DefaultInActiveProg()
{
    const TDateTime now = Now();
    // Commentary is not touched. Priority, OnOff and Active go to 0, while the member defaults set
    // them to 1.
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
    Color = 0x808000;
}

void TimerProgram::Assign(const TimerProgram &s, bool withNumber)
{
    // With withNumber false, this program keeps its own Number.
    if (withNumber)
        Number = s.Number;
    Priority = s.Priority;
    OnOff = s.OnOff;
    Active = s.Active;
    Time = s.Time;
    // Copied through SetDate, so only the date part of the source's Date arrives here.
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

bool operator==(const TimerProgram &a, const TimerProgram &b)
{
    // Time counts only by hour and minute, and Date only by year, month and day. Two programs that
    // differ only in seconds, or in the time of day held in Date, compare equal.
    const DateParts da = DecodeDate(a.Date), db = DecodeDate(b.Date);
    return a.Number == b.Number && a.Priority == b.Priority && a.OnOff == b.OnOff && a.Active == b.Active
        && a.GetHour() == b.GetHour() && a.GetMinute() == b.GetMinute()
        && da.year == db.year && da.month == db.month && da.day == db.day
        && a.WeekDay == b.WeekDay && a.TimerMode == b.TimerMode && a.ActionCount == b.ActionCount
        && a.ActionCode == b.ActionCode && a.ActionParam == b.ActionParam && a.ActionValue == b.ActionValue
        && a.Title == b.Title && a.Color == b.Color && a.Commentary == b.Commentary;
}

} // namespace horalis
