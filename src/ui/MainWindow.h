#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>

#include "core/classroom/ClassroomLink.h"
#include "core/env/StationEnvironment.h"
#include "core/log/AlarmState.h"

class AlarmPanels;
class AudioDeviceDialog;
class IniFile;
class MessagePage;
class SpokenAlert;
class QAction;
class QLabel;
class QTabWidget;
class RadioPage;
class Station;
class VoiceEngine;

// The station's window: the message page and the radio page of a Station
// and its VoiceEngine, the alarm panels, the status bar and the menus.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 851;
    static constexpr int ClientHeight = 487;

    // A station in environment; its settings file, channel table and
    // messages are read now, and what the user must be told is shown.
    explicit MainWindow(StationEnvironment environment = StationEnvironment(), QWidget *parent = nullptr);
    ~MainWindow() override;

    Station &station() { return *m_station; }
    VoiceEngine &voice() { return *m_voice; }
    MessagePage *messagePage() const { return m_messagePage; }
    RadioPage *radioPage() const { return m_radioPage; }
    AlarmPanels *alarmPanels() const { return m_alarmPanels; }
    QTabWidget *pages() const { return m_pages; }

    QString statusText(int panel) const;
    // The station's own folder of recorded messages.
    QString messageFolder() const;

    // Menu handlers.
    void exitProgram();
    void editSettings();
    void editAudioDevices();
    void editClassroomServer();
    void showAbout();

    // The classroom server's state as the status bar shows it; hidden
    // while no server is in use.
    QLabel *serverState() const { return m_serverState; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // An installed station's first start: the trainee gives its MMSI, or skips.
    void askForTheMmsi();
    // After an able acknowledgement to or from this station, as a DSC unit
    // does: "Go to channel 84?", Enter accepts.
    void offerWorkingChannel(int row);
    void announceAlarm(AlarmClass alarm, int row);
    void buildMenu();
    void buildStatusBar();
    // The settings as the status bar and the voice receiver show them.
    void showSettings();
    void soundAlarms();
    void setStatusText(int panel, const QString &text);
    void firstShow();
    // Follows the transport the station uses now.
    void watchTransport();
    void showGpsState();
    void showServerState();

    std::unique_ptr<Station> m_station;
    std::unique_ptr<VoiceEngine> m_voice;
    std::unique_ptr<IniFile> m_windowSettings;
    QWidget *m_background = nullptr;
    QTabWidget *m_pages = nullptr;
    MessagePage *m_messagePage = nullptr;
    bool m_offeringChannel = false; // its question is open
    QSize m_designedPages;          // the pages at the window's least size
    // What a screen reader says at once: the alarm raised, the channel tuned.
    SpokenAlert *m_alarmAlert = nullptr;
    SpokenAlert *m_channelNews = nullptr;
    RadioPage *m_radioPage = nullptr;
    AlarmPanels *m_alarmPanels = nullptr;
    AudioDeviceDialog *m_audioDialog = nullptr;
    std::array<QLabel *, 4> m_statusPanels{};
    QLabel *m_serverState = nullptr;
    SpokenAlert *m_gpsState = nullptr;
    bool m_noGpsSaid = false;
    // The voice's classroom server and base port, as last given to it.
    std::optional<ClassroomSettings> m_voiceLink; // as the voice was last told
    // The user was told the server is away; told again after it came back.
    bool m_serverFaultSaid = false;
    // Why the voice's own connection to the server is down; empty while up.
    QString m_voiceFault;
    bool m_shown = false;
};
