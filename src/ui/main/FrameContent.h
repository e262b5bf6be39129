#pragma once
// What one strip of the program list shows, as plain data: the delegate paints
// it, tests read it, and nothing in it depends on pixels.

#include "model/TimerProgram.h"
#include "text/Language.h"

#include <QColor>
#include <QMetaType>
#include <QString>
#include <array>

namespace horalis {

struct FrameContent {
    enum class ModeIcon { None = -1, Date = 0, EveryDay = 1, EveryWeek = 2, EveryHour = 3 };

    QColor swatch;           // Shape8: the program's colour
    bool active = true;      // Image4 (green power) when true, Image2 (red) otherwise
    QString number;          // StaticText2: "%.3d"
    QString title;           // StaticText1
    bool clock = false;      // Image1: shown when the schedule is switched on
    ModeIcon modeIcon = ModeIcon::None; // Image11..Image14
    QString schedule;        // Label1: the schedule in words, or "..."
    std::array<QString, kActionSlots> actions; // Label2..Label7
    bool scheduleError = false; // a schedule check finds an error in this program

    friend bool operator==(const FrameContent &, const FrameContent &) = default;
};

// The strip of `program` in `language`.
FrameContent FillFrame(const TimerProgram &program, Language language);

// Geometry of the strip, in pixels from its top-left corner.
namespace frame {
inline constexpr int kWidth = 958;
inline constexpr int kHeight = 28;
} // namespace frame

} // namespace horalis

Q_DECLARE_METATYPE(horalis::FrameContent)
