#include "ui/DateFields.h"

#include "storage/LocaleFormats.h"
#include "text/DateText.h"

#include <QCalendarWidget>
#include <QDateEdit>

namespace horalis {

QString DateFieldFormat()
{
    // The order and separator the project files use; two digits of the year
    // cannot tell 1999 from 2099.
    const DateFormat f = DateFormat::system();
    const QString sep = QString(QLatin1Char(f.separator));
    switch (f.order) {
    case DateFormat::Order::MDY:
        return QStringLiteral("MM") + sep + QStringLiteral("dd") + sep + QStringLiteral("yyyy");
    case DateFormat::Order::YMD:
        return QStringLiteral("yyyy") + sep + QStringLiteral("MM") + sep + QStringLiteral("dd");
    case DateFormat::Order::DMY:
        break;
    }
    return QStringLiteral("dd") + sep + QStringLiteral("MM") + sep + QStringLiteral("yyyy");
}

void SetUpDateField(QDateEdit *edit, Language language)
{
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(DateFieldFormat());
    // The popup's month and day names: the popup is a window of its own and
    // does not take the field's locale by itself.
    edit->setLocale(LanguageLocale(language));
    edit->calendarWidget()->setLocale(LanguageLocale(language));
}

} // namespace horalis
