#pragma once
// The printed schedule's pages as they fill: where the next line goes, the
// footer of each page, and the fonts and colours every part shares. A first
// pass without a painter only lays out, so that each footer can say "of N".

#include "print/ScheduleDocument.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace horalis {

inline const QColor kPrintRule(150, 150, 150);
inline const QColor kPrintHeaderFill(228, 228, 228);
inline const QColor kPrintGrey(90, 90, 90);

QFont PrintFont(double points, bool bold = false, bool italic = false);
// A program's stored colour as it is painted.
QColor StoredColor(quint32 color);
// A Windows-1252 text of the project.
QString PrintedText(const QByteArray &bytes);

class PageFlow {
public:
    // `painter` null: lay out only. `pageCount` is what the footers announce.
    PageFlow(QPagedPaintDevice &device, QPainter *painter, const ProjectData &data, const PrintOptions &options,
             int pageCount);

    double mm(double millimetres) const;
    // The locale's order and separators, the names of the interface language.
    QString shortDate(QDate date) const;

    // Closes the current page with its footer and starts the next one.
    void newPage();
    void footer();

    double textHeight(const QFont &font, double width, const QString &s, int flags = Qt::TextWordWrap) const;
    void drawText(const QRectF &rect, const QFont &font, const QString &s, int flags, const QColor &color = Qt::black);
    // A block of wrapped text at the current position, on a new page when it does not fit.
    void paragraph(const QFont &font, const QString &s, double indent = 0, const QColor &color = Qt::black);

    int page() const { return m_page; }

    QPagedPaintDevice &device;
    QPainter *const painter;
    const ProjectData &data;
    const PrintOptions &options;
    const Language language;
    // The printable width, the top of the footer, and where the next line goes.
    double width = 0;
    double bottom = 0;
    double y = 0;

private:
    int m_pageCount;
    int m_page = 1;
};

// The table of programs in list order, its header repeated on each page.
void PrintProgramTable(PageFlow &flow);
// The week's grid of hours and days with a mark for each firing.
void PrintWeekGrid(PageFlow &flow);

} // namespace horalis
