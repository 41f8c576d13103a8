/*
 * Builds the acknowledgement or reply to a logged call, plus the marker and alarm class of each
 * acknowledgement kind. Each builder starts from reply, which addresses a DscCall from the station
 * back to the row's From cell and sets format, category and first information word. The builder
 * then adds the fields its kind carries and the DscWriter the call goes out with. handled maps an
 * AckKind to a marker shape, two colours, a label and an AlarmClass.
 */
#include "AckBuilder.h"

#include "DscProtocol.h"
#include "PositionFix.h"

using dsc::padded;
using namespace dsc::words;

namespace ack_builder {

namespace {
OutgoingCall reply(const LogRow &row, const QString &stationMmsi, QLatin1StringView format, QLatin1StringView category,
                   QLatin1StringView info, const QString &channel, DscWriter writer)
{
    OutgoingCall out;
    DscCall &c = out.call;
    c.TXMMSI = stationMmsi;
    c.RXMMSI = row.cell(LogColumn::From);
    // The words go through dsc::padded; CallKind::of trims them again when it classifies a call.
    c.FORMAT = padded(format);
    c.CATEGORY = padded(category);
    c.INFO1 = padded(info);
    c.CH = channel;
    out.writer = writer;
    return out;
}
} // namespace

OutgoingCall distress_ack(const LogRow &row, const QString &stationMmsi)
{
    // Sent to all ships on channel 16. The acknowledgement repeats the alert's raw nature,
    // position and time cells unchanged, so it carries what the alert said.
    OutgoingCall out =
        reply(row, stationMmsi, AllShipsFormat, Distress, DistAck, QStringLiteral("16"), DscWriter::Full);
    DscCall &c = out.call;
    c.DANGER = row.cell(LogColumn::RawNature);
    c.LATD = row.cell(LogColumn::RawLatitudeDegrees);
    c.LATM = row.cell(LogColumn::RawLatitudeMinutes);
    c.LATC = row.cell(LogColumn::RawLatitudeThousandths);
    c.NS = row.cell(LogColumn::RawNorthSouth);
    c.LOND = row.cell(LogColumn::RawLongitudeDegrees);
    c.LONM = row.cell(LogColumn::RawLongitudeMinutes);
    c.LONC = row.cell(LogColumn::RawLongitudeThousandths);
    c.EW = row.cell(LogColumn::RawEastWest);
    c.TIME = row.cell(LogColumn::RawTime);
    return out;
}

OutgoingCall routine_ack(const LogRow &row, const QString &stationMmsi, const QString &channel, bool able)
{
    // The only builder that takes a channel; able chooses Able or Unable.
    return reply(row, stationMmsi, Individual, Routine, able ? Able : Unable, channel, DscWriter::Plain);
}

OutgoingCall position_reply(const LogRow &row, const QString &stationMmsi, const PositionFix &fix)
{
    OutgoingCall out = reply(row, stationMmsi, Individual, Routine, PosReply, QStringLiteral("16"), DscWriter::Full);
    // Carries no nature of distress; the position and time come from fix.
    out.call.DANGER = QString(dsc::NoNature);
    fix.writeInto(out.call);
    return out;
}

OutgoingCall position_report_ack(const LogRow &row, const QString &stationMmsi)
{
    OutgoingCall out =
        reply(row, stationMmsi, Individual, Safety, PosRptAck, QStringLiteral("16"), DscWriter::Position);
    DscCall &c = out.call;
    // Cut by character position: "43°27.123 N", "007°45.010 E".
    const QString &latitude = row.cell(LogColumn::Latitude);
    const QString &longitude = row.cell(LogColumn::Longitude);
    // Traced on "43°27.123 N": mid(0,2) gives "43", mid(3,2) "27", mid(6,3) "123" and mid(10,1)
    // "N". The longitude has one more degree digit, so its offsets are one later. A shorter cell
    // gives cut or empty fields.
    c.LATD = latitude.mid(0, 2);
    c.LATM = latitude.mid(3, 2);
    c.LATC = latitude.mid(6, 3);
    c.NS = latitude.mid(10, 1);
    c.LOND = longitude.mid(0, 3);
    c.LONM = longitude.mid(4, 2);
    c.LONC = longitude.mid(7, 3);
    c.EW = longitude.mid(11, 1);
    c.TIME = row.cell(LogColumn::PositionTime);
    return out;
}

OutgoingCall polling_ack(const LogRow &row, const QString &stationMmsi)
{
    return reply(row, stationMmsi, Individual, Routine, PollingAck, QStringLiteral("16"), DscWriter::Plain);
}

OutgoingCall test_ack(const LogRow &row, const QString &stationMmsi)
{
    return reply(row, stationMmsi, Individual, Safety, TestAck, QStringLiteral("16"), DscWriter::Plain);
}

Handled handled(AckKind kind)
{
    // Test falls out of the switch to the last return, as would any value outside the enumerators.
    constexpr Rgb Blue{0, 0, 255};
    switch (kind) {
    case AckKind::Distress:
        return {{MarkerShape::RoundedSquare, {255, 0, 0}, {192, 192, 192}, QStringLiteral("distress alert")},
                AlarmClass::Distress};
    case AckKind::Routine:
        return {{MarkerShape::RoundedSquare, {0, 255, 0}, {0, 128, 0}, QStringLiteral("routine call")},
                AlarmClass::Routine};
    case AckKind::PosRequest:
        return {{MarkerShape::RoundedSquare, {255, 255, 0}, {255, 0, 0}, QStringLiteral("position request")},
                AlarmClass::Request};
    case AckKind::PosReport:
        return {{MarkerShape::RoundedSquare, {128, 255, 255}, Blue, QStringLiteral("position report")},
                AlarmClass::Report};
    case AckKind::Polling:
        return {{MarkerShape::RoundedSquare, {255, 128, 255}, Blue, QStringLiteral("polling")}, AlarmClass::Request};
    case AckKind::Test:
        break;
    }
    return {{MarkerShape::RoundedSquare, {128, 255, 255}, Blue, QStringLiteral("test call")}, AlarmClass::Request};
}

} // namespace ack_builder
