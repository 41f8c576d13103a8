#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "PulseStream.h"

// A playback stream on the PulseAudio server, for the loudspeaker. Qt's
// audio sink cannot say how the server should buffer: with a short buffer
// the server takes all of it at a time and finds it dry, with a long one
// every word waits. Here the stream asks for a short target with small
// requests, starts playing with the first write and never stops on a dry
// buffer, and the server says when it wants more.
//
// Calls come from one thread (the audio thread); wantMore runs on the
// server connection's own thread and must only hand over.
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
        std::function<void()> wantMore;
    };
    // Connects and starts the stream (16-bit samples); false with
    // errorString() when the server or the sink is not there.
    bool open(const Request &request);
    void close();
    bool isOpen() const { return m_pulse.isOpen(); }

    // Bytes the server has room for now.
    qint64 writableBytes();
    // The buffer the server keeps full for this stream, in bytes.
    qint64 targetBytes() const { return m_target; }
    bool write(const char *data, qint64 bytes);
    // A paused stream keeps what it holds and asks for nothing.
    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }
    QString errorString() const { return m_pulse.errorString(); }

private:
    PulseStream m_pulse;
    std::function<void()> m_wantMore;
    qint64 m_target = 0;
    bool m_paused = false;
};
