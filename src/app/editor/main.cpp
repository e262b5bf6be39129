// horalis-programmer: the editor. With a project file as argument it opens
// that file instead of the last project; the desktop entry passes the file a
// user double-clicks.

#include "StartupMark.h"
#include "storage/SettingsFile.h"
#include "ui/QtPrompts.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

const char kProgram[] = "horalis-programmer";

void printHelp()
{
    std::printf("Usage: %s [FILE.prg]\n"
                "Edit the schedule of a Horalis message player.\n\n"
                "Opens FILE.prg, or without it the last project the editor had open.\n\n"
                "Options:\n"
                "  -h, --help     Show this help and exit.\n"
                "  -v, --version  Show the version and exit.\n"
                "Qt's own options (-platform, -style, -reverse...) are accepted too.\n",
                kProgram);
}

int usageError(const QString &message)
{
    std::fprintf(stderr, "%s: %s (see '%s --help')\n", kProgram, message.toLocal8Bit().constData(), kProgram);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    // Answered before the application starts, so that they work without a display.
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            printHelp();
            return 0;
        }
        if (!std::strcmp(argv[i], "--version") || !std::strcmp(argv[i], "-v")) {
            std::printf("%s %s\n", kProgram, HORALIS_VERSION);
            return 0;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Horalis Programmer"));
    QApplication::setApplicationVersion(QStringLiteral(HORALIS_VERSION));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.horalis.Programmer"));

    // QApplication has taken its own options out; what is left is ours.
    QStringList files;
    bool optionsEnded = false;
    for (const QString &arg : QCoreApplication::arguments().mid(1)) {
        if (!optionsEnded && arg == QLatin1String("--"))
            optionsEnded = true;
        else if (!optionsEnded && arg.startsWith(QLatin1Char('-')) && arg.size() > 1)
            return usageError(QStringLiteral("unknown option '%1'").arg(arg));
        else
            files << arg;
    }
    if (files.size() > 1)
        return usageError(QStringLiteral("one project file at most"));
    // Absolute, since the settings remember it as the last project. A path
    // that cannot be opened (a file moved since its icon was double-clicked)
    // is reported in the window, which then starts with an empty project.
    const QString startupProject = files.isEmpty() ? QString() : QFileInfo(files.first()).absoluteFilePath();

    horalis::QtPrompts prompts;
    horalis::MainWindow window(&prompts, horalis::SettingsPath(QCoreApplication::applicationFilePath()));
    if (!startupProject.isEmpty())
        window.setStartupProject(startupProject);
    window.show();
    // The built-in picture, the same as the installed one: a theme lookup
    // walks every icon folder of the system, and the desktop finds the
    // installed icon through the desktop file name. The window hands it to
    // the desktop drawn at six sizes, which waits until the window is mapped.
    QTimer::singleShot(0, &app, [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/about/icon.svg"))); });
    horalis::InstallStartupMark(&window);
    return app.exec();
}
