/*
 * Answers a routine DSC call as able or unable to comply, either on the channel the call proposed
 * or on one of six chosen here. The call's texts, as the log shows them, are kept in m_row.
 * prepareToShow() writes the sender and the proposed channel into the labels, and clicking a
 * channel replaces the shown channel. Clear returns both the selection and the label to the
 * proposed channel. channel() and able() read the final choice.
 */
#include "RoutineAckDialog.h"

#include "ui/look/StationFont.h"
#include "ui/widgets/RadioGroup.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
// The order must match the RadioGroup's items, because the group's item index is used to look up
// this list.
const QStringList channels{"16", "09", "72", "77", "80", "84"};
}

RoutineAckDialog::RoutineAckDialog(QWidget *owner, const DscCall &call)
    : AckDialog(owner, QSize(400, 276)), m_row(call_texts(call))
{
    setObjectName(QStringLiteral("frmRoutineAck"));
    frame = addGroup("GroupBox1", tr(" DSC Routine Acknowledgement "), QRect(8, 8, 384, 146));
    const QFont font = station_font_px(13);
    titleLabel =
        addLabel(frame, "Label1", tr("Transmit an Individual Routine Acknowledgement"), font, QRect(12, 22, 360, 20));
    mmsiLabel = addLabel(frame, "Label2", tr("To MMSI    :"), font, QRect(12, 48, 360, 20));
    channelLabel = addLabel(frame, "Label3", tr("TP channel :"), font, QRect(12, 72, 360, 20));
    ableButton = new QRadioButton(tr("Able to Comply"), frame);
    ableButton->setObjectName(QStringLiteral("RadioButton1"));
    ableButton->setGeometry(12, 104, 150, 22);
    unableButton = new QRadioButton(tr("Unable to Comply"), frame);
    unableButton->setObjectName(QStringLiteral("RadioButton2"));
    unableButton->setGeometry(190, 104, 170, 22);
    ableButton->setChecked(true);

    channelGroup = new RadioGroup(tr("Select TP traffic channel  "), channels, 6, this);
    channelGroup->setObjectName(QStringLiteral("RadioGroup1"));
    channelGroup->setGeometry(8, 162, 384, 56);
    // An index of -1 means no channel is selected, so channel() returns the proposed one.
    channelGroup->setItemIndex(-1);

    clearButton = new QPushButton(tr("Clear"), this);
    clearButton->setObjectName(QStringLiteral("spb_clear"));
    // The button is centred across the 400-pixel width at x = 162 and sits 37 pixels above the
    // 276-pixel bottom edge.
    clearButton->setGeometry((400 - 75) / 2, 276 - 37, 75, 25);
    // Turning off auto-default stops Enter from pressing Clear.
    clearButton->setAutoDefault(false);

    connect(channelGroup, &RadioGroup::itemClicked, this, &RoutineAckDialog::channelClicked);
    connect(clearButton, &QPushButton::clicked, this, &RoutineAckDialog::clearChannel);
}

void RoutineAckDialog::prepareToShow()
{
    mmsiLabel->setText(tr("To MMSI    : ") + m_row.from);
    channelLabel->setText(tr("TP Channel : ") + m_row.channel);
}

void RoutineAckDialog::channelClicked(int index)
{
    // Indices outside the list leave the label as it is.
    if (index >= 0 && index < channels.size())
        channelLabel->setText(tr("TP Channel : ") + channels[index]);
}

void RoutineAckDialog::clearChannel()
{
    channelGroup->setItemIndex(-1);
    channelLabel->setText(tr("TP Channel : ") + m_row.channel);
}

QString RoutineAckDialog::channel() const
{
    const int index = channelGroup->itemIndex();
    return index >= 0 ? channels[index] : m_row.channel;
}

bool RoutineAckDialog::able() const
{
    return ableButton->isChecked();
}
