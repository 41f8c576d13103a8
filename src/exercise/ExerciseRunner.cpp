#include "ExerciseRunner.h"

#include "CallKind.h"
#include "ExerciseLogging.h"
#include "VoiceRecorder.h"
#include "core/dsc/DatagramParser.h"
#include "core/log/LogRules.h"
#include "core/net/UdpServer.h"
#include "core/text/Ascii.h"

#include <QDateTime>
#include <QSet>

ExerciseRunner::ExerciseRunner(Exercise exercise, Options options, StationEnvironment environment, QObject *parent)
    : QObject(parent), m_exercise(std::move(exercise)), m_options(std::move(options)),
      m_environment(std::move(environment))
{
    for (const SimulatedStationSpec &spec : std::as_const(m_exercise.stations)) {
        auto *s = new SimulatedStation(spec, m_options.network, m_environment, this);
        s->setSpeed(m_options.speed);
        s->setImmediate(m_options.immediate);
        connect(s, &SimulatedStation::said, this, &ExerciseRunner::said);
        connect(s, &SimulatedStation::said, this,
                [this, name = spec.name](const QString &line) { recordEvent(QStringLiteral("station"), name, line); });
        m_stations << s;
    }
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &ExerciseRunner::tick);
}

ExerciseRunner::~ExerciseRunner()
{
    stop();
}

Exercise ExerciseRunner::partnerExercise(const QString &mmsi, const QString &position, const QString &spokenReply)
{
    Exercise x;
    x.title = QStringLiteral("Practice partner");
    SimulatedStationSpec coast;
    coast.name = QStringLiteral("Coast station");
    coast.mmsi = mmsi;
    coast.answers = {"routine", "position_request", "polling", "test", "distress", "position_report"};
    coast.spokenReply = spokenReply;
    if (!position.isEmpty()) {
        // Checked by the caller: "43N 007E".
        const QStringList parts = position.split(u' ', Qt::SkipEmptyParts);
        coast.latitudeDegrees = parts.value(0).chopped(1).rightJustified(2, u'0');
        coast.northSouth = parts.value(0).right(1);
        coast.longitudeDegrees = parts.value(1).chopped(1).rightJustified(3, u'0');
        coast.eastWest = parts.value(1).right(1);
    }
    x.stations << coast;
    return x;
}

void ExerciseRunner::start()
{
    m_server = std::make_unique<UdpServer>(quint16(m_options.network.dataPort));
    connect(m_server.get(), &UdpServer::datagramReceived, this, &ExerciseRunner::hear);
    m_server->activate(); // throws when the port is held
    if (!m_options.recordPath.isEmpty()) {
        m_record = std::make_unique<SessionRecord>();
        m_record->create(m_options.recordPath, m_exercise.title, m_options.speed);
        m_record->addExpectations(m_exercise.expectations);
        // Every channel's voice, from the first simulated station's channel table.
        QMap<quint16, QString> channels;
        if (!m_stations.isEmpty()) {
            Station &s = m_stations.first()->station();
            for (int row = 1; row <= ChannelTable::Rows; ++row)
                if (const quint16 port = s.voicePorts(row).receivePort())
                    channels.insert(port, s.channels().row(row).channel.str());
        }
        m_recorder = new VoiceRecorder(this);
        connect(m_recorder, &VoiceRecorder::spurtEnded, this, [this](const RecordedSpurt &spurt) {
            if (m_record)
                m_record->addSpurt(spurt);
            emit said(QStringLiteral("talk on channel %1 by %2, %3 s")
                          .arg(spurt.channel, spurt.talker.isEmpty() ? QStringLiteral("?") : spurt.talker,
                               QString::number((spurt.endMs - spurt.startMs) / 1000.0, 'f', 1)));
        });
        QString error;
        m_recorder->start(channels, &error);
        if (!error.isEmpty())
            emit said(error);
    }
    m_running = true;
    m_nextInject = 0;
    m_clock.start();
    recordEvent(QStringLiteral("start"), m_exercise.path, m_exercise.title);
    m_timer.start();
    tick();
}

void ExerciseRunner::stop()
{
    if (!m_running)
        return;
    m_running = false;
    m_timer.stop();
    if (m_recorder)
        m_recorder->stop();
    recordEvent(QStringLiteral("stop"), QString(), QStringLiteral("after %1 s").arg(elapsedMs() / 1000.0, 0, 'f', 1));
    if (m_record)
        m_record->close();
    m_server.reset();
    emit finished();
}

qint64 ExerciseRunner::elapsedMs() const
{
    return m_clock.isValid() ? qint64(m_clock.elapsed() * m_options.speed) : 0;
}

double ExerciseRunner::progress() const
{
    if (m_exercise.durationMs <= 0)
        return 0;
    return std::min(1.0, double(elapsedMs()) / double(m_exercise.durationMs));
}

void ExerciseRunner::tick()
{
    const qint64 now = elapsedMs();
    while (m_running && m_nextInject < m_exercise.injects.size() && m_exercise.injects[m_nextInject].atMs <= now) {
        const int index = m_nextInject++;
        const Inject &inject = m_exercise.injects[index];
        for (SimulatedStation *s : std::as_const(m_stations)) {
            if (s->spec().name != inject.from)
                continue;
            QString error;
            const bool sent = s->inject(inject, &error);
            const QString line = sent ? QStringLiteral("inject %1: %2 sent %3%4")
                                            .arg(inject.id, inject.from, inject.kind,
                                                 inject.to.isEmpty() ? QString() : QStringLiteral(" to ") + inject.to)
                                      : QStringLiteral("inject %1 failed: %2").arg(inject.id, error);
            emit said(line);
            recordEvent(sent ? QStringLiteral("inject") : QStringLiteral("inject failed"), inject.id, line);
        }
        emit injectSent(index);
    }
    if (m_running && m_exercise.durationMs > 0 && now >= m_exercise.durationMs)
        stop();
}

void ExerciseRunner::hear(const QByteArray &datagram, const QString &source)
{
    const DscCall call = parse_datagram(ascii_decode(datagram));
    QSet<QString> simulated;
    for (const SimulatedStationSpec &s : std::as_const(m_exercise.stations))
        simulated.insert(s.mmsi);
    const QString kind = call_kind::of(call);
    qCDebug(lcExercise) << "heard" << kind << "from" << call.TXMMSI.str() << source;
    if (m_record) {
        const InterpretedCall shown = interpret_call(call, QString(), QString());
        auto cell = [&shown](LogColumn c) { return shown.cells[size_t(c)]; };
        RecordedCall r;
        r.atMs = QDateTime::currentMSecsSinceEpoch();
        r.source = source;
        r.from = cell(LogColumn::From);
        r.to = cell(LogColumn::To);
        r.format = cell(LogColumn::Format);
        r.category = cell(LogColumn::Category);
        r.information = cell(LogColumn::Information);
        r.nature = cell(LogColumn::Nature);
        r.latitude = cell(LogColumn::Latitude);
        r.longitude = cell(LogColumn::Longitude);
        r.positionTime = cell(LogColumn::PositionTime);
        r.channel = cell(LogColumn::Channel);
        r.kind = kind;
        r.simulated = simulated.contains(call.TXMMSI.str());
        r.datagram = ascii_decode(datagram);
        m_record->addCall(r);
    }
    if (!simulated.contains(call.TXMMSI.str()))
        emit said(QStringLiteral("heard %1 from %2 (%3)%4")
                      .arg(kind.isEmpty() ? QStringLiteral("a call") : kind, call.TXMMSI.str(), source,
                           call.RXMMSI.str().isEmpty() ? QString() : QStringLiteral(" to ") + call.RXMMSI.str()));
    for (SimulatedStation *s : std::as_const(m_stations))
        s->hear(datagram);
}

void ExerciseRunner::recordEvent(const QString &kind, const QString &ref, const QString &text)
{
    if (m_record && (m_running || kind == QLatin1String("stop")))
        m_record->addEvent({QDateTime::currentMSecsSinceEpoch(), kind, ref, text});
}
