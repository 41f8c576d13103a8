#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Cuts a stream of bytes (a TCP connection, a datagram) into lines. A line
// longer than nmea::MaxLineBytes is never kept whole: it is counted once and
// skipped to its end, however long it goes on.
class NmeaLineReader
{
public:
    // The lines completed by bytes, without their CR LF.
    QList<QByteArray> take(QByteArrayView bytes);
    // A datagram is whole: what follows its last line break is a line too.
    QList<QByteArray> takeWhole(QByteArrayView bytes);
    quint64 overlong() const { return m_overlong; }

private:
    QByteArray m_pending;
    bool m_skipping = false;
    quint64 m_overlong = 0;
};
