#pragma once
// The project file (*.prg): the project's properties and every program, one
// value per line, Windows-1252, CR LF.

#include "model/ProgramList.h"
#include "storage/FileIo.h"
#include "storage/FileResult.h"
#include "storage/LocaleFormats.h"

#include <functional>
#include <optional>

class QIODevice;

namespace horalis {

inline constexpr const char *kProjectFileHeader = "Group Of Program File of Orvik";

// Called after each program block has been read: (programs read, programs announced).
using ReadProgress = std::function<void(int done, int total)>;

// Reads into `out` (expected fresh). On failure `out` keeps the properties and
// the programs read so far (the program being read keeps what was read).
// Lines end at LF (CR LF or LF); lines are taken by position, never by
// content. A 256th program fails with Reason::TooManyPrograms and the English
// warning of the New Program command, which the editor words in its language.
// A negative count fails with Reason::NegativeCount; a file that ends inside
// the lines a count announced fails with Reason::CutShort (a missing last
// separator alone is no failure).
//
// With `otherOrder` given, a file from a machine of another locale is read
// too: when `format` does not read every date of the file but exactly one
// other order (OtherDateOrder) does, the file is read in that one and
// *otherOrder receives it, for the caller to tell the user; otherwise it stays
// empty and the result is that of `format`. The device must then be seekable.
FileResult ReadProjectFile(QIODevice &device, ProjectData &out, const DateFormat &format,
                           const ReadProgress &progress = {}, std::optional<DateFormat> *otherOrder = nullptr);
FileResult ReadProjectFile(const QString &path, ProjectData &out, const DateFormat &format,
                           const ReadProgress &progress = {}, std::optional<DateFormat> *otherOrder = nullptr);

// Whether `data` can be written as a file that reads back equal: a list of more
// than 255 lines (Reason::TooManyLines), more than 255 programs, or a text
// holding a line feed (Reason::LineBreakInText) cannot. Such a project is
// refused whole rather than written with lines cut off.
FileResult CheckProjectData(const ProjectData &data);
// The file's bytes, CR LF line ends; empty when CheckProjectData fails.
QByteArray ProjectFileBytes(const ProjectData &data, const DateFormat &format);
// Written whole or not at all (WriteFileAtomically): a failed write leaves the
// old file byte-identical; CreateNew never replaces a file.
FileResult WriteProjectFile(const QString &path, const ProjectData &data, const DateFormat &format,
                            WriteMode mode = WriteMode::Replace);

} // namespace horalis
