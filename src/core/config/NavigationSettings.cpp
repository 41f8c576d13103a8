/*
 * Maps the [navigation] keys of the file to a NavigationSettings value and back. read takes each
 * key through IniFile with a fallback, and entries turns the value into the list that one
 * IniFile::write stores. feedPort and sourceName derive the status bar's text from source, host
 * and port. SourceWords is indexed by Source in both directions, so its order must follow the
 * enumerators.
 */
#include "NavigationSettings.h"

#include <array>

#include "SettingsKeys.h"

namespace keys = settings_keys;

namespace {
// The words the file keeps for a source, in Source's order.
constexpr std::array<QLatin1StringView, 5> SourceWords{QLatin1StringView("automatic"), QLatin1StringView("manual"),
                                                       QLatin1StringView("gpsd"), QLatin1StringView("udp"),
                                                       QLatin1StringView("tcp")};
} // namespace

// A port outside 1..65535, including the 0 that read gives for a missing key, falls back by
// source. For example, port 0 gives 2947 with Gpsd and 10110 with UdpFeed or TcpFeed.
int NavigationSettings::feedPort() const
{
    if (port >= 1 && port <= 65535)
        return port;
    return source == Source::Gpsd ? 2947 : 10110;
}

QString NavigationSettings::sourceName() const
{
    switch (source) {
    case Source::Automatic:
        return QStringLiteral("AUTO");
    case Source::Manual:
        return QStringLiteral("MANUAL");
    case Source::Gpsd:
        return QStringLiteral("gpsd %1:%2").arg(host).arg(feedPort());
    case Source::UdpFeed:
        return QStringLiteral("NMEA UDP %1").arg(feedPort());
    case Source::TcpFeed:
        return QStringLiteral("NMEA TCP %1:%2").arg(host).arg(feedPort());
    }
    // Reached only for a value outside the five enumerators.
    return QString();
}

NavigationSettings NavigationSettings::read(const IniFile &ini)
{
    NavigationSettings n;
    // Trimmed and lower-cased, so " GPSD " matches "gpsd". An unknown word leaves source at
    // Automatic but still sets inFile, since inFile only asks whether the key had text.
    const QString word = ini.readString(keys::Navigation, keys::PositionSource, QString()).trimmed().toLower();
    n.inFile = !word.isEmpty();
    for (size_t i = 0; i < SourceWords.size(); ++i)
        if (word == SourceWords[i])
            n.source = Source(i);
    // A blank host falls back to localhost rather than staying empty.
    n.host = ini.readString(keys::Navigation, keys::FeedHost, n.host).trimmed();
    if (n.host.isEmpty())
        n.host = QStringLiteral("localhost");
    // Kept as read, even when out of range; feedPort decides the port in use.
    n.port = ini.readInteger(keys::Navigation, keys::FeedPort, 0);
    n.plotterOutput = ini.readInteger(keys::Navigation, keys::PlotterOutput, 0) == 1;
    n.plotterHost = ini.readString(keys::Navigation, keys::PlotterHost, n.plotterHost).trimmed();
    const int plotterPort = ini.readInteger(keys::Navigation, keys::PlotterPort, n.plotterPort);
    // An out-of-range plotter port keeps the default 10110.
    if (plotterPort >= 1 && plotterPort <= 65535)
        n.plotterPort = plotterPort;
    return n;
}

QList<IniFile::Entry> NavigationSettings::entries() const
{
    // The defaults get this value's inFile so that the flag alone never counts as a difference. A
    // default value writes nothing to a file without the keys; any other case writes all six.
    NavigationSettings defaults;
    defaults.inFile = inFile;
    if (!inFile && *this == defaults)
        return {};
    return {{keys::Navigation, keys::PositionSource, QString(SourceWords[size_t(source)])},
            {keys::Navigation, keys::FeedHost, host},
            {keys::Navigation, keys::FeedPort, QString::number(port)},
            {keys::Navigation, keys::PlotterOutput, QString::number(plotterOutput ? 1 : 0)},
            {keys::Navigation, keys::PlotterHost, plotterHost},
            {keys::Navigation, keys::PlotterPort, QString::number(plotterPort)}};
}
