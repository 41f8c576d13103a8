#pragma once

#include <QDialog>
#include <optional>

#include "core/gps/PositionSource.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The position typed in by hand while the GPS has no fix, as a DSC unit's
// manual entry: degrees and minutes of latitude and longitude. "Use this
// position" keeps it (with the time it is entered), "Send without position"
// lets the call carry the values that say there is none, Cancel sends
// nothing. It opens on the last position entered, or the GPS's last fix.
class ManualPositionDialog : public QDialog
{
    Q_OBJECT
public:
    // The dialog's results beside Accepted (use the position) and Rejected (cancel).
    static constexpr int WithoutPosition = 2;

    ManualPositionDialog(const PositionSource &gps, QWidget *parent = nullptr);

    GeoPosition position() const;
    void setPosition(const GeoPosition &position);

    QLabel *reasonLabel = nullptr;
    QSpinBox *latitudeDegrees = nullptr, *longitudeDegrees = nullptr;
    QDoubleSpinBox *latitudeMinutes = nullptr, *longitudeMinutes = nullptr;
    QComboBox *northSouth = nullptr, *eastWest = nullptr;
    QPushButton *useButton = nullptr, *withoutButton = nullptr, *cancelButton = nullptr;
};
