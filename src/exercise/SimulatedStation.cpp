/*
 * Plays one station of an exercise on a headless Station that it configures with the profile's
 * MMSI and position and the link's network settings. Each call the Station logs comes back through
 * logged, which asks the coast station rules for an answer and, after the answer's delay scaled by
 * the exercise speed, builds and sends the acknowledgement in answer. Injects turn a kind name
 * into a DSC call or a voice file, and speak sends a WAV file out on a channel's transmit port.
 * The VoiceEngine is made on first use and kept for the station's life.
 */
#include "SimulatedStation.h"

#include "ExerciseLogging.h"
#include "core/dsc/CallBuilder.h"
#include "core/dsc/CallKind.h"
#include "core/dsc/PositionFix.h"
#include "core/log/AckBuilder.h"
#include "core/log/LogRules.h"
#include "core/net/SocketError.h"
#include "voice/VoiceEngine.h"

#include <QTimer>

SimulatedStation::SimulatedStation(const SimulatedStationProfile &profile, ClassroomLink &link, AudioThread &audio,
                                   StationEnvironment environment, QObject *parent)
    : QObject(parent), m_profile(profile), m_link(link), m_audio(audio),
      m_station(std::move(environment), link.dscTransport())
{
    // The Station gets its own MMSI and the profile's latitude and longitude, so the fixes it
    // draws for replies and distress alerts lie near the profile's position.
    StationSettings settings;
    settings.stationMmsi = profile.mmsi;
    settings.network = link.settings();
    settings.latitudeDegrees = profile.latitudeDegrees;
    settings.northSouth = profile.northSouth;
    settings.longitudeDegrees = profile.longitudeDegrees;
    settings.eastWest = profile.eastWest;
    m_station.configureWith(settings);
    // Each logged row reaches logged, which is the only path to an automatic answer.
    connect(&m_station, &Station::callLogged, this, &SimulatedStation::logged);
    connect(&m_station, &Station::broadcastRouteChanged, this,
            [this](const QString &route) { emit said(tr("%1: calls go to %2").arg(m_profile.name, route)); });
    // Connected now, so that its first words are not lost to the connecting.
    if (link.viaServer())
        voice();
}

VoiceEngine &SimulatedStation::voice()
{
    // Made on first use and then kept, so it joins the link only once; one made in the constructor
    // keeps its connection ready for a later speak.
    if (!m_voice) {
        m_voice = std::make_unique<VoiceEngine>(&m_audio);
        m_voice->setTalker(m_profile.mmsi.toUInt());
        m_voice->join(m_link);
    }
    return *m_voice;
}

SimulatedStation::~SimulatedStation() = default;

void SimulatedStation::hear(const QByteArray &datagram)
{
    m_station.receive(datagram);
}

void SimulatedStation::logged(int row)
{
    // No answer from the rules means the station stays silent and says nothing on the terminal.
    const std::optional<CoastStationAnswer> a = coast_station_rules::answer(m_station, row, m_profile);
    if (!a)
        return;
    // The rule's delay is divided by the exercise speed: 5000 ms at speed 2 gives 2500 ms, shown
    // as "2.5 s". When the station answers immediately, the delay is 0.
    const int delay = m_immediate ? 0 : int(a->delayMs / m_speed);
    const DscCall heard = m_station.log().entry(row).call();
    const QString from = heard.TXMMSI;
    emit said(tr("%1 heard %2 from %3; answers in %4 s")
                  .arg(m_profile.name, a->answers, from, QString::number(delay / 1000.0, 'f', 1)));
    // The log may have trimmed the row by then: the call goes along.
    QTimer::singleShot(delay, this, [this, heard, a = *a] { answer(heard, a); });
}

void SimulatedStation::answer(const DscCall &heard, const CoastStationAnswer &a)
{
    const QString own = m_profile.mmsi;
    OutgoingCall call;
    // Each kind of answer builds its acknowledgement from the heard call and this station's own
    // MMSI; a position reply carries a fix drawn near the station's position.
    switch (a.kind) {
    case AckKind::Distress:
        call = ack_builder::distress_ack(heard, own);
        break;
    case AckKind::Routine:
        call = ack_builder::routine_ack(heard, own, a.channel, a.able);
        break;
    case AckKind::PosRequest:
        call = ack_builder::position_reply(heard, own, m_station.drawFix());
        break;
    case AckKind::PosReport:
        call = ack_builder::position_report_ack(heard, own);
        break;
    case AckKind::Polling:
        call = ack_builder::polling_ack(heard, own);
        break;
    case AckKind::Test:
        call = ack_builder::test_ack(heard, own);
        break;
    }
    const QString to = heard.TXMMSI;
    // A failed send is reported on the terminal and ends the answer there, so no spoken reply
    // follows it.
    if (const Result<> sent = send(call); !sent) {
        emit said(tr("%1 could not answer %2: %3").arg(m_profile.name, to, sent.text()));
        return;
    }
    QString what = call_kind::of(call.call);
    // A routine answer names the channel it is able on, or the rule's reason for being unable.
    if (a.kind == AckKind::Routine)
        what += a.able ? tr(" able on channel %1").arg(a.channel) : tr(" unable: %1").arg(a.reason);
    emit said(tr("%1 sent %2 to %3").arg(m_profile.name, what, to));
    // A spoken reply follows only an able routine acknowledgement, on the channel it offered, and
    // only when the profile has reply words.
    if (a.kind == AckKind::Routine && a.able && !m_profile.spokenReply.isEmpty()) {
        // The other station needs a moment to change channel.
        QTimer::singleShot(m_immediate ? 0 : int(m_profile.replyAfterMs / m_speed), this, [this, channel = a.channel] {
            if (const Result<> spoken = speak(m_profile.spokenReply, channel))
                emit said(tr("%1 speaks on channel %2").arg(m_profile.name, channel));
            else
                emit said(tr("%1 cannot speak on channel %2: %3").arg(m_profile.name, channel, spoken.text()));
        });
    }
}

Result<> SimulatedStation::send(const OutgoingCall &call, const QString &as)
{
    // Station failures arrive as exceptions; they become a Failed result that carries the
    // exception's text.
    try {
        if (as.isEmpty())
            m_station.send(call);
        else
            m_station.sendAs(call, as);
        return {};
    } catch (const std::exception &e) {
        return Failure{Failure::Kind::Failed, QString::fromStdString(e.what())};
    }
}

Result<> SimulatedStation::inject(const Inject &inject)
{
    // A call is built with the inject's sender MMSI when it names one, otherwise with the
    // station's own. The send then goes out as that same sender.
    const QString own = inject.fromMmsi.isEmpty() ? m_profile.mmsi : inject.fromMmsi;
    const QString &kind = inject.kind;
    // The position the call carries: drawn near the station's, or in the
    // whole degrees a variant gives ("44N 008E").
    auto fix = [this, &inject] {
        // The rest of the drawn fix stays as drawn; only the whole degrees and hemispheres are
        // replaced. For "44N 008E" that gives latitude "44", "N", longitude "008", "E".
        PositionFix f = m_station.drawFix();
        const QStringList parts = inject.position.split(u' ', Qt::SkipEmptyParts);
        // Anything other than two parts of at least two characters each leaves the drawn fix
        // unchanged.
        if (parts.size() == 2 && parts[0].size() >= 2 && parts[1].size() >= 2) {
            // The number is reparsed and zero-padded, two digits for latitude and three for
            // longitude, so "8E" becomes "008".
            f.latd = QStringLiteral("%1").arg(parts[0].chopped(1).toInt(), 2, 10, QLatin1Char('0'));
            f.ns = parts[0].right(1);
            f.lond = QStringLiteral("%1").arg(parts[1].chopped(1).toInt(), 3, 10, QLatin1Char('0'));
            f.ew = parts[1].right(1);
        }
        return f;
    };
    // A voice inject sends no DSC call: its wav field is spoken on its channel.
    if (kind == QLatin1String("voice"))
        return speak(inject.wav, inject.channel);
    OutgoingCall call;
    // An acknowledgement answers a call the trainee's station (to) would have sent.
    auto callFromTrainee = [](const OutgoingCall &original) { return original.call; };
    if (kind == QLatin1String("routine"))
        call = call_builder::routine_call(own, inject.to, inject.channel);
    else if (kind == QLatin1String("group"))
        call = call_builder::group_call(own, inject.to, inject.channel);
    else if (kind == QLatin1String("all_ships_safety"))
        call = call_builder::all_ships_call(call_builder::AllShipsKind::Safety);
    else if (kind == QLatin1String("all_ships_urgency"))
        call = call_builder::all_ships_call(call_builder::AllShipsKind::Urgency);
    else if (kind == QLatin1String("position_request"))
        call = call_builder::individual_call(own, inject.to, call_builder::IndividualKind::PositionRequest);
    else if (kind == QLatin1String("polling"))
        call = call_builder::individual_call(own, inject.to, call_builder::IndividualKind::Polling);
    else if (kind == QLatin1String("test"))
        call = call_builder::individual_call(own, inject.to, call_builder::IndividualKind::Test);
    else if (kind == QLatin1String("position_report"))
        call = call_builder::position_report(own, inject.to, fix());
    else if (kind == QLatin1String("distress"))
        call = call_builder::distress_alert(own, inject.nature, fix());
    else if (kind == QLatin1String("distress_ack"))
        call = ack_builder::distress_ack(
            callFromTrainee(call_builder::distress_alert(inject.to, inject.nature, m_station.drawFix())), own);
    else if (kind == QLatin1String("routine_ack"))
        call = ack_builder::routine_ack(callFromTrainee(call_builder::routine_call(inject.to, own, inject.channel)),
                                        own, inject.channel, inject.able);
    else if (kind == QLatin1String("position_reply"))
        call = ack_builder::position_reply(callFromTrainee(call_builder::individual_call(
                                               inject.to, own, call_builder::IndividualKind::PositionRequest)),
                                           own, fix());
    else if (kind == QLatin1String("position_report_ack"))
        call = ack_builder::position_report_ack(
            callFromTrainee(call_builder::position_report(inject.to, own, m_station.drawFix())), own);
    else if (kind == QLatin1String("polling_ack"))
        call = ack_builder::polling_ack(
            callFromTrainee(call_builder::individual_call(inject.to, own, call_builder::IndividualKind::Polling)), own);
    else if (kind == QLatin1String("test_ack"))
        call = ack_builder::test_ack(
            callFromTrainee(call_builder::individual_call(inject.to, own, call_builder::IndividualKind::Test)), own);
    else
        return Failure{Failure::Kind::NotFound, tr("no such kind of call: %1").arg(kind)};
    // An unknown kind returns NotFound before anything is sent.
    return send(call, inject.fromMmsi);
}

int SimulatedStation::channelRow(const QString &channel) const
{
    // Rows are numbered from 1 to ChannelTable::Rows inclusive, and the first row whose channel
    // text matches wins.
    for (int row = 1; row <= ChannelTable::Rows; ++row)
        if (m_station.channels().row(row).channel.str() == channel)
            return row;
    return -1;
}

Result<> SimulatedStation::speak(const QString &wav, const QString &channel)
{
    const int row = channelRow(channel);
    // A channel missing from the table gets default ports, so it is reported by the same check as
    // a row without a transmit port.
    const Station::VoicePorts ports = row < 0 ? Station::VoicePorts{} : m_station.voicePorts(row);
    if (!ports.transmitPort())
        return Failure{Failure::Kind::NotFound, tr("channel %1 has no voice port").arg(channel)};
    VoiceEngine &engine = voice();
    // Any file still playing is stopped first, so the new one does not overlap it.
    engine.stopFile();
    engine.setPorts(0, ports.transmitPort());
    // When the file cannot be played, the engine's own error text becomes the failure.
    if (!engine.transmitFile(wav))
        return Failure{Failure::Kind::Failed, engine.fileError()};
    qCDebug(lcExercise) << m_profile.name << "speaks" << wav << "on port" << ports.transmitPort();
    return {};
}
