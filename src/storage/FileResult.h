#pragma once
// What a reader or writer reports: success, or the runtime-style message of
// the failure with the line (project and settings files) or record (schedule
// file) that caused it. Readers and writers never show anything themselves.

#include <QString>

namespace horalis {

struct FileResult {
    bool ok = true;
    QString message;  // e.g. "'abc' n'est pas une valeur entière correcte", "Fichier introuvable"
    int line = 0;     // 1-based line of a text file, or 1-based record of a schedule file; 0 when none

    static FileResult success() { return {}; }
    static FileResult failure(const QString &message, int line = 0) { return {false, message, line}; }
    // "message (line N)" for the editor's error box and the command-line tool.
    QString describe() const;
};

} // namespace horalis
