#pragma once
// One timer program of the player: when it fires, what it does, and the
// desktop-only data (title, colour, commentary).

#include "model/DateTime.h"

#include <QByteArray>
#include <QList>
#include <array>

namespace horalis {

inline constexpr int kMaxPrograms = 255;
inline constexpr int kActionSlots = 6;

// Text held by a program or project: the bytes of a Windows-1252 file line,
// kept as they were read so every byte survives a round trip. The UI converts
// to and from QString through text/Cp1252.h only.
using Text = QByteArray;
using TextLines = QList<QByteArray>;

// Action codes that end the action list (directory, sleep, go to, FTP).
constexpr bool IsEndingAction(quint8 code) { return code == 1 || code == 2 || code == 8 || code == 11; }

class TimerProgram {
public:
    // A new program: the defaults of the New Program command, dated "now".
    TimerProgram();

    quint8 Number = 1;
    quint8 Priority = 1;
    quint8 OnOff = 1;
    quint8 Active = 1;
    TDateTime Time = 0;
    TDateTime Date = 0;
    quint8 WeekDay = 1;
    quint8 TimerMode = 0;
    quint8 ActionCount = 1;
    // Slot k of the design (1..6) is element k - 1.
    std::array<quint8, kActionSlots> ActionCode{3, 1, 1, 1, 1, 1};
    std::array<quint8, kActionSlots> ActionParam{1, 0, 0, 0, 0, 0};
    std::array<quint8, kActionSlots> ActionValue{255, 255, 255, 255, 255, 255};
    Text Title = "...";
    quint32 Color = 0x0080FF;
    TextLines Commentary{QByteArrayLiteral("...")};

    quint16 GetYear() const;
    quint16 GetMonth() const;
    quint16 GetDay() const;
    quint8 Get2DigitFormatYear() const;
    quint8 GetHour() const;
    quint8 GetMinute() const;
    TDateTime GetDate() const { return Date; }

    // Each setter keeps the other parts; an impossible result throws
    // EncodeError and leaves the field as it was.
    void SetYear(int year);
    void SetMonth(int month);
    void SetDay(int day);
    void SetHour(int hour);
    void SetMinute(int minute);
    void SetDate(TDateTime value);

    // Every field but Commentary to the inactive filler used for free slots.
    void DefaultInActiveProg();

    // The copy rule of the saved copy and of paste: Time whole, the date part
    // of Date, all 18 action bytes, the commentary lines. Number only when asked.
    void Assign(const TimerProgram &source, bool withNumber = true);

    // Equality of the modified check: seconds of Time and the time of day held
    // in Date do not count; all 18 action bytes do.
    friend bool operator==(const TimerProgram &a, const TimerProgram &b);
};

} // namespace horalis
