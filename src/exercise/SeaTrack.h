#pragma once

#include <QHash>
#include <QList>
#include <QStringList>
#include <optional>

#include "SessionRecord.h"

// Every station's places on the sea, by station and in time order: where a
// station was at a moment, for the tracker, the debrief's chart and its
// replay. Places come in time order (the record's, or the session's once
// a second).
class SeaTrack
{
public:
    SeaTrack() = default;
    explicit SeaTrack(const QList<RecordedTrackPoint> &points);

    void add(const RecordedTrackPoint &point);
    bool isEmpty() const { return m_points.isEmpty(); }
    // The stations, in the order they first appear.
    const QStringList &stations() const { return m_order; }
    const QList<RecordedTrackPoint> &of(const QString &station) const;
    // The last place at or before atMs; null before the first.
    const RecordedTrackPoint *lastAt(const QString &station, qint64 atMs) const;
    // The place at atMs: the last at or before it, else the first after it.
    std::optional<GeoPosition> placeAt(const QString &station, qint64 atMs) const;

private:
    QHash<QString, QList<RecordedTrackPoint>> m_points;
    QStringList m_order;
};
