#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

// Shorelines for the chart, from a coastline file the build makes out of
// GSHHG (tools/make_coastline.py): closed rings of one region, each with
// its level (1 land, 2 lake, 3 island in a lake, 4 pond), so that filling
// them even-odd draws land with its lakes. Points are longitude (x) and
// latitude (y) in degrees.
class Coastline
{
public:
    struct Ring
    {
        int level = 1;
        QList<QPointF> points;
    };

    // Reads a coastline file; an unreadable or malformed one gives an empty
    // coastline (the chart then shows sea only) and says why in error.
    static Coastline read(const QString &path, QString *error = nullptr);
    // The files the program ships, finest first ("coast_*.qcl" in the data
    // folders), read and kept in that order.
    static QList<Coastline> shipped(const QStringList &folders);

    bool isEmpty() const { return m_rings.isEmpty(); }
    // The region the file covers, west/south to east/north, in degrees.
    QRectF region() const { return m_region; }
    const QList<Ring> &rings() const { return m_rings; }
    qsizetype pointCount() const;

private:
    QRectF m_region;
    QList<Ring> m_rings;
};
