/*
 * Builds the dialog that sends a distress alert: of the own vessel, or a simulated one from
 * another ship. The two cases differ in the object name and the warning text. The user picks one
 * of eleven natures in a three-column radio group, starting at Undesignated. Transmit accepts and
 * Quit rejects. natureCode turns the pick into a two-digit code.
 */
#include "DistressAlertDialog.h"

#include "ui/look/StationFont.h"
#include "ui/widgets/RadioGroup.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

DistressAlertDialog::DistressAlertDialog(QWidget *owner, From from) : FixedDialog(owner, QSize(402, 317))
{
    const bool own = from == From::OwnVessel;
    setObjectName(own ? QStringLiteral("frmOwnDistressSend") : QStringLiteral("frmDistressSend"));
    warningFrame = new QGroupBox(tr(" WARNING "), this);
    warningFrame->setObjectName(QStringLiteral("GroupBox1"));
    warningFrame->setGeometry(8, 8, 386, 74);
    auto label = [this](const char *name, const QString &text, int top) {
        auto *l = new QLabel(text, warningFrame);
        l->setObjectName(QLatin1String(name));
        make_navy_label(l, station_font_px(13));
        l->setGeometry(12, top, 366, 20);
        return l;
    };
    warningLine1 = label("Label1",
                         own ? tr("This sends a DSC DISTRESS ALERT of your own vessel.")
                             : tr("This function will simulate a DSC DISTRESS ALARM"),
                         22);
    warningLine2 = label("Label2",
                         own ? tr("A false alert: cancel it at once (Distress menu).")
                             : tr("trasmitted from a distressed ship in your sea region."),
                         44);

    // The order of these eleven entries sets the codes natureCode gives: Undesignated is 01 and
    // Man Over Board is 11.
    natureGroup = new RadioGroup(tr(" Nature of distress "),
                                 {tr("Undesignated"), tr("Fire / Explosion"), tr("Flooding"), tr("Collision"),
                                  tr("Grounding"), tr("Capsizing"), tr("Sinking"), tr("Adrift"), tr("Abandoning"),
                                  tr("Piracy"), tr("Man Over Board")},
                                 3, this);
    natureGroup->setObjectName(QStringLiteral("RadioGroup1"));
    natureGroup->setGeometry(8, 90, 386, 176);
    natureGroup->setItemIndex(0);

    transmitButton = new QPushButton(tr("Transmit"), this);
    transmitButton->setObjectName(QStringLiteral("spb_send"));
    transmitButton->setGeometry(16, 280, 75, 25);
    quitButton = new QPushButton(tr("Quit"), this);
    quitButton->setObjectName(QStringLiteral("btn_quit"));
    // Quit's left edge is 16 px in from the right of the 402 px client area: x = 311.
    quitButton->setGeometry(402 - 16 - 75, 280, 75, 25);
    for (QPushButton *b : {transmitButton, quitButton})
        b->setAutoDefault(false);
    connect(transmitButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(quitButton, &QPushButton::clicked, this, &QDialog::reject);
}

QString DistressAlertDialog::natureCode() const
{
    // The index is raised by one and zero-padded to two digits; for example, Flooding at index 2
    // gives "03", and no selection (index −1) is treated as 0, giving "01".
    return QStringLiteral("%1").arg(qMax(0, natureGroup->itemIndex()) + 1, 2, 10, QLatin1Char('0'));
}
