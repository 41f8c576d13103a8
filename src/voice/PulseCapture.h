#pragma once

#include <QString>
#include <functional>

#include "PulseStream.h"

// A record stream on the PulseAudio server, for the microphone. The server
// hands over a fragment of the asked size as soon as it has one, and the
// stream passes it on at once on the connection's own thread (delivered),
// so nothing polls and no other thread wakes for it.
//
// open() and close() come from one thread (the audio thread).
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
        // 16-bit samples as recorded, on the server connection's thread.
        std::function<void(const char *data, qsizetype bytes)> delivered;
    };
    // Connects and starts recording (16-bit samples); false with
    // errorString() when the server or the source is not there.
    bool open(const Request &request);
    // Waits for a delivery in progress to finish.
    void close();
    bool isOpen() const { return m_pulse.isOpen(); }
    QString errorString() const { return m_pulse.errorString(); }

private:
    void deliverAll();

    PulseStream m_pulse;
    std::function<void(const char *, qsizetype)> m_delivered;
};
