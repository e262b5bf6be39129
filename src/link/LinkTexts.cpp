/*
 * Builds the operator's read-back messages from a verify report. DescribeMismatch turns one block
 * mismatch into a line, naming the differing parts through FieldName. MismatchWarning stacks those
 * lines under a heading, or reports the read-back's own failure with the link message for its
 * code. VerifiedStatus gives the success line, in the singular when exactly one program was sent.
 */
#include "link/LinkTexts.h"

namespace horalis::link_text {

const OwnText &FieldName(BlockField field)
{
    switch (field) {
    case BlockField::Number: return kFieldNumber;
    case BlockField::State: return kFieldState;
    case BlockField::Mode: return kFieldMode;
    case BlockField::ActionCodes: return kFieldActionCodes;
    case BlockField::ActionParams: return kFieldActionParams;
    case BlockField::Date: return kFieldDate;
    case BlockField::Time: return kFieldTime;
    case BlockField::ActionValues: return kFieldActionValues;
    case BlockField::Other: break;
    }
    // Other, and any value outside the enumeration, fall through to the generic name.
    return kFieldOther;
}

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
        parts << Tr(FieldName(field), language);
    // Part names are joined in the order the mismatch lists them: program 12 with Time and
    // ActionValues gives "Program 12: differs (time, action values)" in English.
    return Tr(kMismatchDiffers, language).arg(mismatch.number).arg(parts.join(QStringLiteral(", ")));
}

QString VerifiedStatus(const VerifyReport &report, Language language)
{
    // Only a count of exactly 1 takes the singular text; 0 and larger counts use the numbered
    // form.
    if (report.programsSent == 1)
        return Tr(kOneTransmittedAndVerified, language);
    return Tr(kTransmittedAndVerified, language).arg(report.programsSent);
}

QStringList MismatchWarning(const VerifyReport &report, Language language)
{
    // A failed read-back gives two lines, the generic failure and the link message for its code,
    // and no mismatch is listed.
    if (report.code != LinkResult::Ok)
        return {Tr(kReadBackFailed, language), LinkMessage(report.code, language)};
    QStringList lines{Tr(kMismatchHeading, language)};
    for (const BlockMismatch &m : report.mismatches)
        lines << DescribeMismatch(m, language);
    return lines;
}

QString NoSuchPortMessage(const QString &port, Language language) { return Tr(kNoSuchPort, language).arg(port); }

} // namespace horalis::link_text
