/*
 * Builds the printed schedule in two passes over the same drawing code. printPages runs first
 * without a painter to count the pages, then again with a painter and that count for the footers.
 * The first page holds the project's name, the heading, an optional print time, seven properties
 * in a label column, and the comment lines. The program table and the week grid each start on a
 * new page. SchedulePdf renders into an in-memory buffer through QPdfWriter, and WriteSchedulePdf
 * hands those bytes to the atomic file writer.
 */
#include "print/ScheduleDocument.h"

#include "print/PageFlow.h"
#include "print/PrintTexts.h"
#include "storage/FileIo.h"
#include "text/Catalogue.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>
#include <cstring>

namespace horalis {
namespace {

using namespace print_text;

// The properties dialog's labels of the printed properties, in print order.
constexpr std::array<text::Properties, 7> kPropertyRows = {
    text::Properties::ProjectName, text::Properties::Object,       text::Properties::Author,
    text::Properties::Copyright,   text::Properties::Customer,     text::Properties::CreationDate,
    text::Properties::DiffusionDate};

// The project's name and properties, then its comments.
void printFirstPage(PageFlow &flow)
{
    const ProjectProperties &project = flow.data.Project;
    const Language language = flow.language;
    flow.paragraph(PrintFont(20, true), PrintedText(project.ProjectName));
    flow.paragraph(PrintFont(12), Tr(kScheduleHeading, language), 0, kPrintGrey);
    if (flow.options.printedAt.isValid())
        flow.paragraph(PrintFont(9),
                       Tr(kPrintedOn, language)
                           .arg(flow.shortDate(flow.options.printedAt.date()) + QLatin1Char(' ')
                                + flow.options.printedAt.time().toString(QStringLiteral("HH:mm"))),
                       0, kPrintGrey);
    flow.y += flow.mm(8);
    flow.paragraph(PrintFont(13, true), T(text::Properties::Title, language));
    flow.y += flow.mm(2);

    // Index i of this array and of kPropertyRows give the label and the value of one printed row.
    const std::array<const Text *, 7> values{&project.ProjectName, &project.Subject,      &project.Author,
                                             &project.Copyright,   &project.Customer,     &project.CreationDate,
                                             &project.DiffusionDate};
    const QFont label = PrintFont(10, true);
    const QFont body = PrintFont(10);
    // Labels take 30% of the width and values the other 70%: on a 180 mm line, 54 mm and 126 mm.
    const double labelWidth = flow.width * 0.3;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const QString name = T(kPropertyRows[i], language).trimmed();
        const QString value = PrintedText(*values[i]);
        const double height = std::max(flow.textHeight(label, labelWidth, name),
                                       flow.textHeight(body, flow.width - labelWidth, value)) + flow.mm(1.5);
        // A row moves whole to a new page when it would cross the footer, so a label is never
        // parted from its value.
        if (flow.y + height > flow.bottom)
            flow.newPage();
        flow.drawText(QRectF(0, flow.y, labelWidth, height), label, name, Qt::TextWordWrap | Qt::AlignTop);
        flow.drawText(QRectF(labelWidth, flow.y, flow.width - labelWidth, height), body, value,
                      Qt::TextWordWrap | Qt::AlignTop);
        flow.y += height;
    }
    flow.y += flow.mm(4);
    flow.paragraph(label, T(text::Properties::Comments, language).trimmed());
    flow.y += flow.mm(1);
    for (const Text &line : project.Comments)
        flow.paragraph(body, PrintedText(line), flow.mm(4));
}

// Lays out (and, with a painter, draws) every page; returns the page count.
int printPages(QPagedPaintDevice &device, QPainter *painter, const ProjectData &data, const PrintOptions &options,
               int pageCount)
{
    PageFlow flow(device, painter, data, options, pageCount);
    printFirstPage(flow);
    // The table and the grid each start on a new page, and newPage also draws the footer of the
    // page it closes.
    flow.newPage();
    PrintProgramTable(flow);
    flow.newPage();
    PrintWeekGrid(flow);
    // No newPage follows the last page, so its footer is drawn here.
    flow.footer();
    // page() starts at 1 and rises with each newPage, so the count includes the last page.
    return flow.page();
}

} // namespace

QPageSize::PageSizeId PaperFor(const QLocale &locale)
{
    switch (locale.territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::PuertoRico:
    case QLocale::Guatemala:
    case QLocale::ElSalvador:
    case QLocale::CostaRica:
    case QLocale::Panama:
    case QLocale::DominicanRepublic:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::Chile:
    case QLocale::Philippines:
        return QPageSize::Letter;
    default:
        return QPageSize::A4;
    }
}

QMarginsF SchedulePageMargins() { return {15, 15, 15, 12}; }

QDate WeekStart(QDate day, const QLocale &locale)
{
    const int first = int(locale.firstDayOfWeek());
    // Steps back to the locale's first weekday. A Wednesday (3) with Monday (1) first goes back (3
    // - 1 + 7) % 7 = 2 days; with Sunday (7) first it goes back (3 - 7 + 7) % 7 = 3 days.
    return day.addDays(-((day.dayOfWeek() - first + 7) % 7));
}

int PaintSchedule(QPagedPaintDevice &device, const ProjectData &data, const PrintOptions &options)
{
    // A first pass only lays out, so that every footer can say "of N".
    const int pages = printPages(device, nullptr, data, options, 0);
    // The painter opens on the device only after the counting pass, which drew nothing.
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    printPages(device, &painter, data, options, pages);
    return pages;
}

QByteArray SchedulePdf(const ProjectData &data, const PrintOptions &options)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own block, so it is destroyed before buffer.data() is read.
        QPdfWriter writer(&buffer);
        // At 300 dpi, mm(1) is about 11.8 device units.
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(PaperFor(options.locale)), QPageLayout::Portrait,
                                         SchedulePageMargins(), QPageLayout::Millimeter));
        writer.setTitle(PrintedText(data.Project.ProjectName));
        writer.setCreator(QStringLiteral("Horalis Programmer"));
        PaintSchedule(writer, data, options);
    }
    return buffer.data();
}

bool WriteSchedulePdf(const QString &path, const ProjectData &data, const PrintOptions &options, QString *error)
{
    const FileResult r = WriteFileAtomically(path, SchedulePdf(data, options));
    if (!r.ok && error)
        *error = r.systemError != 0 ? QString::fromLocal8Bit(std::strerror(r.systemError)) : r.describe(options.language);
    return r.ok;
}

} // namespace horalis
