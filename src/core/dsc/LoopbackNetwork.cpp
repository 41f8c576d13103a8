/*
 * Hands each datagram to every registered transport whose port matches, queued on that transport's
 * thread rather than called directly.
 */
#include "LoopbackNetwork.h"

#include "LoopbackDscTransport.h"

#include <QDateTime>
#include <QPointer>

void LoopbackNetwork::deliver(quint16 port, const QByteArray &data)
{
    for (LoopbackDscTransport *transport : std::as_const(m_transports)) {
        if (transport->port() != port)
            continue;
        // Later, as a datagram would arrive; the transport may be gone by then.
        QPointer<LoopbackDscTransport> to(transport);
        // The arrival time is taken at send time; the QPointer skips a transport destroyed
        // meanwhile, and one not receiving by then ignores the datagram.
        QMetaObject::invokeMethod(
            transport,
            [to, data, atMs = QDateTime::currentMSecsSinceEpoch()] {
                if (to && to->isReceiving())
                    emit to->datagramReceived(data, QStringLiteral("127.0.0.1"), atMs);
            },
            Qt::QueuedConnection);
    }
}
