#pragma once
// What the session's operations share in their source files: how a result is
// made and how the program limit and a file failure are worded. Within this
// library only.

#include "document/ProjectSession.h"
#include "text/Catalogue.h"

namespace horalis::session_steps {

// Exact sameness: an edit that changes only the seconds of a time is still an edit.
inline bool same(const TimerProgram &a, const TimerProgram &b) { return a == b && a.Time == b.Time && a.Date == b.Date; }

inline QString tooManyPrograms(Language language) { return T(text::Limit::TooManyPrograms, language); }
inline QString exportDone(Language language) { return T(text::Message::ExportDone, language); }
inline QString importDone(Language language) { return T(text::Message::ImportDone, language); }
// A file failure in words: the program limit in the operator's language, as
// New Program words it; the rest as the storage layer gives it.
inline QString fileMessage(const FileResult &read, Language language)
{
    return read.reason == FileResult::Reason::TooManyPrograms ? tooManyPrograms(language) : read.describe(language);
}

inline SessionResult result(SessionResult::Status status, int select, const QString &message = {})
{
    return SessionResult{status, message, select};
}

} // namespace horalis::session_steps
