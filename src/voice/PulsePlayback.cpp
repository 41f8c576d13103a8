#include "PulsePlayback.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <type_traits>

namespace {

// libpulse's sample format, the type its frame-size function takes.
template <typename F>
struct TakenFormat;
template <typename R, typename A>
struct TakenFormat<R (*)(A)>
{
    using type = std::remove_const_t<std::remove_pointer_t<A>>;
};
using SampleFormat = TakenFormat<decltype(&pa_frame_size)>::type;

void signalLoop(pa_threaded_mainloop *loop)
{
    pa_threaded_mainloop_signal(loop, 0);
}

} // namespace

PulsePlayback::~PulsePlayback()
{
    close();
}

bool PulsePlayback::fail(const char *what)
{
    const int err = m_context ? pa_context_errno(m_context) : PA_ERR_UNKNOWN;
    m_error = QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(pa_strerror(err)));
    if (m_loop)
        pa_threaded_mainloop_unlock(m_loop);
    close();
    return false;
}

bool PulsePlayback::open(const Request &request)
{
    close();
    m_error.clear();
    m_wantMore = request.wantMore;
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop) {
        m_error = QStringLiteral("no sound server connection");
        return false;
    }
    pa_threaded_mainloop_lock(m_loop);
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "quillet");
    if (!m_context)
        return fail("sound server");
    pa_context_set_state_callback(
        m_context, [](pa_context *, void *loop) { signalLoop(static_cast<pa_threaded_mainloop *>(loop)); }, m_loop);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        || pa_threaded_mainloop_start(m_loop) < 0)
        return fail("sound server");
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (state == PA_CONTEXT_READY)
            break;
        if (!PA_CONTEXT_IS_GOOD(state))
            return fail("sound server");
        pa_threaded_mainloop_wait(m_loop);
    }

    const SampleFormat sampleFormat{PA_SAMPLE_S16NE, uint32_t(request.rate), uint8_t(request.channels)};
    m_stream = pa_stream_new(m_context, "radio", &sampleFormat, nullptr);
    if (!m_stream)
        return fail("playback stream");
    pa_stream_set_state_callback(
        m_stream, [](pa_stream *, void *loop) { signalLoop(static_cast<pa_threaded_mainloop *>(loop)); }, m_loop);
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
        < 0)
        return fail("playback stream");
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(m_stream);
        if (state == PA_STREAM_READY)
            break;
        if (!PA_STREAM_IS_GOOD(state))
            return fail("playback stream");
        pa_threaded_mainloop_wait(m_loop);
    }
    if (const pa_buffer_attr *got = pa_stream_get_buffer_attr(m_stream))
        m_target = got->tlength;
    pa_threaded_mainloop_unlock(m_loop);
    return true;
}

void PulsePlayback::close()
{
    if (!m_loop)
        return;
    pa_threaded_mainloop_lock(m_loop);
    if (m_stream) {
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    pa_threaded_mainloop_unlock(m_loop);
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
    m_loop = nullptr;
    m_target = 0;
    m_paused = false;
}

void PulsePlayback::setPaused(bool paused)
{
    if (!m_stream || paused == m_paused)
        return;
    m_paused = paused;
    pa_threaded_mainloop_lock(m_loop);
    if (pa_operation *op = pa_stream_cork(m_stream, paused ? 1 : 0, nullptr, nullptr))
        pa_operation_unref(op);
    pa_threaded_mainloop_unlock(m_loop);
}

qint64 PulsePlayback::writableBytes()
{
    if (!m_stream)
        return 0;
    pa_threaded_mainloop_lock(m_loop);
    const size_t n = pa_stream_writable_size(m_stream);
    pa_threaded_mainloop_unlock(m_loop);
    return n == size_t(-1) ? 0 : qint64(n);
}

bool PulsePlayback::write(const char *data, qint64 bytes)
{
    if (!m_stream)
        return false;
    pa_threaded_mainloop_lock(m_loop);
    const int r = pa_stream_write(m_stream, data, size_t(bytes), nullptr, 0, PA_SEEK_RELATIVE);
    pa_threaded_mainloop_unlock(m_loop);
    return r == 0;
}
