// print: the printed schedule as a PDF file, without a display.

#include "Commands.h"

#include "print/ScheduleDocument.h"
#include "storage/ProjectFile.h"

namespace horalis::cli {
namespace {

// Exact, case-sensitive match against four codes by a linear scan. Any other value, such as "EN"
// or "fr_FR", gives nullopt, which runPrint turns into a usage error.
std::optional<Language> languageOption(const QString &value)
{
    static const struct {
        const char *name;
        Language language;
    } names[] = {{"fr", kFrench}, {"en", kEnglish}, {"es", kSpanish}, {"de", kGerman}};
    for (const auto &n : names)
        if (value == QLatin1String(n.name))
            return n.language;
    return std::nullopt;
}

} // namespace

int runPrint(const QStringList &args)
{
    QCommandLineParser parser;
    addDateOptions(parser);
    const QCommandLineOption week(QStringLiteral("week"),
                                  QStringLiteral("A day of the week whose grid is printed (default: today)."),
                                  QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("fr, en, es or de (default: the user's language)."),
                                      QStringLiteral("code"));
    parser.addOption(week);
    parser.addOption(language);
    if (auto done = parse(parser, args,
                          QStringLiteral("Write the printed schedule of a project (properties, programs, the "
                                         "week grid) as a PDF file, on the paper of the user's locale."),
                          {QStringLiteral("FILE.prg"), QStringLiteral("OUT.pdf")}))
        return *done;
    const auto format = dateFormat(parser);
    if (!format)
        return kUsageError;

    // Defaults come first: the system locale, the current time as the print stamp, the user's
    // default language and today as the week. --week and --language then override the last two.
    PrintOptions options;
    options.locale = QLocale::system();
    options.printedAt = QDateTime::currentDateTime();
    options.language = DefaultLanguage(UserDefaultLangID());
    options.week = QDate::currentDate();
    if (parser.isSet(week)) {
        // Only ISO dates parse. A value that does not, such as one with a day 32, gives an invalid
        // QDate and a usage error that quotes the value given.
        options.week = QDate::fromString(parser.value(week), Qt::ISODate);
        if (!options.week.isValid())
            return usageError(args.value(0), QStringLiteral("--week must be a date YYYY-MM-DD, not '%1'")
                                                 .arg(parser.value(week)));
    }
    if (parser.isSet(language)) {
        const auto chosen = languageOption(parser.value(language));
        if (!chosen)
            return usageError(args.value(0),
                              QStringLiteral("--language must be fr, en, es or de, not '%1'").arg(parser.value(language)));
        options.language = *chosen;
    }

    // files[0] is the project to read and files[1] the PDF to write, in the order given to parse.
    const QStringList files = parser.positionalArguments();
    ProjectData data;
    if (!readProject(parser, *format, files[0], data))
        return kError;
    QString error;
    // On failure WriteSchedulePdf fills `error`, which is printed after the output file's name.
    if (!WriteSchedulePdf(files[1], data, options, &error))
        return fail(QStringLiteral("%1: %2").arg(files[1], error));
    return kSuccess;
}

} // namespace horalis::cli
