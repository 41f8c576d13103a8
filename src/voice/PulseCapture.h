#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "PulseStream.h"

// A record stream on the PulseAudio server, for the microphone. The server
// hands over a fragment of the asked size as soon as it has one and says
// so (dataReady, on the connection's own thread: it must only hand over),
// so nothing polls and each piece of voice leaves as soon as it is spoken.
//
// Calls come from one thread (the audio thread).
class PulseCapture
{
public:
    // The server's thread may call back until the stream is closed.
    ~PulseCapture() { close(); }

    struct Request
    {
        QByteArray source; // the server's source name; empty: its default
        int rate = 8000;
        int channels = 1;
        int fragmentMs = 10; // how much the server hands over at a time
        std::function<void()> dataReady;
    };
    // Connects and starts recording (16-bit samples); false with
    // errorString() when the server or the source is not there.
    bool open(const Request &request);
    void close();
    bool isOpen() const { return m_pulse.isOpen(); }
    // Everything recorded since the last call.
    QByteArray takeAll();
    QString errorString() const { return m_pulse.errorString(); }

private:
    PulseStream m_pulse;
    std::function<void()> m_dataReady;
};
