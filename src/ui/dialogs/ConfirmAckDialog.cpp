/*
 * Builds the confirmation dialog shown before transmitting a polling, test or position report
 * acknowledgement. lookOf picks the object name, client size and warning lines for each kind. The
 * constructor centres those lines vertically inside a warning group above the buttons from
 * AckDialog.
 */
#include "ConfirmAckDialog.h"

#include "ui/look/StationFont.h"

#include <QGroupBox>
#include <QLabel>

namespace {
struct Look
{
    const char *name;
    QSize clientSize;
    QStringList text;
};

Look lookOf(ConfirmAckDialog::Kind kind)
{
    switch (kind) {
    case ConfirmAckDialog::Polling:
        return {"frmPollingAck",
                QSize(403, 178),
                {ConfirmAckDialog::tr("This function will transmit a DSC POLLING ACKNOWLEDGE")}};
    case ConfirmAckDialog::Test:
        return {"frmTestAck",
                QSize(391, 196),
                {ConfirmAckDialog::tr("This function will transmit a DSC TEST ACKNOWLEDGE")}};
    case ConfirmAckDialog::PositionReport:
        break;
    }
    // PositionReport, and any value outside the switch, get this look; its second line is centred
    // under the first.
    return {
        "frmReportAck",
        QSize(403, 178),
        {ConfirmAckDialog::tr("This function will transmit a DSC POSITION REPORT "), QStringLiteral("ACKNOWLEDGE")}};
}
} // namespace

// lookOf runs once for the base constructor's size and once more in the body for the name and
// text.
ConfirmAckDialog::ConfirmAckDialog(Kind kind, QWidget *owner) : AckDialog(owner, lookOf(kind).clientSize), m_kind(kind)
{
    const Look look = lookOf(kind);
    setObjectName(QLatin1String(look.name));
    const QSize clientSize = look.clientSize;
    const QStringList &text = look.text;
    const int height = clientSize.height() - 60;
    warningFrame = addGroup("GroupBox1", tr(" WARNING "), QRect(8, 8, clientSize.width() - 16, height));
    // Centres lines spaced 22 px in a group 60 px shorter than the client area. For Polling, 118
    // px and one line give (118 − 22) / 2 + 6 = 54. The two report lines go at 43 and 65.
    const int top = (height - 22 * int(text.size())) / 2 + 6;
    for (int i = 0; i < text.size(); ++i) {
        QLabel *l = addLabel(warningFrame, qPrintable(QStringLiteral("Label%1").arg(i + 1)), text[i],
                             station_font_px(13), QRect(10, top + i * 22, clientSize.width() - 36, 20));
        if (i > 0)
            l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter); // the continuation line stands centred
        lines << l;
    }
}
