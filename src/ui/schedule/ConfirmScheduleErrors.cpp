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
    // The first few errors, one per line, and how many more.
    const auto listed = [language](const QList<Finding> &errors) {
        QString lines;
        int shown = 0;
        for (const Finding &f : errors) {
            if (f.severity != Severity::Error)
                continue;
            if (shown++ == kShownErrors)
                break;
            lines += QStringLiteral("%1 : %2\n").arg(ZeroPadded(f.program, 3), f.message);
        }
        if (const int count = ErrorCount(errors); count > kShownErrors)
            lines += Tr(check_text::kMoreErrors, language).arg(count - kShownErrors) + QLatin1Char('\n');
        return lines;
    };
    // No answer sends what the player cannot hold.
    if (const QList<Finding> stoppers = TransferStoppers(findings); !stoppers.isEmpty()) {
        prompts.error(parent, Tr(check_text::kTransferRefused, language).arg(listed(stoppers)));
        return false;
    }
    const int errors = ErrorCount(findings);
    if (errors == 0)
        return true;
    return prompts.askYesNoDefaultNo(parent,
                                     Tr(check_text::kConfirmErrors, language).arg(QString::number(errors), listed(findings)));
}

} // namespace horalis
