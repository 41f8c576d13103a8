#pragma once

#include <QElapsedTimer>
#include <QVector>
#include <memory>

#include "AudioStage.h"
#include "PlayoutQueue.h"
#include "RadioPath.h"

class GsmCodec;
class SpeexResampler;

// The codec stage. As an encoder it takes PCM of any rate and channel
// count, mixes it to mono, resamples it to the codec's 8000 Hz and passes
// on each 20 ms GSM 6.10 frame the moment it is complete. As a decoder it
// decodes frames as they arrive into a playout queue (see PlayoutQueue)
// and hands out resampled PCM when the output device asks, at the
// device's own pace.
class GsmCodecStage : public AudioStage
{
    Q_OBJECT
public:
    enum Mode { Encode, Decode };

    explicit GsmCodecStage(Mode mode, QObject *parent = nullptr);
    ~GsmCodecStage() override;

    Mode mode() const { return m_mode; }
    // The codec's wave format tag; only GSM 6.10 (49) is built in.
    int formatTag() const { return m_formatTag; }
    void setFormatTag(int tag) { m_formatTag = tag; }
    // "ACM" (0): the built-in codecs. Plug-in libraries (1) are not available.
    int driverMode() const { return m_driverMode; }
    void setDriverMode(int mode) { m_driverMode = mode; }
    // A decoder's speech passes over the talker's path on the sea (none: untouched).
    void setRadioPath(RadioPath *path) { m_path = path; }

    void write(const AudioChunk &chunk) override;
    qint64 pull(char *data, qint64 maxBytes, const StreamFormat &format) override;
    bool hasSound() const override;

    // The decoder's queue, for a look at its figures once it has stopped.
    const PlayoutQueue &playout() const { return m_playout; }

protected:
    bool doOpen() override;
    void doClose() override;

private:
    void encode(const AudioChunk &chunk);
    void queue(const AudioChunk &chunk);
    bool soundWaiting() const;

    Mode m_mode;
    int m_formatTag = 49;
    int m_driverMode = 0;

    // Encoder state.
    std::unique_ptr<GsmCodec> m_gsm;
    std::unique_ptr<SpeexResampler> m_inResampler;
    QVector<qint16> m_frame; // 8000 Hz samples waiting for a whole frame

    // Decoder state, shared with the loudspeaker's pulls under pullLock().
    PlayoutQueue m_playout;
    RadioPath *m_path = nullptr;
    QElapsedTimer m_clock;
    std::unique_ptr<SpeexResampler> m_outResampler;
    QVector<qint16> m_out; // PCM at the output rate, mono
    QVector<qint16> m_taken;
};
