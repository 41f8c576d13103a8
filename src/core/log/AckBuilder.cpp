/*
 * Builds the outgoing calls that answer a received call, and the marker and alarm class a row
 * takes once it is answered. A shared helper addresses each reply from this station back to the
 * received call's sender and sets its format, category, information word, channel and writer. Each
 * acknowledgement then copies or derives the extra fields its kind carries. The position report
 * acknowledgement takes its position from the log's texts in LogRules rather than from the raw
 * fields, so it sends what the log displayed.
 */
#include "AckBuilder.h"

#include "LogRules.h"
#include "core/dsc/DscProtocol.h"
#include "core/dsc/PositionFix.h"

using dsc::padded;
using namespace dsc::words;

namespace ack_builder {

namespace {
// Only received.TXMMSI is read, and it becomes the destination, so every reply goes back to
// whoever sent the call. Every field not set here keeps the value a default DscCall gives it.
OutgoingCall reply(const DscCall &received, const QString &stationMmsi, QLatin1StringView format,
                   QLatin1StringView category, QLatin1StringView info, const QString &channel, DscWriter writer)
{
    OutgoingCall out;
    DscCall &c = out.call;
    c.TXMMSI = stationMmsi;
    c.RXMMSI = received.TXMMSI;
    c.FORMAT = padded(format);
    c.CATEGORY = padded(category);
    c.INFO1 = padded(info);
    c.CH = channel;
    out.writer = writer;
    return out;
}
} // namespace

OutgoingCall distress_ack(const DscCall &received, const QString &stationMmsi)
{
    // Here the position words are copied raw, not rebuilt from the log's texts as the report
    // acknowledgement does, so a no-position value goes back exactly as it was received.
    OutgoingCall out =
        reply(received, stationMmsi, AllShipsFormat, Distress, DistAck, QStringLiteral("16"), DscWriter::Full);
    DscCall &c = out.call;
    c.DANGER = received.DANGER;
    c.LATD = received.LATD;
    c.LATM = received.LATM;
    c.LATC = received.LATC;
    c.NS = received.NS;
    c.LOND = received.LOND;
    c.LONM = received.LONM;
    c.LONC = received.LONC;
    c.EW = received.EW;
    c.TIME = received.TIME;
    return out;
}

OutgoingCall routine_ack(const DscCall &received, const QString &stationMmsi, const QString &channel, bool able)
{
    // able picks the Able or Unable information word. The channel is passed through as the caller
    // gave it, and the Plain writer is used.
    return reply(received, stationMmsi, Individual, Routine, able ? Able : Unable, channel, DscWriter::Plain);
}

OutgoingCall position_reply(const DscCall &received, const QString &stationMmsi, const PositionFix &fix)
{
    OutgoingCall out =
        reply(received, stationMmsi, Individual, Routine, PosReply, QStringLiteral("16"), DscWriter::Full);
    // The nature is set to dsc::NoNature before the fix writes its own fields into the call.
    out.call.DANGER = QString(dsc::NoNature);
    fix.writeInto(out.call);
    return out;
}

OutgoingCall position_report_ack(const DscCall &received, const QString &stationMmsi)
{
    OutgoingCall out =
        reply(received, stationMmsi, Individual, Safety, PosRptAck, QStringLiteral("16"), DscWriter::Position);
    DscCall &c = out.call;
    // The report's position, as stations have always echoed it: cut by
    // character position from its position texts, "43°27.123 N" and
    // "007°45.010 E". A report with no position ("99°99.999") is answered
    // with pieces of the words "NO POSITION" ("NO", "PO", "ITI", "N"), which
    // is what stations that receive the acknowledgement rely on.
    const QString latitude = latitude_text(received), longitude = longitude_text(received);
    // The offsets follow the texts' layout: "43°27.123 N" gives "43", "27", "123" and "N". The
    // longitude has one more degree digit, so each offset moves up by one, and "007°45.010 E"
    // gives "007", "45", "010" and "E".
    c.LATD = latitude.mid(0, 2);
    c.LATM = latitude.mid(3, 2);
    c.LATC = latitude.mid(6, 3);
    c.NS = latitude.mid(10, 1);
    c.LOND = longitude.mid(0, 3);
    c.LONM = longitude.mid(4, 2);
    c.LONC = longitude.mid(7, 3);
    c.EW = longitude.mid(11, 1);
    // The no-time value goes out as the words "NO TIME", the same text call_texts shows; any other
    // time is copied as it is.
    c.TIME = received.TIME.str() == dsc::NoTime ? QStringLiteral("NO TIME") : received.TIME.str();
    return out;
}

OutgoingCall polling_ack(const DscCall &received, const QString &stationMmsi)
{
    return reply(received, stationMmsi, Individual, Routine, PollingAck, QStringLiteral("16"), DscWriter::Plain);
}

OutgoingCall test_ack(const DscCall &received, const QString &stationMmsi)
{
    // This matches polling_ack except for the Safety category and the TestAck word.
    return reply(received, stationMmsi, Individual, Safety, TestAck, QStringLiteral("16"), DscWriter::Plain);
}

// Each kind gets a rounded-square marker with its own colours, and an English meaning marked for
// translation in the "LogMarker" context, which LogMarker::describe translates when it shows it.
Handled handled(AckKind kind)
{
    constexpr Rgb Blue{0, 0, 255};
    switch (kind) {
    case AckKind::Distress:
        return {{MarkerShape::RoundedSquare,
                 {255, 0, 0},
                 {192, 192, 192},
                 QStringLiteral(QT_TRANSLATE_NOOP("LogMarker", "distress alert"))},
                AlarmClass::Distress};
    case AckKind::Routine:
        return {{MarkerShape::RoundedSquare,
                 {0, 255, 0},
                 {0, 128, 0},
                 QStringLiteral(QT_TRANSLATE_NOOP("LogMarker", "routine call"))},
                AlarmClass::Routine};
    case AckKind::PosRequest:
        return {{MarkerShape::RoundedSquare,
                 {255, 255, 0},
                 {255, 0, 0},
                 QStringLiteral(QT_TRANSLATE_NOOP("LogMarker", "position request"))},
                AlarmClass::Request};
    case AckKind::PosReport:
        return {{MarkerShape::RoundedSquare,
                 {128, 255, 255},
                 Blue,
                 QStringLiteral(QT_TRANSLATE_NOOP("LogMarker", "position report"))},
                AlarmClass::Report};
    case AckKind::Polling:
        return {{MarkerShape::RoundedSquare,
                 {255, 128, 255},
                 Blue,
                 QStringLiteral(QT_TRANSLATE_NOOP("LogMarker", "polling"))},
                AlarmClass::Request};
    case AckKind::Test:
        // Test falls through to the return after the switch, which also serves any value outside
        // the enum.
        break;
    }
    return {{MarkerShape::RoundedSquare,
             {128, 255, 255},
             Blue,
             QStringLiteral(QT_TRANSLATE_NOOP("LogMarker", "test call"))},
            AlarmClass::Request};
}

} // namespace ack_builder
