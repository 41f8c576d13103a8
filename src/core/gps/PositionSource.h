#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>

#include "core/Result.h"
#include "core/config/NavigationSettings.h"
#include "core/sea/GeoPosition.h"

class GpsFeed;
class StationEnvironment;
struct Vessel;

// The station's GPS: where its position comes from, whether it has a fix,
// and the position the trainee entered by hand while it has none. Times are
// the station's clock (its environment's), so a test moves them.
//
// Automatic: while the classroom's sea carries the station's own vessel,
// its position is the fix (and the vessel's GPS state is the receiver's);
// without a sea, the configured degrees as always. Manual: the configured
// degrees. A feed (gpsd, NMEA over UDP or TCP): its fixes.
//
// Lives on the station's (GUI) thread.
class PositionSource : public QObject
{
    Q_OBJECT
public:
    // Without a fix this long the station says "NO GPS".
    static constexpr int NoGpsAfterSeconds = 10;
    // A position entered by hand this long ago is old.
    static constexpr int OldAfterSeconds = 4 * 3600;

    struct Fix
    {
        GeoPosition position;
        QTime utc; // of the fix (a feed's own, or the station's UTC for the sea's)
    };
    struct ManualPosition
    {
        GeoPosition position;
        QTime utc;         // when it was entered, UTC, as calls carry it
        QDateTime entered; // the station's clock then
    };

    enum class State {
        Configured, // the configured degrees (manual, or automatic without a sea)
        Fix,        // a fix younger than NoGpsAfterSeconds
        Waiting,    // the fix was lost a moment ago: the last one still stands
        NoGps,      // no fix for NoGpsAfterSeconds
    };

    PositionSource(StationEnvironment &environment, QObject *parent = nullptr);
    ~PositionSource() override;

    // Takes the source chosen (a feed is started anew only when it changed);
    // a feed that could not start says why.
    Result<> configure(const NavigationSettings &settings, int utcOffset);
    const NavigationSettings &settings() const { return m_settings; }

    // The sea's vessel of this station (null: none on the sea, or no sea).
    void takeWorldVessel(const Vessel *own);

    State state() const;
    // The fix calls carry: live, or the last one while Waiting.
    std::optional<Fix> fix() const;
    // The last fix there was, however old (a manual entry starts from it).
    const std::optional<Fix> &lastFix() const { return m_fix; }
    const std::optional<ManualPosition> &manual() const { return m_manual; }
    void enterManually(const GeoPosition &position);
    void forgetManual();
    bool manualIsOld() const;
    // No fix, and no position entered by hand that is not old: a call that
    // carries the position asks for one.
    bool needsManualEntry() const;
    // Seconds since the last fix; none before the first.
    std::optional<qint64> fixAgeSeconds() const;
    // What the status bar shows: the source, the fix and its age, "NO GPS"…
    QString statusText() const;
    quint64 droppedSentences() const;

signals:
    // The state or the status text changed (checked once a second too).
    void changed();

private:
    void takeFix(const Fix &fix);
    void lose();
    void check();
    bool followsTheSea() const;
    QTime utcNow() const;

    StationEnvironment &m_environment;
    NavigationSettings m_settings;
    int m_utcOffset = 0;
    std::unique_ptr<GpsFeed> m_feed;
    bool m_onTheSea = false; // automatic, and the sea carries this station
    std::optional<Fix> m_fix;
    QDateTime m_fixAt;       // the station's clock when the last fix came
    QDateTime m_waitingFrom; // since when there has been no fix
    std::optional<ManualPosition> m_manual;
    QTimer m_tick;
    QString m_shown;
    State m_shownState = State::Configured;
};
