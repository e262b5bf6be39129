#pragma once
// The pictures of the schedule checks, painted in code so that the strip's
// mark and the findings window's icons are the same drawing.

#include "schedule/Checks.h"

#include <QIcon>
#include <QRect>

class QPainter;

namespace horalis {

// A red triangle for an error, an amber one for a warning, with a white "!".
void PaintScheduleMark(QPainter *painter, const QRectF &rect, Severity severity);
QIcon SeverityIcon(Severity severity);

} // namespace horalis
