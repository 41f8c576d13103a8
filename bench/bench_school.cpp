// A school on one classroom server: ROOMS rooms of CLASS trainees' stations
// each on one private Mosquitto, configured as the classroom server's guide
// says (users and passwords, the per-MMSI access list, MQTT 5, no Nagle).
// Each played station connects as a station does: one connection for its
// calls (the room's calls and its sea, QoS 1) and one for its voice (the
// voice of its channel, QoS 0), under its own user; each room has the
// instructor's session too (everything of the room). In every room one
// trainee talks on channel 16 (10 s of each 15 s, a GSM frame every 20 ms,
// as a station sends it) and a distress alert goes out every minute (a real
// DSC datagram, staggered between rooms). All of it runs on one thread of
// this program (libmosquitto's own loop functions over poll), so that the
// broker, not the players, is what is measured.
//
// Measured: the broker's CPU and resident memory, the delivery time from
// the publish to each subscriber's receipt (voice and calls), and whether
// anything of one room reached another (crossed, by topic and by the MMSI
// a packet carries).
//   bench_school [ROOMS [CLASS [SECONDS]]]     (default 10 30 180)
#include "DiesWithParent.h"
#include "MonotonicClock.h"
#include "Percentile.h"
#include "ProcessStat.h"
#include "core/dsc/CallBuilder.h"
#include "core/dsc/DatagramWriter.h"
#include "core/dsc/PositionFix.h"
#include "core/net/ClassroomTopics.h"
#include "voice/VoicePacket.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mosquitto.h>
#include <mqtt_protocol.h>
#include <poll.h>
#include <vector>

namespace {

constexpr int Port = 18893;
constexpr int Channel16 = 16; // the voice topic's channel offset the bench uses

struct Client
{
    mosquitto *mosq = nullptr;
    int room = 0;
    bool connected = false;
    QStringList topics; // what it subscribes once connected
};

struct School
{
    int rooms = 10, perRoom = 30;
    std::vector<std::unique_ptr<Client>> clients;
    std::vector<double> voiceMs, callMs;
    quint64 crossed = 0, received = 0;
    QHash<QByteArray, qint64> callSent; // a call's datagram: when it went out
};

QString room(int r)
{
    return QStringLiteral("room%1").arg(r + 1, 2, 10, QLatin1Char('0'));
}

// A trainee's MMSI: room and seat in it, so that a packet says where it is from.
quint32 mmsi(int r, int seat)
{
    return 274000000u + quint32(r) * 1000u + quint32(seat);
}

int roomOfMmsi(quint32 m)
{
    return int((m - 274000000u) / 1000u);
}

School *school = nullptr; // the callbacks' way back (libmosquitto's user data is the client)

void onMessage(mosquitto *, void *data, const mosquitto_message *m, const mosquitto_property *)
{
    const qint64 now = monotonic_ns();
    const auto *client = static_cast<Client *>(data);
    ++school->received;
    const QString topic = QString::fromUtf8(m->topic);
    const QByteArray payload(static_cast<const char *>(m->payload), m->payloadlen);
    if (!topic.startsWith(QStringLiteral("quillet/%1/").arg(room(client->room)))) {
        ++school->crossed;
        return;
    }
    if (topic.startsWith(classroom_topics::voicePrefix(room(client->room)))) {
        const std::optional<voice_packet::Parsed> p = voice_packet::parse(payload);
        if (!p || roomOfMmsi(p->talker) != client->room) {
            ++school->crossed;
            return;
        }
        qint64 sent = 0;
        std::memcpy(&sent, payload.constData() + voice_packet::HeaderSize, sizeof sent);
        school->voiceMs.push_back((now - sent) / 1e6);
    } else if (const auto at = school->callSent.constFind(payload); at != school->callSent.constEnd()) {
        school->callMs.push_back((now - *at) / 1e6);
    } else if (topic.startsWith(classroom_topics::dsc(room(client->room)))) {
        ++school->crossed; // a call no one in this room sent
    }
}

void onConnect(mosquitto *mosq, void *data, int rc, int, const mosquitto_property *)
{
    auto *client = static_cast<Client *>(data);
    if (rc != 0) {
        std::fprintf(stderr, "bench_school: refused: %s\n", mosquitto_reason_string(rc));
        return;
    }
    client->connected = true;
    for (const QString &t : std::as_const(client->topics))
        mosquitto_subscribe_v5(mosq, nullptr, t.toUtf8().constData(), t.contains(QStringLiteral("/voice/")) ? 0 : 1, 0,
                               nullptr);
}

Client *addClient(School &s, int r, const QString &user, const QString &id, const QStringList &topics)
{
    auto client = std::make_unique<Client>();
    client->room = r;
    client->topics = topics;
    client->mosq = mosquitto_new(id.toUtf8().constData(), true, client.get());
    mosquitto_int_option(client->mosq, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
    mosquitto_int_option(client->mosq, MOSQ_OPT_RECEIVE_MAXIMUM, 1000);
    mosquitto_int_option(client->mosq, MOSQ_OPT_TCP_NODELAY, 1);
    mosquitto_username_pw_set(client->mosq, user.toUtf8().constData(), "school");
    mosquitto_connect_v5_callback_set(client->mosq, onConnect);
    mosquitto_message_v5_callback_set(client->mosq, onMessage);
    if (mosquitto_connect_bind_v5(client->mosq, "127.0.0.1", Port, 60, nullptr, nullptr) != MOSQ_ERR_SUCCESS)
        return nullptr;
    s.clients.push_back(std::move(client));
    return s.clients.back().get();
}

// One turn of every client's network loop: poll their sockets for up to ms.
void turn(School &s, int ms)
{
    std::vector<pollfd> fds;
    fds.reserve(s.clients.size());
    for (const auto &c : s.clients)
        fds.push_back(
            pollfd{mosquitto_socket(c->mosq), short(POLLIN | (mosquitto_want_write(c->mosq) ? POLLOUT : 0)), 0});
    ::poll(fds.data(), fds.size(), ms);
    for (size_t i = 0; i < fds.size(); ++i) {
        mosquitto *m = s.clients[i]->mosq;
        if (fds[i].revents & POLLIN)
            mosquitto_loop_read(m, 1);
        if (fds[i].revents & POLLOUT)
            mosquitto_loop_write(m, 1);
        mosquitto_loop_misc(m);
    }
}

struct ProcessFigures
{
    double cpu = 0, rssMb = 0;
};

ProcessFigures processFigures(qint64 pid)
{
    return {process_cpu_seconds(pid), process_resident_mb(pid)};
}

// The broker as the guide configures it, with a user for every trainee
// and instructor and the per-MMSI access list.
bool startBroker(const School &s, const QTemporaryDir &dir, QProcess &broker)
{
    QFile passwords(dir.filePath(QStringLiteral("passwords"))), acl(dir.filePath(QStringLiteral("acl"))),
        conf(dir.filePath(QStringLiteral("mosquitto.conf")));
    if (!passwords.open(QIODevice::WriteOnly) || !acl.open(QIODevice::WriteOnly) || !conf.open(QIODevice::WriteOnly))
        return false;
    for (int r = 0; r < s.rooms; ++r) {
        const QByteArray name = room(r).toUtf8();
        for (int seat = 0; seat < s.perRoom; ++seat) {
            const QByteArray m = QByteArray::number(mmsi(r, seat));
            passwords.write(name + "-" + m + ":school\n");
            acl.write("user " + name + "-" + m + "\ntopic read quillet/" + name + "/#\ntopic write quillet/" + name
                      + "/dsc/" + m + "\ntopic write quillet/" + name + "/voice/+/" + m + "\n\n");
        }
        passwords.write(name + "-instructor:school\n");
        acl.write("user " + name + "-instructor\ntopic readwrite quillet/" + name + "/#\n\n");
    }
    passwords.close();
    acl.close();
    if (QProcess::execute(QStringLiteral("mosquitto_passwd"), {QStringLiteral("-U"), passwords.fileName()}) != 0)
        return false;
    conf.write("per_listener_settings false\nallow_anonymous false\npassword_file " + passwords.fileName().toUtf8()
               + "\nacl_file " + acl.fileName().toUtf8()
               + "\nmax_queued_messages 10000\nmax_inflight_messages 1000\nmax_packet_size 70000\n"
                 "set_tcp_nodelay true\nretain_available false\npersistence false\nlog_dest none\nuser root\n"
                 "max_connections -1\nlistener "
               + QByteArray::number(Port) + " 127.0.0.1\n");
    conf.close();
    broker.start(QStringLiteral("mosquitto"), {QStringLiteral("-c"), conf.fileName()});
    if (!broker.waitForStarted(3000))
        return false;
    QThread::msleep(300);
    return broker.state() == QProcess::Running;
}

// A session (quillet-exercise run) playing count stations in room 1: its
// threads and its connections to the broker, once it has settled.
QString sessionFootprint(const QTemporaryDir &dir, int count)
{
    QFile toml(dir.filePath(QStringLiteral("played%1.toml").arg(count)));
    QFile password(dir.filePath(QStringLiteral("password")));
    if (!toml.open(QIODevice::WriteOnly) || !password.open(QIODevice::WriteOnly))
        return QStringLiteral("no files");
    password.write("school\n");
    password.close();
    toml.write("[exercise]\ntitle = \"Played\"\nduration = \"10m\"\n");
    for (int i = 0; i < count; ++i)
        toml.write(QStringLiteral("\n[[station]]\nname = \"Ship %1\"\nmmsi = \"2270%2\"\nposition = \"42N 009E\"\n"
                                  "answers = [\"routine\"]\n")
                       .arg(i)
                       .arg(i, 5, 10, QLatin1Char('0'))
                       .toUtf8());
    toml.close();
    QProcess session;
    dies_with_parent(session);
    session.start(QStringLiteral(QUILLET_EXERCISE_PROGRAM),
                  {QStringLiteral("run"), toml.fileName(), QStringLiteral("--server"),
                   QStringLiteral("mqtt://127.0.0.1:%1").arg(Port), QStringLiteral("--room"), room(0),
                   QStringLiteral("--user"), room(0) + QStringLiteral("-instructor"), QStringLiteral("--password-file"),
                   password.fileName()});
    if (!session.waitForStarted(3000))
        return QStringLiteral("did not start");
    QThread::sleep(3);
    const int threads = int(QDir(QStringLiteral("/proc/%1/task").arg(session.processId()))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
    QProcess ss;
    ss.start(QStringLiteral("ss"), {QStringLiteral("-tnpH"), QStringLiteral("dport = :%1").arg(Port)});
    ss.waitForFinished(3000);
    const int connections =
        int(ss.readAllStandardOutput().count(QStringLiteral("pid=%1,").arg(session.processId()).toUtf8()));
    session.kill();
    session.waitForFinished(3000);
    return QStringLiteral("%1 threads, %2 connections").arg(threads).arg(connections);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    School s;
    school = &s;
    const QStringList args = app.arguments();
    s.rooms = args.value(1, QStringLiteral("10")).toInt();
    s.perRoom = args.value(2, QStringLiteral("30")).toInt();
    const int seconds = args.value(3, QStringLiteral("180")).toInt();
    for (const char *tool : {"mosquitto", "mosquitto_passwd"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
            std::printf("school: not measured (%s is missing)\n", tool);
            return 0;
        }
    QTemporaryDir dir;
    QProcess broker;
    dies_with_parent(broker);
    if (!startBroker(s, dir, broker)) {
        std::printf("school: not measured (mosquitto did not start)\n");
        return 0;
    }
    std::printf("a session playing 1 station: %s; playing 30: %s\n", qPrintable(sessionFootprint(dir, 1)),
                qPrintable(sessionFootprint(dir, 30)));
    std::fflush(stdout);
    mosquitto_lib_init();
    std::vector<Client *> talkers;
    std::vector<std::vector<Client *>> callsOf(size_t(s.rooms)); // each seat's calls connection
    for (int r = 0; r < s.rooms; ++r) {
        const QString name = room(r);
        for (int seat = 0; seat < s.perRoom; ++seat) {
            const QString user = name + u'-' + QString::number(mmsi(r, seat));
            Client *calls = addClient(
                s, r, user, user + QStringLiteral("-dsc"),
                {classroom_topics::allDscFrom(name), classroom_topics::dsc(name), classroom_topics::world(name)});
            Client *voice =
                addClient(s, r, user, user + QStringLiteral("-voice"), {classroom_topics::allVoiceOf(name, Channel16)});
            if (!calls || !voice) {
                std::printf("school: not measured (a station could not connect)\n");
                return 0;
            }
            callsOf[size_t(r)].push_back(calls);
            if (seat == 0)
                talkers.push_back(voice);
        }
        // The instructor's session: every call and every channel's voice.
        const QString instructor = name + QStringLiteral("-instructor");
        addClient(s, r, instructor, instructor,
                  {classroom_topics::allDscFrom(name), classroom_topics::dsc(name), classroom_topics::allVoice(name)});
    }
    // Everyone connected and subscribed.
    const qint64 connecting = monotonic_ns();
    while (monotonic_ns() - connecting < 20000000000LL) {
        turn(s, 10);
        if (std::all_of(s.clients.begin(), s.clients.end(), [](const auto &c) { return c->connected; }))
            break;
    }
    const auto connected =
        std::count_if(s.clients.begin(), s.clients.end(), [](const auto &c) { return c->connected; });
    for (int i = 0; i < 100; ++i)
        turn(s, 10); // the subscriptions taken
    s.received = 0;

    const ProcessFigures before = processFigures(broker.processId());
    const qint64 start = monotonic_ns();
    std::vector<quint32> frame(size_t(s.rooms), 0);
    std::vector<quint16> spurt(size_t(s.rooms), 1);
    qint64 nextFrame = start;
    for (;;) {
        const qint64 now = monotonic_ns();
        if (now - start >= qint64(seconds) * 1000000000LL)
            break;
        if (now >= nextFrame) {
            const qint64 tick = nextFrame;
            nextFrame += 20000000;
            for (int r = 0; r < s.rooms; ++r) {
                // Talking 10 s of every 15 s, the rooms out of step.
                const double inCycle = std::fmod((tick - start) / 1e9 + r * 1.5, 15.0);
                if (inCycle >= 10) {
                    if (frame[size_t(r)]) {
                        frame[size_t(r)] = 0;
                        ++spurt[size_t(r)];
                    }
                    continue;
                }
                QByteArray gsm(voice_packet::FrameSize, '\0');
                const qint64 stamp = monotonic_ns();
                std::memcpy(gsm.data(), &stamp, sizeof stamp); // the frame's bytes carry when it went
                const QByteArray packet = voice_packet::build(spurt[size_t(r)], frame[size_t(r)]++, mmsi(r, 0), gsm);
                const QByteArray topic = classroom_topics::voice(room(r), Channel16, mmsi(r, 0)).toUtf8();
                mosquitto_publish_v5(talkers[size_t(r)]->mosq, nullptr, topic.constData(), int(packet.size()),
                                     packet.constData(), 0, false, nullptr);
            }
            // A distress alert each minute in each room, rooms 6 s apart,
            // from another seat each time.
            for (int r = 0; r < s.rooms; ++r) {
                const qint64 since = tick - (start + qint64(r) * 6000000000LL);
                if (since < 0 || since % 60000000000LL != 0)
                    continue;
                const int seat = int(since / 60000000000LL) % s.perRoom;
                const QString from = QString::number(mmsi(r, seat));
                const OutgoingCall call = call_builder::distress_alert(from, QStringLiteral("10"), PositionFix{});
                const QByteArray datagram = datagram_text(call.writer, call.call, from, KeyOrder::Standard).toLatin1();
                s.callSent.insert(datagram, monotonic_ns());
                mosquitto_publish_v5(callsOf[size_t(r)][size_t(seat)]->mosq, nullptr,
                                     classroom_topics::dscFrom(room(r), from).toUtf8().constData(),
                                     int(datagram.size()), datagram.constData(), 1, false, nullptr);
            }
        }
        turn(s, int(std::max<qint64>(0, (nextFrame - monotonic_ns()) / 1000000)));
    }
    for (int i = 0; i < 50; ++i)
        turn(s, 10); // the last deliveries
    const ProcessFigures after = processFigures(broker.processId());
    const ProcessFigures players = processFigures(QCoreApplication::applicationPid());
    const double elapsed = (monotonic_ns() - start) / 1e9;
    std::vector<double> all = s.voiceMs;
    all.insert(all.end(), s.callMs.begin(), s.callMs.end());
    const size_t callsExpected = s.callSent.size() * size_t(s.perRoom + 1);
    std::printf(
        "a school on one classroom server: %d rooms of %d stations (%d connections with the sessions), "
        "%d s; connected %lld; messages delivered %llu (%.0f a second); voice p50 %.1f ms, p99 %.1f ms; "
        "calls p50 %.1f ms, p99 %.1f ms, %zu of %zu delivered; broker CPU %.1f%%, resident %.1f MB; the players' "
        "CPU (this program) %.1f%%\n",
        s.rooms, s.perRoom, int(s.clients.size()), seconds, (long long)connected, (unsigned long long)s.received,
        s.received / elapsed, percentile(s.voiceMs, 0.5), percentile(s.voiceMs, 0.99), percentile(s.callMs, 0.5),
        percentile(s.callMs, 0.99), s.callMs.size(), callsExpected, (after.cpu - before.cpu) / elapsed * 100,
        after.rssMb, players.cpu / elapsed * 100);
    std::printf("school rooms=%d clients=%d broker_cpu=%.1f broker_rss_mb=%.1f delivery_p99_ms=%.1f crossed=%llu\n",
                s.rooms, s.rooms * s.perRoom, (after.cpu - before.cpu) / elapsed * 100, after.rssMb,
                percentile(all, 0.99), (unsigned long long)s.crossed);
    for (auto &c : s.clients) {
        mosquitto_disconnect(c->mosq);
        mosquitto_destroy(c->mosq);
    }
    mosquitto_lib_cleanup();
    broker.terminate();
    broker.waitForFinished(3000);
    return 0;
}
