#include "ui/main/FrameContent.h"

#include "text/Cp1252.h"
#include "text/ProgramText.h"

namespace horalis {

FrameContent FillFrame(const TimerProgram &program, Language language)
{
    FrameContent c;
    c.title = cp1252::toUnicode(program.Title);
    const quint32 bgr = program.Color;
    c.swatch = QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
    c.number = ZeroPadded(program.Number, 3);
    c.active = program.Active == 1;

    if (program.OnOff == 1) {
        c.clock = true;
        // A mode the editor cannot produce (only a file can) gets neither an
        // icon nor a phrase, rather than whatever the strip showed before.
        if (program.TimerMode <= 3) {
            c.modeIcon = FrameContent::ModeIcon(program.TimerMode);
            c.schedule = ScheduleText(program, language);
        }
    } else {
        c.schedule = QStringLiteral("...");
    }

    const int shown = qMin<int>(program.ActionCount, kActionSlots);
    for (int k = 0; k < shown; ++k)
        c.actions[std::size_t(k)] = ActionShortText(program.ActionCode[std::size_t(k)], program.ActionParam[std::size_t(k)]);
    return c;
}

} // namespace horalis
