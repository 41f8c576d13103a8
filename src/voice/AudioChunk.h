#pragma once

#include <QByteArray>

#include "core/audio/StreamFormat.h"

// One piece of a stream on its way from stage to stage. Voice from the
// network carries its talk spurt, the number of its first 20 ms frame
// within the spurt, and the talker's MMSI (0: not known).
struct AudioChunk
{
    QByteArray data;
    StreamFormat format;
    quint16 stream = 0;
    quint32 sequence = 0;
    quint32 talker = 0;
};
