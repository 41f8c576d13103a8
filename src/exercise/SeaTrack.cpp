/*
 * Groups recorded track points by station, keeping each station's points in the order they were
 * added and the stations in first-seen order. Time lookups binary-search one station's list, which
 * relies on points being added in ascending time.
 */
#include "SeaTrack.h"

#include <algorithm>

SeaTrack::SeaTrack(const QList<RecordedTrackPoint> &points)
{
    for (const RecordedTrackPoint &p : points)
        add(p);
}

void SeaTrack::add(const RecordedTrackPoint &point)
{
    auto it = m_points.find(point.mmsi);
    if (it == m_points.end()) {
        m_order << point.mmsi;
        it = m_points.insert(point.mmsi, {});
    }
    it->append(point);
}

const QList<RecordedTrackPoint> &SeaTrack::of(const QString &station) const
{
    // A static empty list lets an unknown station return a reference that stays valid after the
    // call.
    static const QList<RecordedTrackPoint> none;
    const auto it = m_points.constFind(station);
    return it == m_points.cend() ? none : *it;
}

const RecordedTrackPoint *SeaTrack::lastAt(const QString &station, qint64 atMs) const
{
    const QList<RecordedTrackPoint> &points = of(station);
    // upper_bound finds the first point strictly after atMs, so the one before it is the last at
    // or before; e.g. times 0, 1000, 2000 with atMs 1500 give the point at 1000, and atMs -5 gives
    // begin, hence null.
    const auto after = std::upper_bound(points.cbegin(), points.cend(), atMs,
                                        [](qint64 t, const RecordedTrackPoint &p) { return t < p.atMs; });
    return after == points.cbegin() ? nullptr : &*(after - 1);
}

std::optional<GeoPosition> SeaTrack::placeAt(const QString &station, qint64 atMs) const
{
    if (const RecordedTrackPoint *p = lastAt(station, atMs))
        return p->position;
    const QList<RecordedTrackPoint> &points = of(station);
    if (points.isEmpty())
        return std::nullopt;
    // Before a station's first point, its first place stands in, so the chart shows it from the
    // start.
    return points.first().position;
}
