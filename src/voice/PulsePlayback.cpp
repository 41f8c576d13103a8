#include "PulsePlayback.h"

#include "PulseSampleFormat.h"

#include <pulse/stream.h>

PulsePlayback::~PulsePlayback()
{
    close();
}

void PulsePlayback::dropStream()
{
    if (!m_stream)
        return;
    pa_stream_set_write_callback(m_stream, nullptr, nullptr);
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
    m_stream = nullptr;
}

bool PulsePlayback::fail(const char *what)
{
    dropStream();
    return m_server.fail(what);
}

bool PulsePlayback::open(const Request &request)
{
    close();
    m_wantMore = request.wantMore;
    if (!m_server.openLocked())
        return false;
    const PulseSampleFormat sampleFormat = pulse_pcm16(request.rate, request.channels);
    m_stream = pa_stream_new(m_server.context(), "radio", &sampleFormat, nullptr);
    if (!m_stream)
        return fail("playback stream");
    pa_stream_set_state_callback(
        m_stream, [](pa_stream *, void *loop) { PulseConnection::signal(loop); }, m_server.loop());
    pa_stream_set_write_callback(
        m_stream,
        [](pa_stream *, size_t, void *self) {
            auto *p = static_cast<PulsePlayback *>(self);
            if (p->m_wantMore)
                p->m_wantMore();
        },
        this);

    const size_t frame = pa_frame_size(&sampleFormat);
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(pa_usec_to_bytes(pa_usec_t(request.targetMs) * 1000, &sampleFormat));
    attr.minreq = uint32_t(pa_usec_to_bytes(pa_usec_t(request.requestMs) * 1000, &sampleFormat));
    // Play from the first frame written, and after a dry spell carry on
    // with what comes next instead of waiting to fill up again.
    attr.prebuf = uint32_t(frame);
    attr.fragsize = uint32_t(-1);
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_UNMUTED);
    if (pa_stream_connect_playback(m_stream, request.sink.isEmpty() ? nullptr : request.sink.constData(), &attr, flags,
                                   nullptr, nullptr)
            < 0
        || !m_server.waitUntilReady(m_stream))
        return fail("playback stream");
    if (const pa_buffer_attr *got = pa_stream_get_buffer_attr(m_stream))
        m_target = got->tlength;
    m_server.unlock();
    return true;
}

void PulsePlayback::close()
{
    if (m_server.loop()) {
        m_server.lock();
        dropStream();
        m_server.unlock();
    }
    m_server.close();
    m_target = 0;
    m_paused = false;
}

void PulsePlayback::setPaused(bool paused)
{
    if (!m_stream || paused == m_paused)
        return;
    m_paused = paused;
    m_server.lock();
    if (pa_operation *op = pa_stream_cork(m_stream, paused ? 1 : 0, nullptr, nullptr))
        pa_operation_unref(op);
    m_server.unlock();
}

qint64 PulsePlayback::writableBytes()
{
    if (!m_stream)
        return 0;
    m_server.lock();
    const size_t n = pa_stream_writable_size(m_stream);
    m_server.unlock();
    return n == size_t(-1) ? 0 : qint64(n);
}

bool PulsePlayback::write(const char *data, qint64 bytes)
{
    if (!m_stream)
        return false;
    m_server.lock();
    const int r = pa_stream_write(m_stream, data, size_t(bytes), nullptr, 0, PA_SEEK_RELATIVE);
    m_server.unlock();
    return r == 0;
}
