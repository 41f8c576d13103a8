/*
 * Asks for a destination MMSI and a traffic channel for a routine call. DestinationDialog supplies
 * the MMSI field and the Transmit button. The channel group is filled from
 * dsc::RoutineCallChannels with the first entry selected. channelCode() converts the selected
 * channel to its code and falls back to the first channel when none is selected.
 */
#include "RoutineCallDialog.h"

#include "core/dsc/DscProtocol.h"
#include "ui/widgets/RadioGroup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

RoutineCallDialog::RoutineCallDialog(QWidget *owner)
    : DestinationDialog(owner, QSize(256, 312), NoTitleButtons, tr("Input destination MMSI "), QRect(8, 8, 240, 74),
                        278)
{
    setObjectName(QStringLiteral("frmRoutine"));
    QStringList items;
    for (QLatin1StringView c : dsc::RoutineCallChannels)
        items << QString(c);
    channelGroup = new RadioGroup(tr(" TP Traffic channel  "), items, 4, this);
    channelGroup->setObjectName(QStringLiteral("RadioGroup1"));
    channelGroup->setGeometry(8, 92, 240, 170);
    channelGroup->setItemIndex(0);
    // Tab goes in the order the call is made: the MMSI, the channel, Transmit.
    QWidget *previous = mmsiEdit;
    // Chains every channel button between the MMSI field and Transmit.
    for (int i = 0; i < channelGroup->count(); ++i) {
        QWidget::setTabOrder(previous, channelGroup->item(i));
        previous = channelGroup->item(i);
    }
    QWidget::setTabOrder(previous, transmitButton);
}

QString RoutineCallDialog::channelCode() const
{
    const int index = channelGroup->itemIndex();
    return dsc::channel_code(dsc::RoutineCallChannels[index >= 0 ? index : 0]);
}
