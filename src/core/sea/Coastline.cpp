/*
 * Reads a little-endian coastline file. It holds a four-byte signature, the region's west, east,
 * south and north edges, and a ring count. Each ring then has a level byte, a point count and that
 * many x/y pairs, all in millionths of a degree. Any failure gives an empty Coastline, plus a
 * path-prefixed message when error is given. shipped() scans the folders for coast_*.qcl in name
 * order, reads each file name once and keeps only the non-empty results.
 */
#include "Coastline.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// A file of a region of the world holds at most this many points.
constexpr quint32 MaxPoints = 20'000'000;
} // namespace

Coastline Coastline::read(const QString &path, QString *error)
{
    // Failure returns an empty coastline, so callers without an error pointer detect it by
    // isEmpty().
    auto fail = [&](const QString &why) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, why);
        return Coastline();
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    QDataStream in(&file);
    // QDataStream defaults to big-endian; the file's integers are little-endian.
    in.setByteOrder(QDataStream::LittleEndian);
    char magic[4] = {};
    if (in.readRawData(magic, 4) != 4 || QByteArray(magic, 4) != "QCL1")
        return fail(QStringLiteral("not a coastline file"));
    qint32 west = 0, east = 0, south = 0, north = 0;
    quint32 count = 0;
    in >> west >> east >> south >> north >> count;
    Coastline c;
    // Edges are stored in millionths: west -5000000 becomes -5.0 degrees.
    c.m_region = QRectF(QPointF(west / 1e6, south / 1e6), QPointF(east / 1e6, north / 1e6));
    quint64 total = 0;
    // The loop stops once the stream goes bad from reading past the end; the check after the loop
    // reports it as cut short.
    for (quint32 r = 0; r < count && in.status() == QDataStream::Ok; ++r) {
        quint8 level = 0;
        quint32 points = 0;
        in >> level >> points;
        total += points;
        // Each point takes 8 bytes, so a ring count above size/8 cannot be real. This guards
        // reserve() against a corrupt count. The quint64 total sums every ring against MaxPoints
        // without overflowing.
        if (total > MaxPoints || points > file.size() / 8)
            return fail(QStringLiteral("more points than the file holds"));
        Ring ring;
        ring.level = level;
        ring.points.reserve(points);
        for (quint32 p = 0; p < points; ++p) {
            qint32 x = 0, y = 0;
            in >> x >> y;
            ring.points.append(QPointF(x / 1e6, y / 1e6));
        }
        c.m_rings.append(std::move(ring));
    }
    if (in.status() != QDataStream::Ok)
        return fail(QStringLiteral("cut short"));
    return c;
}

QList<Coastline> Coastline::shipped(const QStringList &folders)
{
    QList<Coastline> out;
    QStringList seen;
    for (const QString &folder : folders) {
        // coast_1_*.qcl before coast_2_*: the finer resolution first.
        for (const QFileInfo &f :
             QDir(folder).entryInfoList({QStringLiteral("coast_*.qcl")}, QDir::Files, QDir::Name)) {
            // A name seen in an earlier folder shadows the same name in later folders.
            if (seen.contains(f.fileName()))
                continue;
            seen << f.fileName();
            // Read without an error pointer, so a bad file is skipped silently.
            Coastline c = read(f.filePath());
            if (!c.isEmpty())
                out.append(std::move(c));
        }
    }
    return out;
}

qsizetype Coastline::pointCount() const
{
    qsizetype n = 0;
    for (const Ring &r : m_rings)
        n += r.points.size();
    return n;
}
