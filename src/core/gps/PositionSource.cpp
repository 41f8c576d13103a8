/*
 * Decides where the station's position comes from and whether it is current. configure creates or
 * drops a GpsFeed. The feed's signals and takeWorldVessel call takeFix or lose, which stamp
 * m_fixAt or m_waitingFrom with the environment's clock. state() derives the state from those
 * stamps on every call instead of storing it. check() compares state and status text with what was
 * last shown and emits changed only on a difference. It runs after every change and on a
 * one-second tick, so time-driven moves such as Waiting to NoGps are noticed.
 */
#include "PositionSource.h"

#include "GpsFeed.h"
#include "core/env/StationEnvironment.h"
#include "core/sea/Vessel.h"

PositionSource::PositionSource(StationEnvironment &environment, QObject *parent)
    : QObject(parent), m_environment(environment)
{
    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, &PositionSource::check);
    m_tick.start();
}

PositionSource::~PositionSource() = default;

Result<> PositionSource::configure(const NavigationSettings &settings, int utcOffset)
{
    m_utcOffset = utcOffset;
    // With no feed yet, this is true, so the first feed configuration always creates one. Other
    // setting changes keep the running feed.
    const bool feedChanged = !m_feed || settings.source != m_settings.source || settings.host != m_settings.host
                             || settings.feedPort() != m_settings.feedPort();
    const bool wasFeed = m_settings.isFeed();
    m_settings = settings;
    Result<> started;
    if (!settings.isFeed()) {
        m_feed.reset();
        // Leaving a feed for Automatic or Manual forgets the feed's fix and its waiting time.
        if (wasFeed) {
            m_fix.reset();
            m_waitingFrom = QDateTime();
        }
    } else if (feedChanged) {
        // Assigning destroys any previous feed, whose destructor closes gpsd.
        m_feed = std::make_unique<GpsFeed>(settings);
        connect(m_feed.get(), &GpsFeed::fixReceived, this, [this](const nmea::GpsReading &r) {
            // A reading without a valid time takes the station's current UTC.
            takeFix({r.position, r.utc.isValid() ? r.utc : utcNow()});
        });
        connect(m_feed.get(), &GpsFeed::noFixReported, this, &PositionSource::lose);
        m_fix.reset();
        // Waiting starts now, so without a fix within NoGpsAfterSeconds (10 s) the state becomes
        // NoGps.
        m_waitingFrom = m_environment.now();
        started = m_feed->start();
    }
    // Runs even when no feed was started, so the status text follows the new source name.
    check();
    return started;
}

void PositionSource::takeWorldVessel(const Vessel *own)
{
    const bool follows = m_settings.source == NavigationSettings::Source::Automatic && own;
    if (!follows) {
        // exchange reports whether the sea was being followed until now; only then, and only
        // without a feed, is the sea's fix dropped.
        if (std::exchange(m_onTheSea, false) && !m_settings.isFeed()) {
            m_fix.reset();
            m_waitingFrom = QDateTime();
        }
        check();
        return;
    }
    m_onTheSea = true;
    if (own->gps)
        takeFix({own->position, utcNow()});
    else
        lose();
}

void PositionSource::takeFix(const Fix &fix)
{
    m_fix = fix;
    m_fixAt = m_environment.now();
    m_waitingFrom = QDateTime();
    check();
}

void PositionSource::lose()
{
    // Only the first loss sets the start; later losses keep it. The start is the last fix's time
    // when there is one: a fix at 12:00:00 lost at 12:00:08 becomes NoGps at 12:00:10, not at
    // 12:00:18.
    if (!m_waitingFrom.isValid())
        m_waitingFrom = m_fixAt.isValid() && m_fix ? m_fixAt : m_environment.now();
    check();
}

bool PositionSource::followsTheSea() const
{
    return m_settings.isFeed() || m_onTheSea;
}

PositionSource::State PositionSource::state() const
{
    if (!followsTheSea())
        return State::Configured;
    const QDateTime now = m_environment.now();
    // For example, waiting since 12:00:00: at 12:00:09 it is Waiting, and from 12:00:10 it is
    // NoGps.
    if (m_waitingFrom.isValid())
        return m_waitingFrom.secsTo(now) >= NoGpsAfterSeconds ? State::NoGps : State::Waiting;
    if (!m_fix)
        return State::Waiting;
    // A feed's fix grows old by itself; the sea's stands until the sea says otherwise.
    if (m_settings.isFeed() && m_fixAt.secsTo(now) >= NoGpsAfterSeconds)
        return State::NoGps;
    return State::Fix;
}

std::optional<PositionSource::Fix> PositionSource::fix() const
{
    const State s = state();
    // While Waiting this is the last fix, which may still be empty.
    if (s == State::Fix || s == State::Waiting)
        return m_fix;
    return std::nullopt;
}

void PositionSource::enterManually(const GeoPosition &position)
{
    m_manual = ManualPosition{position, utcNow(), m_environment.now()};
    check();
}

void PositionSource::forgetManual()
{
    m_manual.reset();
    check();
}

bool PositionSource::manualIsOld() const
{
    return m_manual && m_manual->entered.secsTo(m_environment.now()) >= OldAfterSeconds;
}

bool PositionSource::needsManualEntry() const
{
    return state() == State::NoGps && (!m_manual || manualIsOld());
}

std::optional<qint64> PositionSource::fixAgeSeconds() const
{
    if (!m_fix || !m_fixAt.isValid())
        return std::nullopt;
    return m_fixAt.secsTo(m_environment.now());
}

QTime PositionSource::utcNow() const
{
    // The clock is local time with utcOffset hours added; with offset 2, local 14:30 gives 12:30
    // UTC.
    return m_environment.now().addSecs(-qint64(m_utcOffset) * 3600).time();
}

QString PositionSource::statusText() const
{
    const QString source = m_onTheSea ? QStringLiteral("SEA") : m_settings.sourceName();
    QString text;
    switch (state()) {
    case State::Configured:
        return QStringLiteral(" GPS %1: SETUP POSITION ").arg(source);
    case State::Fix:
    case State::Waiting:
        if (!m_fix)
            return QStringLiteral(" GPS %1: NO FIX YET ").arg(source);
        // m_fix is set only by takeFix, which also sets m_fixAt, so the age is present here.
        return QStringLiteral(" GPS %1: FIX %2, %3 s ").arg(source, m_fix->position.text()).arg(*fixAgeSeconds());
    case State::NoGps:
        text = QStringLiteral(" NO GPS (%1)").arg(source);
        if (m_manual)
            text += QStringLiteral(": MANUAL %1 AT %2 UTC%3")
                        .arg(m_manual->position.text(), m_manual->utc.toString(QStringLiteral("HH:mm")),
                             manualIsOld() ? QStringLiteral(", OLD") : QString());
        return text + QLatin1Char(' ');
    }
    return text;
}

quint64 PositionSource::droppedSentences() const
{
    return m_feed ? m_feed->dropped() : 0;
}

void PositionSource::check()
{
    const State s = state();
    const QString shown = statusText();
    // Unchanged state and text emit nothing, so the one-second tick does not signal on every tick.
    if (s == m_shownState && shown == m_shown)
        return;
    m_shownState = s;
    m_shown = shown;
    emit changed();
}
