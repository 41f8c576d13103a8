#pragma once

#include <QHash>
#include <QSet>
#include <QString>

struct RecordedCall;
struct RecordedSpurt;

// Whether a talk spurt counts for the MMSI its packets name, for scoring.
// The talker inside a voice packet is whatever its sender wrote, so:
//  - through a classroom server, a packet under a talker's topic (which the
//    broker's access list binds to that MMSI's user) binds its talker, and
//    stations drop one whose talker is another; the channel's shared topic,
//    where older stations send, binds nobody;
//  - on the LAN nothing in a packet is bound, but an address that has sent
//    DSC calls, only as other MMSIs, is not believed to talk for this one;
//  - spurts recorded before sources named their topic count as they did.
// A spurt's source says which: "mqtt://host:1883 (topic 274111001)",
// "mqtt://host:1883 (shared topic)", or an address.
class TalkerBinding
{
public:
    // The source of voice heard through server under the topic of talker
    // (0: the shared topic).
    static QString throughServer(const QString &server, quint32 talker);
    // The source of a call heard through server under the topic of
    // topicMmsi, naming the topic when the call's sender is another.
    static QString callThroughServer(const QString &server, const QString &topicMmsi, const QString &sender);

    // Learns which MMSIs an address sends DSC calls as (those the exercise
    // plays are left out: they all come from the instructor's PC).
    void heard(const RecordedCall &call);
    bool binds(const RecordedSpurt &spurt) const;

private:
    QHash<QString, QSet<QString>> m_sendsAs; // LAN address → MMSIs of its calls
};
