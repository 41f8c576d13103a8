/*
 * Reads position fixes from one outside source chosen by the settings: UDP datagrams or a TCP
 * stream of NMEA lines, or a gpsd daemon through libgps. start() sets up that source once. Socket
 * readiness then drives readUdp or readTcp, which cut the bytes into lines with m_lines and hand
 * them to takeLines; readGpsd instead reads libgps records directly. Each reader handles a bounded
 * batch and, if input remains, queues itself for a later turn through again(). Each batch emits at
 * most one fixReceived or one noFixReported. The single-shot m_retry redials a TCP host or reopens
 * gpsd after a failure.
 */
#include "GpsFeed.h"

#include <QSocketNotifier>
#include <QTcpSocket>
#include <QUdpSocket>
#include <gps.h>

#include "core/Logging.h"

// libgps state, declared only in this file. open records whether data holds a live connection, so
// closeGpsd can be called any number of times; notifier watches the gpsd socket for reads.
struct GpsFeed::Gpsd
{
    gps_data_t data{};
    bool open = false;
    std::unique_ptr<QSocketNotifier> notifier;
};

GpsFeed::GpsFeed(const NavigationSettings &settings, QObject *parent)
    : QObject(parent), m_settings(settings), m_gpsd(std::make_unique<Gpsd>())
{
    // Single-shot, so each failure schedules one retry; a failure reported while the timer already
    // runs only restarts it.
    m_retry.setInterval(RetryMs);
    m_retry.setSingleShot(true);
}

GpsFeed::~GpsFeed()
{
    // Stops gpsd's stream and closes its connection; the sockets are children of this object.
    closeGpsd();
}

Result<> GpsFeed::start()
{
    const quint16 port = quint16(m_settings.feedPort());
    // Automatic and Manual need no feed: success, with nothing opened.
    switch (m_settings.source) {
    case NavigationSettings::Source::UdpFeed:
        m_udp = new QUdpSocket(this);
        // ShareAddress and ReuseAddressHint let other programs on the host bind the same port. On
        // failure m_udp stays created but is never connected to readUdp.
        if (!m_udp->bind(QHostAddress::AnyIPv4, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
            return Failure{Failure::Kind::PortInUse,
                           tr("The NMEA port %1 could not be opened: %2").arg(port).arg(m_udp->errorString())};
        connect(m_udp, &QUdpSocket::readyRead, this, &GpsFeed::readUdp);
        return {};
    case NavigationSettings::Source::TcpFeed:
        m_tcp = new QTcpSocket(this);
        connect(m_tcp, &QTcpSocket::readyRead, this, &GpsFeed::readTcp);
        // Both a dropped connection and an error start the retry, so a refused host is dialled
        // again every RetryMs (3000 ms).
        connect(m_tcp, &QTcpSocket::disconnected, &m_retry, qOverload<>(&QTimer::start));
        connect(m_tcp, &QTcpSocket::errorOccurred, &m_retry, qOverload<>(&QTimer::start));
        connect(&m_retry, &QTimer::timeout, this, &GpsFeed::connectTcp);
        // The first dial is immediate; start() reports success while the connection is still
        // pending, so later failures show only as retries.
        connectTcp();
        return {};
    case NavigationSettings::Source::Gpsd:
        // Retries ignore the result because openGpsd restarts m_retry itself on each failure.
        connect(&m_retry, &QTimer::timeout, this, [this] { (void)openGpsd(); });
        return openGpsd();
    case NavigationSettings::Source::Automatic:
    case NavigationSettings::Source::Manual:
        break;
    }
    return {};
}

void GpsFeed::connectTcp()
{
    // abort() discards any earlier connection and its unread bytes before dialling anew.
    m_tcp->abort();
    m_tcp->connectToHost(m_settings.host, quint16(m_settings.feedPort()));
}

void GpsFeed::again(void (GpsFeed::*read)())
{
    // std::exchange sets the flag and returns its old value, so a second call before the
    // zero-delay timer fires does nothing. The lambda clears the flag before reading, which lets
    // that read queue the next turn.
    if (std::exchange(m_againQueued, true))
        return;
    QTimer::singleShot(0, this, [this, read] {
        m_againQueued = false;
        (this->*read)();
    });
}

void GpsFeed::readUdp()
{
    QList<QByteArray> lines;
    char buffer[2048];
    int n = 0;
    // At most DatagramsPerTurn (64) datagrams per call.
    for (; n < DatagramsPerTurn && m_udp->hasPendingDatagrams(); ++n) {
        // A datagram longer than the buffer is cut: its lines are not whole.
        const qint64 size = m_udp->pendingDatagramSize();
        // The size is taken before reading because readDatagram truncates to the buffer. For
        // example, a 3000-byte datagram fills 2048 bytes and is counted as dropped instead of
        // parsed.
        const qint64 got = m_udp->readDatagram(buffer, sizeof buffer);
        if (got < 0 || size > qint64(sizeof buffer)) {
            ++m_dropped;
            continue;
        }
        // takeWhole, because a datagram ends its last line even without a trailing line break.
        lines += m_lines.takeWhole(QByteArrayView(buffer, got));
    }
    // All datagrams of this turn go to takeLines together, so only the batch's newest fix is
    // emitted.
    takeLines(lines);
    if (m_udp->hasPendingDatagrams())
        again(&GpsFeed::readUdp);
}

void GpsFeed::readTcp()
{
    // Reads at most BytesPerTurn (64 KiB). A line cut at the end stays pending in m_lines until
    // the next bytes arrive.
    const QByteArray bytes = m_tcp->read(BytesPerTurn);
    takeLines(m_lines.take(bytes));
    // Bytes still buffered are read on a later turn through again(), instead of waiting for new
    // data to arrive.
    if (m_tcp->bytesAvailable() > 0)
        again(&GpsFeed::readTcp);
}

void GpsFeed::takeLines(const QList<QByteArray> &lines)
{
    std::optional<nmea::GpsReading> newest;
    bool saidNoFix = false;
    // A Fix replaces newest and clears saidNoFix, but a later NoFix does not clear newest. So
    // [Fix, NoFix] still emits that fix; only a batch without any fix emits noFixReported.
    for (const QByteArray &line : lines) {
        const nmea::Parsed parsed = nmea::parse_line(line);
        switch (parsed.verdict) {
        case nmea::Verdict::Fix:
            newest = parsed.reading;
            saidNoFix = false;
            break;
        case nmea::Verdict::NoFix:
            saidNoFix = true;
            break;
        case nmea::Verdict::Ignored:
            break;
        case nmea::Verdict::Bad:
            ++m_dropped;
            // Logs only the first 40 bytes of the line.
            qCDebug(lcSea) << "NMEA line dropped:" << line.left(40);
            break;
        }
    }
    if (newest) {
        // Counts batches that carried a fix, not fix sentences.
        ++m_fixes;
        emit fixReceived(*newest);
    } else if (saidNoFix) {
        emit noFixReported();
    }
}

Result<> GpsFeed::openGpsd()
{
    // Closes any earlier connection first, so reopening does not stack connections.
    closeGpsd();
    const QByteArray host = m_settings.host.toLocal8Bit();
    const QByteArray port = QByteArray::number(m_settings.feedPort());
    if (gps_open(host.constData(), port.constData(), &m_gpsd->data) != 0) {
        // The retry is scheduled before the failure is returned, so start()'s caller sees why
        // while reopening goes on.
        m_retry.start();
        return Failure{Failure::Kind::Failed, tr("gpsd at %1:%2 does not answer: %3")
                                                  .arg(m_settings.host)
                                                  .arg(m_settings.feedPort())
                                                  .arg(QString::fromLocal8Bit(gps_errstr(errno)))};
    }
    m_gpsd->open = true;
    // Asks gpsd to stream JSON reports; the notifier then fires whenever the socket becomes
    // readable.
    gps_stream(&m_gpsd->data, WATCH_ENABLE | WATCH_JSON, nullptr);
    m_gpsd->notifier = std::make_unique<QSocketNotifier>(m_gpsd->data.gps_fd, QSocketNotifier::Read);
    connect(m_gpsd->notifier.get(), &QSocketNotifier::activated, this, &GpsFeed::readGpsd);
    return {};
}

void GpsFeed::closeGpsd()
{
    // Returns at once when nothing is open, which covers the destructor and a first openGpsd.
    if (!m_gpsd || !m_gpsd->open)
        return;
    // The notifier is dropped before gps_close so it never watches a closed descriptor.
    m_gpsd->notifier.reset();
    gps_stream(&m_gpsd->data, WATCH_DISABLE, nullptr);
    gps_close(&m_gpsd->data);
    m_gpsd->open = false;
}

void GpsFeed::readGpsd()
{
    gps_data_t &data = m_gpsd->data;
    // Bounded: a gpsd that talks without end still leaves the loop turning.
    bool fix = false, noFix = false;
    // gps_waiting with a zero timeout polls without blocking the event loop.
    for (int n = 0; n < DatagramsPerTurn && gps_waiting(&data, 0); ++n) {
        // A read error closes the connection; m_retry's timeout then reopens it.
        if (gps_read(&data, nullptr, 0) < 0) {
            closeGpsd();
            m_retry.start();
            return;
        }
        // A mode below 2D means no fix. A usable fix needs lat/lon set, mode 2D or better and
        // finite coordinates, and it clears an earlier noFix.
        if ((data.set & MODE_SET) && data.fix.mode < MODE_2D)
            noFix = true;
        if ((data.set & LATLON_SET) && data.fix.mode >= MODE_2D && std::isfinite(data.fix.latitude)
            && std::isfinite(data.fix.longitude)) {
            fix = true;
            noFix = false;
        }
    }
    if (fix) {
        nmea::GpsReading reading;
        reading.position = {data.fix.latitude, data.fix.longitude};
        // The fix time's whole seconds, read as UTC; the fraction is dropped.
        const QDateTime utc = QDateTime::fromSecsSinceEpoch(data.fix.time.tv_sec, Qt::UTC);
        reading.utc = utc.time();
        reading.date = utc.date();
        ++m_fixes;
        emit fixReceived(reading);
    } else if (noFix) {
        emit noFixReported();
    }
}
