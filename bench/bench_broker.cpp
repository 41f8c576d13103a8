// DSC through a classroom server, beside UDP: the delay from a trainee's
// click (TEST, the MMSI typed, Transmit) to the row in the peer's log, and
// from a station's send to it (p50/p99); and the call rate the broker path
// sustains with every call arriving, complete and in order. A private
// Mosquitto on 127.0.0.1 (QoS 1, passwords, no TLS; the TLS handshake is
// paid once per connection; the broker keeps at most 10,000 messages queued
// for a client, as the classroom guide sets it). Run headless where port
// 8091 is free.
#include "Percentile.h"
#include "PrivateBroker.h"
#include "RunFor.h"
#include "core/dsc/CallBuilder.h"
#include "core/dsc/LoopbackDscTransport.h"
#include "core/dsc/MqttDscTransport.h"
#include "core/dsc/UdpDscTransport.h"
#include "core/net/MqttConnection.h"
#include "core/station/Station.h"
#include "ui/MainWindow.h"
#include "ui/Modal.h"
#include "ui/dialogs/DestinationDialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr quint16 BrokerPort = 18891;

QString callee(int i)
{
    return QStringLiteral("2%1").arg(i % 100000000, 8, 10, QLatin1Char('0'));
}

// A sender and a receiver whose transports the caller makes.
struct Pair
{
    QTemporaryDir dir;
    StationEnvironment environment;
    std::unique_ptr<Station> a, b;
    Pair(std::unique_ptr<DscTransport> toA, std::unique_ptr<DscTransport> toB)
    {
        environment.setProgramFolder(dir.path());
        environment.setStartFolder(dir.path());
        a = std::make_unique<Station>(environment, std::move(toA));
        b = std::make_unique<Station>(environment, std::move(toB));
        a->configureWith(StationSettings());
        StationSettings other;
        other.stationMmsi = QStringLiteral("211000002");
        b->configureWith(other);
    }
};

// One call every 5 ms; the delay from send(i) to the row at the peer.
std::vector<double> toRow(const std::function<void(int)> &send, Station &b, int calls)
{
    std::vector<double> ms;
    QElapsedTimer clock;
    clock.start();
    qint64 sentAt = 0;
    const QMetaObject::Connection row =
        QObject::connect(&b, &Station::callLogged, &b, [&] { ms.push_back((clock.nsecsElapsed() - sentAt) / 1e6); });
    for (int i = 0; i < calls; ++i) {
        const size_t before = ms.size();
        sentAt = clock.nsecsElapsed();
        send(i);
        QElapsedTimer wait;
        wait.start();
        while (ms.size() == before && wait.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        run_for(5);
    }
    QObject::disconnect(row);
    return ms;
}

// Calls at a rate for two seconds: all of them there, in order, and how
// long the last one took after it was sent.
struct RateResult
{
    int sent = 0, arrived = 0;
    bool inOrder = true;
    double drainMs = 0;
};

RateResult atRate(Station &a, Station &b, int perSecond)
{
    RateResult r;
    const int total = perSecond * 2;
    // Counted as they are logged: the log itself keeps only its last rows.
    int previous = -1;
    const QMetaObject::Connection logged = QObject::connect(&b, &Station::callLogged, &b, [&](int row) {
        // In order: each call comes after the one before it (a gap is a
        // loss, which the count shows).
        const int number = b.log().entry(row).call().RXMMSI.str().mid(1).toInt();
        if (number <= previous)
            r.inOrder = false;
        previous = number;
        ++r.arrived;
    });
    QElapsedTimer clock;
    clock.start();
    QTimer pace;
    pace.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pace, &QTimer::timeout, [&] {
        // As many as the rate asks by now: a late tick catches up.
        const int due = std::min(total, int(clock.elapsed() * perSecond / 1000));
        for (; r.sent < due; ++r.sent)
            a.send(call_builder::routine_call(QStringLiteral("274111001"), callee(r.sent), QStringLiteral("72")));
        if (r.sent >= total)
            pace.stop();
    });
    pace.start(5);
    while (pace.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const qint64 lastSent = clock.elapsed();
    QElapsedTimer wait;
    wait.start();
    while (r.arrived < total && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    r.drainMs = double(clock.elapsed() - lastSent);
    QObject::disconnect(logged);
    return r;
}

std::vector<double> callToRow(Station &a, Station &b, int calls)
{
    return toRow(
        [&a](int i) {
            a.send(call_builder::routine_call(QStringLiteral("274111001"), callee(i), QStringLiteral("72")));
        },
        b, calls);
}

// A station's window in a folder of its own, with these settings.
struct Window
{
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> form;
    explicit Window(const QByteArray &ini)
    {
        QFile::copy(QStringLiteral(QUILLET_SOURCE_DIR "/resources/channels.ini"), dir.filePath("channels.ini"));
        QDir(dir.path()).mkdir(QStringLiteral("example"));
        QFile f(dir.filePath("quillet.ini"));
        if (f.open(QIODevice::WriteOnly))
            f.write(ini);
        f.close();
        StationEnvironment environment;
        environment.setProgramFolder(dir.path());
        environment.setStartFolder(dir.path());
        form = std::make_unique<MainWindow>(environment);
        form->show();
    }
};

// The trainee presses TEST, types the MMSI and presses Transmit.
std::vector<double> clickToRow(MainWindow &form, Station &b, int calls)
{
    QPushButton *test = form.findChild<QPushButton *>(QStringLiteral("spb_test"));
    return toRow([test](int) { test->click(); }, b, calls);
}

void report(const char *path, const std::vector<double> &ms, int calls)
{
    std::printf("  %-28s p50 %.2f ms, p99 %.2f ms, max %.2f ms (%zu/%d calls)\n", path, percentile(ms, 0.5),
                percentile(ms, 0.99), percentile(ms, 1), ms.size(), calls);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The destination dialog answered as a trainee would; any message box
    // (none is expected) is printed and answered.
    modal::set_responder([](const modal::Request &r) {
        if (auto *d = qobject_cast<DestinationDialog *>(r.dialog)) {
            d->mmsiEdit->setText(QStringLiteral("211000002"));
            d->transmitButton->click();
            return d->result();
        }
        if (!r.dialog)
            std::printf("  (message: %s)\n", qPrintable(r.text));
        return r.dialog ? int(QDialog::Rejected) : int(QMessageBox::Ok);
    });
    if (!PrivateBroker::available()) {
        std::printf("broker: mosquitto, mosquitto_passwd or openssl is missing (scripts/setup-deps --tests)\n");
        return 0;
    }
    PrivateBroker broker;
    if (!broker.start(BrokerPort, {"anna:sea-1", "ben:sea-2"})) {
        std::printf("broker: the private Mosquitto did not start\n");
        return 1;
    }
    const QUrl url(QStringLiteral("mqtt://127.0.0.1:%1").arg(BrokerPort));
    MqttConnection linkA, linkB;
    QString error;
    linkA.open({url, "anna", "sea-1", {}}, &error);
    linkB.open({url, "ben", "sea-2", {}}, &error);
    Pair viaBroker(std::make_unique<MqttDscTransport>(&linkA, "bench"),
                   std::make_unique<MqttDscTransport>(&linkB, "bench"));
    viaBroker.b->startReceiving();
    QElapsedTimer up;
    up.start();
    while ((linkA.state() != MqttConnection::State::Connected || linkB.state() != MqttConnection::State::Connected)
           && up.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    if (linkB.state() != MqttConnection::State::Connected) {
        std::printf("broker: no connection: %s\n", qPrintable(linkB.lastError()));
        return 1;
    }

    const int calls = qEnvironmentVariableIntValue("QUILLET_BENCH_CALLS") > 0
                          ? qEnvironmentVariableIntValue("QUILLET_BENCH_CALLS")
                          : 1000;
    std::printf("click → row at the peer, loopback, one call every 5 ms, %d calls\n", calls);
    std::vector<double> clickBroker, clickUdp;
    {
        Window trainee(QStringLiteral("[radio]\nmmsi=274111001\n[classroom]\nserver=%1\nroom=bench\nuser=anna\n"
                                      "password=sea-1\n")
                           .arg(url.toString())
                           .toUtf8());
        QElapsedTimer wait;
        wait.start();
        MqttConnection *server = trainee.form->station().classroomConnection();
        while (server->state() != MqttConnection::State::Connected && wait.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        clickBroker = clickToRow(*trainee.form, *viaBroker.b, calls);
        report("classroom server (MQTT):", clickBroker, calls);
    }
    {
        // Stand-alone mode: the call comes back to the window's own log
        // through the network stack, as to a peer on the same PC.
        Window trainee("[radio]\nmmsi=274111001\nmode=0\n");
        if (trainee.form->station().transport().isReceiving()) {
            clickUdp = clickToRow(*trainee.form, trainee.form->station(), calls);
            report("UDP:", clickUdp, calls);
        } else {
            std::printf("  UDP: port 8091 is held\n");
        }
    }

    std::printf("send → row at the peer, loopback, one call every 5 ms, %d calls\n", calls);
    const std::vector<double> broker_ms = callToRow(*viaBroker.a, *viaBroker.b, calls);
    report("classroom server (MQTT):", broker_ms, calls);
    std::vector<double> udp_ms;
    {
        // Stand-alone mode: the sender's datagrams reach the peer's receive port.
        Pair viaUdp(std::make_unique<UdpDscTransport>(nullptr, quint16(18893)), std::make_unique<UdpDscTransport>());
        try {
            viaUdp.b->startReceiving();
            udp_ms = callToRow(*viaUdp.a, *viaUdp.b, calls);
            report("UDP:", udp_ms, calls);
        } catch (const std::exception &e) {
            std::printf("  UDP: %s (port 8091 is held)\n", e.what());
        }
    }

    std::printf("calls a second through the classroom server, two seconds each, all to arrive in order\n");
    int sustained = 0;
    for (int rate : {1000, 4000, 16000, 32000, 64000, 128000}) {
        const RateResult r = atRate(*viaBroker.a, *viaBroker.b, rate);
        const bool whole = r.arrived == r.sent && r.inOrder;
        // Sustained: complete, in order, and not falling behind.
        const bool kept = whole && r.drainMs < 500;
        std::printf("  %5d/s: %d sent, %d arrived%s (%d lost), the last %.0f ms after it was sent%s\n", rate, r.sent,
                    r.arrived, r.inOrder ? " in order" : " OUT OF ORDER", r.sent - r.arrived, r.drainMs,
                    kept ? "" : " (not sustained)");
        if (!kept)
            break;
        sustained = rate;
    }
    std::printf("broker click_p50_ms=%.2f click_p99_ms=%.2f udp_click_p50_ms=%.2f udp_click_p99_ms=%.2f "
                "call_p50_ms=%.2f call_p99_ms=%.2f udp_p50_ms=%.2f udp_p99_ms=%.2f sustained_calls_per_s=%d\n",
                percentile(clickBroker, 0.5), percentile(clickBroker, 0.99), percentile(clickUdp, 0.5),
                percentile(clickUdp, 0.99), percentile(broker_ms, 0.5), percentile(broker_ms, 0.99),
                percentile(udp_ms, 0.5), percentile(udp_ms, 0.99), sustained);
    return 0;
}
