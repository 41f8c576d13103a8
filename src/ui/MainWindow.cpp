/*
 * Owns the Station and the VoiceEngine and builds the window around them: two tab pages, the alarm
 * panels to the right of the tabs, and a status bar with four text panels, spoken alerts, and GPS
 * and server state. The constructor wires station, alarm and voice signals to handlers that update
 * the status bar, sound or announce alarms and offer channel changes; then it configures the
 * station and may ask for the MMSI. Work that needs the window on screen waits for the first
 * showEvent: audio devices, placement and starting reception. Settings are edited in dialogs that
 * save to the station's file, after which apply reruns the station and showSettings refreshes the
 * display.
 */
#include "MainWindow.h"

#include "AlarmPanels.h"
#include "CallComposer.h"
#include "ManualWindow.h"
#include "MessageLibraryPanel.h"
#include "MessagePage.h"
#include "Modal.h"
#include "RadioPage.h"
#include "StationColours.h"
#include "core/config/IniFile.h"
#include "core/config/SettingsKeys.h"
#include "core/dsc/DscProtocol.h"
#include "core/dsc/DscTransport.h"
#include "core/log/LogRules.h"
#include "core/net/LocalAddresses.h"
#include "core/net/MqttConnection.h"
#include "core/station/Station.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/AudioDeviceDialog.h"
#include "dialogs/ClassroomServerDialog.h"
#include "dialogs/SetupDialog.h"
#include "dialogs/StationMmsiDialog.h"
#include "look/Pictures.h"
#include "look/StationFont.h"
#include "look/WindowPosition.h"
#include "voice/SpeechRecognizer.h"
#include "voice/VoiceEngine.h"
#include "widgets/MessageGrid.h"
#include "widgets/SpokenAlert.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QSysInfo>
#include <QTabWidget>

MainWindow::MainWindow(StationEnvironment environment, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_station(std::make_unique<Station>(std::move(environment))), m_voice(std::make_unique<VoiceEngine>())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("DSC - Quillet"));
    setWindowIcon(pictures::program_icon(64));
    // The station font at size 8 is set on the window, so every child widget inherits it unless it
    // sets its own.
    setFont(station_font(8));

    buildMenu();
    m_background = new QWidget(this);
    m_background->setObjectName(QStringLiteral("AdvPanel1"));
    m_background->setAutoFillBackground(true);
    QPalette panelPalette = m_background->palette();
    panelPalette.setColor(QPalette::Window, station_colours::Window);
    m_background->setPalette(panelPalette);
    setCentralWidget(m_background);

    m_pages = new QTabWidget(m_background);
    m_pages->setObjectName(QStringLiteral("pager"));
    m_pages->setAccessibleName(tr("Station pages"));
    // The pages start at a fixed designed size; only the width is changed below.
    m_pages->setGeometry(4, 4, 840, 459);
    m_messagePage = new MessagePage(*m_station, m_pages);
    m_radioPage = new RadioPage(*m_station, *m_voice, messageFolder(), m_pages);
    m_pages->addTab(m_messagePage, tr(" DSC Messages  "));
    m_pages->addTab(m_radioPage, tr("VHF Radio"));
    m_pages->setCurrentIndex(0);
    // The pages are made 10 px wider than the message grid, so the grid fits inside the tab frame.
    m_pages->resize(m_messagePage->grid()->width() + 10, m_pages->height());

    // Right of the page tabs, so they stay in sight on either page.
    const int panelsWidth = 4 * 90 + 3 * 4;
    m_alarmPanels = new AlarmPanels(m_station->alarms(), m_background, m_pages->geometry().right() - panelsWidth, 4);
    // The status bar must exist before the connections below, because the timer connection takes
    // m_channelNews when it is made and the lambdas use the status widgets.
    buildStatusBar();
    connect(m_radioPage->library(), &MessageLibraryPanel::playerStatus, this,
            [this](const QString &status) { setStatusText(3, status); });

    connect(m_station.get(), &Station::alarmCall, this, &MainWindow::announceAlarm);
    // Asked once the call is handled, not inside its handling.
    connect(m_station.get(), &Station::callLogged, this, &MainWindow::offerWorkingChannel, Qt::QueuedConnection);
    connect(&m_station->alarms(), &AlarmState::changed, this, &MainWindow::soundAlarms);
    // The alert line goes when no alarm is left.
    connect(&m_station->alarms(), &AlarmState::changed, this, [this] {
        const AlarmState &alarms = m_station->alarms();
        // All four classes must be quiet before the alert text is cleared.
        if (!alarms.isRaised(AlarmClass::Distress) && !alarms.isRaised(AlarmClass::Routine)
            && !alarms.isRaised(AlarmClass::Request) && !alarms.isRaised(AlarmClass::Report))
            m_alarmAlert->clear();
    });
    // A channel change is said ("channel 72"), for a while.
    auto *newsTimer = new QTimer(this);
    newsTimer->setSingleShot(true);
    newsTimer->setInterval(4000);
    // Single shot, and each tune restarts it, so the last channel named stays for 4 s after the
    // last change.
    connect(newsTimer, &QTimer::timeout, m_channelNews, &SpokenAlert::clear);
    connect(&m_station->channelSelector(), &ChannelSelector::tuned, this, [this, newsTimer](int row) {
        // The row's channel text is trimmed, so padding is not spoken.
        m_channelNews->say(tr("channel %1").arg(m_station->channels().row(row).channel.str().trimmed()));
        newsTimer->start();
    });
    // Esc is the alarm key: every alarm sounding stops; the calls stay unhandled.
    auto *stopAlarms = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    stopAlarms->setObjectName(QStringLiteral("stopAlarmsShortcut"));
    connect(stopAlarms, &QShortcut::activated, this, [this] {
        // Does for every class what a click on its panel does: raised alarms are cleared, the rest
        // are left alone.
        for (const AlarmClass alarm :
             {AlarmClass::Distress, AlarmClass::Routine, AlarmClass::Request, AlarmClass::Report})
            if (m_station->alarms().isRaised(alarm))
                m_station->alarms().clear(alarm);
    });
    // watchTransport connects to whatever transport the station has now, so it runs again on each
    // change of transport.
    watchTransport();
    connect(m_station.get(), &Station::transportChanged, this, &MainWindow::watchTransport);
    // Where network-mode calls leave, when it is not the usual broadcast
    // (a classroom switch without a gateway).
    connect(m_station.get(), &Station::broadcastRouteChanged, this, [this](const QString &route) {
        const QString text =
            route == QLatin1String("255.255.255.255") ? QString() : tr("No gateway: calls go to %1").arg(route);
        setStatusText(3, text);
        // The note also becomes the tooltip of the network mode panel.
        m_statusPanels[2]->setToolTip(text);
    });
    connect(m_station.get(), &Station::positionChanged, this, &MainWindow::showGpsState);
    // On an exercise's sea the voice of each talker comes over its VHF path.
    connect(m_station.get(), &Station::worldChanged, this, [this] {
        // The map is rebuilt from nothing on each change: with no world it stays empty, and a
        // vessel whose range ratio is unknown gets no path.
        QHash<quint32, RadioPath::Path> paths;
        if (const std::optional<SeaWorld> &world = m_station->world())
            for (const Vessel &v : world->vessels)
                if (const std::optional<double> ratio = m_station->rangeRatioFrom(v.mmsi))
                    paths.insert(v.mmsi.toUInt(),
                                 {float(world->range.voiceNoise(*ratio)), world->range.voiceHeard(*ratio)});
        m_voice->setRadioPaths(paths);
    });
    connect(m_voice.get(), &VoiceEngine::classroomVoiceConnected, this, [this] {
        // A working voice link clears the fault, so the server state stops naming it.
        m_voiceFault.clear();
        showServerState();
    });
    connect(m_voice.get(), &VoiceEngine::classroomVoiceDisconnected, this, [this](const QString &reason) {
        m_voiceFault = reason;
        showServerState();
    });

    // The client area opens at the station's size, its least; the menu bar
    // sits above it. Larger, the log grows with it (resizeEvent).
    setMinimumSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    resize(minimumSize());
    // Recorded after the first resize; resizeEvent does nothing while this size is still invalid,
    // so the resizes before it are not counted as growth.
    m_designedPages = m_pages->size();

    // Messages about the settings file and the channel table, in that order.
    for (const QString &notice : m_station->configure())
        modal::show_message(notice);
    // Only on first start is the trainee asked for an MMSI, before showSettings shows it.
    if (m_station->isFirstStart())
        askForTheMmsi();
    showSettings();
    // Created after configure, so it reads the settings path the station settled on; firstShow and
    // editAudioDevices read devices from it.
    m_windowSettings = std::make_unique<IniFile>(m_station->settingsPath(), settings_keys::Window);
    // Lives for the whole run; the first showing loads the saved choice into it.
    m_audioDialog = new AudioDeviceDialog(this);
}

void MainWindow::askForTheMmsi()
{
    StationMmsiDialog dialog(StationSettings::suggestedMmsi(QSysInfo::machineUniqueId()), this);
    // A cancel, or an entry that is not 9 characters long, leaves the settings untouched.
    if (modal::exec_dialog(dialog) != QDialog::Accepted || dialog.mmsi().size() != 9)
        return;
    StationSettings chosen = m_station->settings();
    chosen.stationMmsi = dialog.mmsi();
    // Only the StationMmsi part is written; if the save fails the station keeps running on its old
    // settings.
    if (const Result<> saved = chosen.save(m_station->settingsPath(), StationSettings::Part::StationMmsi); !saved) {
        modal::show_error(saved.text());
        return;
    }
    // The station runs on the new MMSI only after the file holds it.
    for (const QString &notice : m_station->apply(chosen))
        modal::show_message(notice);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (!m_designedPages.isValid())
        return;
    // What the window has beyond its least size goes to the pages (and the
    // log); the alarm panels stay right of the page tabs.
    const QSize least = minimumSize();
    // What the window has beyond its least size, never negative: 100 px wider gives pages 100 px
    // wider than designed.
    const int wider = std::max(0, width() - least.width()), taller = std::max(0, height() - least.height());
    // Where the panels stand against the pages' old right edge, taken before the pages are
    // resized.
    const int panelsLeft = m_pages->geometry().right() - m_alarmPanels->width();
    m_pages->resize(m_designedPages.width() + wider, m_designedPages.height() + taller);
    m_messagePage->grow(wider, taller);
    // The panels move by exactly as much as the pages' right edge moved, keeping their place
    // beside the tabs.
    m_alarmPanels->moveBy(m_pages->geometry().right() - m_alarmPanels->width() - panelsLeft);
}

void MainWindow::offerWorkingChannel(int row)
{
    // While a question is open, other logged calls offer nothing, since the message box runs its
    // own event loop; a row outside the log is ignored.
    if (m_offeringChannel || row < 0 || row >= m_station->log().rowCount())
        return;
    // An able acknowledgement between this station and another, naming a channel.
    const DscCall call = m_station->log().entry(row).call();
    const QString own = m_station->settings().stationMmsi.str();
    // Exactly one of sender and receiver must be this station; a call from itself to itself, or
    // one between two other stations, is skipped.
    const bool ours = (call.RXMMSI.str().trimmed() == own) != (call.TXMMSI.str().trimmed() == own);
    const QString channel = call.CH.str().trimmed();
    if (!ours || call.INFO1.str().trimmed() != dsc::words::Able || channel.isEmpty())
        return;
    int target = -1;
    // Rows count from 1 to ChannelTable::Rows; if a channel appears twice, the last row with it is
    // chosen.
    for (int r = 1; r <= ChannelTable::Rows; ++r)
        if (m_station->channels().row(r).channel.str().trimmed() == channel)
            target = r;
    // A channel not in the table, or the one already tuned, asks nothing.
    if (target < 0 || target == m_station->channelSelector().row())
        return;
    m_offeringChannel = true;
    // The radio's own words, as its display shows them: English in every language.
    const QMessageBox::StandardButton answer =
        modal::message(this, QMessageBox::Question, QStringLiteral("Go to channel %1?").arg(channel),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // Reset before acting on the answer, so later calls can offer again.
    m_offeringChannel = false;
    if (answer == QMessageBox::Yes)
        m_station->channelSelector().select(target);
}

MainWindow::~MainWindow()
{
    // The pages show the station and its voice: they go first.
    delete takeCentralWidget();
}

void MainWindow::announceAlarm(AlarmClass alarm, int row)
{
    // Indexed by the alarm's AlarmClass value.
    static const char *const names[] = {"", "Distress", "Routine", "Request", "Report"};
    const CallTexts logged = call_texts(m_station->log().entry(row).call());
    // A distress alert is about its nature; the others about what they ask.
    QString about = (alarm == AlarmClass::Distress ? logged.nature : logged.information).trimmed();
    // A bare "-" counts as nothing to tell.
    if (about == QLatin1String("-"))
        about.clear();
    // "FIRE" becomes "fire", but three letters or fewer such as "MOB" stay as they are.
    if (about.size() > 3) // not an abbreviation such as MOB
        about = about.toLower();
    QString text = tr("%1 alarm: call from %2").arg(QLatin1String(names[int(alarm)]), logged.from.trimmed());
    if (!about.isEmpty())
        text += QStringLiteral(", ") + about;
    // The same text goes to the panel, for assistive tools, and to the red alert in the status
    // bar.
    m_alarmPanels->announce(alarm, text);
    m_alarmAlert->say(text);
}

void MainWindow::buildMenu()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("File1"));
    QAction *exit = file->addAction(tr("E&xit"), this, &MainWindow::exitProgram);
    exit->setObjectName(QStringLiteral("Exit1"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu *setup = menuBar()->addMenu(tr("&Setup"));
    setup->setObjectName(QStringLiteral("opt_setup"));
    setup->addAction(tr("&Radio"), this, &MainWindow::editSettings)->setObjectName(QStringLiteral("Setup"));
    setup->addAction(tr("&Audio"), this, &MainWindow::editAudioDevices)->setObjectName(QStringLiteral("Audio1"));
    setup->addAction(tr("&Classroom server…"), this, &MainWindow::editClassroomServer)
        ->setObjectName(QStringLiteral("ClassroomServer1"));
    setup
        ->addAction(tr("&Position by hand…"), this,
                    [this] { modal::guarded([this] { call_composer::enter_position(*m_station, this); }); })
        ->setObjectName(QStringLiteral("ManualPosition1"));

    // The own vessel's alert and its cancellation, beside the DISTRESS key
    // that plays a ship nearby.
    QMenu *distress = menuBar()->addMenu(tr("&Distress"));
    distress->setObjectName(QStringLiteral("Distress1"));
    distress
        ->addAction(tr("&Own vessel in distress…"), this,
                    [this] { modal::guarded([this] { call_composer::own_distress_alert(*m_station, this); }); })
        ->setObjectName(QStringLiteral("OwnDistress1"));
    distress
        ->addAction(tr("&Cancel own distress alert…"), this,
                    [this] { modal::guarded([this] { call_composer::cancel_own_distress(*m_station, this); }); })
        ->setObjectName(QStringLiteral("CancelDistress1"));

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    QAction *manual = help->addAction(tr("&Manual"), this, [this] { ManualWindow::showFor(this); });
    manual->setObjectName(QStringLiteral("Manual1"));
    manual->setShortcut(QKeySequence::HelpContents);
    help->addAction(tr("&About"), this, &MainWindow::showAbout)->setObjectName(QStringLiteral("About1"));
}

void MainWindow::buildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    // Panel 3 takes its width only as a minimum.
    const int widths[] = {150, 150, 150, 50};
    for (int i = 0; i < 4; ++i) {
        m_statusPanels[i] = new QLabel(bar);
        m_statusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        m_statusPanels[i]->setTextFormat(Qt::PlainText);
        // The last panel takes the rest of the bar, so its words are never cut.
        if (i < 3)
            m_statusPanels[i]->setFixedWidth(widths[i]);
        else
            m_statusPanels[i]->setMinimumWidth(widths[i]);
        // Stretch 1 gives panel 3 whatever width the bar has left.
        bar->addWidget(m_statusPanels[i], i < 3 ? 0 : 1);
    }
    m_alarmAlert = new SpokenAlert(QAccessible::AlertMessage, bar);
    m_alarmAlert->setObjectName(QStringLiteral("alarmAlert"));
    m_alarmAlert->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold"));
    bar->addPermanentWidget(m_alarmAlert);
    m_channelNews = new SpokenAlert(QAccessible::Notification, bar);
    m_channelNews->setObjectName(QStringLiteral("channelNews"));
    bar->addPermanentWidget(m_channelNews);
    // The GPS, once the station follows one (the classroom's sea or a
    // feed): its source, fix and age; "NO GPS" is said when it comes.
    m_gpsState = new SpokenAlert(QAccessible::Notification, bar);
    m_gpsState->setObjectName(QStringLiteral("GpsState"));
    m_gpsState->setAccessibleName(tr("GPS"));
    // Hidden until showGpsState has something to show.
    m_gpsState->hide();
    bar->addPermanentWidget(m_gpsState);
    m_serverState = new QLabel(bar);
    m_serverState->setObjectName(QStringLiteral("ServerState"));
    m_serverState->setTextFormat(Qt::PlainText);
    // Fixed at 280 px; showServerState shortens its text to fit this width.
    m_serverState->setFixedWidth(280);
    m_serverState->hide();
    bar->addPermanentWidget(m_serverState);
}

void MainWindow::showGpsState()
{
    const PositionSource &gps = m_station->position();
    const PositionSource::State state = gps.state();
    const QString text = gps.statusText().trimmed();
    const bool noGps = state == PositionSource::State::NoGps;
    m_gpsState->setStyleSheet(noGps ? QStringLiteral("color: #c00000; font-weight: bold") : QString());
    // A configured position shows nothing. The first NoGps of an outage is spoken; std::exchange
    // marks it said, so a later NoGps only updates the text quietly.
    if (state == PositionSource::State::Configured)
        m_gpsState->clear();
    else if (noGps && !std::exchange(m_noGpsSaid, true))
        m_gpsState->say(text);
    else {
        m_gpsState->setText(text);
        m_gpsState->show();
    }
    // Any state other than NoGps ends the outage, so the next loss of the GPS is spoken again.
    if (!noGps)
        m_noGpsSaid = false;
}

void MainWindow::watchTransport()
{
    // Each call adds this connection to the current transport; total is the running count of lost
    // calls, shown in the tooltip.
    connect(&m_station->transport(), &DscTransport::datagramsDropped, this, [this](quint64 total) {
        statusBar()->setToolTip(
            tr("%Ln call(s) lost: they came faster than the station could log them.", nullptr, int(total)));
    });
    // Reset here, so the first outage of a new connection is warned about.
    m_serverFaultSaid = false;
    if (MqttConnection *server = m_station->classroomConnection()) {
        connect(server, &MqttConnection::connected, this, [this] {
            m_serverFaultSaid = false;
            showServerState();
        });
        connect(server, &MqttConnection::disconnected, this, [this](const QString &reason) {
            showServerState();
            // Once an outage: the station keeps trying by itself.
            if (std::exchange(m_serverFaultSaid, true))
                return;
            modal::message(
                this, QMessageBox::Warning,
                QStringLiteral("The classroom server cannot be used.\n%1\nThe station tries again by itself; "
                               "calls are not sent until it is back.")
                    .arg(reason));
        });
    }
    showServerState();
}

void MainWindow::showServerState()
{
    const MqttConnection *server = m_station->classroomConnection();
    // Without a classroom connection the label is hidden and nothing else is done.
    m_serverState->setVisible(server != nullptr);
    if (!server)
        return;
    QString text;
    switch (server->state()) {
    case MqttConnection::State::Connected:
        text = tr("Connected to %1").arg(m_station->settings().network.server.whereText());
        // Calls go, voice does not: said too.
        if (!m_voiceFault.isEmpty())
            text += tr("; no voice: %1").arg(m_voiceFault);
        break;
    case MqttConnection::State::Connecting:
        text = tr("Connecting to %1…").arg(server->serverText());
        break;
    case MqttConnection::State::Down:
    case MqttConnection::State::Closed:
        // An empty last error reads as "not connected".
        text = tr("Offline: %1").arg(server->lastError().isEmpty() ? tr("not connected") : server->lastError());
        break;
    }
    // The whole of it in the tooltip and for a screen reader; the bar shows
    // what fits.
    m_serverState->setToolTip(text);
    m_serverState->setAccessibleName(text);
    // Elided 4 px short of the label's width; the tooltip and accessible name keep the whole text.
    m_serverState->setText(m_serverState->fontMetrics().elidedText(text, Qt::ElideRight, m_serverState->width() - 4));
}

QString MainWindow::messageFolder() const
{
    return m_station->environment().messageFolder();
}

void MainWindow::showSettings()
{
    const StationSettings &s = m_station->settings();
    setStatusText(0, s.mmsiStatus());
    setStatusText(1, s.groupStatus());
    setStatusText(2, s.network.modeStatus());
    // The talker is the station's MMSI as a number, matching the keys of the radio paths.
    m_voice->setTalker(s.stationMmsi.str().toUInt());
    // The station's own talk, written down for the instructor where the
    // speech model is installed.
    m_voice->setSpeechRecognition(s.recogniseSpeech && !SpeechRecognizer::modelFolder().isEmpty());
    // Joins only when the network settings differ from those last joined and the station has a
    // link; m_voiceLink changes only on a join, so a later call with a link tries again.
    if (m_voiceLink != s.network && m_station->link()) {
        m_voiceLink = s.network;
        m_voiceFault.clear();
        m_voice->join(*m_station->link());
    }
    showServerState();
    m_radioPage->setBindAddresses(bind_address_list(), s.bindIndex);
    // The alarm sound setting may have changed, so the sound is rechecked.
    soundAlarms();
}

// A distress alarm has its own sound; any other raised alarm beeps.
void MainWindow::soundAlarms()
{
    const AlarmState &alarms = m_station->alarms();
    AlarmTone::Pattern pattern = AlarmTone::Pattern::None;
    // With alarm sound off the pattern stays None, which stops any sound already playing.
    if (m_station->settings().alarmSound) {
        if (alarms.isRaised(AlarmClass::Distress))
            pattern = AlarmTone::Pattern::Distress;
        else if (alarms.isRaised(AlarmClass::Routine) || alarms.isRaised(AlarmClass::Request)
                 || alarms.isRaised(AlarmClass::Report))
            pattern = AlarmTone::Pattern::Call;
    }
    // The engine is told only on a change, so a pattern already playing is not restarted.
    if (pattern != m_voice->alarmSound())
        m_voice->soundAlarm(pattern);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // showEvent runs on every showing, for example after a minimize; firstShow runs only on the
    // first.
    if (!m_shown) {
        m_shown = true;
        firstShow();
    }
}

void MainWindow::firstShow()
{
    m_audioDialog->setOptions(true, true, true);
    const AudioDeviceChoice devices = AudioDeviceChoice::read(*m_windowSettings);
    m_audioDialog->showChoice(devices);
    // The same choice the dialog shows is applied to the voice engine, with the dialog's device
    // offset.
    m_voice->applyDeviceChoice(devices, m_audioDialog->deviceOffset());

    const StationSettings &s = m_station->settings();
    if (s.restorePosition) {
        window_position::restore(*this, s.window);
    } else {
        const QScreen *screen = QGuiApplication::primaryScreen();
        // Without a primary screen a width of 1024 is assumed; the window goes 20 px in from the
        // top right.
        const int screenWidth = screen ? screen->geometry().width() : 1024;
        move(screenWidth - frameGeometry().width() - 20, 20);
    }
    // The cast gives both branches one type; the saved choice decides which page opens.
    m_pages->setCurrentWidget(s.showRadio ? static_cast<QWidget *>(m_radioPage) : m_messagePage);
    m_radioPage->showStartChannel();
    QString folderError;
    // A folder error is kept and shown only after reception has started.
    m_radioPage->library()->showFolder(messageFolder(), &folderError);

    // If startReceiving throws, openReceiver is skipped and the stop button keeps its state.
    try {
        m_station->startReceiving();
        m_voice->openReceiver();
        m_radioPage->library()->stopButton->setEnabled(false);
    } catch (const std::exception &error) {
        // No DSC reception; the station can still send. The voice receiver
        // opens at the next channel change.
        modal::show_error(QString::fromStdString(error.what()));
    }
    if (!folderError.isEmpty())
        modal::show_error(folderError);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    StationSettings placed = m_station->settings();
    placed.window = window_position::take(*this);
    // Only the Window part is saved; a failed save is shown but the window still closes.
    if (const Result<> saved = placed.save(m_station->settingsPath(), StationSettings::Part::Window); !saved)
        modal::show_error(saved.text());
    m_radioPage->library()->playerTimer->stop();
    m_voice->closeAll();
    event->accept();
}

void MainWindow::setStatusText(int panel, const QString &text)
{
    // A panel number outside 0 to 3 is ignored.
    if (panel >= 0 && panel < int(m_statusPanels.size()))
        m_statusPanels[panel]->setText(text);
}

QString MainWindow::statusText(int panel) const
{
    return panel >= 0 && panel < int(m_statusPanels.size()) ? m_statusPanels[panel]->text() : QString();
}

void MainWindow::exitProgram()
{
    close();
}

void MainWindow::editSettings()
{
    const QString path = m_station->settingsPath();
    bool saved = false;
    QString bindAddress;
    // The block destroys the dialog before the station applies anything.
    StationSettings chosen;
    {
        // As the file holds them now.
        SetupDialog dialog(StationSettings::load(path),
                           [&path](StationSettings &value) { return value.save(path, StationSettings::Part::Setup); });
        saved = modal::exec_dialog(dialog) == QDialog::Accepted;
        bindAddress = dialog.bindAddress();
        chosen = dialog.value();
    }
    // The voice engine rebinds only after an accepted dialog.
    if (saved)
        m_voice->rebind(bindAddress);
    // The window takes no input while the station applies or reloads its settings.
    setEnabled(false);
    // Saved, the station runs on what was chosen; aborted, it reads the
    // file again (taking in what was edited by hand meanwhile).
    for (const QString &notice : saved ? m_station->apply(chosen) : m_station->reloadSettings())
        modal::show_message(notice);
    showSettings();
    setEnabled(true);
    update();
}

void MainWindow::editAudioDevices()
{
    const bool recognising = m_station->settings().recogniseSpeech;
    // The box shows the setting only while it is enabled; a disabled box stays unchecked.
    m_audioDialog->speechBox->setChecked(recognising && m_audioDialog->speechBox->isEnabled());
    const std::optional<AudioDeviceChoice> chosen = m_audioDialog->edit(AudioDeviceChoice::read(*m_windowSettings));
    if (!chosen)
        return;
    // The file changes only when the box is enabled and differs from the running setting.
    if (m_audioDialog->speechBox->isEnabled() && m_audioDialog->speechBox->isChecked() != recognising) {
        // A setting of the station's file, kept as Setup keeps its keys.
        const QString path = m_station->settingsPath();
        StationSettings settings = StationSettings::load(path);
        settings.recogniseSpeech = m_audioDialog->speechBox->isChecked();
        // A failed save is reported and nothing is applied; on success the station runs on the
        // file as saved.
        if (const Result<> saved = settings.save(path, StationSettings::Part::Setup); !saved)
            modal::show_message(saved.text());
        else
            for (const QString &notice : m_station->apply(settings))
                modal::show_message(notice);
        showSettings();
    }
    // Kept, then used; a file that cannot be written is said, and nothing changes.
    bool kept = false;
    // modal::guarded stands between the write and the flag, so kept becomes true only when the
    // write returns normally.
    modal::guarded([&] {
        chosen->write(*m_windowSettings);
        kept = true;
    });
    if (kept)
        m_voice->applyDeviceChoice(*chosen, m_audioDialog->deviceOffset());
}

void MainWindow::editClassroomServer()
{
    const QString path = m_station->settingsPath();
    // As the file holds them now; the station runs on what was saved.
    StationSettings chosen = StationSettings::load(path);
    bool saved = false;
    {
        ClassroomServerDialog dialog(
            chosen.network.server,
            [&](const ClassroomServer &server) {
                // Each save from the dialog updates chosen, so after acceptance chosen holds what
                // was last saved.
                chosen.network.server = server;
                return chosen.save(path, StationSettings::Part::Classroom);
            },
            this);
        saved = modal::exec_dialog(dialog) == QDialog::Accepted;
    }
    // A cancelled dialog changes nothing in the running station, even if the dialog saved before.
    if (!saved)
        return;
    for (const QString &notice : m_station->apply(chosen))
        modal::show_message(notice);
    showSettings();
}

void MainWindow::showAbout()
{
    AboutDialog box(this);
    modal::exec_dialog(box);
}
