#pragma once

#include <QByteArray>
#include <QHostAddress>

// A UDP socket that only sends, usable from any thread at once (each send
// is one system call, nothing else is shared). QUdpSocket belongs to one
// thread's event loop; the microphone's voice leaves from the sound
// server's thread, which has none.
class DatagramSocket
{
public:
    DatagramSocket() = default;
    ~DatagramSocket() { close(); }
    DatagramSocket(const DatagramSocket &) = delete;
    DatagramSocket &operator=(const DatagramSocket &) = delete;

    // An IPv4 socket bound to address on any port, allowed to broadcast.
    bool open(const QHostAddress &address);
    void close();
    bool isOpen() const { return m_fd >= 0; }
    // True when the whole datagram went out.
    bool send(const QByteArray &datagram, const QHostAddress &to, quint16 port) const;

private:
    int m_fd = -1;
};
