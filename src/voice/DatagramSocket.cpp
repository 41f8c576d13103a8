/*
 * Wraps one non-blocking, close-on-exec IPv4 UDP descriptor with broadcast allowed. open() first
 * closes any earlier descriptor, and a failed open leaves m_fd at -1, so send() then returns
 * false.
 */
#include "DatagramSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
sockaddr_in ipv4(const QHostAddress &address, quint16 port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    // toIPv4Address() is in host order, hence htonl. Port 0 lets bind pick any free port.
    a.sin_addr.s_addr = htonl(address.toIPv4Address());
    return a;
}
} // namespace

bool DatagramSocket::open(const QHostAddress &address)
{
    close();
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_fd < 0)
        return false;
    const int on = 1;
    const sockaddr_in local = ipv4(address, 0);
    // If either call fails, the descriptor is closed rather than left half set up.
    if (::setsockopt(m_fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) < 0
        || ::bind(m_fd, reinterpret_cast<const sockaddr *>(&local), sizeof local) < 0) {
        close();
        return false;
    }
    return true;
}

void DatagramSocket::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool DatagramSocket::send(const QByteArray &datagram, const QHostAddress &to, quint16 port) const
{
    if (m_fd < 0)
        return false;
    // A failed or partial sendto, such as -1 when the queue is full, counts as not sent.
    const sockaddr_in peer = ipv4(to, port);
    // Non-blocking: a full send queue drops this frame, as the network would.
    return ::sendto(m_fd, datagram.constData(), size_t(datagram.size()), MSG_NOSIGNAL,
                    reinterpret_cast<const sockaddr *>(&peer), sizeof peer)
           == datagram.size();
}
