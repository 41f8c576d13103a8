/*
 * Opens one libpulse context and one 16-bit stream on a private threaded main loop, and tears them
 * down again. createLocked builds the loop, locks it, connects the context and sleeps under that
 * lock until the context is ready; wake, the state callback, signals those sleeps. It returns
 * still locked, so the caller can set stream callbacks and connect before the loop thread runs any
 * of them, then calls waitUntilReady and unlocks. Every failure after locking goes through fail,
 * which records the error, unlocks and closes.
 */
#include "PulseStream.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <type_traits>

namespace {

// libpulse's sample format, the type its frame-size function takes.
template <typename F>
struct TakenFormat;
// Takes the pointee type of the one parameter of pa_frame_size, without const, so the sample
// format type is never named here.
template <typename R, typename A>
struct TakenFormat<R (*)(A)>
{
    using type = std::remove_const_t<std::remove_pointer_t<A>>;
};

using PulseSampleFormat = TakenFormat<decltype(&pa_frame_size)>::type;

// 16-bit samples in the machine's order.
inline PulseSampleFormat pulse_pcm16(int rate, int channels)
{
    return PulseSampleFormat{PA_SAMPLE_S16NE, uint32_t(rate), uint8_t(channels)};
}

void wake(void *loop)
{
    // A second argument of 0 means the signalling thread does not wait for the woken one to
    // accept.
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0);
}
} // namespace

PulseStream::~PulseStream()
{
    close();
}

bool PulseStream::fail(const char *what)
{
    // Without a context there is no server error to ask for, so the message carries
    // PA_ERR_UNKNOWN.
    const int err = m_context ? pa_context_errno(m_context) : PA_ERR_UNKNOWN;
    m_error = QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(pa_strerror(err)));
    // close takes the lock itself and stops the loop, so the caller's lock is released first;
    // callers must not unlock again after fail.
    if (m_loop)
        pa_threaded_mainloop_unlock(m_loop);
    close();
    return false;
}

bool PulseStream::createLocked(const char *name, int rate, int channels)
{
    // Drops any earlier loop, so opening twice does not leak the first connection.
    close();
    m_error.clear();
    m_rate = rate;
    m_channels = channels;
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
        m_context, [](pa_context *, void *loop) { wake(loop); }, m_loop);
    // With no autospawn a missing server makes the connect fail instead of starting one.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        || pa_threaded_mainloop_start(m_loop) < 0)
        return fail("sound server");
    // pa_threaded_mainloop_wait releases the lock while asleep; the loop ends on READY or on a
    // failed or terminated state.
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (state == PA_CONTEXT_READY)
            break;
        if (!PA_CONTEXT_IS_GOOD(state))
            return fail("sound server");
        pa_threaded_mainloop_wait(m_loop);
    }
    const PulseSampleFormat format = pulse_pcm16(rate, channels);
    m_stream = pa_stream_new(m_context, name, &format, nullptr);
    if (!m_stream)
        return fail(name);
    pa_stream_set_state_callback(
        m_stream, [](pa_stream *, void *loop) { wake(loop); }, m_loop);
    return true;
}

bool PulseStream::waitUntilReady()
{
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(m_stream);
        if (state == PA_STREAM_READY)
            return true;
        if (!PA_STREAM_IS_GOOD(state))
            return fail("stream");
        pa_threaded_mainloop_wait(m_loop);
    }
}

void PulseStream::lock()
{
    pa_threaded_mainloop_lock(m_loop);
}

void PulseStream::unlock()
{
    pa_threaded_mainloop_unlock(m_loop);
}

// For example 30 ms at 8000 Hz mono: 30000 µs is 240 frames of 2 bytes, so 480 bytes.
quint32 PulseStream::bytesFor(int ms) const
{
    const PulseSampleFormat format = pulse_pcm16(m_rate, m_channels);
    return quint32(pa_usec_to_bytes(pa_usec_t(ms) * 1000, &format));
}

quint32 PulseStream::frameBytes() const
{
    const PulseSampleFormat format = pulse_pcm16(m_rate, m_channels);
    return quint32(pa_frame_size(&format));
}

// Callbacks are cleared before disconnecting so the loop thread stops calling into the owner; the
// stream goes before its context, and the lock is dropped before the loop is stopped and freed.
void PulseStream::close()
{
    if (!m_loop)
        return;
    pa_threaded_mainloop_lock(m_loop);
    if (m_stream) {
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_set_read_callback(m_stream, nullptr, nullptr);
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
}
