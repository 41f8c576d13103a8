#include "PulsePlayback.h"

#include <pulse/stream.h>

bool PulsePlayback::open(const Request &request)
{
    close();
    m_fill = request.fill;
    if (!m_pulse.createLocked("radio", request.rate, request.channels))
        return false;
    pa_stream_set_write_callback(
        m_pulse.stream(),
        [](pa_stream *, size_t bytes, void *self) { static_cast<PulsePlayback *>(self)->serve(bytes); }, this);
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

// On the server's thread, with the loop locked.
void PulsePlayback::serve(size_t bytes)
{
    const size_t frame = m_pulse.frameBytes();
    bytes = bytes / frame * frame;
    if (bytes == 0 || !m_fill || m_paused.load())
        return;
    m_piece.resize(qsizetype(bytes));
    const bool keepPlaying = m_fill(m_piece.data(), qint64(bytes));
    pa_stream_write(m_pulse.stream(), m_piece.constData(), bytes, nullptr, 0, PA_SEEK_RELATIVE);
    if (!keepPlaying) {
        m_paused = true;
        if (pa_operation *op = pa_stream_cork(m_pulse.stream(), 1, nullptr, nullptr))
            pa_operation_unref(op);
    }
}

void PulsePlayback::resume()
{
    if (!m_pulse.isOpen())
        return;
    // Under the loop's lock, so a pause decided in a request that is
    // running now is either seen here or has not happened yet.
    m_pulse.lock();
    if (m_paused.load()) {
        m_paused = false;
        if (pa_operation *op = pa_stream_cork(m_pulse.stream(), 0, nullptr, nullptr))
            pa_operation_unref(op);
    }
    m_pulse.unlock();
}
