#pragma once

#include <QWidget>

#include "core/sea/SeaWorld.h"

class ChartView;
class QPushButton;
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

    void setCoastlines(QList<Coastline> coastlines);
    // The sea now (an empty world: none; the chart keeps its last view).
    void setWorld(const SeaWorld &world);

    ChartView *chart() const { return m_chart; }
    QTableView *ships() const { return m_ships; }

private:
    ChartView *m_chart = nullptr;
    QTableView *m_ships = nullptr;
    ShipListModel *m_model = nullptr;
    QPushButton *m_fit = nullptr;
    bool m_fitted = false;
};
