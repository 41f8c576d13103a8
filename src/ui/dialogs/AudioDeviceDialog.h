#pragma once

#include <QDialog>

#include "core/config/AudioDeviceChoice.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The audio device configuration: recording and playback devices, the
// recording format and codec. It edits an AudioDeviceChoice and hands it
// back; the window keeps it (the [waveAudio] section of the settings file)
// and gives it to the voice engine.
class AudioDeviceDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AudioDeviceDialog(QWidget *parent = nullptr);

    void setOptions(bool syncInOutFormat, bool includeMapper, bool allowModeChange);
    // Where the devices' list starts in the choice's positions: 1 when the
    // Wave Mapper (the system's default device) comes first.
    int deviceOffset() const { return m_includeMapper ? 1 : 0; }
    // Shows choice in the fields, without showing the dialog.
    void showChoice(const AudioDeviceChoice &choice);
    // Shows the dialog with shown; the choice made on OK, nothing on Cancel.
    std::optional<AudioDeviceChoice> edit(const AudioDeviceChoice &shown);

    QComboBox *inputDeviceBox = nullptr, *outputDeviceBox = nullptr, *driverBox = nullptr, *codecBox = nullptr,
              *recordingFormatBox = nullptr, *silenceBox = nullptr;
    // Whether the station recognises its own talk (kept with the settings
    // by the window; disabled where the speech model is not installed).
    QCheckBox *speechBox = nullptr;
    QPushButton *inputVolumeButton = nullptr, *outputVolumeButton = nullptr, *soundSettingsButton = nullptr,
                *okButton = nullptr, *cancelButton = nullptr;

private:
    AudioDeviceChoice chosen() const;
    void fillDevices();
    void openSoundSettings();

    bool m_includeMapper = true;
};
