#pragma once

#include <QWidget>
#include <functional>

#include "core/sea/SeaWorld.h"
#include "exercise/Exercise.h"
#include "exercise/SessionRecord.h"

class ChartView;
class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QSpinBox;
class QTableView;
class ShipListModel;
class Coastline;

// The console's Chart page: the sea on a chart, and beside it the list of
// its stations (which selects on the chart, and follows the chart's
// selection). "Fit to the exercise" shows every station.
class ChartPage : public QWidget
{
    Q_OBJECT
public:
    explicit ChartPage(QWidget *parent = nullptr);

    void setCoastlines(const QList<Coastline> &coastlines);
    // The sea now (an empty world: none; the chart keeps its last view).
    void setWorld(const SeaWorld &world);

    // Who carries out the instructor's changes (the session); false: not done.
    using Changer = std::function<bool(const QString &mmsi, const SeaChange &change)>;
    void setChanger(Changer changer) { m_changer = std::move(changer); }
    // Moves a station as the instructor asked (kept for undo).
    bool move(const QString &mmsi, const GeoPosition &to);
    // Puts back the last move; false when there is none.
    bool undoMove();
    // A call heard: distress alerts and position reports are marked where
    // they say the vessel is; an acknowledgement or cancellation fades them.
    void callHeard(const RecordedCall &call);

    ChartView *chart() const { return m_chart; }
    QTableView *ships() const { return m_ships; }
    QSpinBox *courseBox = nullptr;
    QDoubleSpinBox *speedBox = nullptr;
    QPushButton *setCourseButton = nullptr, *undoButton = nullptr;
    QComboBox *measureBox = nullptr;

private:
    void showSelected();
    struct Move
    {
        QString mmsi;
        GeoPosition from;
    };
    QList<Move> m_undo;
    Changer m_changer;
    ChartView *m_chart = nullptr;
    QTableView *m_ships = nullptr;
    ShipListModel *m_model = nullptr;
    QPushButton *m_fit = nullptr;
    bool m_fitted = false;
};
