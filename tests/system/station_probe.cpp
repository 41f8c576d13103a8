// One station for tests across network namespaces: the real main window,
// headless, driven by a list of steps that press its buttons and answer its
// dialogs as a trainee would.
//
//   station_probe FOLDER [--ready FIFO] [--timeout-ms T] [--clock HH:MM]
//                 [--fixed-draws] STEP...
//
// Steps, run in order:
//   wait:N                 until N calls are logged
//   routine:MMSI:ITEM      ROUTINE to MMSI, channel item ITEM, Transmit
//   distress:ITEM          DISTRESS with nature item ITEM, Transmit
//   ack:ROW:BUTTON[:OPTS]  click log row ROW, press BUTTON, answer Transmit;
//                          OPTS for the routine acknowledgement: unable, ITEM
//   print                  the log rows with their markers, and the alarms
//   after:MS               let MS milliseconds pass
//   channel:ROW            select channel row ROW
//   ptt-down, ptt-up       press and release push-to-talk
//   call:KIND:MMSI         a position request, poll or test call to MMSI
//                          (KIND position, poll, test), sent by the station
//   sea                    until the classroom's sea has come
//   nogps                  until the station says "NO GPS"; prints "GPS …"
//                          with what its status bar says
//   posreport:MMSI:POS     POS REPORT to MMSI; asked for the position by
//                          hand, gives POS ("42_39.000N_007_00.000E")
//   online                 until the classroom server has taken the station
//                          (the station is ready only then)
//   commands               push-to-talk from standard input until its end or
//                          "quit": "ptt-down" answers "talking", "ptt-up"
//                          answers "stopped", "channel ROW" selects channel
//                          row ROW and answers "tuned", "distress ITEM"
//                          sends a distress alert of nature item ITEM and
//                          answers "sent NS" (a line each on standard output)
//
//   --trace-log: "logged NS" on standard output as each call enters the
//   log (NS: the monotonic clock's nanoseconds, as "sent NS"), for the
//   benchmarks of a class
//
//   station_probe --measure FILE.raw FREQ   prints the amplitude of FREQ and
//                 the level of a raw 16-bit mono 16000 Hz recording, and the
//                 amplitude of FREQ in its loudest quarter second (peak)
#include "MonotonicClock.h"
#include "StdinCommands.h"
#include "TakeOption.h"
#include "Tone.h"
#include "core/dsc/CallBuilder.h"
#include "core/log/LogRules.h"
#include "core/net/MqttConnection.h"
#include "core/station/Station.h"
#include "ui/AlarmPanels.h"
#include "ui/MainWindow.h"
#include "ui/MessagePage.h"
#include "ui/Modal.h"
#include "ui/RadioPage.h"
#include "ui/dialogs/DestinationMmsiDialog.h"
#include "ui/dialogs/DistressAlertDialog.h"
#include "ui/dialogs/ManualPositionDialog.h"
#include "ui/dialogs/RoutineAckDialog.h"
#include "ui/dialogs/RoutineCallDialog.h"
#include "ui/widgets/LogColumns.h"
#include "ui/widgets/RadioGroup.h"
#include "voice/VoiceEngine.h"
#include "voice/VoiceReceiver.h"
#include "voice/VoiceSender.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>

namespace {
int logged(MainWindow &form)
{
    return form.station().log().callCount();
}

// The marker as drawn: shape and colours.
QString markerLook(const LogMarker &m)
{
    static const char *const shapes[] = {"no marker", "right arrow", "left arrow", "diamond", "acknowledged"};
    if (m.shape == MarkerShape::None)
        return QStringLiteral("no marker");
    return QStringLiteral("%1, %2 on %3").arg(QLatin1String(shapes[int(m.shape)]), m.fill.name(), m.outline.name());
}

void print(MainWindow &form)
{
    const MessageLog &log = form.station().log();
    for (int r = 0; r < log.callCount(); ++r) {
        const LogEntry &row = log.entry(r);
        const LogTexts texts = log_texts(row);
        QStringList cells(texts.begin() + int(LogColumn::From), texts.end());
        cells << markerLook(row.marker);
        std::printf("ROW %s\n", cells.join(u'|').toUtf8().constData());
    }
    const AlarmPanels *alarms = form.alarmPanels();
    std::printf("ALARMS distress=%d routine=%d request=%d report=%d\n", alarms->isFlashing(AlarmClass::Distress),
                alarms->isFlashing(AlarmClass::Routine), alarms->isFlashing(AlarmClass::Request),
                alarms->isFlashing(AlarmClass::Report));
    std::fflush(stdout);
}

// Answers the next dialog with act; message boxes are printed and answered OK.
std::function<void(QDialog &)> next_dialog;

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: station_probe FOLDER [options] STEP...\n");
        return 2;
    }
    if (args.first() == QLatin1String("--measure") && args.size() >= 3) {
        QFile raw(args[1]);
        if (!raw.open(QIODevice::ReadOnly))
            return 2;
        const QByteArray bytes = raw.readAll();
        const QVector<short> samples(reinterpret_cast<const short *>(bytes.constData()),
                                     reinterpret_cast<const short *>(bytes.constData()) + bytes.size() / 2);
        const double frequency = args[2].toDouble();
        // The loudest quarter second: a short talk in a long recording.
        double peak = 0;
        for (qsizetype at = 0; at + 4000 <= samples.size(); at += 2000)
            peak = std::max(peak, tone_amplitude(samples.mid(at, 4000), 16000, frequency));
        std::printf("tone=%d amplitude=%.0f level=%.0f seconds=%.1f peak=%.0f\n", has_tone(samples, 16000, frequency),
                    tone_amplitude(samples, 16000, frequency), rms(samples), samples.size() / 16000.0, peak);
        return 0;
    }
    StationEnvironment environment;
    environment.setProgramFolder(args.takeFirst());
    const QString ready = take_option(args, "--ready");
    const QString timeout = take_option(args, "--timeout-ms");
    const QString clock = take_option(args, "--clock");
    const bool traceLog = args.removeAll(QStringLiteral("--trace-log")) > 0;
    if (!clock.isEmpty())
        environment.setClock([clock] { return QDateTime(QDate::currentDate(), QTime::fromString(clock, "HH:mm")); });
    if (args.removeAll(QStringLiteral("--fixed-draws"))) {
        auto draws = std::make_shared<QList<int>>(QList<int>{7, 512, 33, 48});
        environment.setDraw([draws](int) {
            const int v = draws->takeFirst();
            draws->append(v);
            return v;
        });
    }
    modal::set_responder([](const modal::Request &r) {
        if (!r.dialog) {
            std::fprintf(stderr, "message: %s\n", qPrintable(r.text));
            return int(QMessageBox::Ok);
        }
        if (next_dialog)
            std::exchange(next_dialog, {})(*r.dialog);
        return r.dialog->result();
    });

    MainWindow form(environment);
    form.show();
    if (!form.station().transport().isReceiving())
        return 3;

    QStringList steps = args;
    bool pausing = false; // calls that come during a pause wait for its end
    bool commanded = false;
    auto sayReady = [&ready] {
        QFile fifo(ready);
        if (!ready.isEmpty() && fifo.open(QIODevice::WriteOnly))
            fifo.write("ready\n");
    };
    const bool readyWhenOnline = steps.contains(QStringLiteral("online"));
    std::function<void()> advance = [&] {
        if (pausing)
            return;
        while (!steps.isEmpty()) {
            const QStringList step = steps.first().split(u':');
            const QString kind = step[0];
            if (kind == "wait") {
                if (logged(form) < step.value(1).toInt())
                    return; // the next datagram brings us back
            } else if (kind == "online") {
                const MqttConnection *server = form.station().classroomConnection();
                if (!server) {
                    std::fprintf(stderr, "no classroom server in the settings\n");
                    app.exit(2);
                    return;
                }
                if (server->state() != MqttConnection::State::Connected)
                    return; // its connected signal brings us back
                sayReady();
            } else if (kind == "print") {
                print(form);
            } else if (kind == "after") {
                steps.removeFirst();
                pausing = true;
                QTimer::singleShot(step.value(1).toInt(), &app, [&] {
                    pausing = false;
                    advance();
                });
                return;
            } else if (kind == "channel") {
                form.station().channelSelector().select(step.value(1).toInt());
            } else if (kind == "commands") {
                if (commanded)
                    return;
                commanded = true;
                read_stdin_commands(app, [&form](const QByteArray &command) {
                    // The trainee holds Space on the focused push-to-talk key.
                    PushToTalkButton *key = form.radioPage()->pushToTalk;
                    if (command == "ptt-down") {
                        key->setFocus(Qt::TabFocusReason);
                        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                        QCoreApplication::sendEvent(key, &press);
                        std::printf(key->isHeld() ? "talking\n" : "refused\n");
                    } else if (command == "ptt-up") {
                        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                        QCoreApplication::sendEvent(key, &release);
                        std::printf("stopped\n");
                    } else if (command.startsWith("channel ")) {
                        form.station().channelSelector().select(command.mid(8).toInt());
                        std::printf("tuned\n");
                    } else if (command.startsWith("distress ")) {
                        const int nature = command.mid(9).toInt();
                        next_dialog = [nature](QDialog &d) {
                            auto &r = static_cast<DistressAlertDialog &>(d);
                            r.natureGroup->item(nature)->click();
                            std::printf("sent %lld\n", (long long)monotonic_ns());
                            r.transmitButton->click();
                        };
                        form.findChild<QPushButton *>("spb_distress")->click();
                    }
                    std::fflush(stdout);
                });
                return;
            } else if (kind == "ptt-down") {
                form.radioPage()->pushToTalkPressed();
            } else if (kind == "ptt-up") {
                form.radioPage()->pushToTalkReleased();
            } else if (kind == "routine") {
                next_dialog = [step](QDialog &d) {
                    auto &r = static_cast<RoutineCallDialog &>(d);
                    r.mmsiEdit->setText(step.value(1));
                    r.channelGroup->item(step.value(2).toInt())->click();
                    r.transmitButton->click();
                };
                form.findChild<QPushButton *>("spb_routine")->click();
            } else if (kind == "distress") {
                next_dialog = [step](QDialog &d) {
                    auto &r = static_cast<DistressAlertDialog &>(d);
                    r.natureGroup->item(step.value(1).toInt())->click();
                    r.transmitButton->click();
                };
                form.findChild<QPushButton *>("spb_distress")->click();
            } else if (kind == "sea") {
                if (!form.station().world())
                    return; // the sea's news brings us back
            } else if (kind == "nogps") {
                // The state turns with the clock; the status bar at the source's
                // next news, which brings us back.
                if (form.station().position().state() != PositionSource::State::NoGps
                    || !form.findChild<QLabel *>("GpsState")->text().startsWith(QLatin1String("NO GPS")))
                    return;
                std::printf("GPS %s\n", qPrintable(form.findChild<QLabel *>("GpsState")->text()));
                std::fflush(stdout);
            } else if (kind == "posreport") {
                const QString where = step.value(2).replace(u'_', u' ');
                next_dialog = [step, where](QDialog &d) {
                    auto destination = [step](QDialog &next) {
                        auto &r = static_cast<DestinationMmsiDialog &>(next);
                        r.mmsiEdit->setText(step.value(1));
                        r.transmitButton->click();
                    };
                    if (auto *manual = qobject_cast<ManualPositionDialog *>(&d)) {
                        manual->setPosition(*GeoPosition::parse(where));
                        manual->useButton->click();
                        next_dialog = destination;
                    } else {
                        destination(d);
                    }
                };
                form.findChild<QPushButton *>("spb_posrep")->click();
            } else if (kind == "call") {
                const QString own = form.station().settings().stationMmsi;
                const auto individual = step.value(1) == "position" ? call_builder::IndividualKind::PositionRequest
                                        : step.value(1) == "poll"   ? call_builder::IndividualKind::Polling
                                                                    : call_builder::IndividualKind::Test;
                form.station().send(call_builder::individual_call(own, step.value(2), individual));
            } else if (kind == "ack") {
                form.messagePage()->clickCell(step.value(1).toInt(), 1);
                const QStringList opts = step.mid(3);
                next_dialog = [opts](QDialog &d) {
                    if (auto *r = qobject_cast<RoutineAckDialog *>(&d)) {
                        if (opts.contains("unable"))
                            r->unableButton->click();
                        for (const QString &o : opts)
                            if (o != "unable")
                                r->channelGroup->item(o.toInt())->click();
                    }
                    static_cast<AckDialog &>(d).transmitButton->click();
                };
                form.findChild<QPushButton *>(step.value(2))->click();
            } else {
                std::fprintf(stderr, "unknown step %s\n", qPrintable(steps.first()));
                app.exit(2);
                return;
            }
            steps.removeFirst();
        }
        app.exit(0);
    };
    if (traceLog)
        QObject::connect(&form.station(), &Station::callLogged, &app, [] {
            std::printf("logged %lld\n", (long long)monotonic_ns());
            std::fflush(stdout);
        });
    QObject::connect(
        &form.station(), &Station::callLogged, &app, [&] { advance(); }, Qt::QueuedConnection);
    QObject::connect(
        &form.station(), &Station::worldChanged, &app, [&] { advance(); }, Qt::QueuedConnection);
    QObject::connect(
        &form.station(), &Station::positionChanged, &app, [&] { advance(); }, Qt::QueuedConnection);
    if (MqttConnection *server = form.station().classroomConnection())
        QObject::connect(
            server, &MqttConnection::connected, &app, [&] { advance(); }, Qt::QueuedConnection);
    QTimer::singleShot(0, &app, advance);
    QTimer::singleShot(timeout.isEmpty() ? 10000 : timeout.toInt(), &app, [&] {
        std::printf("TIMEOUT at step %s with %d rows\n", qPrintable(steps.value(0)), logged(form));
        print(form);
        app.exit(1);
    });
    if (!readyWhenOnline)
        sayReady();
    const int code = app.exec();
    // For a look when a voice test fails.
    std::fprintf(stderr, "voice: sent %llu, received %d, dropped %llu, refused %llu\n",
                 (unsigned long long)form.voice().sender().packetsSent(), form.voice().receiver().packetsReceived(),
                 (unsigned long long)form.voice().receiver().packetsDropped(),
                 (unsigned long long)form.voice().receiver().packetsRefused());
    return code;
}
