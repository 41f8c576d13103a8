#pragma once

#include <QByteArray>
#include <QVector>

struct gsm_state;

// GSM 6.10 at 8000 Hz, 16-bit mono, in one of two framings:
//   Wav49: the WAV file framing (wave format tag 49); each 65-byte block
//          holds two frames, 320 samples. Voice packets of version 1.
//   Plain: the standard 33-byte frame of 160 samples (20 ms). Voice
//          packets of version 2.
class GsmCodec
{
public:
    enum class Framing { Wav49, Plain };

    static constexpr int BlockBytes = 65;    // one WAV49 block
    static constexpr int BlockSamples = 320; // in one WAV49 block
    static constexpr int FrameBytes = 33;    // one plain frame
    static constexpr int FrameSamples = 160; // in one plain frame
    static constexpr int SampleRate = 8000;

    explicit GsmCodec(Framing framing = Framing::Wav49);
    ~GsmCodec();
    GsmCodec(const GsmCodec &) = delete;
    GsmCodec &operator=(const GsmCodec &) = delete;

    Framing framing() const { return m_framing; }
    int bytes() const { return m_framing == Framing::Wav49 ? BlockBytes : FrameBytes; }
    int samples() const { return m_framing == Framing::Wav49 ? BlockSamples : FrameSamples; }

    // samples: exactly samples().
    QByteArray encode(const qint16 *samples);
    // data: bytes() long (shorter is padded); any bytes decode to some audio.
    void decode(const QByteArray &data, qint16 *samples);

private:
    Framing m_framing;
    gsm_state *m_encoder;
    gsm_state *m_decoder;
};
