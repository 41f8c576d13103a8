#pragma once

#include "MonotonicClock.h"

#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

// A microphone made of a sound server's pipe source (16000 Hz mono), written
// in real time by a thread of its own: silence, and a burst of 1 kHz
// whenever asked for. Each burst is noted with the monotonic time it went
// into the pipe.
class ClickMicrophone
{
public:
    struct Click
    {
        qint64 at; // monotonic ns
        bool first;
    };

    explicit ClickMicrophone(const QString &fifo)
    {
        m_thread = std::thread([this, fifo] { writeLoop(fifo); });
    }
    ~ClickMicrophone()
    {
        m_stop = true;
        m_thread.join();
    }
    // A burst of tens x 10 ms; first: the first of a talk spurt.
    void click(bool first, int tens = 2)
    {
        m_length = tens;
        m_request = first ? 2 : 1;
    }
    std::vector<Click> clicks()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_clicks;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_clicks.clear();
    }

private:
    void writeLoop(const QString &fifo)
    {
        // O_RDWR: opening never waits for the reader, and the pipe never breaks.
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDWR);
        if (fd < 0)
            return;
        std::vector<qint16> chunk(160); // 10 ms at 16000 Hz
        int clicking = 0, length = 0;
        const qint64 start = monotonic_ns();
        for (qint64 n = 0; !m_stop; ++n) {
            if (const int request = m_request.exchange(0)) {
                length = clicking = m_length;
                std::lock_guard<std::mutex> lock(m_mutex);
                m_clicks.push_back({monotonic_ns(), request == 2});
            }
            for (int i = 0; i < 160; ++i)
                chunk[i] =
                    clicking ? qint16(20000 * std::sin((i + 160 * (length - clicking)) * 2 * M_PI * 1000 / 16000)) : 0;
            clicking = std::max(0, clicking - 1);
            if (::write(fd, chunk.data(), chunk.size() * 2) < 0)
                break;
            // Paced in real time: the pipe passes data as fast as it is written.
            const qint64 due = start + (n + 1) * 10000000;
            const qint64 now = monotonic_ns();
            if (due > now)
                std::this_thread::sleep_for(std::chrono::nanoseconds(due - now));
        }
        ::close(fd);
    }

    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_request{0};
    std::atomic<int> m_length{2};
    std::mutex m_mutex;
    std::vector<Click> m_clicks;
};
