/*
 * Asks for a destination MMSI in a 263×149 dialog with a close button.
 */
#include "DestinationMmsiDialog.h"

DestinationMmsiDialog::DestinationMmsiDialog(QWidget *owner)
    : DestinationDialog(owner, QSize(263, 149), CloseButton, tr(" Input destination MMSI "), QRect(8, 8, 247, 84), 108)
{
    setObjectName(QStringLiteral("frm_input_mmsi"));
}
