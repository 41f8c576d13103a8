#pragma once

#include <QString>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

// One stream on the PulseAudio server, on a connection of its own with a
// thread of its own (libpulse's threaded main loop). The stream's callbacks
// run on that thread; everything else locks it first. Playback and capture
// build on it.
class PulseStream
{
public:
    PulseStream() = default;
    ~PulseStream();
    PulseStream(const PulseStream &) = delete;
    PulseStream &operator=(const PulseStream &) = delete;

    // Connects and makes a 16-bit stream; returns with the loop locked, or
    // false with errorString() (and nothing left open).
    bool createLocked(const char *name, int rate, int channels);
    // While locked, after connecting the stream: waits until it is ready;
    // false (unlocked and closed) when it failed.
    bool waitUntilReady();
    // Sets errorString() to what, with the server's last error; unlocks and closes.
    bool fail(const char *what);
    void close();

    pa_stream *stream() const { return m_stream; }
    bool isOpen() const { return m_stream != nullptr; }
    void lock();
    void unlock();
    // Bytes of audio in ms of this stream.
    quint32 bytesFor(int ms) const;
    quint32 frameBytes() const;
    QString errorString() const { return m_error; }

private:
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    int m_rate = 8000;
    int m_channels = 1;
    QString m_error;
};
