#pragma once

#include <QProcess>
#include <csignal>
#include <sys/prctl.h>

// A helper process (broker, sound server, recorder, station) is asked to
// end when the test or benchmark that started it ends, whatever ends it: a
// failed check, a timeout's kill or a crash, not only a clean return.
inline void dies_with_parent(QProcess &process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}
