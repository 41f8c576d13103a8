/*
 * Builds a dialog for entering the vessel's position by hand as degrees, decimal minutes and a
 * hemisphere for each coordinate. The constructor lays out two coordinate rows and fills them from
 * the manual entry the PositionSource holds, or else from its last fix. position() turns the
 * widgets into signed decimal degrees, and setPosition() splits signed degrees back into the
 * widgets. The dialog ends in one of three ways: Accepted, Rejected, or the custom result
 * WithoutPosition.
 */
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
#include <array>
#include <cmath>

namespace {

// Degrees, minutes and the hemisphere of one coordinate, in one row; the
// names are what a screen reader says of each field.
struct Coordinate
{
    QSpinBox *degrees;
    QDoubleSpinBox *minutes;
    QComboBox *hemisphere;
    QWidget *row;
};

// Creates the four widgets of one coordinate and names them from key, so "lat" gives
// "spin_lat_deg", "spin_lat_min" and "cmb_lat_hemisphere". names must hold at least three entries.
// The first hemisphere pair becomes index 0, which setPosition() picks for zero and positive
// values, so the positive hemisphere must come first.
Coordinate coordinate(QWidget *parent, const QString &key, int maxDegrees, const QStringList &names,
                      const std::array<std::pair<QString, QString>, 2> &hemispheres)
{
    Coordinate c{new QSpinBox(parent), new QDoubleSpinBox(parent), new QComboBox(parent), new QWidget(parent)};
    c.degrees->setObjectName(QStringLiteral("spin_%1_deg").arg(key));
    c.degrees->setRange(0, maxDegrees);
    c.degrees->setSuffix(QStringLiteral("°"));
    c.minutes->setObjectName(QStringLiteral("spin_%1_min").arg(key));
    c.minutes->setDecimals(3);
    // The upper bound of 59.999 keeps the minutes below one whole degree at three decimals.
    c.minutes->setRange(0, 59.999);
    c.minutes->setSuffix(QStringLiteral("'"));
    c.hemisphere->setObjectName(QStringLiteral("cmb_%1_hemisphere").arg(key));
    // Each item shows the translated text and carries the fixed code as data. position() tests
    // that code against "S" and "W", so translation cannot change the sign.
    for (const auto &[shown, code] : hemispheres)
        c.hemisphere->addItem(shown, code);
    c.degrees->setAccessibleName(names[0]);
    c.minutes->setAccessibleName(names[1]);
    c.hemisphere->setAccessibleName(names[2]);
    // The layout set on c.row holds the three fields side by side. Zero margins let the row line
    // up with the other form rows.
    auto *layout = new QHBoxLayout(c.row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(c.degrees);
    layout->addWidget(c.minutes);
    layout->addWidget(c.hemisphere);
    return c;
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
    // The age warning appears only when a manual entry exists and PositionSource reports it as
    // old. The entry's UTC time is shown as HH:mm.
    if (gps.manual() && gps.manualIsOld())
        reason += QLatin1Char('\n')
                  + tr("The position entered at %1 UTC is more than four hours old.")
                        .arg(gps.manual()->utc.toString(QStringLiteral("HH:mm")));
    reasonLabel->setText(reason);

    // Latitude degrees run from 0 to 89 and longitude degrees from 0 to 179. With minutes up to
    // 59.999, the largest latitude that can be entered is 89°59.999'.
    const Coordinate latitude =
        coordinate(this, QStringLiteral("lat"), 89,
                   {tr("Latitude, degrees"), tr("Latitude, minutes"), tr("Latitude, north or south")},
                   {{{tr("North"), QStringLiteral("N")}, {tr("South"), QStringLiteral("S")}}});
    const Coordinate longitude =
        coordinate(this, QStringLiteral("lon"), 179,
                   {tr("Longitude, degrees"), tr("Longitude, minutes"), tr("Longitude, east or west")},
                   {{{tr("East"), QStringLiteral("E")}, {tr("West"), QStringLiteral("W")}}});
    latitudeDegrees = latitude.degrees;
    latitudeMinutes = latitude.minutes;
    northSouth = latitude.hemisphere;
    longitudeDegrees = longitude.degrees;
    longitudeMinutes = longitude.minutes;
    eastWest = longitude.hemisphere;

    auto *form = new QFormLayout;
    auto *latitudeLabel = new QLabel(tr("&Latitude"), this);
    // The buddy makes the label's mnemonic (Alt+L, Alt+O) move focus to the degrees field of that
    // row.
    latitudeLabel->setBuddy(latitudeDegrees);
    auto *longitudeLabel = new QLabel(tr("L&ongitude"), this);
    longitudeLabel->setBuddy(longitudeDegrees);
    form->addRow(latitudeLabel, latitude.row);
    form->addRow(longitudeLabel, longitude.row);

    auto *buttons = new QDialogButtonBox(this);
    useButton = buttons->addButton(tr("&Use this position"), QDialogButtonBox::AcceptRole);
    useButton->setObjectName(QStringLiteral("btn_use"));
    // A button in ActionRole does not close the dialog by itself, so its lambda calls
    // done(WithoutPosition) and exec() returns 2.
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

    // The last manual entry wins over the GPS's last fix. With neither, every field keeps its zero
    // minimum and the first hemisphere.
    if (gps.manual())
        setPosition(gps.manual()->position);
    else if (const auto last = gps.lastFix())
        setPosition(last->position);
    // As the default button, Use takes Enter.
    useButton->setDefault(true);
    latitudeDegrees->setFocus();
}

GeoPosition ManualPositionDialog::position() const
{
    // Example: 47° 30.5' South gives 47 + 30.5/60 = 47.50833, which is negated to -47.50833.
    const double lat = latitudeDegrees->value() + latitudeMinutes->value() / 60.0;
    const double lon = longitudeDegrees->value() + longitudeMinutes->value() / 60.0;
    return {northSouth->currentData().toString() == QLatin1String("S") ? -lat : lat,
            eastWest->currentData().toString() == QLatin1String("W") ? -lon : lon};
}

void ManualPositionDialog::setPosition(const GeoPosition &position)
{
    // Works on absolute values, so the int() truncation gives whole degrees and the fraction times
    // 60 gives minutes. For -33.25, degrees are 33, minutes 15.0 and the hemisphere South.
    // std::min keeps the minutes inside the spin box's range.
    const double lat = std::abs(position.latitude), lon = std::abs(position.longitude);
    latitudeDegrees->setValue(int(lat));
    latitudeMinutes->setValue(std::min(59.999, (lat - int(lat)) * 60.0));
    // Index 1 is the second hemisphere pair, South or West; zero and positive values select index
    // 0.
    northSouth->setCurrentIndex(position.latitude < 0 ? 1 : 0);
    longitudeDegrees->setValue(int(lon));
    longitudeMinutes->setValue(std::min(59.999, (lon - int(lon)) * 60.0));
    eastWest->setCurrentIndex(position.longitude < 0 ? 1 : 0);
}
