// The console's Chart page with a sea on it, for a screen reader to read:
// the relay drill's three stations, the trainee selected. Runs for the
// milliseconds given, then ends.
//
//   chart_probe FOLDER MS
#include "core/env/StationEnvironment.h"
#include "instructor/ChartPage.h"
#include "instructor/ChartView.h"
#include "instructor/InstructorWindow.h"

#include <QApplication>
#include <QTabWidget>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    StationEnvironment environment;
    environment.setProgramFolder(QString::fromLocal8Bit(argv[1]) + u'/');
    InstructorWindow window(environment);
    SeaWorld world;
    auto vessel = [](const char *mmsi, const char *name, const char *where, bool coast) {
        Vessel v;
        v.mmsi = QLatin1String(mmsi);
        v.name = QLatin1String(name);
        v.position = *GeoPosition::parse(QLatin1String(where));
        v.coast = coast;
        v.antenna = coast ? 60 : 10;
        v.course = coast ? 0 : 90;
        v.speed = coast ? 0 : 6;
        return v;
    };
    world.vessels = {vessel("002275300", "Quillet Radio", "43 00.000N 007 00.000E", true),
                     vessel("227000123", "Marie Claire", "42 25.000N 007 00.000E", false),
                     vessel("274111001", "Sea Swallow", "42 38.000N 007 00.000E", false)};
    window.pages()->setCurrentWidget(window.chartPage());
    window.chartPage()->setWorld(world);
    window.chartPage()->chart()->select(QStringLiteral("274111001"));
    window.show();
    QTimer::singleShot(QString::fromLocal8Bit(argv[2]).toInt(), &app, &QApplication::quit);
    return app.exec();
}
