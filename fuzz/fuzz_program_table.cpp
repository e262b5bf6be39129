// The CSV and JSON readers on arbitrary bytes; a table they accept writes
// back and reads the same programs again.

#include "storage/ProgramTable.h"

#include <cstdlib>

using namespace horalis;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const TableRead csv = ProgramsFromCsv(bytes, ',');
    if (csv.ok()) {
        const ProgramList programs = csv.programs();
        const TableRead again = ProgramsFromCsv(ProgramsToCsv(programs, ';'), ';');
        if (!again.ok() || !(again.programs() == programs))
            std::abort();
    }
    const TableRead json = ProjectFromJson(bytes);
    if (json.ok()) {
        ProjectData data;
        data.Programs = json.programs();
        const TableRead again = ProjectFromJson(ProjectToJson(data, true));
        if (!again.ok() || !(again.programs() == data.Programs))
            std::abort();
    }
    return 0;
}
