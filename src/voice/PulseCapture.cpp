/*
 * Opens a PulseAudio record stream and hands each fragment the server has read to the stored
 * callback, from the loop's read callback. open() works with the connection's loop locked until
 * the stream is ready, then unlocks it.
 */
#include "PulseCapture.h"

#include <pulse/stream.h>

bool PulseCapture::open(const Request &request)
{
    close();
    m_delivered = request.delivered;
    if (!m_pulse.createLocked("microphone", request.rate, request.channels))
        return false;
    pa_stream_set_read_callback(
        m_pulse.stream(), [](pa_stream *, size_t, void *self) { static_cast<PulseCapture *>(self)->deliverAll(); },
        this);
    // Minus one leaves each of these to the server; only the fragment size is set, from the asked
    // milliseconds.
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(-1);
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    attr.fragsize = m_pulse.bytesFor(request.fragmentMs);
    if (pa_stream_connect_record(m_pulse.stream(), request.source.isEmpty() ? nullptr : request.source.constData(),
                                 &attr, PA_STREAM_ADJUST_LATENCY)
        < 0)
        return m_pulse.fail("record stream");
    if (!m_pulse.waitUntilReady())
        return false;
    m_pulse.unlock();
    return true;
}

void PulseCapture::close()
{
    m_pulse.close();
}

// On the server connection's thread, with its loop locked.
void PulseCapture::deliverAll()
{
    for (;;) {
        const void *data = nullptr;
        size_t bytes = 0;
        if (pa_stream_peek(m_pulse.stream(), &data, &bytes) < 0 || bytes == 0)
            break;
        // A hole (data null) is a gap in the recording: it is skipped.
        if (data && m_delivered)
            m_delivered(static_cast<const char *>(data), qsizetype(bytes));
        // Dropped after a hole too, so the peek loop moves past it.
        pa_stream_drop(m_pulse.stream());
    }
}
