/*
 * Builds the audio device dialog: recording and playback groups whose combo boxes hold fixed
 * choices and the system's current device lists. edit() refreshes the devices, shows a choice,
 * runs the dialog modally and reads the fields back only on OK. Each recording format entry
 * carries AudioDeviceChoice::formatText of its StreamFormat as item data. That lets showChoice
 * find a format with findData and lets chosen() parse it back. The three volume and properties
 * buttons all open an external sound settings program.
 */
#include "AudioDeviceDialog.h"
#include "voice/SpeechRecognizer.h"

#include "ui/Modal.h"

#include <QAudioDevice>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaDevices>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {
// These 7 rates, each with mono and stereo at 8 and 16 bits, give 28 recording format entries.
const int Rates[] = {8000, 11025, 16000, 22050, 32000, 44100, 48000};

QComboBox *combo(QWidget *parent, const char *name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}
} // namespace

AudioDeviceDialog::AudioDeviceDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("c_form_common_audioConfig"));
    setWindowTitle(tr("Audio Devices Configuration"));

    auto *recording = new QGroupBox(tr(" Recording "), this);
    inputDeviceBox = combo(recording, "cb_waveIn");
    recordingFormatBox = combo(recording, "cb_recordingFormat");
    driverBox = combo(recording, "cb_driverMode");
    codecBox = combo(recording, "cb_codecFormat");
    silenceBox = combo(recording, "cb_silenceMode");
    inputVolumeButton = button(recording, "btn_volumeIn", tr("&Volume..."));
    auto *recordingForm = new QFormLayout(recording);
    recordingForm->addRow(tr("Device:"), inputDeviceBox);
    recordingForm->addRow(tr("Format:"), recordingFormatBox);
    recordingForm->addRow(tr("Codec driver:"), driverBox);
    recordingForm->addRow(tr("Codec format:"), codecBox);
    recordingForm->addRow(tr("Silence detection:"), silenceBox);
    recordingForm->addRow(QString(), inputVolumeButton);
    // The station's own talk written down after each transmission.
    speechBox = new QCheckBox(tr("Recognise my talk"), recording);
    speechBox->setObjectName(QStringLiteral("chk_recognise_speech"));
    speechBox->setAccessibleDescription(
        tr("After each transmission the station writes down what you said, offline, for the instructor"));
    // An empty model folder disables the check box and gives the reason in its tooltip.
    if (SpeechRecognizer::modelFolder().isEmpty()) {
        speechBox->setEnabled(false);
        speechBox->setToolTip(tr("The speech model (pocketsphinx-en-us) is not installed"));
    }
    recordingForm->addRow(QString(), speechBox);

    auto *playback = new QGroupBox(tr(" Playback "), this);
    outputDeviceBox = combo(playback, "cb_waveOut");
    outputVolumeButton = button(playback, "btn_volumeOut", tr("Vol&ume..."));
    auto *playbackForm = new QFormLayout(playback);
    playbackForm->addRow(tr("Device:"), outputDeviceBox);
    playbackForm->addRow(tr("Format:"), new QLabel(tr("as recorded"), playback));
    playbackForm->addRow(QString(), outputVolumeButton);

    soundSettingsButton = button(this, "btn_audioProperties", tr("&Audio Properties..."));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    okButton = buttons->button(QDialogButtonBox::Ok);
    cancelButton = buttons->button(QDialogButtonBox::Cancel);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(soundSettingsButton);
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(recording);
    layout->addWidget(playback);
    layout->addLayout(bottom);

    // Item 1 of the driver box is unavailable on purpose; the currentIndexChanged handler below
    // rejects it.
    driverBox->addItems({QStringLiteral("ACM"), tr("OpenH323 (not available)")});
    codecBox->addItem(QStringLiteral("GSM 6.10"), format_tag::Gsm610);
    silenceBox->addItems({tr("None")});
    for (int rate : Rates)
        for (int channels : {1, 2})
            for (int bits : {8, 16}) {
                const StreamFormat f{format_tag::Pcm, rate, channels, bits};
                // The text reads rate, bits, then channels, for example "PCM 8000 Hz, 8 bit,
                // mono". The item data is the format's text form and is what findData and
                // parseFormatText use.
                recordingFormatBox->addItem(tr("PCM %1 Hz, %2 bit, %3")
                                                .arg(rate)
                                                .arg(bits)
                                                .arg(channels == 1 ? QStringLiteral("mono") : QStringLiteral("stereo")),
                                            AudioDeviceChoice::formatText(f));
            }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(driverBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Picking the second driver shows a message and snaps back to ACM; the reset re-enters
        // this handler with index 0, which does nothing.
        if (index == 1) {
            modal::show_message(tr("Codec plug-in libraries are not available; the built-in codecs are used."));
            driverBox->setCurrentIndex(0);
        }
    });
    for (QPushButton *b : {inputVolumeButton, outputVolumeButton, soundSettingsButton})
        connect(b, &QPushButton::clicked, this, &AudioDeviceDialog::openSoundSettings);
    fillDevices();
}

// The first flag is ignored, since playback always uses the recording format. Refilling the
// devices makes a change to the mapper flag take effect at once.
void AudioDeviceDialog::setOptions(bool, bool includeMapper, bool allowModeChange)
{
    // The playback format always follows the recording format here.
    m_includeMapper = includeMapper;
    driverBox->setEnabled(allowModeChange);
    fillDevices();
}

void AudioDeviceDialog::fillDevices()
{
    // Both boxes are rebuilt from scratch. The optional "Wave Mapper" comes first, so stored
    // choice positions are shifted by deviceOffset().
    for (auto [box, input] : {std::pair{inputDeviceBox, true}, std::pair{outputDeviceBox, false}}) {
        box->clear();
        if (m_includeMapper)
            box->addItem(tr("Wave Mapper"));
        const QList<QAudioDevice> devices = input ? QMediaDevices::audioInputs() : QMediaDevices::audioOutputs();
        for (const QAudioDevice &d : devices)
            box->addItem(d.description());
    }
}

void AudioDeviceDialog::showChoice(const AudioDeviceChoice &c)
{
    // The stored position is clamped to the list; for example, waveIn 5 with three devices listed
    // selects item 2, the last one.
    inputDeviceBox->setCurrentIndex(qBound(0, c.waveIn, inputDeviceBox->count() - 1));
    outputDeviceBox->setCurrentIndex(qBound(0, c.waveOut, outputDeviceBox->count() - 1));
    driverBox->setCurrentIndex(0);
    codecBox->setCurrentIndex(0);
    silenceBox->setCurrentIndex(0);
    // A format not in the list falls back to the default recording format's entry.
    const int f = recordingFormatBox->findData(AudioDeviceChoice::formatText(c.recording));
    recordingFormatBox->setCurrentIndex(f >= 0 ? f
                                               : recordingFormatBox->findData(AudioDeviceChoice::formatText(
                                                   AudioDeviceChoice::defaultRecordingFormat())));
}

AudioDeviceChoice AudioDeviceDialog::chosen() const
{
    AudioDeviceChoice c;
    c.waveIn = inputDeviceBox->currentIndex();
    c.waveOut = outputDeviceBox->currentIndex();
    c.driverMode = driverBox->currentIndex();
    // The codec is stored as the item's format tag, not its position; the driver and silence modes
    // are stored as positions.
    c.formatTag = codecBox->currentData().toInt();
    c.silenceMode = silenceBox->currentIndex();
    AudioDeviceChoice::parseFormatText(recordingFormatBox->currentData().toString(), &c.recording);
    return c;
}

std::optional<AudioDeviceChoice> AudioDeviceDialog::edit(const AudioDeviceChoice &shown)
{
    // Refilling here picks up devices added or removed since the dialog was built.
    fillDevices();
    showChoice(shown);
    if (modal::exec_dialog(*this) != QDialog::Accepted)
        return std::nullopt;
    return chosen();
}

void AudioDeviceDialog::openSoundSettings()
{
    // Tries each program in turn and stops at the first one that is found and starts. GNOME's
    // settings opens on its sound panel and KDE's on its PulseAudio module; pavucontrol takes no
    // argument.
    for (const char *program : {"pavucontrol", "gnome-control-center", "systemsettings"}) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(program));
        if (path.isEmpty())
            continue;
        const QStringList args =
            QLatin1String(program) == QLatin1String("gnome-control-center") ? QStringList{QStringLiteral("sound")}
            : QLatin1String(program) == QLatin1String("systemsettings") ? QStringList{QStringLiteral("kcm_pulseaudio")}
                                                                        : QStringList{};
        if (QProcess::startDetached(path, args))
            return;
    }
    // Reached only when no program was found or none could be started.
    modal::show_message(tr("No sound settings program is installed on this desktop."));
}
