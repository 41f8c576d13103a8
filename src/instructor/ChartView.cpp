/*
 * Draws a sea chart and handles its mouse and keys, working in a Mercator plane whose x is
 * longitude in degrees and whose y is projected latitude, also in degrees. The view is only
 * m_centre and m_pixelsPerDegree; toScreen and toMercator convert between that plane and widget
 * pixels for a given size, and each setter stores its data (projected where it is geometry) and
 * calls update(). render paints cached land, grid, tracks, stations, call lines, marks,
 * measurement and scale bar in that order, each over the last. Dragging a station or pressing Ctrl
 * and an arrow only emits moveRequested; the station moves when a new world arrives through
 * setWorld. describe keeps the accessible description in step with the selection.
 */
#include "ChartView.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace {

constexpr double Deg = M_PI / 180;
// SeaColour also fills the land image's background and blanks a finer coastline's region before
// that coastline is drawn.
const QColor SeaColour(0xd6, 0xe8, 0xf2);
const QColor LandColour(0xe8, 0xdc, 0xb8);
const QColor ShoreColour(0x8a, 0x7a, 0x55);
const QColor GridColour(0x6a, 0x8a, 0xa0);

// A grid step in degrees that puts lines about 100 to 250 pixels apart.
double grid_step(double pixelsPerDegree)
{
    // The first step that reaches 100 pixels is used. At 1000 pixels per degree, 1', 2' and 5'
    // give 17, 33 and 83 pixels, so 10' (167 pixels) is chosen. Below 5 pixels per degree no step
    // reaches 100, and 30° is returned.
    for (const double step : {1.0 / 60, 2.0 / 60, 5.0 / 60, 10.0 / 60, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0})
        if (step * pixelsPerDegree >= 100)
            return step;
    return 30;
}

// 41°N, 9°30'E
QString degrees_text(double value, bool latitude)
{
    // A value of exactly zero is labelled N or E.
    const QChar hemisphere = latitude ? (value < 0 ? u'S' : u'N') : (value < 0 ? u'W' : u'E');
    const double a = std::abs(value);
    // The small nudge keeps a value that floating point left a hair under a whole degree from
    // losing that degree.
    int whole = int(a + 1e-9);
    int minutes = int(std::lround((a - whole) * 60));
    // Rounding can reach 60 minutes. For 9.9995°, whole is 9 and round(59.97) = 60, which carries
    // to 10 with no minutes and prints as 10°E.
    if (minutes == 60) {
        ++whole;
        minutes = 0;
    }
    return minutes ? QStringLiteral("%1°%2'%3").arg(whole).arg(minutes, 2, 10, QLatin1Char('0')).arg(hemisphere)
                   : QStringLiteral("%1°%2").arg(whole).arg(hemisphere);
}

// A screen reader meets the chart as a chart, not a blank panel.
QAccessibleInterface *chart_accessible(const QString &className, QObject *object)
{
    // Other classes get null, so Qt asks its other factories.
    if (className == QLatin1String("ChartView") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Chart);
    return nullptr;
}

} // namespace

ChartView::ChartView(QWidget *parent) : QWidget(parent)
{
    // The static initializer installs the factory once, when the first ChartView is built.
    static const bool accessible = (QAccessible::installFactory(chart_accessible), true);
    Q_UNUSED(accessible)
    setObjectName(QStringLiteral("chart"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 240);
    setAccessibleName(tr("Chart"));
    describe();
}

QPointF ChartView::project(const QPointF &lonLat)
{
    // Latitude is clamped to ±85° because tan grows without bound at the pole. The result is
    // ln(tan(45° + lat/2)) in degrees, so 0° stays 0 and 45° becomes about 50.5.
    const double lat = std::clamp(lonLat.y(), -85.0, 85.0);
    return {lonLat.x(), std::log(std::tan(M_PI / 4 + lat * Deg / 2)) / Deg};
}

QPointF ChartView::unproject(const QPointF &mercator)
{
    // Undoes project for latitudes within ±85°: lat = 2·atan(e^y) − 90°, with y converted from
    // degrees to radians first.
    return {mercator.x(), (2 * std::atan(std::exp(mercator.y() * Deg)) - M_PI / 2) / Deg};
}

void ChartView::setCoastlines(const QList<Coastline> &coastlines)
{
    m_land.clear();
    // A null land image makes the next render call drawLand.
    m_landImage = QImage();
    m_coastPoints = 0;
    for (const Coastline &c : coastlines) {
        Land land;
        // Projecting the corners can swap north and south, so the region is normalized.
        land.region = QRectF(project(c.region().topLeft()), project(c.region().bottomRight())).normalized();
        // With odd-even filling, a ring inside another ring cuts a hole.
        land.path.setFillRule(Qt::OddEvenFill);
        for (const Coastline::Ring &ring : c.rings()) {
            // Rings of fewer than three points enclose nothing and are skipped.
            if (ring.points.size() < 3)
                continue;
            QPolygonF polygon;
            polygon.reserve(ring.points.size());
            for (const QPointF &p : ring.points)
                polygon << project(p);
            land.path.addPolygon(polygon);
            land.path.closeSubpath();
        }
        m_coastPoints += c.pointCount();
        // drawLand paints this list from its end backwards, so the order in which coastlines are
        // given decides which lies on top.
        m_land.append(std::move(land));
    }
    update();
}

void ChartView::setWorld(const SeaWorld &world)
{
    m_world = world;
    for (const Vessel &v : world.vessels) {
        // Each new position is appended to the vessel's track unless it equals the last point.
        // Only the newest TrackPoints points are kept, and vessels that leave the world keep their
        // old track.
        QList<QPointF> &track = m_tracks[v.mmsi];
        const QPointF here = project({v.position.longitude, v.position.latitude});
        if (track.isEmpty() || track.last() != here)
            track.append(here);
        if (track.size() > TrackPoints)
            track.remove(0, track.size() - TrackPoints);
    }
    describe();
    update();
}

void ChartView::setTracks(const QHash<QString, QList<QPointF>> &lonLat)
{
    // Every track is replaced here, including those setWorld built up.
    m_tracks.clear();
    for (auto it = lonLat.cbegin(); it != lonLat.cend(); ++it) {
        QList<QPointF> &track = m_tracks[it.key()];
        track.reserve(it.value().size());
        for (const QPointF &p : it.value())
            track.append(project(p));
    }
    update();
}

void ChartView::setCallLines(const QList<CallLine> &lines)
{
    m_callLines = lines;
    update();
}

void ChartView::setTalking(const QStringList &mmsis)
{
    m_talking = mmsis;
    update();
}

void ChartView::addMark(const Mark &mark)
{
    m_marks.append(mark);
    update();
}

void ChartView::markHandled(const QString &mmsi)
{
    // Marks are faded, not removed, and every mark of that MMSI is affected.
    for (Mark &m : m_marks)
        if (m.mmsi == mmsi)
            m.handled = true;
    update();
}

void ChartView::measureTo(const QString &mmsi)
{
    m_measured = mmsi;
    describe();
    update();
}

QString ChartView::measureText() const
{
    const Vessel *a = m_world.find(m_selected), *b = m_world.find(m_measured);
    // Empty text means there is nothing to measure: a station is missing from the world, or both
    // are the same one. render and describe both test for it.
    if (!a || !b || a == b)
        return QString();
    const std::optional<double> ab = m_world.rangeRatio(*a, *b), ba = m_world.rangeRatio(*b, *a);
    // They hear each other only if the ratio exists in both directions and both values pass
    // dscHeard; a missing ratio counts as out of range.
    const bool hear = ab && ba && m_world.range.dscHeard(*ab) && m_world.range.dscHeard(*ba);
    // Distance has one decimal. The bearing is rounded and then wrapped, so 359.6° gives 360 % 360
    // = 0, printed as 000.
    return tr("%1 nm, %2°, %3")
        .arg(a->position.distanceNm(b->position), 0, 'f', 1)
        .arg(std::lround(a->position.bearingTo(b->position)) % 360, 3, 10, QLatin1Char('0'))
        .arg(hear ? tr("they hear each other") : tr("out of range"));
}

void ChartView::select(const QString &mmsi)
{
    // An unchanged selection returns before emitting, so a listener that calls select back with
    // the same MMSI stops here.
    if (mmsi == m_selected)
        return;
    m_selected = mmsi;
    describe();
    update();
    emit selectionChanged(mmsi);
}

void ChartView::showArea(const QRectF &lonLat)
{
    const QRectF m = QRectF(project(lonLat.topLeft()), project(lonLat.bottomRight())).normalized();
    m_centre = m.center();
    // The degrees per pixel on each axis are compared and the larger is kept so the whole area
    // fits. A 2° by 1° area in a 400 by 400 widget gives 0.005, so 200 pixels per degree. Width
    // and height are floored at 1 for a widget not yet laid out.
    const double across = std::max(m.width() / std::max(1, width()), m.height() / std::max(1, height()));
    // A zero-sized area would divide by zero, hence the 1e-6 floor; the clamp then caps the scale
    // at 200000.
    m_pixelsPerDegree = std::clamp(1.0 / std::max(across, 1e-6), 2.0, 200000.0);
    update();
}

void ChartView::fitToWorld()
{
    // With no vessels the view stays as it was.
    if (m_world.vessels.isEmpty())
        return;
    double west = 180, east = -180, south = 90, north = -90;
    for (const Vessel &v : m_world.vessels) {
        west = std::min(west, v.position.longitude);
        east = std::max(east, v.position.longitude);
        south = std::min(south, v.position.latitude);
        north = std::max(north, v.position.latitude);
    }
    // A margin of a fifth, and at least 10 miles around a lone station.
    const double marginLat = std::max((north - south) / 5, 10.0 / 60);
    // A degree of longitude shrinks with cos(latitude), so ten miles east-west takes more degrees:
    // at 60°, 10/60/0.5 = 0.33°. The southern edge's latitude is the one used.
    const double marginLon = std::max((east - west) / 5, 10.0 / 60 / std::cos(south * Deg));
    showArea(QRectF(QPointF(west - marginLon, south - marginLat), QPointF(east + marginLon, north + marginLat)));
}

QPointF ChartView::toScreen(const QPointF &m, const QSize &size) const
{
    // Screen y grows downwards, so northward Mercator y is subtracted. m_centre lands on the
    // widget's middle.
    return {size.width() / 2.0 + (m.x() - m_centre.x()) * m_pixelsPerDegree,
            size.height() / 2.0 - (m.y() - m_centre.y()) * m_pixelsPerDegree};
}

QPointF ChartView::toMercator(const QPointF &s, const QSize &size) const
{
    // The exact inverse of toScreen for the same size.
    return {m_centre.x() + (s.x() - size.width() / 2.0) / m_pixelsPerDegree,
            m_centre.y() - (s.y() - size.height() / 2.0) / m_pixelsPerDegree};
}

void ChartView::render(QPainter &p, const QSize &size) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(QPoint(0, 0), size), SeaColour);
    const QRectF view(toMercator({0, 0}, size), toMercator(QPointF(size.width(), size.height()), size));
    // The widget's top maps to the largest y, so the rectangle is normalized before its edges are
    // read.
    const QRectF viewM = view.normalized();

    // Land, from an image of twice the view that panning only moves; it is
    // drawn again when the zoom changes or the view leaves it.
    const QPointF cacheAt = toScreen(m_landCentre, size);
    // The image is twice the widget, so its edge comes into view once its centre drifts more than
    // half the widget from the middle. An 800-pixel-wide view allows 400 pixels of panning before
    // drawLand runs.
    if (m_landImage.isNull() || m_landScale != m_pixelsPerDegree || m_landSize != size
        || std::abs(cacheAt.x() - size.width() / 2.0) > size.width() / 2.0
        || std::abs(cacheAt.y() - size.height() / 2.0) > size.height() / 2.0)
        drawLand(size);
    // The image is placed so its centre sits where m_landCentre now falls on screen.
    p.drawImage(toScreen(m_landCentre, size) - QPointF(m_landImage.width() / 2.0, m_landImage.height() / 2.0),
                m_landImage);

    // The grid, with its labels on the left and bottom edges.
    const double step = grid_step(m_pixelsPerDegree);
    // viewM.top is the smallest y, so sw is the south-west corner and ne the north-east.
    const QPointF sw = unproject({viewM.left(), viewM.top()});
    const QPointF ne = unproject({viewM.right(), viewM.bottom()});
    p.setPen(QPen(GridColour, 1, Qt::DotLine));
    QFont small = p.font();
    small.setPointSizeF(8);
    p.setFont(small);
    // Lines start at the step multiple at or west of the edge (a step of 0.5 and an edge at 9.3
    // give 9.0). The 1e-9 slack keeps a line that lies on the eastern edge.
    for (double lon = std::floor(sw.x() / step) * step; lon <= ne.x() + 1e-9; lon += step) {
        const double x = toScreen(project({lon, 0}), size).x();
        p.drawLine(QPointF(x, 0), QPointF(x, size.height()));
        p.drawText(QPointF(x + 3, size.height() - 4), degrees_text(lon, false));
    }
    // min and max keep the loop running from south to north whatever order sw and ne hold.
    for (double lat = std::floor(std::min(sw.y(), ne.y()) / step) * step; lat <= std::max(sw.y(), ne.y()) + 1e-9;
         lat += step) {
        const double y = toScreen(project({0, lat}), size).y();
        p.drawLine(QPointF(0, y), QPointF(size.width(), y));
        p.drawText(QPointF(3, y - 3), degrees_text(lat, true));
    }

    // A nautical mile in pixels where the view is.
    const double midLat = unproject(m_centre).y();
    // A mile is 1/60° of latitude, which Mercator stretches by 1/cos(latitude). At 600 pixels per
    // degree and 60°, that is 600/60/0.5 = 20 pixels. It is taken at the view's centre, so circles
    // and the scale bar are true there.
    const double pixelsPerMile = m_pixelsPerDegree / 60 / std::cos(midLat * Deg);
    auto circle = [&](const QPointF &centre, double miles) {
        const double r = miles * pixelsPerMile;
        p.drawEllipse(centre, r, r);
    };

    // Tracks, then the stations over them.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x55, 0x55, 0x77, 140), 1.2));
    for (auto it = m_tracks.cbegin(); it != m_tracks.cend(); ++it) {
        if (it.value().size() < 2)
            continue;
        QPolygonF line;
        line.reserve(it.value().size());
        for (const QPointF &m : it.value()) {
            const QPointF at = toScreen(m, size);
            // Points less than 2 pixels from the last kept point are dropped, which thins long
            // tracks when zoomed out.
            if (line.isEmpty() || QLineF(line.last(), at).length() >= 2)
                line << at;
        }
        if (line.size() > 1)
            p.drawPolyline(line);
    }
    for (const Vessel &v : m_world.vessels) {
        const QPointF at = toScreen(project({v.position.longitude, v.position.latitude}), size);
        const bool chosen = v.mmsi == m_selected;
        if (v.coast) {
            // A coast station's drawn area is its own areaNm when that is positive, otherwise the
            // range model's figure for its antenna.
            const double area = v.areaNm > 0 ? v.areaNm : m_world.range.rangeNm(v.antenna, 10, false);
            p.setPen(QPen(QColor(0x20, 0x70, 0x30), 1.2, Qt::DashLine));
            p.setBrush(QColor(0x30, 0xa0, 0x40, 25));
            circle(at, area);
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(0x20, 0x70, 0x30));
            p.drawRect(QRectF(at - QPointF(6, 6), QSizeF(12, 12)));
        } else {
            // Heading and speed: where the ship is in six minutes.
            const double miles = v.speed / 10;
            // Course 0 points up the screen and 90 to the right. The line is never shorter than 12
            // pixels, so a stopped ship still shows its heading.
            const QPointF ahead =
                at
                + QPointF(std::sin(v.course * Deg), -std::cos(v.course * Deg)) * std::max(miles * pixelsPerMile, 12.0);
            p.setPen(QPen(QColor(0x10, 0x30, 0x80), 1.5));
            p.drawLine(at, ahead);
            // Blue with GPS, orange-red without.
            p.setBrush(v.gps ? QColor(0x20, 0x50, 0xc0) : QColor(0xc0, 0x50, 0x20));
            QPolygonF hull;
            // The triangle, with its nose at (0, −9), is rotated clockwise by the course. At 90°
            // the nose lands at (9, 0), pointing right.
            const double c = std::cos(v.course * Deg), s = std::sin(v.course * Deg);
            for (const QPointF &q : {QPointF(0, -9), QPointF(6, 7), QPointF(-6, 7)})
                hull << at + QPointF(q.x() * c - q.y() * s, q.x() * s + q.y() * c);
            p.setPen(QPen(Qt::black, 1));
            p.drawPolygon(hull);
        }
        if (chosen) {
            // Range rings: DSC to a 10 m ship, and where voice is clean.
            const double range = m_world.range.rangeNm(v.antenna, 10, v.lowPower);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(0xd0, 0x20, 0x20), 1.5));
            circle(at, range);
            p.setPen(QPen(QColor(0xd0, 0x20, 0x20), 1, Qt::DashLine));
            // The dashed ring is the DSC range scaled by voiceClean.
            circle(at, range * m_world.range.voiceClean);
            p.drawRect(QRectF(at - QPointF(11, 11), QSizeF(22, 22)));
        }
        p.setPen(Qt::black);
        QFont label = p.font();
        label.setPointSizeF(9);
        label.setBold(chosen);
        p.setFont(label);
        // Unnamed stations are labelled by their MMSI.
        p.drawText(at + QPointF(10, -8), v.name.isEmpty() ? v.mmsi : v.name);
    }

    // Calls on the air, and who is talking.
    auto placeOf = [&](const QString &mmsi) -> std::optional<QPointF> {
        // An MMSI not in the world gives no place, so its call lines and talking ring are skipped.
        const Vessel *v = m_world.find(mmsi);
        if (!v)
            return std::nullopt;
        return toScreen(project({v->position.longitude, v->position.latitude}), size);
    };
    for (const CallLine &line : m_callLines) {
        const auto from = placeOf(line.from), to = placeOf(line.to);
        if (!from || !to)
            continue;
        // A line is solid orange where the call reached the station and dashed grey where it did
        // not.
        p.setPen(line.reached ? QPen(QColor(0xe0, 0x80, 0x00), 2) : QPen(QColor(0x90, 0x90, 0x90), 1.5, Qt::DashLine));
        p.drawLine(*from, *to);
    }
    for (const QString &mmsi : m_talking)
        if (const auto at = placeOf(mmsi)) {
            p.setPen(QPen(QColor(0x10, 0x90, 0x30), 3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(*at, 16, 16);
        }

    // Where calls say vessels are: a red ring for distress, blue for a
    // report; faded once handled.
    for (const Mark &m : m_marks) {
        const QPointF at = toScreen(project({m.position.longitude, m.position.latitude}), size);
        QColor colour = m.distress ? QColor(0xd0, 0x10, 0x10) : QColor(0x10, 0x40, 0xc0);
        if (m.handled)
            colour.setAlpha(90);
        p.setPen(QPen(colour, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at, 9, 9);
        p.drawLine(at - QPointF(13, 0), at + QPointF(13, 0));
        p.drawLine(at - QPointF(0, 13), at + QPointF(0, 13));
        p.drawText(at + QPointF(12, 14), m.text);
    }
    if (const QString measure = measureText(); !measure.isEmpty()) {
        // measureText returned text, so both stations exist and differ, and the pointers can be
        // dereferenced.
        const Vessel *a = m_world.find(m_selected), *b = m_world.find(m_measured);
        const QPointF from = toScreen(project({a->position.longitude, a->position.latitude}), size);
        const QPointF to = toScreen(project({b->position.longitude, b->position.latitude}), size);
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5, Qt::DashDotLine));
        p.drawLine(from, to);
        p.setPen(Qt::black);
        p.drawText((from + to) / 2 + QPointF(6, -6), measure);
    }
    // A ghost circle follows the mouse while a station is being dragged.
    if (!m_moving.isEmpty()) {
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.setBrush(QColor(255, 255, 255, 120));
        p.drawEllipse(m_movingAt, 8, 8);
    }

    // The scale bar, bottom right: a round number of miles.
    double miles = 1;
    // The list ascends, so the last value within 180 pixels wins. At 20 pixels a mile, 5 miles
    // (100 pixels) is chosen over 10 (200). If none fits, the bar stays at 1 mile.
    for (const double m : {0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0})
        if (m * pixelsPerMile <= 180)
            miles = m;
    const double length = miles * pixelsPerMile;
    const QPointF right(size.width() - 20, size.height() - 24);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(right - QPointF(length, 0), right);
    p.drawLine(right - QPointF(length, 5), right - QPointF(length, -5));
    p.drawLine(right - QPointF(0, 5), right + QPointF(0, 5));
    QFont scaleFont = p.font();
    scaleFont.setBold(false);
    p.setFont(scaleFont);
    p.drawText(QRectF(right - QPointF(length, 22), QSizeF(length, 16)), Qt::AlignCenter, tr("%1 nm").arg(miles));
    // This undoes the save at the top, so the caller's pen, brush and font come back unchanged.
    p.restore();
}

void ChartView::drawLand(const QSize &size) const
{
    const QSize imageSize = size * 2;
    // The image is twice the widget and starts as open sea. The centre, scale and size it was
    // drawn for are recorded so render can tell when it is stale.
    m_landImage = QImage(imageSize, QImage::Format_ARGB32_Premultiplied);
    m_landImage.fill(SeaColour);
    m_landCentre = m_centre;
    m_landScale = m_pixelsPerDegree;
    m_landSize = size;
    QPainter p(&m_landImage);
    p.setRenderHint(QPainter::Antialiasing);
    // The same mapping as toScreen but about the image's middle, with y flipped by the negative
    // scale.
    QTransform t;
    t.translate(imageSize.width() / 2.0, imageSize.height() / 2.0);
    t.scale(m_pixelsPerDegree, -m_pixelsPerDegree);
    t.translate(-m_centre.x(), -m_centre.y());
    // covers is the image's extent in the Mercator plane, used to skip coastlines that lie wholly
    // off it.
    const QRectF covers = t.inverted().mapRect(QRectF(QPointF(0, 0), QSizeF(imageSize)));
    // The coarsest first; a finer file paints its own region anew over it.
    for (qsizetype i = m_land.size() - 1; i >= 0; --i) {
        const Land &land = m_land[i];
        if (!land.region.intersects(covers))
            continue;
        p.setTransform(t);
        // Each entry but the last in the list is clipped to its region, and that region is
        // repainted as sea, so coarser land beneath is erased before this finer outline fills it.
        if (i < m_land.size() - 1) {
            p.setClipRect(land.region);
            p.fillRect(land.region, SeaColour);
        }
        p.setPen(QPen(ShoreColour, 0)); // cosmetic: one pixel at every zoom
        p.setBrush(LandColour);
        p.drawPath(land.path);
    }
}

void ChartView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    render(p, size());
    // The focus frame is drawn here, outside render, so render alone gives the chart without it.
    if (hasFocus()) {
        p.setPen(QPen(palette().highlight().color(), 2));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void ChartView::zoomBy(double factor, const QPointF &around)
{
    // The Mercator point under the mouse is found before and after the scale change, and the
    // centre is shifted by the difference, so that point stays under the mouse.
    const QPointF before = toMercator(around, size());
    m_pixelsPerDegree = std::clamp(m_pixelsPerDegree * factor, 2.0, 200000.0);
    const QPointF after = toMercator(around, size());
    m_centre += before - after;
    update();
}

void ChartView::wheelEvent(QWheelEvent *event)
{
    // One wheel notch of 120 zooms by 1.0015^120 ≈ 1.197, and a notch the other way gives the
    // inverse.
    zoomBy(std::pow(1.0015, event->angleDelta().y()), event->position());
}

QString ChartView::vesselAt(const QPointF &screen) const
{
    // The first vessel in world order within 10 pixels is taken.
    for (const Vessel &v : m_world.vessels)
        if (QLineF(toScreen(project({v.position.longitude, v.position.latitude}), size()), screen).length() <= 10)
            return v.mmsi;
    return QString();
}

void ChartView::mousePressEvent(QMouseEvent *event)
{
    const QString hit = vesselAt(event->position());
    if (!hit.isEmpty()) {
        // Shift: measure to it from the selected one; else select and drag it.
        if (event->modifiers() & Qt::ShiftModifier) {
            measureTo(hit);
            return;
        }
        select(hit);
        m_moving = hit;
        m_movingAt = event->position();
        return;
    }
    // A press on open sea starts panning instead.
    m_dragging = true;
    m_dragFrom = event->position();
}

void ChartView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_moving.isEmpty()) {
        m_movingAt = event->position();
        update();
        return;
    }
    if (!m_dragging)
        return;
    // The centre moves against the mouse. The y part is negated because screen y runs down while
    // Mercator y runs north.
    m_centre -=
        QPointF(event->position().x() - m_dragFrom.x(), -(event->position().y() - m_dragFrom.y())) / m_pixelsPerDegree;
    m_dragFrom = event->position();
    update();
}

void ChartView::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    // m_moving is cleared whatever happens next, which ends the ghost circle.
    const QString moved = std::exchange(m_moving, QString());
    if (moved.isEmpty())
        return;
    const Vessel *v = m_world.find(moved);
    const QPointF to = unproject(toMercator(event->position(), size()));
    // A click is no move: it selects.
    if (v
        && QLineF(toScreen(project({v->position.longitude, v->position.latitude}), size()), event->position()).length()
               > 4)
        emit moveRequested(moved, GeoPosition{to.y(), to.x()});
    update();
}

void ChartView::keyPressEvent(QKeyEvent *event)
{
    // 80 pixels, expressed in Mercator degrees at the current zoom.
    const double pan = 80 / m_pixelsPerDegree;
    const QPointF middle(width() / 2.0, height() / 2.0);
    // Ctrl and an arrow move the selected station a mile (Shift: a tenth).
    if ((event->modifiers() & Qt::ControlModifier) && !m_selected.isEmpty()) {
        const Vessel *v = m_world.find(m_selected);
        const double miles = (event->modifiers() & Qt::ShiftModifier) ? 0.1 : 1.0;
        double course = -1;
        switch (event->key()) {
        case Qt::Key_Up:
            course = 0;
            break;
        case Qt::Key_Right:
            course = 90;
            break;
        case Qt::Key_Down:
            course = 180;
            break;
        case Qt::Key_Left:
            course = 270;
            break;
        default:
            break;
        }
        // Ctrl with any other key, or a selection missing from the world, falls through to the
        // keys below; Ctrl and an arrow then pans.
        if (v && course >= 0) {
            emit moveRequested(m_selected, v->position.movedBy(course, miles));
            return;
        }
    }
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomBy(1.5, middle);
        return;
    case Qt::Key_Minus:
        zoomBy(1 / 1.5, middle);
        return;
    case Qt::Key_Left:
        m_centre.rx() -= pan;
        break;
    case Qt::Key_Right:
        m_centre.rx() += pan;
        break;
    case Qt::Key_Up:
        m_centre.ry() += pan;
        break;
    case Qt::Key_Down:
        m_centre.ry() -= pan;
        break;
    case Qt::Key_F:
        fitToWorld();
        return;
    default:
        // Unhandled keys go to QWidget so its own handling still runs.
        QWidget::keyPressEvent(event);
        return;
    }
    update();
}

void ChartView::describe()
{
    // With no selected vessel, the description only counts the stations, using the %n plural form.
    const Vessel *v = m_world.find(m_selected);
    if (!v) {
        setAccessibleDescription(tr("%n station(s) on the sea; none selected", nullptr, int(m_world.vessels.size())));
        return;
    }
    QString text = tr("Selected: %1, MMSI %2, at %3, course %4°, speed %5 knots")
                       .arg(v->name.isEmpty() ? v->mmsi : v->name, v->mmsi, v->position.text())
                       .arg(std::lround(v->course))
                       .arg(v->speed, 0, 'f', 1);
    // The measurement is appended only while measureText has one.
    if (const QString measure = measureText(); !measure.isEmpty())
        text += tr("; to %1: %2").arg(m_measured, measure);
    setAccessibleDescription(text);
}
