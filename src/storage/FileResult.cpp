#include "storage/FileResult.h"

namespace horalis {

namespace {

QString withLine(const QString &message, int line, bool isRecord)
{
    if (line <= 0)
        return message;
    // One pass, so that a "%2" inside the quoted line stays as it is.
    return isRecord ? QStringLiteral("%1 (record %2)").arg(message, QString::number(line))
                    : QStringLiteral("%1 (line %2)").arg(message, QString::number(line));
}

} // namespace

QString Worded(const OwnText &text, const QString &argument, Language language)
{
    const QString s = Tr(text, language);
    return s.contains(QLatin1String("%1")) ? s.arg(argument) : s;
}

QString FileResult::describe() const { return withLine(message, line, isRecord); }

QString FileResult::describe(Language language) const
{
    return withLine(text ? Worded(*text, argument, language) : message, line, isRecord);
}

} // namespace horalis
