/*
 * show() copies the debrief's calls and spurts, builds the lane list and sets the time span that
 * x() maps onto the widget's width. Painting, spurtRect() and mouse hits all read these same
 * fields, so they agree on where a spurt lies. choose() is the one place that moves the chosen
 * spurt and rewrites the accessible description and tooltip; keys, clicks, show() and setNames()
 * all go through it.
 */
#include "TimelineView.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Each lane is 26 px tall below an 8 px top margin, and the first 150 px hold the lane labels.
constexpr int LaneHeight = 26;
constexpr int Top = 8;
constexpr int Left = 150;
// Spurts with no talker share one lane under this name; show(), spurtRect() and choose() must use
// the same text to find it.
QString unknown_talker()
{
    return TimelineView::tr("unknown talker");
}
} // namespace

TimelineView::TimelineView(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(tr("Timeline"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(120);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void TimelineView::show(const Debrief &debrief)
{
    m_calls = debrief.calls();
    m_spurts = debrief.spurts();
    // Trainees take the first lanes even when silent, then senders of calls and talkers of spurts
    // in the order they appear.
    m_lanes = debrief.trainees();
    m_first = debrief.startedMs();
    // The span starts at the session's start and lasts at least a second, so an empty debrief
    // still draws an axis.
    m_last = m_first + 1000;
    for (const RecordedCall &c : std::as_const(m_calls)) {
        if (!c.from.isEmpty() && !m_lanes.contains(c.from))
            m_lanes << c.from;
        m_first = std::min(m_first, c.atMs);
        m_last = std::max(m_last, c.atMs);
    }
    for (const RecordedSpurt &s : std::as_const(m_spurts)) {
        const QString who = s.talker.isEmpty() ? unknown_talker() : s.talker;
        if (!m_lanes.contains(who))
            m_lanes << who;
        m_last = std::max(m_last, s.endMs);
    }
    m_chosen = -1;
    // m_chosen is reset first; the first spurt, if there is one, is then chosen, which also writes
    // the description.
    choose(m_spurts.isEmpty() ? -1 : 0);
    updateGeometry();
    update();
}

void TimelineView::clear()
{
    m_lanes.clear();
    m_calls.clear();
    m_spurts.clear();
    m_chosen = -1;
    update();
}

QSize TimelineView::sizeHint() const
{
    // Room for at least three lanes plus 20 px for the time labels; five lanes give 16 + 130 + 20
    // = 166 px.
    return {800, Top * 2 + LaneHeight * int(std::max<qsizetype>(3, m_lanes.size())) + 20};
}

double TimelineView::x(qint64 ms) const
{
    // The drawing width is the widget's width less the label margin and 12 px on the right, and at
    // least 10. An 800 px widget spanning 60 s puts the 30 s mark at 150 + 638 / 2 = 469.
    const double width = std::max(10, this->width() - Left - 12);
    return Left + double(ms - m_first) * width / double(std::max<qint64>(1, m_last - m_first));
}

int TimelineView::laneOf(const QString &who) const
{
    return int(m_lanes.indexOf(who));
}

QRectF TimelineView::spurtRect(int i) const
{
    const RecordedSpurt &s = m_spurts.at(i);
    const int lane = laneOf(s.talker.isEmpty() ? unknown_talker() : s.talker);
    const double left = x(s.startMs);
    // A bar 12 px high, 7 px below its lane's top, and at least 4 px wide so that a short spurt
    // can still be clicked.
    return {left, double(Top + lane * LaneHeight + 7), std::max(4.0, x(s.endMs) - left), 12};
}

void TimelineView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < m_lanes.size(); ++i) {
        const int y = Top + i * LaneHeight;
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRect(4, y, Left - 8, LaneHeight), Qt::AlignVCenter | Qt::AlignLeft, laneText(i));
        p.setPen(QColor(200, 200, 200));
        p.drawLine(QPointF(Left, y + 13), QPointF(width() - 12, y + 13));
    }
    // Bars are drawn before the call dots, so the dots sit on top.
    for (int i = 0; i < m_spurts.size(); ++i)
        p.fillRect(spurtRect(i), QColor(50, 160, 110));
    if (hasFocus() && m_chosen >= 0) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(spurtRect(m_chosen).adjusted(-2, -2, 2, 2));
    }
    for (const RecordedCall &c : std::as_const(m_calls)) {
        const int lane = laneOf(c.from);
        // Calls without a sender have no lane and are not drawn.
        if (lane < 0)
            continue;
        p.setPen(Qt::NoPen);
        // Every kind starting with distress is red, its acknowledgement included.
        p.setBrush(c.kind.startsWith(QLatin1String("distress")) ? QColor(210, 30, 30) : QColor(30, 60, 140));
        p.drawEllipse(QPointF(x(c.atMs), Top + lane * LaneHeight + 13), 5, 5);
    }
    p.setPen(palette().color(QPalette::Text));
    // The start and end times go under the last lane, with the end time aligned to the drawing's
    // right edge.
    const int bottom = Top + int(m_lanes.size()) * LaneHeight + 14;
    p.drawText(QPointF(Left, bottom), QDateTime::fromMSecsSinceEpoch(m_first).toString(QStringLiteral("HH:mm:ss")));
    const QString end = QDateTime::fromMSecsSinceEpoch(m_last).toString(QStringLiteral("HH:mm:ss"));
    p.drawText(QPointF(width() - 12 - p.fontMetrics().horizontalAdvance(end), bottom), end);
}

QString TimelineView::laneText(int lane) const
{
    const QString &who = m_lanes.at(lane);
    const QString name = m_names.value(who);
    return name.isEmpty() ? who : QStringLiteral("%1 %2").arg(name, who);
}

void TimelineView::setNames(const QHash<QString, QString> &names)
{
    m_names = names;
    // Choosing again rewrites the description with the new lane names.
    choose(m_chosen);
    update();
}

void TimelineView::choose(int spurt)
{
    m_chosen = spurt;
    // %Ln picks the plural form for each count.
    QString text =
        tr("%1, %2, %3")
            .arg(tr("%Ln station(s)", nullptr, int(m_lanes.size())), tr("%Ln call(s)", nullptr, int(m_calls.size())),
                 tr("%Ln talk spurt(s)", nullptr, int(m_spurts.size())));
    if (spurt >= 0 && spurt < m_spurts.size()) {
        const RecordedSpurt &s = m_spurts.at(spurt);
        const int lane = laneOf(s.talker.isEmpty() ? unknown_talker() : s.talker);
        text += tr("; talk spurt %1 of %2: %3 on channel %4 at %5, Enter plays it")
                    .arg(spurt + 1)
                    .arg(m_spurts.size())
                    .arg(lane >= 0 ? laneText(lane) : unknown_talker(), s.channel,
                         QDateTime::fromMSecsSinceEpoch(s.startMs).toString(QStringLiteral("HH:mm:ss")));
        if (s.recognised)
            text += QStringLiteral("; ") + Debrief::saidText(s);
    }
    setAccessibleDescription(text);
    // The chosen spurt's words where the pointer rests, as a sighted user reads them.
    setToolTip(spurt >= 0 && spurt < m_spurts.size() && m_spurts.at(spurt).recognised
                   ? Debrief::saidText(m_spurts.at(spurt))
                   : QString());
    update();
}

void TimelineView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (m_chosen > 0)
            choose(m_chosen - 1);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        // With nothing chosen (-1), Right or Down picks the first spurt.
        if (m_chosen + 1 < m_spurts.size())
            choose(m_chosen + 1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_chosen >= 0)
            emit spurtClicked(m_chosen);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TimelineView::mousePressEvent(QMouseEvent *event)
{
    for (int i = 0; i < m_spurts.size(); ++i)
        if (spurtRect(i).adjusted(-2, -2, 2, 2).contains(event->position())) {
            choose(i);
            emit spurtClicked(i);
            return;
        }
    QWidget::mousePressEvent(event);
}
