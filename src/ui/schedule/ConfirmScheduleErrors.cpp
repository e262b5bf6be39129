#include "ui/schedule/ConfirmScheduleErrors.h"

#include "schedule/CheckTexts.h"
#include "schedule/Checks.h"
#include "text/ProgramText.h"
#include "ui/Prompts.h"
#include "ui/UiLanguage.h"

namespace horalis {

namespace {
// A question box stays readable with this many lines; the window lists the rest.
constexpr int kShownErrors = 5;
} // namespace

bool ConfirmDespiteScheduleErrors(Prompts &prompts, QWidget *parent, const ProgramList &programs)
{
    const Language language = uiLanguage();
    const QList<Finding> findings = CheckSchedule(programs, Now(), language);
    const int errors = ErrorCount(findings);
    if (errors == 0)
        return true;
    QString lines;
    int shown = 0;
    for (const Finding &f : findings) {
        if (f.severity != Severity::Error)
            continue;
        if (shown++ == kShownErrors)
            break;
        lines += QStringLiteral("%1 : %2\n").arg(ZeroPadded(f.program, 3), f.message);
    }
    if (errors > kShownErrors)
        lines += Tr(CheckText::MoreErrors, language).arg(errors - kShownErrors) + QLatin1Char('\n');
    return prompts.askYesNoDefaultNo(parent, Tr(CheckText::ConfirmErrors, language).arg(QString::number(errors), lines));
}

} // namespace horalis
