#pragma once
// horalis send to one port or to several at the same time, and horalis
// deploy: each player its own project.

#include "model/ProgramList.h"

#include <QDateTime>
#include <QStringList>
#include <vector>

namespace horalis::cli {

// What tells one port from another: the device behind a local name or path,
// or the server's host and port for a network port (rfc2217:// and socket://
// to one server are one port).
QString PortIdentity(const QString &port);

// A port as --port or a site file gives it: a usage message when it is a
// network port that is not well formed, empty when it can be tried.
QString PortProblem(const QString &port);

// Transmits `project` to every port at once, each port with a player link
// (and so a thread) of its own, and reads each one back unless
// `verify` is off. One progress line per port on a terminal; failures and
// mismatches on stderr, prefixed by the port when there are several; then a
// table of port, result and time on stdout. kError when any port failed or
// does not hold what was sent.
int SendToPorts(const QStringList &ports, const ProjectData &project, bool verify);

struct SendJob {
    QString name; // shown in front of the port; empty for send
    QString port;
    ProjectData project;
};

struct SendOutcome {
    bool ok = false;
    QString result; // "2 programs transmitted and verified", or what failed
    double seconds = 0;
    QDateTime started;
    QDateTime ended;
};

// Runs every job, at most `parallel` at a time, with the display of send;
// failures and mismatches go to stderr prefixed by the job's name (or port).
// The outcomes come in the order of `jobs`.
std::vector<SendOutcome> RunSendJobs(const std::vector<SendJob> &jobs, bool verify, int parallel);

} // namespace horalis::cli
