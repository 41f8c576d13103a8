#include "DistressAckDialog.h"

#include "ui/look/StationFont.h"

#include <QLabel>

// The alert's log texts are computed once, here; prepareToShow only writes them into the five
// labels.
DistressAckDialog::DistressAckDialog(QWidget *owner, const DscCall &alert)
    : AckDialog(owner, QSize(368, 225)), m_row(call_texts(alert))
{
    setObjectName(QStringLiteral("frmDistress"));
    frame = addGroup("GroupBox1", tr(" Distress DSC Acknowledgement"), QRect(8, 8, 352, 164));
    const QFont mono = station_mono_font_px(16);
    QLabel **labels[] = {&distressedIdLabel, &natureLabel, &latitudeLabel, &longitudeLabel, &timeLabel};
    const char *names[] = {"lbl_distressID", "Lbl_natureOf", "lbl_latitudeOf", "lbl_longitudeOf", "lbl_TimeOf"};
    // Five monospaced rows 27 px apart, starting at y = 24: 24, 51, 78, 105 and 132.
    for (int i = 0; i < 5; ++i)
        *labels[i] = addLabel(frame, names[i], QString(), mono, QRect(12, 24 + i * 27, 332, 22));
}

void DistressAckDialog::prepareToShow()
{
    // The padded captions line up the equals signs in the monospaced font.
    distressedIdLabel->setText(tr("Distressed ID = ") + m_row.from);
    natureLabel->setText(tr("Nature        = ") + m_row.nature);
    latitudeLabel->setText(tr("Latitude      = ") + m_row.latitude);
    longitudeLabel->setText(tr("Longitude     = ") + m_row.longitude);
    timeLabel->setText(tr("Time UTC      = ") + m_row.positionTime);
}
