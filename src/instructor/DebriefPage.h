#pragma once

#include <QHash>
#include <QWidget>
#include <optional>

#include "exercise/Assessment.h"

class QLabel;
class QPushButton;
class QTableWidget;
class TimelineView;
class ChartReplay;
class Debrief;

// A record opened after the session: its timeline (a click on a talk spurt
// plays it), the expectations with response times, and the exports.
class DebriefPage : public QWidget
{
    Q_OBJECT
public:
    explicit DebriefPage(QWidget *parent = nullptr);

    // names: what the timeline calls each station (MMSI → name).
    void showDebrief(const Debrief &debrief, const QString &path, const QHash<QString, QString> &names);

signals:
    void openRequested();
    // html: an HTML page, else a CSV table.
    void exportRequested(bool html);
    // The talk spurt of that index (in the debrief's order) is to be played.
    void spurtChosen(int index);
    // The instructor wants to give their word on a trainee's task or fault.
    void overrideRequested(const QString &trainee, const Assessment::Item &item);

public:
    // Shows the trainee's tasks, faults and talk spurts (a row of the scores).
    void showTrainee(int row);
    // The selected row of the trainee's list, as the buttons act on it.
    QTableWidget *itemTable() const { return m_items; }
    // The record's sea on the chart (hidden for a record without one).
    ChartReplay *replay() const { return m_replay; }

private:
    QPushButton *m_openButton;
    QPushButton *m_htmlButton;
    QPushButton *m_csvButton;
    QLabel *m_titleLabel;
    QLabel *m_warning; // the exercise did not run as written
    TimelineView *m_timeline;
    ChartReplay *m_replay = nullptr;
    QTableWidget *m_results;
    QTableWidget *m_scores; // an exam's, shown when the record has them
    QTableWidget *m_items;  // the chosen trainee's tasks, faults and talk spurts
    QPushButton *m_overrideButton;
    QPushButton *m_playButton;
    std::optional<Assessment> m_assessment;
    // Per row of m_items: the item's index, or a talk spurt's (-1 - index).
    QList<int> m_itemRows;
    QList<RecordedSpurt> m_spurts;

    void followItemSelection();
};
