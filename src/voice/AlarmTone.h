#pragma once

#include "AudioStage.h"

// The station's alarm sound, made as the loudspeaker asks for it: a
// distress alarm's two tones without a break, or a call's double beep once
// a second. Silent while no pattern is set.
class AlarmTone : public AudioStage
{
    Q_OBJECT
public:
    enum class Pattern {
        None,
        Distress,
        Call,
    };

    explicit AlarmTone(QObject *parent = nullptr);

    // From any thread; the next pull plays it from its start.
    void setPattern(Pattern pattern);
    Pattern pattern() const;

    qint64 pull(char *data, qint64 maxBytes, const StreamFormat &format) override;
    bool hasSound() const override;

protected:
    bool doOpen() override { return true; }
    void doClose() override {}

private:
    qint16 sampleAt(qint64 n, int rate) const;

    Pattern m_pattern = Pattern::None;
    qint64 m_played = 0; // samples since the pattern began
};
