#pragma once

#include <QtGlobal>
#include <time.h>

// Nanoseconds on the system's monotonic clock: the same in every process
// and network namespace of the machine, so that what one program sends and
// another plays can be dated alike.
inline qint64 monotonic_ns()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}
