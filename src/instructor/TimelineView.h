#pragma once

#include <QHash>
#include <QRectF>
#include <QWidget>

#include "exercise/Debrief.h"

// The debrief's timeline: one lane per station, its calls as marks and its
// talk spurts as bars. A click on a bar asks for that spurt to be heard;
// from the keyboard, the arrows choose a spurt and Enter or Space plays it.
// Lanes carry the names given to stations.
class TimelineView : public QWidget
{
    Q_OBJECT
public:
    explicit TimelineView(QWidget *parent = nullptr);

    void show(const Debrief &debrief);
    // Names by MMSI, shown beside the MMSI of a lane ("Blue Heron 235000111").
    void setNames(const QHash<QString, QString> &names);
    int chosenSpurt() const { return m_chosen; }
    void clear();
    QStringList lanes() const { return m_lanes; }
    // Where spurt i is drawn, for a click (and tests).
    QRectF spurtRect(int i) const;
    int spurtCount() const { return int(m_spurts.size()); }

    QSize sizeHint() const override;

signals:
    void spurtClicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    double x(qint64 ms) const;
    int laneOf(const QString &who) const;
    QString laneText(int lane) const;
    void choose(int spurt);

    QStringList m_lanes;
    QList<RecordedCall> m_calls;
    QList<RecordedSpurt> m_spurts;
    qint64 m_first = 0;
    qint64 m_last = 1;
    QHash<QString, QString> m_names;
    int m_chosen = -1;
};
