#include "AckAvailability.h"

#include "core/dsc/DscCall.h"
#include "core/dsc/DscProtocol.h"

using namespace dsc::words;

std::array<bool, 6> ack_availability(const DscCall &call, const QString &ownMmsi)
{
    const QString format = call.FORMAT.str(), category = call.CATEGORY.str(), info = call.INFO1.str();
    const bool toUs = call.RXMMSI.str() != dsc::AllShips && call.RXMMSI.str() == ownMmsi;
    const bool individualToUs = format == Individual && toUs;
    // Stations have always offered the routine acknowledgement also for a
    // call whose information word is spelt out as the log shows telephony.
    const bool telephony = info == Telephony || info == QLatin1StringView("TELEPHONY");
    return {
        format == Distress,
        individualToUs && category == Routine && telephony,
        individualToUs && info == PosRequest,
        individualToUs && info == PosReport,
        individualToUs && info == Polling,
        individualToUs && info == TestCall,
    };
}
