#pragma once
// What a reader or writer reports: success, or the runtime-style message of
// the failure with the line (project and settings files) or record (schedule
// file) that caused it. Readers and writers never show anything themselves.

#include "text/OwnTexts.h"

#include <QString>
#include <QStringList>

namespace horalis {

// `text` in `language` with `argument` in place of its %1, when it has one.
QString Worded(const OwnText &text, const QString &argument, Language language);

struct FileResult {
    // Failures of file access and of number or date conversion carry the
    // runtime's French text, as the original program showed them whatever the
    // language; the few failures this program adds carry English text. The
    // reasons below are those a caller may want to word in the user's language.
    enum class Reason {
        Other,
        // The 256th program of a file or schedule: "You cannot create more
        // than 255 programs!" (the New Program command's warning).
        TooManyPrograms,
        // A comment or commentary list of more than 255 lines, or more than
        // 255 programs: the file's 8-bit counters cannot carry it, so nothing
        // is written.
        TooManyLines,
        // A text value holding a line feed cannot be one line of the file;
        // nothing is written.
        LineBreakInText,
        // A date line that the date format given does not read (the runtime's text).
        NotADate,
        // A comment, commentary or program count below zero.
        NegativeCount,
        // The file ends inside the lines a count announced.
        CutShort,
        // The output path is a folder.
        IsFolder,
        // The output path is a block device, a socket...: nothing to write into.
        NotAFile,
        // A file that was to be new found its name taken when it was written.
        Exists,
    };

    bool ok = true;
    QString message;  // e.g. "'abc' n'est pas une valeur entière correcte", "Fichier introuvable"
    int line = 0;     // 1-based line of a text file, or 1-based record of a schedule file; 0 when none
    Reason reason = Reason::Other;
    bool isRecord = false;  // `line` counts 24-byte records, not text lines
    // A message of this program's own: `message` holds it in English with
    // `argument` in place of %1; describe(language) words it in any language.
    const OwnText *text = nullptr;
    QString argument;
    // The operating system's error code behind a failure of file access (0
    // when none): the command-line tool words it as the system does.
    int systemError = 0;
    // NotADate: when the file's dates read whole in more than one other order
    // (two-digit years), those orders in English ("day.month.year"): the
    // file does not say which one it was written in.
    QStringList dateOrders = {};

    static FileResult success() { return {}; }
    static FileResult failure(const QString &message, int line = 0, Reason reason = Reason::Other)
    {
        return {false, message, line, reason, false, nullptr, {}};
    }
    static FileResult recordFailure(const QString &message, int record, Reason reason = Reason::Other)
    {
        return {false, message, record, reason, true, nullptr, {}};
    }
    static FileResult systemFailure(const QString &message, int systemError)
    {
        FileResult r = failure(message);
        r.systemError = systemError;
        return r;
    }
    static FileResult ownFailure(const OwnText &text, const QString &argument, int line, Reason reason)
    {
        return {false, Worded(text, argument, kEnglish), line, reason, false, &text, argument};
    }
    // "message (line N)" or "message (record N)" for the editor's error box
    // and the command-line tool; the message alone when there is no line.
    QString describe() const;
    // The same with this program's own messages in `language` (the runtime's
    // French texts stay as they are).
    QString describe(Language language) const;
};

} // namespace horalis
