#pragma once

#include <QSet>
#include <QWidget>

#include "exercise/SessionRecord.h"

class QComboBox;
class QPlainTextEdit;
class QTableView;
class TrafficFilter;
class TrafficModel;

// Every call on the classroom network as it arrives, with filters by
// station and by kind, and the datagram of the chosen row as plain text.
class TrafficPage : public QWidget
{
    Q_OBJECT
public:
    // The station filter lists at most this many stations.
    static constexpr int MaxListedStations = 500;

    explicit TrafficPage(QWidget *parent = nullptr);

    void add(const RecordedCall &call);
    TrafficModel *model() const { return m_model; }
    TrafficFilter *filter() const { return m_filter; }

    QComboBox *stationFilter;
    QComboBox *kindFilter;
    QTableView *table;
    QPlainTextEdit *datagramView;

private:
    void showDatagram();

    TrafficModel *m_model;
    TrafficFilter *m_filter;
    QSet<QString> m_listed; // the stations in stationFilter
};
