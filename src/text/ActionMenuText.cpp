/*
 * Turns action menu data into display captions by looking up catalogue rows, formatting numbered
 * parameters and adding prefixes and suffixes.
 */
#include "text/ActionMenuText.h"

#include "text/Catalogue.h"
#include "text/ProgramText.h"

namespace horalis {
QString ActionKindCaption(const ActionMenuKind &kind, Language language)
{
    return T(text::Action(kind.captionRow), language);
}

QString ActionEntryCaption(const ActionMenuKind &kind, int param, Language language)
{
    // Only numbered kinds have submenu entries; every other kind yields an empty caption.
    if (kind.param != ActionParamKind::Numbered)
        return {};
    // Parameter 0 of a kind with a song row shows that row's text instead of a number.
    if (param == 0 && kind.songEntryRow >= 0)
        return T(text::Transport(kind.songEntryRow), language);
    QString prefix;
    switch (kind.prefix) {
    case EntryPrefix::Literal: prefix = QString::fromLatin1(kind.literal); break;
    case EntryPrefix::OutputRow: prefix = T(text::Action::OutputPrefix, language); break;
    case EntryPrefix::FtpRow: prefix = T(text::Transport::FtpPrefix, language); break;
    case EntryPrefix::EmailRow: prefix = T(text::Transport::EmailPrefix, language); break;
    }
    // When digits is 3, parameter 7 is padded to "007"; when digits is 0, the plain number is
    // used.
    const QString number = kind.digits > 0 ? ZeroPadded(param, kind.digits) : QString::number(param);
    return prefix + number + QString::fromLatin1(kind.suffix);
}

QString TransportEntryCaption(const TransportEntry &entry)
{
    // Always looked up in English, since the transport table reads the same in every language.
    return T(text::Transport(entry.nameRow), kEnglish);
}

} // namespace horalis
