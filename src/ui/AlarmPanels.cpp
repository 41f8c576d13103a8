/*
 * Creates one AlarmPanel and one 300 ms QTimer for each of the four alarm classes, kept in
 * m_flashers in AlarmClass order starting at Distress. AlarmState's changed signal drives follow.
 * follow starts the class's timer when the alarm is raised; when it is cleared, follow stops the
 * timer and restores the resting colour. Each tick flips the panel's colour. Clicking a panel
 * clears its alarm in AlarmState, and the change comes back through follow.
 */
#include "AlarmPanels.h"

#include "StationColours.h"
#include "ui/widgets/AlarmPanel.h"

#include <QAccessible>
#include <QTimer>

namespace {
int indexOf(AlarmClass alarm)
{
    // Distress gives 0 and each later class one more; classes before Distress give a negative
    // index, which flasher rejects.
    return int(alarm) - int(AlarmClass::Distress);
}
} // namespace

AlarmPanels::AlarmPanels(AlarmState &alarms, QWidget *parent, int left, int top) : QObject(parent)
{
    struct PanelLook
    {
        const char *name, *caption, *captionName, *timerName;
        QColor resting, alarm;
    };
    // The order must follow AlarmClass from Distress, because the loop takes each panel's class
    // from its place in this array.
    const PanelLook looks[] = {
        {"pnl_distress", "DISTRESS", "lbl_distress", "timer_distress", station_colours::Distress,
         station_colours::DistressFlash},
        {"pnl_routine", "ROUTINE", "lbl_routine", "timer_routine", station_colours::Routine,
         station_colours::RoutineFlash},
        {"pnl_request", "REQUEST", "Label1", "timer_request", station_colours::Request, station_colours::RequestFlash},
        {"pnl_report", "REPORT", "lbl_report", "timer_report", station_colours::Report, station_colours::ReportFlash},
    };
    const int width = 90, gap = 4;
    for (int i = 0; i < 4; ++i) {
        const PanelLook &s = looks[i];
        Flasher &f = m_flashers[size_t(i)];
        f.panel = new AlarmPanel(QLatin1String(s.caption), QLatin1String(s.captionName), parent);
        f.panel->setObjectName(QLatin1String(s.name));
        // Panels are 90 px wide with 4 px gaps, so panel i sits at left + i*94, the fourth at left
        // + 282.
        f.panel->setGeometry(left + i * (width + gap), top, width, 24);
        f.panel->raise();
        f.panel->setColor(s.resting);
        f.timer = new QTimer(this);
        f.timer->setObjectName(QLatin1String(s.timerName));
        f.timer->setInterval(300);
        f.resting = s.resting;
        f.alarm = s.alarm;
        // The class is taken by value in each lambda, so every timer and panel acts on its own
        // class.
        const AlarmClass alarm = AlarmClass(i + int(AlarmClass::Distress));
        connect(f.timer, &QTimer::timeout, this, [this, alarm] { tick(alarm); });
        // The alarm stops; the call stays in the log to be handled.
        connect(f.panel, &AlarmPanel::clicked, &alarms, [&alarms, alarm] {
            // Only a raised alarm is cleared, so a click on a quiet panel changes nothing.
            if (alarms.isRaised(alarm))
                alarms.clear(alarm);
        });
    }
    connect(&alarms, &AlarmState::changed, this, &AlarmPanels::follow);
}

const AlarmPanels::Flasher *AlarmPanels::flasher(AlarmClass alarm) const
{
    const int i = indexOf(alarm);
    // Any class outside the four gives null, and each caller checks for it.
    return i >= 0 && i < int(m_flashers.size()) ? &m_flashers[size_t(i)] : nullptr;
}

int AlarmPanels::width() const
{
    // QRect::right is x + width - 1, so the +1 gives the full span: 3*94 + 90 = 372 px for the
    // four panels.
    return m_flashers.back().panel->geometry().right() - m_flashers.front().panel->x() + 1;
}

void AlarmPanels::moveBy(int dx)
{
    if (dx == 0)
        return;
    for (const Flasher &f : m_flashers)
        f.panel->move(f.panel->x() + dx, f.panel->y());
}

AlarmPanel *AlarmPanels::panel(AlarmClass alarm) const
{
    const Flasher *f = flasher(alarm);
    return f ? f->panel : nullptr;
}

QTimer *AlarmPanels::timer(AlarmClass alarm) const
{
    const Flasher *f = flasher(alarm);
    return f ? f->timer : nullptr;
}

bool AlarmPanels::isFlashing(AlarmClass alarm) const
{
    const Flasher *f = flasher(alarm);
    // Flashing means the timer is running, whichever colour shows at the moment.
    return f && f->timer->isActive();
}

void AlarmPanels::tick(AlarmClass alarm)
{
    if (const Flasher *f = flasher(alarm))
        f->panel->setColor(f->panel->color() == f->resting ? f->alarm : f->resting);
}

void AlarmPanels::follow(AlarmClass alarm, bool raised)
{
    const Flasher *f = flasher(alarm);
    if (!f)
        return;
    if (raised) {
        // A repeated raise leaves a running timer alone, since start would restart it and reset
        // its rhythm.
        if (!f->timer->isActive())
            f->timer->start();
        return;
    }
    f->timer->stop();
    f->panel->setColor(f->resting);
    // The announced text goes with the alarm, so a quiet panel describes nothing.
    f->panel->setAlarmText(QString());
}

void AlarmPanels::announce(AlarmClass alarm, const QString &text)
{
    const Flasher *f = flasher(alarm);
    if (!f)
        return;
    f->panel->setAlarmText(text);
    // Said at once by a screen reader, wherever the focus is.
    QAccessibleEvent event(f->panel, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}
