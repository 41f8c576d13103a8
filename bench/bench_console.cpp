// The instructor's console under a datagram flood while it records: a
// sender process sends calls from 200,000 different MMSIs at 5,000 a
// second to the console's data port on 127.0.0.1; the console, a real
// window offscreen, shows and records them. Printed: the calls a second it
// handled, how long a call waited between the socket and the console (the
// record's stamp is the socket's), the calls the record holds, and the
// console's CPU. Run headless, with no console or partner on this PC.
//
//   bench_console [calls] [rate]     defaults 200000 and 5000
#include "Percentile.h"
#include "StationFixture.h"
#include "core/dsc/CallBuilder.h"
#include "core/dsc/DatagramWriter.h"
#include "exercise/ClassroomMonitor.h"
#include "exercise/SessionRecord.h"
#include "instructor/InstructorWindow.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QUdpSocket>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr quint16 DataPort = 18290;

double cpu_seconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The sender: calls paced at rate a second, each from an MMSI of its own.
int send_flood(int calls, int rate)
{
    QUdpSocket socket;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < calls; ++i) {
        const qint64 due = qint64(i) * 1000000000 / rate;
        while (clock.nsecsElapsed() < due)
            QThread::usleep(50);
        const QString from = QStringLiteral("2%1").arg(i, 8, 10, QLatin1Char('0'));
        const OutgoingCall call = call_builder::routine_call(from, QStringLiteral("002275300"), QStringLiteral("72"));
        const QByteArray datagram = datagram_text(call.writer, call.call, from, KeyOrder::Standard).toLatin1();
        socket.writeDatagram(datagram, QHostAddress::LocalHost, DataPort);
    }
    std::printf("sender: %d calls in %.1f s\n", calls, clock.nsecsElapsed() / 1e9);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--send") == 0) {
        QCoreApplication app(argc, argv);
        return send_flood(atoi(argv[2]), atoi(argv[3]));
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int calls = argc > 1 ? atoi(argv[1]) : 200000;
    const int rate = argc > 2 ? atoi(argv[2]) : 5000;

    StationFolder folder;
    QFile ini(folder.path() + QStringLiteral("/instructor.ini"));
    if (!ini.open(QIODevice::WriteOnly))
        return 1;
    ini.write(QStringLiteral("[classroom]\nmode=0\ndata_port=%1\nbase_port=27000\n").arg(DataPort).toLatin1());
    ini.close();
    InstructorWindow window(folder.environment());
    window.resize(1200, 800);
    window.show();
    QString error;
    const QString record = folder.path() + QStringLiteral("/flood.quillet");
    if (!window.startListening(&error) || !window.startRecording(record, &error)) {
        std::printf("console: %s\n", qPrintable(error));
        return 1;
    }

    std::vector<double> waits;
    waits.reserve(size_t(calls));
    qint64 firstMs = 0, lastMs = 0;
    QObject::connect(&window.monitor(), &ClassroomMonitor::callHeard, &app, [&](const RecordedCall &call) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (waits.empty())
            firstMs = now;
        lastMs = now;
        waits.push_back(double(now - call.atMs));
        if (int(waits.size()) == calls)
            app.quit();
    });

    QProcess sender;
    sender.setProcessChannelMode(QProcess::ForwardedChannels);
    const double cpuBefore = cpu_seconds();
    QElapsedTimer wall;
    wall.start();
    sender.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--send"), QString::number(calls), QString::number(rate)});
    // Ends when every call is in, or a minute after the sender is done.
    QObject::connect(&sender, &QProcess::finished, &app,
                     [&app] { QTimer::singleShot(60000, &app, &QApplication::quit); });
    app.exec();
    const double seconds = wall.nsecsElapsed() / 1e9;
    const double cpu = cpu_seconds() - cpuBefore;
    sender.waitForFinished(-1);
    window.stopRecording();

    SessionRecord read;
    read.openToRead(record);
    const qsizetype recorded = read.calls().size();
    std::printf("console while recording, %d calls from as many stations at %d/s on loopback:\n", calls, rate);
    std::printf("  handled %zu calls, %.0f calls/s (first to last heard), done %.1f s after the sender started\n",
                waits.size(), double(waits.size()) / std::max(0.001, double(lastMs - firstMs) / 1000), seconds);
    std::printf("  socket to console: p50 %.0f ms, p99 %.0f ms, worst %.0f ms\n", percentile(waits, 0.5),
                percentile(waits, 0.99), percentile(waits, 1.0));
    std::printf("  the record holds %lld calls; the console's CPU %.0f%% of one core over %.1f s\n",
                qlonglong(recorded), 100 * cpu / seconds, seconds);
    return 0;
}
