#include "storage/FileResult.h"

namespace horalis {

QString FileResult::describe() const
{
    if (line <= 0)
        return message;
    return isRecord ? QStringLiteral("%1 (record %2)").arg(message).arg(line)
                    : QStringLiteral("%1 (line %2)").arg(message).arg(line);
}

} // namespace horalis
