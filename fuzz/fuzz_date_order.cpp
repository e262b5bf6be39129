// Finding the date order of a project file from another locale, on arbitrary
// bytes. The first byte picks the machine's own order and separator; the rest
// is the file. A read that allows another order must give exactly what a
// plain read in the order it reports gives, and the order found for any list
// of dates must be the only other one that reads them all.

#include "storage/ProjectFile.h"

#include <QBuffer>

#include <cstdlib>

using namespace horalis;

namespace {

const DateFormat::Order kOrders[] = {DateFormat::Order::DMY, DateFormat::Order::MDY, DateFormat::Order::YMD};
const char kSeparators[] = {'/', '.', '-'};

FileResult read(const QByteArray &bytes, ProjectData &out, const DateFormat &format,
                std::optional<DateFormat> *other = nullptr)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return ReadProjectFile(buffer, out, format, {}, other);
}

bool same(const FileResult &a, const ProjectData &da, const FileResult &b, const ProjectData &db)
{
    return a.ok == b.ok && a.message == b.message && a.line == b.line && a.reason == b.reason
        && da.Project == db.Project && da.Programs == db.Programs;
}

bool readsAll(const QList<QByteArray> &dates, const DateFormat &format)
{
    TDateTime value = 0;
    for (const QByteArray &d : dates)
        if (!format.parseDate(d, value))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // A fixed today, so that two-digit years fall the same way on every run.
    static ScopedClock clock(EncodeDate(2026, 3, 15));
    DateFormat own;
    own.order = kOrders[data[0] % 3];
    own.separator = kSeparators[(data[0] / 3) % 3];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    ProjectData plain;
    const FileResult plainResult = read(bytes, plain, own);
    ProjectData any;
    std::optional<DateFormat> other;
    const FileResult anyResult = read(bytes, any, own, &other);
    if (!other) {
        if (!same(anyResult, any, plainResult, plain))
            std::abort();
    } else {
        if (plainResult.reason != FileResult::Reason::NotADate)
            std::abort();
        if (other->order == own.order && other->separator == own.separator)
            std::abort();
        ProjectData direct;
        const FileResult directResult = read(bytes, direct, *other);
        if (!same(anyResult, any, directResult, direct))
            std::abort();
    }

    // The lines themselves as a list of dates.
    const QList<QByteArray> dates = bytes.split('\n');
    const std::optional<DateFormat> found = OtherDateOrder(dates, own);
    if (found) {
        if (!readsAll(dates, *found) || readsAll(dates, own))
            std::abort();
        for (const DateFormat::Order order : kOrders)
            for (const char separator : kSeparators) {
                DateFormat f = own;
                f.order = order;
                f.separator = separator;
                const bool isOwn = order == own.order && separator == own.separator;
                const bool isFound = order == found->order && separator == found->separator;
                if (!isOwn && !isFound && readsAll(dates, f))
                    std::abort();
            }
    }
    return 0;
}
