#include "PulsePlayback.h"

#include <pulse/stream.h>

bool PulsePlayback::open(const Request &request)
{
    close();
    m_wantMore = request.wantMore;
    if (!m_pulse.createLocked("radio", request.rate, request.channels))
        return false;
    pa_stream_set_write_callback(
        m_pulse.stream(),
        [](pa_stream *, size_t, void *self) {
            auto *p = static_cast<PulsePlayback *>(self);
            if (p->m_wantMore)
                p->m_wantMore();
        },
        this);
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = m_pulse.bytesFor(request.targetMs);
    attr.minreq = m_pulse.bytesFor(request.requestMs);
    // Play from the first frame written, and after a dry spell carry on
    // with what comes next instead of waiting to fill up again.
    attr.prebuf = m_pulse.frameBytes();
    attr.fragsize = uint32_t(-1);
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_UNMUTED);
    if (pa_stream_connect_playback(m_pulse.stream(), request.sink.isEmpty() ? nullptr : request.sink.constData(), &attr,
                                   flags, nullptr, nullptr)
        < 0)
        return m_pulse.fail("playback stream");
    if (!m_pulse.waitUntilReady())
        return false;
    if (const pa_buffer_attr *got = pa_stream_get_buffer_attr(m_pulse.stream()))
        m_target = got->tlength;
    m_pulse.unlock();
    return true;
}

void PulsePlayback::close()
{
    m_pulse.close();
    m_target = 0;
    m_paused = false;
}

void PulsePlayback::setPaused(bool paused)
{
    if (!m_pulse.isOpen() || paused == m_paused)
        return;
    m_paused = paused;
    m_pulse.lock();
    if (pa_operation *op = pa_stream_cork(m_pulse.stream(), paused ? 1 : 0, nullptr, nullptr))
        pa_operation_unref(op);
    m_pulse.unlock();
}

qint64 PulsePlayback::writableBytes()
{
    if (!m_pulse.isOpen())
        return 0;
    m_pulse.lock();
    const size_t n = pa_stream_writable_size(m_pulse.stream());
    m_pulse.unlock();
    return n == size_t(-1) ? 0 : qint64(n);
}

bool PulsePlayback::write(const char *data, qint64 bytes)
{
    if (!m_pulse.isOpen())
        return false;
    m_pulse.lock();
    const int r = pa_stream_write(m_pulse.stream(), data, size_t(bytes), nullptr, 0, PA_SEEK_RELATIVE);
    m_pulse.unlock();
    return r == 0;
}
