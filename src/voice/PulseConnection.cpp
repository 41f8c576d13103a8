/*
 * Owns a PulseAudio threaded main loop and a context on it. openLocked() connects and returns true
 * with the loop still locked, so the caller can set up streams before unlocking; on any failure
 * fail() records the error text, unlocks and tears down. The context's state callback signals the
 * loop, waking the waits in openLocked() and waitUntilReady(), which release the lock while they
 * sleep.
 */
#include "PulseConnection.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

PulseConnection::~PulseConnection()
{
    close();
}

void PulseConnection::signal(void *loop)
{
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0);
}

bool PulseConnection::fail(const char *what)
{
    const int err = m_context ? pa_context_errno(m_context) : PA_ERR_UNKNOWN;
    m_error = QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(pa_strerror(err)));
    if (m_loop)
        pa_threaded_mainloop_unlock(m_loop);
    close();
    return false;
}

bool PulseConnection::openLocked()
{
    // Any earlier connection is torn down first, so calling this again starts afresh.
    close();
    m_error.clear();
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
        m_context, [](pa_context *, void *loop) { signal(loop); }, m_loop);
    // With autospawn off, no server is started when none is running.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        || pa_threaded_mainloop_start(m_loop) < 0)
        return fail("sound server");
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (state == PA_CONTEXT_READY)
            return true;
        if (!PA_CONTEXT_IS_GOOD(state))
            return fail("sound server");
        // The wait releases the lock until the state callback signals.
        pa_threaded_mainloop_wait(m_loop);
    }
}

void PulseConnection::lock()
{
    pa_threaded_mainloop_lock(m_loop);
}

void PulseConnection::unlock()
{
    pa_threaded_mainloop_unlock(m_loop);
}

void PulseConnection::wait()
{
    pa_threaded_mainloop_wait(m_loop);
}

bool PulseConnection::waitUntilReady(pa_stream *stream)
{
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_READY)
            return true;
        if (!PA_STREAM_IS_GOOD(state))
            return false;
        pa_threaded_mainloop_wait(m_loop);
    }
}

void PulseConnection::close()
{
    if (!m_loop)
        return;
    pa_threaded_mainloop_lock(m_loop);
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    // The lock is released before stopping, since stopping joins the loop's thread, which cannot
    // finish while the lock is held.
    pa_threaded_mainloop_unlock(m_loop);
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
    m_loop = nullptr;
}
