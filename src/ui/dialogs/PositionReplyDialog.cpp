/*
 * Shows a fixed-size acknowledgement dialog with a warning and a simulated position and time. The
 * constructor places the labels. prepareToShow() draws a fix from the supplied callback each time
 * it runs, keeps it in m_fix and writes it into the three labels.
 */
#include "PositionReplyDialog.h"

#include "ui/look/StationFont.h"

#include <QLabel>

PositionReplyDialog::PositionReplyDialog(QWidget *owner, std::function<PositionFix()> drawFix)
    : AckDialog(owner, QSize(402, 264)), m_drawFix(std::move(drawFix))
{
    setObjectName(QStringLiteral("frmPositionAck"));
    warningFrame = addGroup("GroupBox1", tr(" WARNING "), QRect(8, 8, 386, 74));
    const QFont font = station_font_px(13);
    warningLine1 = addLabel(warningFrame, "Label1", tr("This function will simulate a DSC POSITION ACKNOWLEDGE"), font,
                            QRect(10, 22, 370, 20));
    warningLine2 = addLabel(warningFrame, "Label2", tr("trasmitted from a ship in your sea region."), font,
                            QRect(10, 44, 370, 20));
    positionFrame = addGroup("GroupBox2", tr(" Simulated Position"), QRect(8, 90, 386, 120));
    const QFont mono = station_mono_font_px(16);
    latitudeLabel = addLabel(positionFrame, "Label3", tr("Latitude : "), mono, QRect(12, 24, 362, 24));
    longitudeLabel = addLabel(positionFrame, "Label4", tr("Longitude :"), mono, QRect(12, 54, 362, 24));
    timeLabel = addLabel(positionFrame, "Label5", tr("Time :"), mono, QRect(12, 84, 362, 24));
}

void PositionReplyDialog::prepareToShow()
{
    // Each call of prepareToShow() draws a new fix, so the position can differ between showings.
    m_fix = m_drawFix();
    const QChar degree(0x00B0);
    const PositionFix &p = m_fix;
    // The text is joined as degrees, a degree sign, minutes, '.', latc and the hemisphere. For
    // latd "43", latm "12", latc "5" and ns "N" it reads "43°12.5N".
    latitudeLabel->setText(tr("Latitude  :  ") + p.latd.str() + degree + p.latm.str() + u'.' + p.latc.str()
                           + p.ns.str());
    longitudeLabel->setText(tr("Longitude : ") + p.lond.str() + degree + p.lonm.str() + u'.' + p.lonc.str()
                            + p.ew.str());
    timeLabel->setText(tr("Time      :  ") + p.time.str());
}
