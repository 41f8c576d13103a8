/*
 * Builds the VHF page: a channel frame with an LCD-like display and buttons wired to the station's
 * ChannelSelector, a console with push-to-talk that drives the VoiceEngine, and the message
 * library panel. When the selector tunes, tuned() updates the display and retunes the engine to
 * the row's voice ports. checkedPorts() reports an out-of-range port only once. The library's
 * signals lock the channel frame and push-to-talk and drive the TX indicator while a file plays or
 * is sent. The RX indicator comes on with voice activity and is turned off by a 200 ms timer once
 * the receiver's packet count stops growing.
 */
#include "RadioPage.h"

#include "MessageLibraryPanel.h"
#include "Modal.h"
#include "core/station/Station.h"
#include "look/Pictures.h"
#include "look/StationFont.h"
#include "voice/VoiceEngine.h"
#include "voice/VoiceReceiver.h"
#include "widgets/PushToTalkButton.h"
#include "widgets/StationControls.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace station_controls;

RadioPage::RadioPage(Station &station, VoiceEngine &engine, const QString &messageFolder, QWidget *parent)
    : QWidget(parent), m_station(station), m_engine(engine)
{
    setObjectName(QStringLiteral("page_vhf"));
    channelFrame = frame(this, "GroupBox1", tr(" Channel Selector "), QRect(4, 4, 300, 200));
    channelDisplay = new QWidget(channelFrame);
    channelDisplay->setObjectName(QStringLiteral("pnl_channel"));
    channelDisplay->setGeometry(10, 22, 180, 100);
    // Without auto-fill the palette's Window colour would not paint the display's background.
    channelDisplay->setAutoFillBackground(true);
    QPalette lcd = channelDisplay->palette();
    lcd.setColor(QPalette::Window, QColor(150, 210, 170));
    lcd.setColor(QPalette::WindowText, QColor(16, 48, 24));
    channelDisplay->setPalette(lcd);
    // Empty until showStartChannel or tuned fills it.
    channelLabel = plain_label(channelDisplay, "lbl_channel", QString(), QRect(40, 8, 100, 60));
    channelLabel->setAlignment(Qt::AlignCenter);
    channelLabel->setFont(station_font_px(48, true));
    modeLabel = plain_label(channelDisplay, "lbl_mode", QString(), QRect(8, 72, 164, 20));
    modeLabel->setAlignment(Qt::AlignCenter);
    transmitIndicator = plain_label(channelDisplay, "lbl_TX", QStringLiteral("TX"), QRect(6, 6, 24, 16));
    // Shown only while push-to-talk is held or the library sends a file.
    transmitIndicator->hide();
    receiveIndicator = plain_label(channelDisplay, "lbl_RX", QStringLiteral("RX"), QRect(150, 6, 24, 16));
    receiveIndicator->hide();

    ChannelSelector &selector = station.channelSelector();
    upButton = bold_button(channelFrame, "btn_UP", QStringLiteral("UP"), QRect(200, 22, 90, 30));
    downButton = bold_button(channelFrame, "btn_down", QStringLiteral("DWN"), QRect(200, 57, 90, 30));
    channel16Button = bold_button(channelFrame, "btn_16", QStringLiteral("16"), QRect(200, 92, 90, 30));
    connect(upButton, &QPushButton::clicked, &selector, &ChannelSelector::next);
    connect(downButton, &QPushButton::clicked, &selector, &ChannelSelector::previous);
    // Row 16 of the channel table, selected by the same call the shortcuts use.
    connect(channel16Button, &QPushButton::clicked, &selector, [&selector] { selector.select(16); });
    // The shortcut buttons: caption and the channel table row they select.
    const std::pair<const char *, int> shortcuts[] = {{"06", 6},  {"09", 9},  {"72", 40},
                                                      {"77", 45}, {"80", 48}, {"84", 52}};
    for (int i = 0; i < 6; ++i) {
        // Object names btn_ch1 to btn_ch6, laid out at x 10, 57, 104 and so on, 43 wide.
        // qPrintable's buffer lasts only for this call.
        shortcutButtons[i] = bold_button(channelFrame, qPrintable(QStringLiteral("btn_ch%1").arg(i + 1)),
                                         QLatin1String(shortcuts[i].first), QRect(10 + i * 47, 135, 43, 28));
        connect(shortcutButtons[i], &QPushButton::clicked, &selector,
                [&selector, row = shortcuts[i].second] { selector.select(row); });
    }
    connect(&selector, &ChannelSelector::tuned, this, &RadioPage::tuned);

    consoleFrame = frame(this, "GroupBox2", tr(" Console "), QRect(4, 210, 300, 214));
    radioPicture = plain_label(consoleFrame, "Image1", QString(), QRect(20, 24, 110, 170));
    radioPicture->setPixmap(pictures::radio(radioPicture->size()));
    radioPicture->setAccessibleName(tr("VHF radio"));
    pushToTalk = new PushToTalkButton(consoleFrame);
    pushToTalk->setObjectName(QStringLiteral("img_btn_ptt"));
    pushToTalk->setGeometry(160, 54, 110, 110);
    connect(pushToTalk, &PushToTalkButton::talkPressed, this, &RadioPage::pushToTalkPressed);
    connect(pushToTalk, &PushToTalkButton::talkReleased, this, &RadioPage::pushToTalkReleased);
    // Kept hidden; it holds the IPv4 any-address until setBindAddresses replaces the list.
    bindAddresses = new QComboBox(consoleFrame);
    bindAddresses->setObjectName(QStringLiteral("ComboBox1"));
    bindAddresses->addItem(QStringLiteral("0.0.0.0"));
    bindAddresses->hide();

    m_library = new MessageLibraryPanel(engine, messageFolder, this);
    m_library->setGeometry(310, 4, 524, 420);
    // While a file plays or is sent, the whole channel frame is disabled, so the channel cannot
    // change during it.
    connect(m_library, &MessageLibraryPanel::busyChanged, channelFrame,
            [this](bool busy) { channelFrame->setEnabled(!busy); });
    connect(m_library, &MessageLibraryPanel::pushToTalkAllowed, pushToTalk, &QWidget::setEnabled);
    connect(m_library, &MessageLibraryPanel::transmitting, transmitIndicator, &QWidget::setVisible);

    receiveTimer = new QTimer(this);
    receiveTimer->setObjectName(QStringLiteral("Timer_busy"));
    receiveTimer->setInterval(200);
    connect(receiveTimer, &QTimer::timeout, this, &RadioPage::checkVoiceStillArriving);
    connect(&engine, &VoiceEngine::voiceActivity, this, &RadioPage::voiceArrived);
}

void RadioPage::showStartChannel()
{
    const int row = m_station.channelSelector().row();
    const ChannelEntry &entry = m_station.channels().row(row);
    bool number = false;
    // number stays false when the channel text is not an integer, such as an empty string. %.2d
    // pads to two digits, so channel 6 shows as "06". tuned() shows the text as stored instead.
    const int channel = entry.channel.str().toInt(&number);
    // Without a channel table the display stays empty.
    channelLabel->setText(number ? QString::asprintf("%.2d", channel) : QString());
    modeLabel->setText(entry.mode);
    const Station::VoicePorts ports = checkedPorts(row);
    // setPorts is used at start; later changes go through tune() in tuned().
    m_engine.setPorts(ports.receivePort(), ports.transmitPort());
}

void RadioPage::tuned(int row)
{
    const ChannelEntry &entry = m_station.channels().row(row);
    channelLabel->setText(entry.channel);
    modeLabel->setText(entry.mode);
    const Station::VoicePorts ports = checkedPorts(row);
    m_engine.tune(ports.receivePort(), ports.transmitPort());
}

Station::VoicePorts RadioPage::checkedPorts(int row)
{
    const Station::VoicePorts ports = m_station.voicePorts(row);
    // Said once: after that the station goes on, silent on such channels.
    if (!ports.valid() && !m_portReported) {
        m_portReported = true;
        // When the receive port is valid, the transmit port is the bad one; in every other case
        // the receive port is named, even if both are bad.
        const qint64 bad = Station::VoicePorts::isPort(ports.receive) ? ports.transmit : ports.receive;
        modal::show_error(QStringLiteral("Voice port %1 of channel row %2 is outside 1 to 65535: check base_port "
                                         "in %3 and the port offsets in %4. The channel stays silent.")
                              .arg(bad)
                              .arg(row)
                              .arg(m_station.settingsPath(), ChannelTable::resourceName()));
    }
    return ports;
}

void RadioPage::setBindAddresses(const QStringList &addresses, int index)
{
    bindAddresses->clear();
    bindAddresses->addItems(addresses);
    // An index off the list selects nothing, so currentText() is empty and the engine is given an
    // empty address.
    bindAddresses->setCurrentIndex(index >= 0 && index < addresses.size() ? index : -1);
    m_engine.setReceiveBindAddress(bindAddresses->currentText());
}

QString RadioPage::receiveBindAddress() const
{
    return bindAddresses->currentText();
}

void RadioPage::pushToTalkPressed()
{
    // The indicator comes on before the engine is asked to start.
    transmitIndicator->show();
    if (m_engine.startTalking() != VoiceEngine::Talk::Started) {
        // Off the air before the box takes the keyboard: the key's release
        // goes to the box, not here.
        pushToTalk->release();
        modal::message(window(), QMessageBox::Information, tr("Please check audio source (microphone) !"));
    }
}

void RadioPage::pushToTalkReleased()
{
    transmitIndicator->hide();
    m_engine.stopTalking();
}

void RadioPage::voiceArrived()
{
    // Only the first activity of a burst starts the timer; while it runs, the packet count tells
    // whether voice keeps arriving.
    if (!receiveTimer->isActive()) {
        receiveTimer->start();
        receiveIndicator->show();
    }
}

void RadioPage::checkVoiceStillArriving()
{
    const int count = m_engine.receiver().packetsReceived();
    // On each tick, growth since the last tick keeps the indicator on. For example, at 10 packets
    // against 0 seen it stays on and records 10; if the count is still 10 on the next tick, it
    // goes off.
    if (count > m_packetsSeen) {
        m_packetsSeen = count;
        return;
    }
    receiveIndicator->hide();
    receiveTimer->stop();
    // Reset to 0, so on the first tick of the next burst any nonzero count counts as growth.
    m_packetsSeen = 0;
}
