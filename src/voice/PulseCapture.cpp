#include "PulseCapture.h"

#include "PulseSampleFormat.h"

#include <pulse/stream.h>

PulseCapture::~PulseCapture()
{
    close();
}

void PulseCapture::dropStream()
{
    if (!m_stream)
        return;
    pa_stream_set_read_callback(m_stream, nullptr, nullptr);
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
    m_stream = nullptr;
}

bool PulseCapture::fail(const char *what)
{
    dropStream();
    return m_server.fail(what);
}

bool PulseCapture::open(const Request &request)
{
    close();
    m_dataReady = request.dataReady;
    if (!m_server.openLocked())
        return false;
    const PulseSampleFormat sampleFormat = pulse_pcm16(request.rate, request.channels);
    m_stream = pa_stream_new(m_server.context(), "microphone", &sampleFormat, nullptr);
    if (!m_stream)
        return fail("record stream");
    pa_stream_set_state_callback(
        m_stream, [](pa_stream *, void *loop) { PulseConnection::signal(loop); }, m_server.loop());
    pa_stream_set_read_callback(
        m_stream,
        [](pa_stream *, size_t, void *self) {
            auto *c = static_cast<PulseCapture *>(self);
            if (c->m_dataReady)
                c->m_dataReady();
        },
        this);
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(-1);
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    attr.fragsize = uint32_t(pa_usec_to_bytes(pa_usec_t(request.fragmentMs) * 1000, &sampleFormat));
    if (pa_stream_connect_record(m_stream, request.source.isEmpty() ? nullptr : request.source.constData(), &attr,
                                 PA_STREAM_ADJUST_LATENCY)
            < 0
        || !m_server.waitUntilReady(m_stream))
        return fail("record stream");
    m_server.unlock();
    return true;
}

void PulseCapture::close()
{
    if (m_server.loop()) {
        m_server.lock();
        dropStream();
        m_server.unlock();
    }
    m_server.close();
}

QByteArray PulseCapture::takeAll()
{
    QByteArray out;
    if (!m_stream)
        return out;
    m_server.lock();
    for (;;) {
        const void *data = nullptr;
        size_t bytes = 0;
        if (pa_stream_peek(m_stream, &data, &bytes) < 0 || bytes == 0)
            break;
        // A hole (data null) is a gap in the recording: it is skipped.
        if (data)
            out.append(static_cast<const char *>(data), qsizetype(bytes));
        pa_stream_drop(m_stream);
    }
    m_server.unlock();
    return out;
}
