#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>

#include "PulseStream.h"

// A playback stream on the PulseAudio server, for the loudspeaker. Qt's
// audio sink cannot say how the server should buffer: with a short buffer
// the server takes all of it at a time and finds it dry, with a long one
// every word waits. Here the stream asks for a short target with small
// requests, starts playing with the first write and never stops on a dry
// buffer.
//
// The server asks for audio a hundred times a second. Handing each request
// to another thread and back would wake three threads for every 10 ms
// played, which costs more than the work itself; so fill runs on the server
// connection's own thread, in the request, and writes straight into it.
// open(), close() and setPaused() come from the owner's thread.
class PulsePlayback
{
public:
    // The server's thread may call back until the stream is closed.
    ~PulsePlayback() { close(); }

    struct Request
    {
        QByteArray sink; // the server's sink name; empty: its default
        int rate = 8000;
        int channels = 1;
        int targetMs = 30;  // the stream's whole delay, server included
        int requestMs = 10; // how much the server asks for at a time
        // Fills bytes (whole frames) with what to play next; false pauses
        // the stream once they are written. On the server's thread.
        std::function<bool(char *data, qint64 bytes)> fill;
    };
    // Connects and starts the stream (16-bit samples); false with
    // errorString() when the server or the sink is not there.
    bool open(const Request &request);
    void close();
    bool isOpen() const { return m_pulse.isOpen(); }

    // The buffer the server keeps full for this stream, in bytes.
    qint64 targetBytes() const { return m_target; }
    // Starts a paused stream again; the server asks for audio at once.
    void resume();
    bool isPaused() const { return m_paused.load(); }
    QString errorString() const { return m_pulse.errorString(); }

private:
    void serve(size_t bytes);

    PulseStream m_pulse;
    std::function<bool(char *, qint64)> m_fill;
    QByteArray m_piece; // the server's thread's
    std::atomic<qint64> m_target{0};
    std::atomic<bool> m_paused{false};
};
