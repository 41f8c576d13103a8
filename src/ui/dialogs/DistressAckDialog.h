#pragma once

#include "AckDialog.h"

#include "core/log/LogRules.h"

// Acknowledges a distress alert; shows what the logged row says of it.
class DistressAckDialog : public AckDialog
{
    Q_OBJECT
public:
    DistressAckDialog(QWidget *owner, const DscCall &alert);

    QGroupBox *frame = nullptr;
    QLabel *distressedIdLabel = nullptr, *natureLabel = nullptr, *latitudeLabel = nullptr, *longitudeLabel = nullptr,
           *timeLabel = nullptr;

protected:
    void prepareToShow() override;

private:
    CallTexts m_row; // as the log shows the alert
};
