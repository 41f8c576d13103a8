#include "ManualPositionDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Degrees, minutes and the hemisphere of one coordinate, in one row.
QWidget *coordinate_row(QWidget *parent, QSpinBox *degrees, QDoubleSpinBox *minutes, QComboBox *hemisphere)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    minutes->setDecimals(3);
    minutes->setRange(0, 59.999);
    minutes->setSuffix(QStringLiteral("'"));
    degrees->setSuffix(QStringLiteral("°"));
    layout->addWidget(degrees);
    layout->addWidget(minutes);
    layout->addWidget(hemisphere);
    return row;
}

} // namespace

ManualPositionDialog::ManualPositionDialog(const PositionSource &gps, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmManualPosition"));
    setWindowTitle(tr("Position by hand"));

    reasonLabel = new QLabel(this);
    reasonLabel->setObjectName(QStringLiteral("lbl_reason"));
    reasonLabel->setTextFormat(Qt::PlainText);
    reasonLabel->setWordWrap(true);
    QString reason = tr("NO GPS: the call needs the vessel's position. Enter it from the chart.");
    if (gps.manual() && gps.manualIsOld())
        reason += QLatin1Char('\n')
                  + tr("The position entered at %1 UTC is more than four hours old.")
                        .arg(gps.manual()->utc.toString(QStringLiteral("HH:mm")));
    reasonLabel->setText(reason);

    latitudeDegrees = new QSpinBox(this);
    latitudeDegrees->setObjectName(QStringLiteral("spin_lat_deg"));
    latitudeDegrees->setRange(0, 89);
    latitudeDegrees->setAccessibleName(tr("Latitude, degrees"));
    latitudeMinutes = new QDoubleSpinBox(this);
    latitudeMinutes->setObjectName(QStringLiteral("spin_lat_min"));
    latitudeMinutes->setAccessibleName(tr("Latitude, minutes"));
    northSouth = new QComboBox(this);
    northSouth->setObjectName(QStringLiteral("cmb_ns"));
    northSouth->addItem(tr("North"), QStringLiteral("N"));
    northSouth->addItem(tr("South"), QStringLiteral("S"));
    northSouth->setAccessibleName(tr("Latitude, north or south"));

    longitudeDegrees = new QSpinBox(this);
    longitudeDegrees->setObjectName(QStringLiteral("spin_lon_deg"));
    longitudeDegrees->setRange(0, 179);
    longitudeDegrees->setAccessibleName(tr("Longitude, degrees"));
    longitudeMinutes = new QDoubleSpinBox(this);
    longitudeMinutes->setObjectName(QStringLiteral("spin_lon_min"));
    longitudeMinutes->setAccessibleName(tr("Longitude, minutes"));
    eastWest = new QComboBox(this);
    eastWest->setObjectName(QStringLiteral("cmb_ew"));
    eastWest->addItem(tr("East"), QStringLiteral("E"));
    eastWest->addItem(tr("West"), QStringLiteral("W"));
    eastWest->setAccessibleName(tr("Longitude, east or west"));

    auto *form = new QFormLayout;
    auto *latitudeLabel = new QLabel(tr("&Latitude"), this);
    latitudeLabel->setBuddy(latitudeDegrees);
    auto *longitudeLabel = new QLabel(tr("L&ongitude"), this);
    longitudeLabel->setBuddy(longitudeDegrees);
    form->addRow(latitudeLabel, coordinate_row(this, latitudeDegrees, latitudeMinutes, northSouth));
    form->addRow(longitudeLabel, coordinate_row(this, longitudeDegrees, longitudeMinutes, eastWest));

    auto *buttons = new QDialogButtonBox(this);
    useButton = buttons->addButton(tr("&Use this position"), QDialogButtonBox::AcceptRole);
    useButton->setObjectName(QStringLiteral("btn_use"));
    withoutButton = buttons->addButton(tr("Send &without position"), QDialogButtonBox::ActionRole);
    withoutButton->setObjectName(QStringLiteral("btn_without"));
    cancelButton = buttons->addButton(QDialogButtonBox::Cancel);
    cancelButton->setObjectName(QStringLiteral("btn_cancel"));
    connect(useButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(withoutButton, &QPushButton::clicked, this, [this] { done(WithoutPosition); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(reasonLabel);
    layout->addLayout(form);
    layout->addWidget(buttons);

    if (gps.manual())
        setPosition(gps.manual()->position);
    else if (const auto last = gps.lastFix())
        setPosition(last->position);
    useButton->setDefault(true);
    latitudeDegrees->setFocus();
}

GeoPosition ManualPositionDialog::position() const
{
    const double lat = latitudeDegrees->value() + latitudeMinutes->value() / 60.0;
    const double lon = longitudeDegrees->value() + longitudeMinutes->value() / 60.0;
    return {northSouth->currentData().toString() == QLatin1String("S") ? -lat : lat,
            eastWest->currentData().toString() == QLatin1String("W") ? -lon : lon};
}

void ManualPositionDialog::setPosition(const GeoPosition &position)
{
    const double lat = std::abs(position.latitude), lon = std::abs(position.longitude);
    latitudeDegrees->setValue(int(lat));
    latitudeMinutes->setValue(std::min(59.999, (lat - int(lat)) * 60.0));
    northSouth->setCurrentIndex(position.latitude < 0 ? 1 : 0);
    longitudeDegrees->setValue(int(lon));
    longitudeMinutes->setValue(std::min(59.999, (lon - int(lon)) * 60.0));
    eastWest->setCurrentIndex(position.longitude < 0 ? 1 : 0);
}
