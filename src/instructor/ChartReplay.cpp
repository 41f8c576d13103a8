/*
 * Replays a recorded sea on its own ChartView, driven by a slider that counts whole seconds from
 * the record's first track point and by a Play button. show() loads a Debrief's track, stations,
 * calls and talk spurts, then jumps to the record's end. showAt() is the one path that rebuilds
 * the chart for a moment and moves the slider and clock to match. Playing follows real elapsed
 * time: a 100 ms timer calls tick(), which multiplies the time since Play by the chosen speed and
 * adds it to the moment play started from.
 */
#include "ChartReplay.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "ChartView.h"
#include "exercise/Debrief.h"

ChartReplay::ChartReplay(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chartReplay"));
    m_chart = new ChartView(this);
    m_chart->setObjectName(QStringLiteral("replayChart"));
    m_chart->setAccessibleName(tr("Chart of the replay"));
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("replayTime"));
    m_slider->setAccessibleName(tr("Replay time"));
    m_play = new QPushButton(tr("&Play"), this);
    m_play->setObjectName(QStringLiteral("replayPlay"));
    m_play->setCheckable(true);
    m_speed = new QComboBox(this);
    m_speed->setObjectName(QStringLiteral("replaySpeed"));
    m_speed->setAccessibleName(tr("Replay speed"));
    for (const int x : {1, 4, 16})
        m_speed->addItem(QStringLiteral("%1×").arg(x), x);
    m_time = new QLabel(this);
    m_time->setObjectName(QStringLiteral("replayClock"));
    auto *row = new QHBoxLayout;
    row->addWidget(m_play);
    row->addWidget(m_speed);
    row->addWidget(m_slider, 1);
    row->addWidget(m_time);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_chart, 1);
    layout->addLayout(row);

    // The slider counts seconds from the start of the record.
    connect(m_slider, &QSlider::valueChanged, this, [this](int s) {
        // Slider value s means m_first + s × 1000 ms. showAt's own setValue is blocked, so it
        // never loops back here, and this check skips redrawing the moment already shown.
        if (m_first + qint64(s) * 1000 != m_at)
            showAt(m_first + qint64(s) * 1000);
    });
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &ChartReplay::tick);
    connect(m_play, &QPushButton::toggled, this, [this](bool on) {
        if (!on) {
            m_timer.stop();
            return;
        }
        // Pressing Play at or past the end starts again from the first moment.
        if (m_at >= m_last)
            showAt(m_first);
        m_playFrom = m_at;
        m_sincePlay.start();
        m_timer.start();
    });
    // A new speed restarts the clock from the moment shown, so time already played is not
    // rescaled. After 10 s at 1×, switching to 16× without this would jump 150 s ahead.
    connect(m_speed, &QComboBox::currentIndexChanged, this, [this] {
        m_playFrom = m_at;
        m_sincePlay.restart();
    });
    setVisible(false);
}

void ChartReplay::setCoastlines(const QList<Coastline> &coastlines)
{
    m_chart->setCoastlines(coastlines);
}

void ChartReplay::show(const Debrief &debrief, const QHash<QString, QString> &names)
{
    m_timer.stop();
    m_play->setChecked(false);
    m_tracks = SeaTrack(debrief.track());
    m_stations.clear();
    for (const Vessel &v : debrief.seaStations())
        m_stations.insert(v.mmsi, v);
    // Stations met only in the track still get a Vessel that carries just their MMSI.
    for (const QString &mmsi : m_tracks.stations())
        if (!m_stations.contains(mmsi)) {
            Vessel v;
            v.mmsi = mmsi;
            m_stations.insert(v.mmsi, v);
        }
    // The names map fills in only the names the record left empty.
    for (Vessel &v : m_stations)
        if (v.name.isEmpty())
            v.name = names.value(v.mmsi);
    m_calls = debrief.calls();
    m_spurts = debrief.spurts();
    setVisible(!m_tracks.isEmpty());
    if (m_tracks.isEmpty())
        return;
    m_first = debrief.track().first().atMs;
    m_last = debrief.track().last().atMs;
    // The span is cut to whole seconds, so a 95.5 s record gives a range of 0 to 95.
    m_slider->setRange(0, int((m_last - m_first) / 1000));
    showAt(m_last);
    // The fit comes after showAt(m_last), so the view frames where the stations are at the
    // record's end.
    m_chart->fitToWorld();
}

void ChartReplay::showAt(qint64 atMs)
{
    m_at = std::clamp(atMs, m_first, m_last);
    SeaWorld world;
    QHash<QString, QList<QPointF>> tracks;
    for (const QString &mmsi : m_tracks.stations()) {
        const RecordedTrackPoint *last = m_tracks.lastAt(mmsi, m_at);
        if (!last)
            continue;
        QList<QPointF> &track = tracks[mmsi];
        // The walk from the list's start up to last relies on last pointing into that same list.
        for (const RecordedTrackPoint *p = m_tracks.of(mmsi).constData(); p <= last; ++p)
            track.append(QPointF(p->position.longitude, p->position.latitude));
        Vessel v = m_stations.value(mmsi);
        v.position = last->position;
        v.course = last->course;
        v.speed = last->speed;
        v.gps = last->gps;
        world.vessels.append(v);
    }
    // setWorld extends the chart's own tracks, and setTracks, called after it, replaces them with
    // the recorded ones.
    m_chart->setWorld(world);
    m_chart->setTracks(tracks);
    QList<ChartView::CallLine> lines;
    for (const RecordedCall &c : m_calls) {
        // A call is shown only if it was heard on the sea within the last CallShownMs. At 100000
        // ms, that means calls from 80000 to 100000 ms inclusive.
        if (c.atMs > m_at || c.atMs < m_at - CallShownMs || !c.onSea)
            continue;
        const QString from = c.from.trimmed();
        for (const Vessel &v : world.vessels)
            if (v.mmsi != from)
                lines.append({from, v.mmsi, !c.outOfRange.contains(v.mmsi)});
    }
    m_chart->setCallLines(lines);
    QStringList talking;
    for (const RecordedSpurt &s : m_spurts)
        if (s.startMs <= m_at && m_at <= s.endMs)
            talking << s.talker;
    m_chart->setTalking(talking);
    const QSignalBlocker quiet(m_slider);
    m_slider->setValue(int((m_at - m_first) / 1000));
    m_time->setText(QDateTime::fromMSecsSinceEpoch(m_at).toString(QStringLiteral("HH:mm:ss")));
}

void ChartReplay::tick()
{
    const qint64 at = m_playFrom + m_sincePlay.elapsed() * m_speed->currentData().toInt();
    showAt(at);
    if (at >= m_last) {
        m_timer.stop();
        m_play->setChecked(false);
    }
}
