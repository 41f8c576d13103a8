#pragma once

#include <QString>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

// A connection to the PulseAudio server with a thread of its own (libpulse's
// threaded main loop), shared by the code of one stream. The stream's
// callbacks run on that thread; everything else locks it first.
class PulseConnection
{
public:
    PulseConnection() = default;
    ~PulseConnection();
    PulseConnection(const PulseConnection &) = delete;
    PulseConnection &operator=(const PulseConnection &) = delete;

    // Connects and returns with the loop locked; false with errorString()
    // when there is no server.
    bool openLocked();
    void close();

    pa_threaded_mainloop *loop() const { return m_loop; }
    pa_context *context() const { return m_context; }
    void lock();
    void unlock();
    // While locked: sleeps until a callback signals the loop.
    void wait();
    // While locked: waits for a connecting stream (whose state callback
    // calls signal()) to be ready; false when it failed.
    bool waitUntilReady(pa_stream *stream);
    // For state callbacks: wakes wait().
    static void signal(void *loop);

    // Sets errorString() to what, with the server's last error; unlocks and closes.
    bool fail(const char *what);
    QString errorString() const { return m_error; }

private:
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    QString m_error;
};
