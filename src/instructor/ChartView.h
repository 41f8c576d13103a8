#pragma once

#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QWidget>

#include "core/sea/Coastline.h"
#include "core/sea/SeaWorld.h"

// The exercise's sea on a chart: coastlines filled as land over a calm sea,
// a latitude/longitude grid with labels and a scale bar in nautical miles,
// on a Mercator projection; every station of the world with its name,
// heading and speed vector and track; coast stations with their A1 circle;
// the range rings of the selected ship. Zoom by wheel or + and -, pan by
// drag or the arrows, F fits the exercise. GUI thread.
class ChartView : public QWidget
{
    Q_OBJECT
public:
    // The most places a track keeps (an hour at one a second).
    static constexpr int TrackPoints = 3600;

    explicit ChartView(QWidget *parent = nullptr);

    void setCoastlines(const QList<Coastline> &coastlines);
    // The world as it is now; each station's track grows by its place.
    void setWorld(const SeaWorld &world);
    const SeaWorld &world() const { return m_world; }
    void clearTracks() { m_tracks.clear(); }
    // A replay's tracks, as they were up to its moment (longitude, latitude).
    void setTracks(const QHash<QString, QList<QPointF>> &lonLat);

    // A call on the air: a line from its sender to a station, grey where it
    // did not reach.
    struct CallLine
    {
        QString from;
        QString to;
        bool reached = true;
    };
    void setCallLines(const QList<CallLine> &lines);
    const QList<CallLine> &callLines() const { return m_callLines; }
    // The stations talking now: a ring around each.
    void setTalking(const QStringList &mmsis);

    // The station selected (its MMSI; empty: none): its range rings show.
    void select(const QString &mmsi);
    QString selected() const { return m_selected; }
    // Every station in view with a margin around them.
    void fitToWorld();
    // Centre and zoom: degrees of longitude across the width.
    void showArea(const QRectF &lonLat);

    // The chart drawn into painter over a rect of size (benchmarks, reports).
    void render(QPainter &painter, const QSize &size) const;

    // Mercator, in degrees: x the longitude, y the stretched latitude.
    static QPointF project(const QPointF &lonLat);
    static QPointF unproject(const QPointF &mercator);

    // A call that carries a position, where it says the vessel is: a
    // distress alert or a position report, kept until acknowledged or
    // cancelled, then shown faded.
    struct Mark
    {
        QString mmsi;
        GeoPosition position;
        QString text; // "DISTRESS 227000123 SINKING 10:42"
        bool distress = false;
        bool handled = false;
    };
    void addMark(const Mark &mark);
    // The vessel's marks acknowledged (or its alert cancelled): faded.
    void markHandled(const QString &mmsi);
    const QList<Mark> &marks() const { return m_marks; }

    // The second station of a measure from the selected one (empty: none):
    // a line with the distance, bearing and whether they hear each other.
    void measureTo(const QString &mmsi);
    // "22.0 nm, 000°, in range" between the selected station and the measured one.
    QString measureText() const;

signals:
    void selectionChanged(const QString &mmsi);
    // The instructor dragged a station, or moved it with Ctrl and an arrow.
    void moveRequested(const QString &mmsi, const GeoPosition &to);

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Screen point of a mercator point, for a view of size.
    QPointF toScreen(const QPointF &mercator, const QSize &size) const;
    QPointF toMercator(const QPointF &screen, const QSize &size) const;
    void zoomBy(double factor, const QPointF &around);
    void describe();
    // The land layer for a view of size, into m_landImage.
    void drawLand(const QSize &size) const;
    QString vesselAt(const QPointF &screen) const;

    struct Land
    {
        QRectF region; // mercator
        QPainterPath path;
    };
    QList<Land> m_land;
    mutable QImage m_landImage;
    mutable QPointF m_landCentre;
    mutable double m_landScale = 0;
    mutable QSize m_landSize;
    qsizetype m_coastPoints = 0;
    SeaWorld m_world;
    QHash<QString, QList<QPointF>> m_tracks; // mercator
    QString m_selected;
    QString m_measured;
    QList<Mark> m_marks;
    QList<CallLine> m_callLines;
    QStringList m_talking;
    QString m_moving;              // the station being dragged
    QPointF m_movingAt;            // where the drag has it now (screen)
    QPointF m_centre{9, 50};       // mercator degrees
    double m_pixelsPerDegree = 60; // mercator degrees to pixels
    QPointF m_dragFrom;
    bool m_dragging = false;

public:
    qsizetype coastPoints() const { return m_coastPoints; }
};
