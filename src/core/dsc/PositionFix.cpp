/*
 * Builds the position and time pieces a DSC call carries: from the settings plus random minutes,
 * from a GPS position, or as no-position fillers. It then copies them into a call's fields.
 */
#include "PositionFix.h"

#include "core/config/StationSettings.h"
#include "core/dsc/DscProtocol.h"
#include "core/env/StationEnvironment.h"

namespace {
QString digits(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}
} // namespace

PositionFix PositionFix::draw(const StationSettings &settings, StationEnvironment &environment)
{
    PositionFix fix;
    fix.latd = settings.latitudeDegrees.str();
    fix.ns = settings.northSouth.str();
    fix.lond = settings.longitudeDegrees.str();
    fix.ew = settings.eastWest.str();
    // below(n) gives 0 to n-1, so minutes run 00 to 58 and thousandths 000 to 998; digits pads
    // with zeros, so 7 becomes "07" or "007". The four draws keep this order, which a test's
    // replaced draw sees in sequence.
    fix.latm = digits(environment.below(59), 2);
    fix.latc = digits(environment.below(999), 3);
    fix.lonm = digits(environment.below(59), 2);
    fix.lonc = digits(environment.below(999), 3);
    fix.time = utc_time_text(environment.now(), settings.utcOffset);
    return fix;
}

PositionFix PositionFix::at(const GeoPosition &position, const QTime &utc)
{
    const GeoPosition::CallPieces p = position.callPieces();
    PositionFix fix;
    fix.latd = p.latd;
    fix.latm = p.latm;
    fix.latc = p.latc;
    fix.ns = p.ns;
    fix.lond = p.lond;
    fix.lonm = p.lonm;
    fix.lonc = p.lonc;
    fix.ew = p.ew;
    fix.time = utc.toString(QStringLiteral("HH:mm"));
    return fix;
}

PositionFix PositionFix::none()
{
    PositionFix fix;
    fix.latd = QStringLiteral("99");
    fix.latm = QStringLiteral("99");
    fix.latc = QStringLiteral("999");
    fix.ns = QStringLiteral("N");
    fix.lond = QStringLiteral("999");
    fix.lonm = QStringLiteral("99");
    fix.lonc = QStringLiteral("999");
    fix.ew = QStringLiteral("E");
    fix.time = QString(dsc::NoTime);
    return fix;
}

void PositionFix::writeInto(DscCall &call) const
{
    call.LATD = latd.str();
    call.LATM = latm.str();
    call.LATC = latc.str();
    call.NS = ns.str();
    call.LOND = lond.str();
    call.LONM = lonm.str();
    call.LONC = lonc.str();
    call.EW = ew.str();
    call.TIME = time.str();
}

QString utc_time_text(const QDateTime &local, int utcOffset)
{
    // Subtracts the offset in seconds before formatting, so local 01:30 with offset 2 gives
    // "23:30", and a negative offset adds hours.
    return local.addSecs(-qint64(utcOffset) * 3600).toString(QStringLiteral("HH:mm"));
}
