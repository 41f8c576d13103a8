/*
 * Decides whether a talk spurt's talker MMSI can be believed, using the text of its source.
 * Sources that came through a server name a topic, and that topic must be the talker's own. For
 * LAN addresses, heard remembers which MMSIs each address sent DSC calls as, and binds checks the
 * spurt against that memory.
 */
#include "TalkerBinding.h"

#include "SessionRecord.h"

namespace {
const QLatin1StringView SharedTopic(" (shared topic)");

bool through_server(const QString &source)
{
    return source.contains(QLatin1String("://"));
}

// What a source names its topic by: " (topic 274111001)".
QString topic_suffix(const QString &mmsi)
{
    return QStringLiteral(" (topic %1)").arg(mmsi);
}
} // namespace

QString TalkerBinding::throughServer(const QString &server, quint32 talker)
{
    return server
           + (talker == 0 ? QString(SharedTopic)
                          : topic_suffix(QStringLiteral("%1").arg(talker, 9, 10, QLatin1Char('0'))));
}

QString TalkerBinding::callThroughServer(const QString &server, const QString &topicMmsi, const QString &sender)
{
    return topicMmsi.isEmpty() || topicMmsi == sender ? server : server + topic_suffix(topicMmsi);
}

void TalkerBinding::heard(const RecordedCall &call)
{
    if (call.simulated || call.from.isEmpty() || through_server(call.source))
        return;
    // Senders are trimmed before they are stored, so padded MMSIs still match a spurt's talker.
    m_sendsAs[call.source].insert(call.from.trimmed());
}

bool TalkerBinding::binds(const RecordedSpurt &spurt) const
{
    if (spurt.talker.isEmpty())
        return false;
    if (through_server(spurt.source)) {
        if (spurt.source.endsWith(SharedTopic))
            return false;
        // A server source with no topic at all predates topic names and is believed.
        const qsizetype open = spurt.source.lastIndexOf(QLatin1String(" (topic "));
        return open < 0 || spurt.source.mid(open) == topic_suffix(spurt.talker);
    }
    const auto known = m_sendsAs.constFind(spurt.source);
    // An address that never sent a DSC call is believed; one that did must have sent a call as
    // this talker.
    return known == m_sendsAs.constEnd() || known->contains(spurt.talker);
}
