#include "link/LinkTexts.h"

namespace horalis::linktext {

QString DescribeMismatch(const BlockMismatch &mismatch, Language language)
{
    switch (mismatch.kind) {
    case BlockMismatch::Kind::Missing:
        return Tr(kMismatchMissing, language).arg(mismatch.number);
    case BlockMismatch::Kind::Extra:
        return Tr(kMismatchExtra, language).arg(mismatch.number);
    case BlockMismatch::Kind::Differs:
        break;
    }
    QStringList parts;
    for (const BlockField field : mismatch.fields)
        parts << Tr(kFieldNames[int(field)], language);
    return Tr(kMismatchDiffers, language).arg(mismatch.number).arg(parts.join(QStringLiteral(", ")));
}

QString VerifiedStatus(const VerifyReport &report, Language language)
{
    if (report.programsSent == 1)
        return Tr(kOneTransmittedAndVerified, language);
    return Tr(kTransmittedAndVerified, language).arg(report.programsSent);
}

QStringList MismatchWarning(const VerifyReport &report, Language language)
{
    if (report.code != LinkResult::Ok)
        return {Tr(kReadBackFailed, language), LinkMessage(report.code, language)};
    QStringList lines{Tr(kMismatchHeading, language)};
    for (const BlockMismatch &m : report.mismatches)
        lines << DescribeMismatch(m, language);
    return lines;
}

QString NoSuchPortMessage(const QString &port, Language language) { return Tr(kNoSuchPort, language).arg(port); }

} // namespace horalis::linktext
