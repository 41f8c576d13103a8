/*
 * Edits a copy of the navigation settings: which position source to use, with its host and port,
 * and whether DSC calls are sent to a chart plotter address. The constructor fills the widgets
 * from the shown value and then connects them to showWhatApplies(), which enables only the fields
 * the current choice uses. chosen() starts from the stored copy and overwrites just the fields
 * this dialog edits, so every other setting passes through unchanged.
 */
#include "NavigationDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// A free function has no tr(), so the special text is translated in the "NavigationDialog"
// context. The special text replaces the number at the minimum, so a port of 0 is shown as
// "usual".
QSpinBox *port_box(QWidget *parent, const char *name)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(0, 65535);
    box->setSpecialValueText(QCoreApplication::translate("NavigationDialog", "usual"));
    return box;
}
} // namespace

NavigationDialog::NavigationDialog(const NavigationSettings &shown, QWidget *parent) : QDialog(parent), m_shown(shown)
{
    setObjectName(QStringLiteral("FrmNavigation"));
    setWindowTitle(tr("Position and chart plotter"));

    auto *gpsFrame = new QGroupBox(tr("Position source"), this);
    sourceBox = new QComboBox(gpsFrame);
    sourceBox->setObjectName(QStringLiteral("cmb_source"));
    // Each item's data is the Source enumerator as an int. showWhatApplies() and chosen() cast it
    // back.
    sourceBox->addItem(tr("Automatic: the exercise's sea, else the degrees of Setup"),
                       int(NavigationSettings::Source::Automatic));
    sourceBox->addItem(tr("Manual: the degrees of Setup"), int(NavigationSettings::Source::Manual));
    sourceBox->addItem(tr("gpsd"), int(NavigationSettings::Source::Gpsd));
    sourceBox->addItem(tr("NMEA 0183 sentences on a UDP port"), int(NavigationSettings::Source::UdpFeed));
    sourceBox->addItem(tr("NMEA 0183 sentences from a TCP address"), int(NavigationSettings::Source::TcpFeed));
    hostEdit = new QLineEdit(gpsFrame);
    hostEdit->setObjectName(QStringLiteral("txt_feed_host"));
    portBox = port_box(gpsFrame, "spin_feed_port");
    auto *gpsForm = new QFormLayout(gpsFrame);
    gpsForm->addRow(tr("&Source"), sourceBox);
    gpsForm->addRow(tr("&Host"), hostEdit);
    gpsForm->addRow(tr("&Port"), portBox);

    auto *plotterFrame = new QGroupBox(tr("Chart plotter"), this);
    plotterBox = new QCheckBox(tr("Send DSC calls as NMEA sentences ($CDDSC, $CDDSE)"), plotterFrame);
    plotterBox->setObjectName(QStringLiteral("chk_plotter"));
    plotterHostEdit = new QLineEdit(plotterFrame);
    plotterHostEdit->setObjectName(QStringLiteral("txt_plotter_host"));
    plotterPortBox = port_box(plotterFrame, "spin_plotter_port");
    // With a minimum of 1, the plotter port can never be 0, so "usual" is never shown for it.
    plotterPortBox->setMinimum(1);
    auto *plotterForm = new QFormLayout(plotterFrame);
    plotterForm->addRow(plotterBox);
    plotterForm->addRow(tr("&Address"), plotterHostEdit);
    plotterForm->addRow(tr("P&ort"), plotterPortBox);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gpsFrame);
    layout->addWidget(plotterFrame);
    layout->addWidget(buttons);

    // findData() returns -1 for a source that is not listed, and std::max turns that into index 0,
    // Automatic.
    sourceBox->setCurrentIndex(std::max(0, sourceBox->findData(int(shown.source))));
    hostEdit->setText(shown.host);
    portBox->setValue(shown.port);
    plotterBox->setChecked(shown.plotterOutput);
    plotterHostEdit->setText(shown.plotterHost);
    plotterPortBox->setValue(shown.plotterPort);
    // The signals are connected only after the widgets are filled, so filling them makes no calls.
    // The explicit call that follows sets the first enabled states.
    connect(sourceBox, &QComboBox::currentIndexChanged, this, &NavigationDialog::showWhatApplies);
    connect(plotterBox, &QCheckBox::toggled, this, &NavigationDialog::showWhatApplies);
    showWhatApplies();
}

void NavigationDialog::showWhatApplies()
{
    const auto source = NavigationSettings::Source(sourceBox->currentData().toInt());
    // The host applies to gpsd and TCP only. The port also applies to UDP, which has no host.
    // Automatic and Manual disable both fields.
    hostEdit->setEnabled(source == NavigationSettings::Source::Gpsd || source == NavigationSettings::Source::TcpFeed);
    portBox->setEnabled(source == NavigationSettings::Source::Gpsd || source == NavigationSettings::Source::UdpFeed
                        || source == NavigationSettings::Source::TcpFeed);
    plotterHostEdit->setEnabled(plotterBox->isChecked());
    plotterPortBox->setEnabled(plotterBox->isChecked());
}

NavigationSettings NavigationDialog::chosen() const
{
    // Starting from m_shown keeps every field this dialog does not show.
    NavigationSettings n = m_shown;
    n.source = NavigationSettings::Source(sourceBox->currentData().toInt());
    // A blank or all-whitespace host is saved as "localhost", while a blank plotter host is saved
    // empty.
    n.host = hostEdit->text().trimmed().isEmpty() ? QStringLiteral("localhost") : hostEdit->text().trimmed();
    n.port = portBox->value();
    n.plotterOutput = plotterBox->isChecked();
    n.plotterHost = plotterHostEdit->text().trimmed();
    n.plotterPort = plotterPortBox->value();
    return n;
}
