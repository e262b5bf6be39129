// Project files from a machine whose locale writes dates in another order.

#include "StorageTestUtil.h"
#include "storage/ProjectFile.h"
#include "storage/StorageTexts.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace horalis;
using horalis::test::at;
using horalis::test::crlf;
using Order = DateFormat::Order;

namespace {

// A day-first and a month-first format in which machines may write their dates.
const DateFormat kDmySlash{Order::DMY, '/'};
const DateFormat kDmyDot{Order::DMY, '.'};
const DateFormat kMdySlash{Order::MDY, '/'};

// A project of one program per date, each carrying its date as its title;
// `brokenHour` replaces the hour line of the last program.
QByteArray project(const QList<QByteArray> &dates, const QByteArray &brokenHour = {})
{
    QList<QByteArray> lines{kProjectFileHeader, "*****", "Moved", "", "", "", "", "", "", "0", "*****",
                            QByteArray::number(dates.size()), "*****"};
    for (qsizetype i = 0; i < dates.size(); ++i) {
        // Only the last program gets the broken hour, so the earlier ones read through first.
        const QByteArray hour = i + 1 == dates.size() && !brokenHour.isEmpty() ? brokenHour : QByteArray("8");
        lines << QByteArray::number(i + 1) << "yes" << "yes" << "yes" << hour << "30" << dates[i] << "1" << "0"
              << "0" << "0" << "0" << "0" << "0" << "0" << "0" << "0" << "0" << "0" << "0" << "0" << "0" << "255"
              << "255" << "255" << "255" << "255" << "255" << dates[i] << "33023" << "0" << "*****";
    }
    return crlf(lines);
}

FileResult read(const QByteArray &bytes, ProjectData &out, const DateFormat &format,
                std::optional<DateFormat> *other)
{
    // QBuffer reads through a pointer to a non-const QByteArray, so the const input is copied
    // first.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // A null `other` lets the reader use no other date order.
    return ReadProjectFile(buffer, out, format, {}, other);
}

} // namespace

TEST(DateOrder, OneOtherOrderThatReadsEveryDateIsFound)
{
    ScopedClock clock(at(2026, 3, 15));
    struct Case {
        const char *name;
        QList<QByteArray> dates;
        DateFormat own;
        std::optional<std::pair<Order, char>> found;
    };
    // A format is found only when the machine's own order fails and exactly one other order reads
    // every date. "03/15" reads only month first; dates with every day up to 12 fit both orders.
    // "31.03.26" and "15.12.26" also read as year first (year 31, month 3, day 26), while
    // "13.03.99" cannot, since day 99 does not exist, so only day first remains.
    const Case cases[] = {
        {"month first, one day above 12", {"03/05/2026", "03/15/2026"}, kDmySlash, {{Order::MDY, '/'}}},
        {"every day up to 12: either order", {"03/05/2026", "12/11/2026"}, kDmyDot, std::nullopt},
        {"day first with dots, on a month-first machine", {"15.03.2026"}, kMdySlash, {{Order::DMY, '.'}}},
        {"year first with dashes", {"2026-03-15", "2026-12-01 17:45:00"}, kMdySlash, {{Order::YMD, '-'}}},
        {"the own order reads them all", {"05/03/2026"}, kDmySlash, std::nullopt},
        {"two orders in one file", {"15/03/2026", "03/15/2026"}, kDmySlash, std::nullopt},
        {"mixed separators", {"15/03/2026", "16.03.2026"}, kMdySlash, std::nullopt},
        // A two-digit year first or last: 15.03.26 is also 26 March 2015.
        {"two-digit year, ambiguous", {"15.03.26"}, kMdySlash, std::nullopt},
        {"two-digit year", {"31.03.26", "15.12.26"}, kMdySlash, std::nullopt},
        {"two-digit year, one order", {"13.03.99"}, kMdySlash, {{Order::DMY, '.'}}},
        {"no date at all", {}, kDmySlash, std::nullopt},
        {"not a date", {"soon"}, kDmySlash, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<DateFormat> found = OtherDateOrder(c.dates, c.own);
        ASSERT_EQ(found.has_value(), c.found.has_value());
        if (found) {
            EXPECT_EQ(found->order, c.found->first);
            EXPECT_EQ(found->separator, c.found->second);
        }
    }
}

TEST(DateOrder, AFileFromAnotherLocaleReadsInItsOrder)
{
    // Fixes the current time, so two-digit years and any reading that depends on today stay
    // stable.
    ScopedClock clock(at(2026, 3, 15));
    // Month first: 03/05 is 5 March, although the day-first machine would
    // read it as 3 May before it reaches 03/15.
    ProjectData d;
    std::optional<DateFormat> other;
    // The second date, 15 March, proves month first, and the first date is then read the same way.
    const FileResult r = read(project({"03/05/2026", "03/15/2026 17:45:00"}), d, kDmySlash, &other);
    ASSERT_TRUE(r.ok) << r.describe().toStdString();
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->order, Order::MDY);
    EXPECT_EQ(other->separator, '/');
    ASSERT_EQ(d.Programs.size(), 2);
    EXPECT_EQ(d.Programs[0].Date, at(2026, 3, 5));
    EXPECT_EQ(d.Programs[1].Date, at(2026, 3, 15));
    EXPECT_EQ(d.Programs[0].GetHour(), 8);
    EXPECT_EQ(d.Project.ProjectName, "Moved");

    // Saving writes the machine's own order again.
    const QByteArray saved = ProjectFileBytes(d, kDmySlash);
    // Saving does not keep the order the file came in.
    EXPECT_TRUE(saved.contains("\r\n05/03/2026\r\n")) << saved.toStdString();

    // The note, once, in the user's language.
    EXPECT_EQ(DateOrderNote(*other, kEnglish),
              QStringLiteral("The dates in this project file do not follow this computer's order: they were read as "
                             "month/day/year. Saving writes them in this computer's order."));
    // Each language names the order in its own words and with the format's separator.
    EXPECT_TRUE(DateOrderNote(*other, kGerman).contains(QStringLiteral("Monat/Tag/Jahr")));
    EXPECT_TRUE(DateOrderNote(DateFormat{Order::YMD, '-'}, kFrench).contains(QString::fromUtf8("année-mois-jour")));
    EXPECT_TRUE(DateOrderNote(kDmyDot, kSpanish).contains(QString::fromUtf8("día.mes.año")));
}

TEST(DateOrder, TheErrorStaysUnlessExactlyOneOtherOrderFits)
{
    ScopedClock clock(at(2026, 3, 15));
    struct Case {
        const char *name;
        QByteArray file;
        DateFormat own;
        bool asked;        // the caller allows another order
        bool ok;
        bool otherOrder;   // reported as read in another order
        QString message;
        int line;
    };
    const int firstDate = 14 + 6; // blocks of 32 lines from line 14
    // With every day up to 12, no single other order is proven, so the own order's error on the
    // first date stays. When no order fits, the error falls on the second program's date, 32 lines
    // later. Read month first, the last case fails on the second program's hour line, 14 + 32 + 4.
    const Case cases[] = {
        {"the own order: no note", project({"15/03/2026", "03/05/2026"}), kDmySlash, true, true, false, {}, 0},
        {"every day up to 12", project({"03/05/2026", "12/11/2026"}), kDmyDot, true, false, false,
         QStringLiteral("'03/05/2026' n'est pas une date et heure correcte"), firstDate},
        {"no order fits", project({"15/03/2026", "03/15/2026"}), kDmySlash, true, false, false,
         QStringLiteral("'03/15/2026' n'est pas une date et heure correcte"), firstDate + 32},
        {"not asked", project({"03/15/2026"}), kDmySlash, false, false, false,
         QStringLiteral("'03/15/2026' n'est pas une date et heure correcte"), firstDate},
        // Read in the other order, the file then fails where it is broken.
        {"another failure further on", project({"03/15/2026", "03/16/2026"}, "25"), kDmySlash, true, false, true,
         QStringLiteral("Argument incorrect pour l'encodage d'heure"), 14 + 32 + 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProjectData d;
        std::optional<DateFormat> other;
        // A null `other` means the caller does not allow another order.
        const FileResult r = read(c.file, d, c.own, c.asked ? &other : nullptr);
        EXPECT_EQ(r.ok, c.ok) << r.describe().toStdString();
        EXPECT_EQ(other.has_value(), c.otherOrder);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.line, c.line);
        // Even when reading fails further on, the programs read in the other order are already
        // there.
        if (c.otherOrder) {
            ASSERT_EQ(d.Programs.size(), 2);
            EXPECT_EQ(d.Programs[0].Date, at(2026, 3, 15));
        }
    }
}

TEST(DateOrder, FromAPathToo)
{
    ScopedClock clock(at(2026, 3, 15));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("moved.prg"));
    // Also covers the path overload with year-first, dash-separated dates.
    ASSERT_TRUE(test::writeAll(path, project({"2026-03-15"})));
    ProjectData d;
    std::optional<DateFormat> other;
    ASSERT_TRUE(ReadProjectFile(path, d, kDmySlash, {}, &other).ok);
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->order, Order::YMD);
    EXPECT_EQ(d.Programs[0].Date, at(2026, 3, 15));
}

// Every storage text must exist in every language.
TEST(StorageTexts, AreComplete) { EXPECT_TRUE(IsComplete(storage_text::kAll)); }
