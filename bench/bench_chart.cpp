// The console's chart as the instructor meets it: the western
// Mediterranean at GSHHG's intermediate resolution (the coastline files the
// build makes), 200 ships with their tracks (ten minutes each, at a place
// a second), drawn at 1920x1080 while panning, as frames of a widget are
// drawn. Prints the frame time p50 and p99, the ships, the coastline's
// points and the program's resident memory. Run headless
// (QT_QPA_PLATFORM=offscreen), from the build.
#include "Percentile.h"
#include "core/sea/Coastline.h"
#include "instructor/ChartView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>

namespace {

double rss_mb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString folder = QStringLiteral(QUILLET_BIN_DIR "/coast/");
    const QList<Coastline> coast = Coastline::shipped({folder});
    if (coast.isEmpty()) {
        std::printf("chart frame: not measured (no coastline files in %s: the build needs gmt)\n", qPrintable(folder));
        return 0;
    }
    const double before = rss_mb();
    ChartView chart;
    chart.resize(1920, 1080);
    chart.setCoastlines(coast);
    const double coastMb = rss_mb() - before;

    // 200 ships scattered over the sea between the Balearics and Sardinia.
    QRandomGenerator random(37);
    SeaWorld world;
    for (int i = 0; i < 200; ++i) {
        Vessel v;
        v.mmsi = QStringLiteral("2%1").arg(i, 8, 10, QLatin1Char('0'));
        v.position = {37.5 + random.bounded(4.0), 3.0 + random.bounded(5.0)};
        v.course = random.bounded(360.0);
        v.speed = 4 + random.bounded(16.0);
        v.coast = i % 40 == 0;
        world.vessels << v;
    }
    for (int second = 0; second < 600; ++second) {
        for (Vessel &v : world.vessels)
            if (!v.coast)
                v.position = v.position.movedBy(v.course, v.speed / 3600 * 10);
        chart.setWorld(world);
    }
    chart.select(world.vessels[1].mmsi);
    chart.showArea(QRectF(QPointF(-2, 35), QPointF(13, 44)));

    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms;
    for (int f = 0; f < 240; ++f) {
        // Panning: the view moves a little every frame.
        QKeyEvent pan(QEvent::KeyPress, f % 60 < 30 ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
        if (f % 4 == 0)
            QApplication::sendEvent(&chart, &pan);
        QElapsedTimer t;
        t.start();
        QPainter p(&frame);
        chart.render(p, frame.size());
        p.end();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    qsizetype points = 0;
    for (const Coastline &c : coast)
        points += c.pointCount();
    std::printf("chart of the western Mediterranean (GSHHG intermediate, Europe low), 200 ships with 10 min tracks, "
                "1920x1080, 240 frames while panning: p50 %.1f ms, p99 %.1f ms; coastline %lld points, %.1f MB of "
                "memory for it\n",
                percentile(ms, 0.5), percentile(ms, 0.99), qlonglong(points), coastMb);
    std::printf("chart frame p50_ms=%.1f p99_ms=%.1f ships=%lld coast_points=%lld rss_mb=%.0f\n", percentile(ms, 0.5),
                percentile(ms, 0.99), qlonglong(world.vessels.size()), qlonglong(points), rss_mb());
    return 0;
}
