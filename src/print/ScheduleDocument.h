#pragma once
// The printed schedule: a first page with the project's properties and
// comments, the table of programs in list order (its header repeated on each
// page), then the week grid of the agenda. The same drawing goes to a PDF
// file and, in the editor, to a printer.

#include "model/ProgramList.h"
#include "text/Language.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QMarginsF>
#include <QPageSize>

class QPagedPaintDevice;

namespace horalis {

struct PrintOptions {
    Language language = kEnglish;
    // The first day of the week and the paper come from it.
    QLocale locale;
    // Any day of the week whose grid is printed.
    QDate week;
    // Shown on the first page; invalid leaves the line out.
    QDateTime printedAt;
};

// A4, or Letter where the locale's offices use it (the Americas that follow
// the US paper sizes, the Philippines).
QPageSize::PageSizeId PaperFor(const QLocale &locale);
// The margins of every page, in millimetres: a printer's own defaults (a
// few points) would put the text at the edge of what it can reach.
QMarginsF SchedulePageMargins();
// The first day of the week holding `day`, by the locale's first day of the week.
QDate WeekStart(QDate day, const QLocale &locale);

// Draws every page on `device`, whose page size and margins are set already;
// returns the number of pages.
int PaintSchedule(QPagedPaintDevice &device, const ProjectData &data, const PrintOptions &options);

// The whole PDF (portrait, the locale's paper, 300 dpi).
QByteArray SchedulePdf(const ProjectData &data, const PrintOptions &options);
// Writes the PDF as every file is written (WriteFileAtomically): a failed
// write leaves any old file whole, a replaced one keeps its owner and mode, a
// device or a pipe is written into; false with the system's reason in `error`.
bool WriteSchedulePdf(const QString &path, const ProjectData &data, const PrintOptions &options,
                      QString *error = nullptr);

} // namespace horalis
