#pragma once

#include "ui/widgets/FixedDialog.h"

class QGroupBox;
class QLabel;
class QPushButton;
class RadioGroup;

// Simulates a distress alert from a distressed ship nearby, or (own
// vessel) the station's own alert: a warning and the nature of distress.
class DistressAlertDialog : public FixedDialog
{
    Q_OBJECT
public:
    enum class From { ShipNearby, OwnVessel };
    explicit DistressAlertDialog(QWidget *owner, From from = From::ShipNearby);

    QGroupBox *warningFrame = nullptr;
    QLabel *warningLine1 = nullptr, *warningLine2 = nullptr;
    RadioGroup *natureGroup = nullptr;
    QPushButton *transmitButton = nullptr, *quitButton = nullptr;

    // "01" to "11" for the selected nature.
    QString natureCode() const;
};
