/*
 * Builds the fixed-size setup window, with every widget placed by absolute geometry. The
 * constructor builds the frames. prepareToShow() runs on each non-spontaneous show and loads
 * m_value into the widgets. Save checks both MMSI fields, builds a StationSettings from m_value
 * plus the widgets and passes it to m_store; only when that succeeds does it keep the value and
 * accept. Abort puts back the MMSI texts shown at load, swallows input for AbortPauseMs and then
 * rejects. Navigation settings are held in m_navigation: the sub-dialog changes them, and only
 * Save writes them.
 */
#include "SetupDialog.h"

#include "NavigationDialog.h"

#include "core/env/Translation.h"

#include "core/config/StationSettings.h"
#include "core/net/LocalAddresses.h"
#include "ui/Modal.h"
#include "ui/look/Pictures.h"
#include "ui/look/StationFont.h"
#include "ui/widgets/MaskEdit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>

namespace {

// Returns a bold copy of the widget's current font.
QFont boldFont(const QWidget *w)
{
    QFont f = w->font();
    f.setBold(true);
    return f;
}

// A group box's font passes down to its children. When the title is bold, the box therefore stores
// its normal font in the "childFont" property for child() to apply.
QGroupBox *group(QWidget *parent, const char *name, const QString &title, const QRect &geometry, bool bold)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    if (bold) {
        // Only the frame's title is bold; its controls keep the dialog's font.
        const QFont normal = box->font();
        box->setFont(boldFont(box));
        box->setProperty("childFont", normal);
    }
    return box;
}

// Names and places the widget. If the box carries "childFont", the widget gets that normal font. A
// box made by child() carries no such property, but it has the normal font itself, so its own
// children inherit it.
template <typename W>
W *child(QGroupBox *box, W *widget, const char *name, const QRect &geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    const QVariant normal = box->property("childFont");
    if (normal.isValid())
        widget->setFont(normal.value<QFont>());
    return widget;
}

// Plain text format stops label text from being read as rich text.
QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

SetupDialog::SetupDialog(const StationSettings &shown, Store store, QWidget *parent)
    : QDialog(parent), m_value(shown), m_store(std::move(store))
{
    setObjectName(QStringLiteral("FrmSetup"));
    setWindowTitle(tr("Quillet Configuration Tool"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    setFixedSize(ClientWidth, ClientHeight);
    setFont(station_font(8));
    setAutoFillBackground(true);
    QPalette p = palette();
    // Paints the dialog background with the palette's Light colour.
    p.setColor(QPalette::Window, p.color(QPalette::Light)); // the button-highlight colour
    setPalette(p);

    stationFrame = group(this, "GroupBox4", QStringLiteral(" QUILLET "), QRect(8, 6, 250, 154), true);
    mmsiFrame =
        child(stationFrame, new QGroupBox(QStringLiteral(" MMSI "), stationFrame), "GroupBox1", QRect(10, 20, 230, 60));
    mmsiEdit = new MaskEdit(QStringLiteral("999999999;*"), mmsiFrame);
    mmsiEdit->setObjectName(QStringLiteral("mask_mmsi"));
    mmsiEdit->setGeometry(12, 22, 206, 26);
    mmsiEdit->setFont(boldFont(mmsiEdit));
    mmsiEdit->setAccessibleName(QStringLiteral("MMSI"));
    groupFrame = child(stationFrame, new QGroupBox(QStringLiteral(" GROUP MMSI "), stationFrame), "GroupBox2",
                       QRect(10, 86, 230, 60));
    groupEdit = new MaskEdit(QStringLiteral("\\099999999;*"), groupFrame);
    groupEdit->setObjectName(QStringLiteral("Mask_group"));
    groupEdit->setGeometry(12, 22, 206, 26);
    groupEdit->setFont(boldFont(groupEdit));
    groupEdit->setAccessibleName(QStringLiteral("GROUP MMSI"));

    modeFrame = group(this, "GRoupMode", tr(" SIM MODE"), QRect(8, 166, 250, 76), true);
    modeStandAlone =
        child(modeFrame, new QRadioButton(tr("Stand-alone mode"), modeFrame), "GRoupMode_0", QRect(12, 22, 220, 22));
    modeNetwork =
        child(modeFrame, new QRadioButton(tr("Network mode"), modeFrame), "GRoupMode_1", QRect(12, 46, 220, 22));
    // The ids 0 and 1 are the mode indices that modeIndex() returns. checkedId() gives -1 when no
    // button is checked.
    modeGroup = new QButtonGroup(this);
    modeGroup->addButton(modeStandAlone, 0);
    modeGroup->addButton(modeNetwork, 1);
    modeStandAlone->setChecked(true);

    optionsFrame = group(this, "GroupOptions", tr(" OPTIONS "), QRect(8, 248, 250, 46), true);
    savePositionBox = child(optionsFrame, new QCheckBox(tr("Save Screen Pos."), optionsFrame), "chk_position",
                            QRect(12, 18, 130, 22));
    showRadioBox =
        child(optionsFrame, new QCheckBox(tr("Show Radio"), optionsFrame), "chk_radio", QRect(146, 18, 96, 22));
    // Beside the buttons: the option frames are full.
    alarmSoundBox = new QCheckBox(tr("Alarm sound"), this);
    alarmSoundBox->setObjectName(QStringLiteral("chk_alarm_sound"));
    alarmSoundBox->setGeometry(136, 307, 130, 22);
    auto *languageLabel = plainLabel(tr("&Language"), this);
    languageLabel->setObjectName(QStringLiteral("lbl_language"));
    languageLabel->setGeometry(430, 309, 70, 20);
    languageBox = new QComboBox(this);
    languageBox->setObjectName(QStringLiteral("cmb_language"));
    languageBox->setGeometry(500, 306, 140, 24);
    // The first item carries empty data. prepareToShow() falls back to it whenever the stored
    // language code is not among the items.
    languageBox->addItem(tr("The desktop's"), QString());
    for (const QString &code : QStringList{QStringLiteral("en")} + translation::languages())
        languageBox->addItem(translation::nativeName(code), code);
    languageLabel->setBuddy(languageBox);
    alarmSoundBox->setAccessibleDescription(tr("Alarms sound on the loudspeaker as well as flash"));

    gpsFrame = group(this, "GroupBox8", tr("  GPS SETUP "), QRect(266, 6, 497, 236), true);
    // Every bar gets the same place in its frame, the given range and a starting value of 0.
    auto bar = [](QGroupBox *box, const char *name, int min, int max) {
        auto *sb = child(box, new QScrollBar(Qt::Horizontal, box), name, QRect(12, 26, 300, 18));
        sb->setRange(min, max);
        sb->setValue(0);
        return sb;
    };
    latitudeFrame = child(gpsFrame, new QGroupBox(tr(" Latitude  "), gpsFrame), "GroupBox9", QRect(10, 20, 477, 66));
    latitudeBar = bar(latitudeFrame, "SB_Latitude", 0, 89);
    latitudeValue =
        child(latitudeFrame, plainLabel(QStringLiteral("00"), latitudeFrame), "lbl_Latitude", QRect(320, 26, 40, 18));
    northButton = child(latitudeFrame, new QRadioButton(tr("North"), latitudeFrame), "RB_Nord", QRect(366, 26, 54, 20));
    southButton = child(latitudeFrame, new QRadioButton(tr("South"), latitudeFrame), "RB_Sud", QRect(420, 26, 54, 20));

    longitudeFrame = child(gpsFrame, new QGroupBox(tr(" Longitude "), gpsFrame), "GroupBox10", QRect(10, 90, 477, 66));
    longitudeBar = bar(longitudeFrame, "SB_longitude", 0, 179);
    longitudeValue = child(longitudeFrame, plainLabel(QStringLiteral("000"), longitudeFrame), "lbl_longitude",
                           QRect(320, 26, 40, 18));
    westButton =
        child(longitudeFrame, new QRadioButton(tr("West"), longitudeFrame), "RB_ovest", QRect(366, 26, 54, 20));
    eastButton = child(longitudeFrame, new QRadioButton(tr("East"), longitudeFrame), "RB_est", QRect(420, 26, 54, 20));

    utcFrame = child(gpsFrame, new QGroupBox(tr(" UTC Diff."), gpsFrame), "GroupBox5", QRect(10, 160, 477, 66));
    auto *minus = child(utcFrame, plainLabel(QStringLiteral("-12"), utcFrame), "lbl_utc_min", QRect(12, 22, 30, 18));
    Q_UNUSED(minus)
    utcBar = child(utcFrame, new QScrollBar(Qt::Horizontal, utcFrame), "SB_UTC_DIFF", QRect(42, 22, 260, 18));
    utcBar->setRange(-12, 12);
    utcBar->setValue(0);
    auto *plus = child(utcFrame, plainLabel(QStringLiteral("+12"), utcFrame), "lbl_utc_max", QRect(306, 22, 30, 18));
    Q_UNUSED(plus)
    utcValue = child(utcFrame, plainLabel(QStringLiteral("0"), utcFrame), "lbl_utc_diff", QRect(160, 42, 40, 18));

    networkFrame = group(this, "GroupBox3", tr(" Network "), QRect(266, 248, 497, 46), true);
    auto *bindLabel = child(networkFrame, plainLabel(tr("Bind To:"), networkFrame), "lbl_bind", QRect(12, 18, 60, 20));
    bindAddressBox = child(networkFrame, new QComboBox(networkFrame), "ComboBox1", QRect(76, 16, 200, 24));
    // NoInsert keeps typed addresses out of the list. bindAddress() returns the text as typed, and
    // save() stores bindIndex -1 for an address that is not in the list.
    bindAddressBox->setEditable(true);
    bindAddressBox->setInsertPolicy(QComboBox::NoInsert);
    bindAddressBox->setEditText(QStringLiteral("0.0.0.0"));
    bindLabel->setBuddy(bindAddressBox);
    navigationButton = new QPushButton(tr("&Position and plotter…"), networkFrame);
    navigationButton->setObjectName(QStringLiteral("btn_navigation"));
    navigationButton->setGeometry(290, 13, 196, 28);
    navigationButton->setAutoDefault(false);
    // The sub-dialog edits m_navigation. Only an accepted result replaces it, and only save()
    // writes it to the settings.
    connect(navigationButton, &QPushButton::clicked, this, [this] {
        NavigationDialog dialog(m_navigation, this);
        if (modal::exec_dialog(dialog) == QDialog::Accepted)
            m_navigation = dialog.chosen();
    });

    abortButton = new QPushButton(tr("Abort"), this);
    abortButton->setObjectName(QStringLiteral("btn_ABORT"));
    abortButton->setGeometry(8, 302, 110, 32);
    abortButton->setAutoDefault(false);
    saveButton = new QPushButton(tr("Save"), this);
    saveButton->setObjectName(QStringLiteral("btn_SAVE"));
    saveButton->setGeometry(653, 302, 110, 32);
    saveButton->setAutoDefault(false);
    logo = plainLabel(QString(), this);
    logo->setObjectName(QStringLiteral("Image1"));
    // Centres the 34-pixel logo horizontally.
    logo->setGeometry(ClientWidth / 2 - 17, 302, 34, 34);
    logo->setPixmap(pictures::program_icon(34));

    // The keys move them too: they take the focus, named for a screen reader.
    latitudeBar->setAccessibleName(tr("Latitude, degrees"));
    longitudeBar->setAccessibleName(tr("Longitude, degrees"));
    utcBar->setAccessibleName(tr("UTC difference, hours"));
    // StrongFocus lets Tab and clicks give each bar keyboard focus. Every value change writes the
    // new number into the bar's label.
    for (QScrollBar *sb : {latitudeBar, longitudeBar, utcBar}) {
        sb->setFocusPolicy(Qt::StrongFocus);
        sb->setInvertedControls(false); // the right arrow goes up, as the numbers do
        QLabel *label = sb == latitudeBar ? latitudeValue : sb == longitudeBar ? longitudeValue : utcValue;
        // SB_LatitudeChange, SB_longitudeChange, SB_UTC_DIFFChange
        connect(sb, &QScrollBar::valueChanged, label, [label](int v) { label->setText(QString::number(v)); });
    }
    connect(abortButton, &QPushButton::clicked, this, &SetupDialog::abort);
    connect(saveButton, &QPushButton::clicked, this, &SetupDialog::save);

    fillBindAddresses();
}

void SetupDialog::fillBindAddresses()
{
    bindAddressBox->clear();
    bindAddressBox->addItems(bind_address_list());
    const int index = m_value.bindIndex;
    // A stored index outside the current address list, such as one saved when more addresses
    // existed, falls back to the first item.
    bindAddressBox->setCurrentIndex(index >= 0 && index < bindAddressBox->count() ? index : 0);
}

void SetupDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events, sent by the window system, do not reload the fields. Every show the
    // application makes does reload them from m_value, which discards unsaved edits.
    if (event->spontaneous())
        return;
    prepareToShow();
}

int SetupDialog::modeIndex() const
{
    return modeGroup->checkedId();
}

void SetupDialog::setModeIndex(int index)
{
    // Index 0 checks Stand-alone and any positive index checks Network. A negative index leaves
    // both buttons unchecked.
    if (index >= 0) {
        (index == 0 ? modeStandAlone : modeNetwork)->setChecked(true);
        return;
    }
    // Clearing an exclusive group needs the exclusivity off for a moment.
    modeGroup->setExclusive(false);
    modeStandAlone->setChecked(false);
    modeNetwork->setChecked(false);
    modeGroup->setExclusive(true);
}

void SetupDialog::prepareToShow()
{
    raise();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));

    if (!m_value.fileFound)
        modal::show_message(StationSettings::missingFileText());

    // The values the station runs with: where a key is missing or out of
    // range, the station's own, so that Save with nothing changed leaves
    // the station as it was.
    const StationSettings &inUse = m_value;
    const QString mmsi = inUse.stationMmsi.str();
    const QString groupMmsi = inUse.groupMmsi.str();
    // Any mode of 1 or more shows as Network, and a negative mode leaves no button checked.
    setModeIndex(inUse.network.mode >= 1 ? 1 : inUse.network.mode);

    shownMmsi = mmsi;
    shownGroup = groupMmsi;
    mmsiEdit->setText(shownMmsi);
    groupEdit->setText(shownGroup);

    // QScrollBar keeps a value inside its range; an unchanged value emits nothing.
    latitudeBar->setValue(inUse.latitudeDegrees.str().toInt());
    longitudeBar->setValue(inUse.longitudeDegrees.str().toInt());
    utcBar->setValue(inUse.setupUtcOffset);

    (inUse.northSouth.str() == QLatin1String("S") ? southButton : northButton)->setChecked(true);
    (inUse.eastWest.str() == QLatin1String("W") ? westButton : eastButton)->setChecked(true);

    savePositionBox->setChecked(inUse.restorePosition);
    showRadioBox->setChecked(inUse.showRadio);
    alarmSoundBox->setChecked(inUse.alarmSound);
    // findData() returns -1 for an unknown code, which falls back to item 0.
    languageBox->setCurrentIndex(std::max(0, languageBox->findData(inUse.language)));
    m_navigation = inUse.navigation;

    // Starts the keyboard focus on Abort.
    abortButton->setFocus(Qt::OtherFocusReason);
}

void SetupDialog::abort()
{
    // Further Abort clicks during the pause do nothing.
    if (m_closing)
        return;
    mmsiEdit->setText(shownMmsi);
    groupEdit->setText(shownGroup);
    // Let the restored values be seen before the dialog goes; meanwhile the
    // dialog takes no input.
    m_closing = true;
    // The filter is installed on the application, so input to every window is swallowed, not only
    // to this dialog.
    qApp->installEventFilter(this);
    // After the pause, the filter and the flag are cleared before reject() closes the dialog.
    QTimer::singleShot(AbortPauseMs, this, [this] {
        qApp->removeEventFilter(this);
        m_closing = false;
        reject();
    });
}

bool SetupDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only mouse, key and wheel input is swallowed. Paint, timer and other events still pass, so
    // the restored texts are drawn.
    if (m_closing) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString SetupDialog::bindAddress() const
{
    return bindAddressBox->currentText();
}

void SetupDialog::save()
{
    // A changed field with unfilled positions may not be left, not even by Save.
    if (!mmsiEdit->validateEdit() || !groupEdit->validateEdit())
        return;
    // What Setup does not edit (and the keys it writes only once they are
    // in use) stays as shown.
    StationSettings chosen = m_value;
    // The texts are assigned as QString.
    chosen.stationMmsi = mmsiEdit->text();
    chosen.groupMmsi = groupEdit->text();
    chosen.network.mode = modeIndex();
    chosen.latitudeDegrees = QString::number(latitudeBar->value());
    chosen.longitudeDegrees = QString::number(longitudeBar->value());
    chosen.utcOffset = utcBar->value();
    chosen.northSouth = northButton->isChecked() ? QStringLiteral("N") : QStringLiteral("S");
    chosen.eastWest = eastButton->isChecked() ? QStringLiteral("E") : QStringLiteral("W");
    chosen.restorePosition = savePositionBox->isChecked();
    chosen.showRadio = showRadioBox->isChecked();
    chosen.alarmSound = alarmSoundBox->isChecked();
    chosen.language = languageBox->currentData().toString();
    chosen.navigation = m_navigation;
    // Stores -1 when the typed address matches no list item exactly.
    chosen.bindIndex = bindAddressBox->findText(bindAddressBox->currentText(), Qt::MatchExactly);
    // If storing fails, the error is shown and the dialog stays open with m_value unchanged.
    if (const Result<> stored = m_store(chosen); !stored) {
        modal::show_error(stored.text());
        return;
    }
    // Keeping the stored value means the next showing loads what was saved.
    m_value = chosen;
    // The window rebinds the voice receiver to bindAddress().
    accept();
}
