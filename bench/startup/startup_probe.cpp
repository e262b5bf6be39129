// The start-up benchmark's helper.
//   startup_probe fixture DIR PROGRAM_NAME
//     writes DIR/last.prg, 255 programs, and DIR/PROGRAM_NAME.CFG, the
//     settings file that names it as the last project (the editor reads the
//     settings file beside its executable).
//   startup_probe time COMMAND [ARGS...]
//     starts COMMAND and prints the milliseconds from the launch to the map
//     of its first ordinary top-level window on $DISPLAY, then ends it. Run
//     on a display without a window manager, so that the top-level windows
//     are the root's children. With HORALIS_STARTUP_MARK naming a file, the
//     program writes there the monotonic clock of its first complete paint:
//     the probe waits for it and prints its milliseconds from the launch too.

#include "model/Palette.h"
#include "storage/ProjectFile.h"
#include "storage/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace horalis;

int writeFixture(const QString &dir, const QString &program)
{
    ProjectData data;
    data.Project.ProjectName = "Startup";
    for (int i = 0; i < kMaxPrograms; ++i) {
        TimerProgram p;
        p.Number = quint8(i + 1);
        p.Title = "Program " + QByteArray::number(i + 1);
        p.Color = PaletteColor(i % kColorGroupCount + 1);
        p.TimerMode = quint8(i % 4);
        p.WeekDay = quint8(i % 7 + 1);
        p.Commentary = {"First line of " + QByteArray::number(i + 1), "Second line"};
        data.Programs.append(p);
    }
    const QString project = QDir(dir).filePath(QStringLiteral("last.prg"));
    if (const FileResult written = WriteProjectFile(project, data, DateFormat{}); !written.ok) {
        std::fprintf(stderr, "startup_probe: %s\n", qPrintable(written.describe()));
        return 1;
    }
    Settings settings;
    settings.ProjectFileName = project;
    settings.ExportPath = dir + QLatin1Char('/');
    if (const FileResult written = WriteSettings(QDir(dir).filePath(program + QStringLiteral(".CFG")), settings);
        !written.ok) {
        std::fprintf(stderr, "startup_probe: %s\n", qPrintable(written.describe()));
        return 1;
    }
    return 0;
}

long windowPid(Display *display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return -1;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *value = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &value)
            == Success
        && value && count == 1 && format == 32)
        pid = long(*reinterpret_cast<unsigned long *>(value));
    if (value)
        XFree(value);
    return pid;
}

int timeLaunch(char **command)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: no display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    // Listening before the launch: a map cannot come before we look.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const char *mark = std::getenv("HORALIS_STARTUP_MARK");
    if (mark && *mark)
        std::remove(mark);
    else
        mark = nullptr;

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command);
        _exit(127);
    }
    if (child < 0)
        return 1;

    const int fd = ConnectionNumber(display);
    double elapsed = -1;
    while (elapsed < 0) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect)
                continue;
            if (windowPid(display, event.xmap.window) == long(child))
                elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
        if (elapsed >= 0)
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "startup_probe: %s ended before it showed a window\n", command[0]);
            return 1;
        }
        fd_set read;
        FD_ZERO(&read);
        FD_SET(fd, &read);
        timeval wait{0, 2000};
        select(fd + 1, &read, nullptr, nullptr, &wait);
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(60)) {
            std::fprintf(stderr, "startup_probe: no window within 60 s\n");
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return 1;
        }
    }
    double painted = -1;
    while (mark && painted < 0) {
        if (FILE *file = std::fopen(mark, "r")) {
            double stamp = 0;
            if (std::fscanf(file, "%lf", &stamp) == 1)
                painted = stamp - std::chrono::duration<double, std::milli>(start.time_since_epoch()).count();
            std::fclose(file);
        }
        if (painted >= 0)
            break;
        if (waitpid(child, nullptr, WNOHANG) == child || std::chrono::steady_clock::now() - start > std::chrono::seconds(60)) {
            std::fprintf(stderr, "startup_probe: %s wrote no paint mark\n", command[0]);
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return 1;
        }
        usleep(1000);
    }
    if (mark)
        std::printf("%.1f %.1f\n", elapsed, painted);
    else
        std::printf("%.1f\n", elapsed);
    std::fflush(stdout);
    // Ended without its closing: the editor writes no settings and the next run finds the same ones.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && !std::strcmp(argv[1], "fixture")) {
        QCoreApplication app(argc, argv);
        return writeFixture(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (argc >= 3 && !std::strcmp(argv[1], "time"))
        return timeLaunch(argv + 2);
    std::fprintf(stderr, "usage: startup_probe fixture DIR PROGRAM_NAME | startup_probe time COMMAND [ARGS...]\n");
    return 2;
}
