#pragma once

#include <QHash>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
class TimelineView;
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

private:
    QPushButton *m_openButton;
    QPushButton *m_htmlButton;
    QPushButton *m_csvButton;
    QLabel *m_titleLabel;
    TimelineView *m_timeline;
    QTableWidget *m_results;
    QTableWidget *m_scores; // an exam's, shown when the record has them
};
