#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QTimer>
#include <QWidget>

#include "exercise/SeaTrack.h"
#include "exercise/SessionRecord.h"

class ChartView;
class Coastline;
class Debrief;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

// A record's sea replayed on the chart: a time slider, and play at 1, 4 or
// 16 times the speed. At each moment the ships are where they were, with
// their tracks so far, the calls of the last 20 seconds drawn from their
// sender to every station (grey where they did not reach) and the
// stations talking ringed.
class ChartReplay : public QWidget
{
    Q_OBJECT
public:
    explicit ChartReplay(QWidget *parent = nullptr);

    void setCoastlines(const QList<Coastline> &coastlines);
    // The record's sea; a record without one hides the replay.
    void show(const Debrief &debrief, const QHash<QString, QString> &names);
    // The moment shown, ms since the epoch.
    void showAt(qint64 atMs);
    qint64 shownAt() const { return m_at; }
    ChartView *chart() const { return m_chart; }
    QSlider *slider() const { return m_slider; }

    // How long a call's lines stay on the chart.
    static constexpr qint64 CallShownMs = 20000;

private:
    void tick();

    ChartView *m_chart = nullptr;
    QSlider *m_slider = nullptr;
    QPushButton *m_play = nullptr;
    QComboBox *m_speed = nullptr;
    QLabel *m_time = nullptr;
    QTimer m_timer;
    QElapsedTimer m_sincePlay;
    qint64 m_playFrom = 0;
    qint64 m_first = 0, m_last = 0, m_at = 0;
    SeaTrack m_tracks;
    QHash<QString, Vessel> m_stations;
    QList<RecordedCall> m_calls;
    QList<RecordedSpurt> m_spurts;
};
