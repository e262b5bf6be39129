#include "text/ActionMenuText.h"

#include "text/ProgramText.h"

namespace horalis {
namespace {
constexpr int kOutputPrefixRow = 9;
constexpr int kFtpPrefixRow = 11;
constexpr int kEmailPrefixRow = 12;
} // namespace

QString ActionKindCaption(const ActionMenuKind &kind, Language language)
{
    return T(kActionTextTable, kind.captionRow, language);
}

QString ActionEntryCaption(const ActionMenuKind &kind, int param, Language language)
{
    if (kind.param != ActionParamKind::Numbered)
        return {};
    if (param == 0 && kind.songEntryRow >= 0)
        return T(kTransportNameTable, kind.songEntryRow, language);
    QString prefix;
    switch (kind.prefix) {
    case EntryPrefix::Literal: prefix = QString::fromLatin1(kind.literal); break;
    case EntryPrefix::OutputRow: prefix = T(kActionTextTable, kOutputPrefixRow, language); break;
    case EntryPrefix::FtpRow: prefix = T(kTransportNameTable, kFtpPrefixRow, language); break;
    case EntryPrefix::EmailRow: prefix = T(kTransportNameTable, kEmailPrefixRow, language); break;
    }
    const QString number = kind.digits > 0 ? ZeroPadded(param, kind.digits) : QString::number(param);
    return prefix + number + QString::fromLatin1(kind.suffix);
}

QString TransportEntryCaption(const TransportEntry &entry)
{
    return T(kTransportNameTable, entry.nameRow, kEnglish);
}

} // namespace horalis
