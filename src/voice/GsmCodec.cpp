#include "GsmCodec.h"

#include <algorithm>

extern "C" {
#include <gsm.h>
}

namespace {
gsm_state *make(GsmCodec::Framing framing)
{
    gsm g = gsm_create();
    int wav49 = framing == GsmCodec::Framing::Wav49;
    gsm_option(g, GSM_OPT_WAV49, &wav49);
    return g;
}
} // namespace

GsmCodec::GsmCodec(Framing framing) : m_framing(framing), m_encoder(make(framing)), m_decoder(make(framing)) {}

GsmCodec::~GsmCodec()
{
    gsm_destroy(m_encoder);
    gsm_destroy(m_decoder);
}

QByteArray GsmCodec::encode(const qint16 *samples)
{
    QByteArray out(bytes(), '\0');
    gsm_byte *p = reinterpret_cast<gsm_byte *>(out.data());
    gsm_encode(m_encoder, const_cast<gsm_signal *>(samples), p);
    // In WAV49 framing the first frame of a pair takes 32 bytes, the second 33.
    if (m_framing == Framing::Wav49)
        gsm_encode(m_encoder, const_cast<gsm_signal *>(samples + FrameSamples), p + 32);
    return out;
}

void GsmCodec::decode(const QByteArray &data, qint16 *samples)
{
    QByteArray copy = data.left(bytes());
    copy.resize(bytes(), '\0');
    gsm_byte *in = reinterpret_cast<gsm_byte *>(copy.data());
    // A WAV49 pair is read as 33 bytes, then 32. A plain frame without the
    // GSM signature is refused by the decoder: it plays as silence.
    if (gsm_decode(m_decoder, in, samples) != 0)
        std::fill(samples, samples + FrameSamples, 0);
    if (m_framing == Framing::Wav49)
        gsm_decode(m_decoder, in + 33, samples + FrameSamples);
}
