#pragma once

#include <QWidget>

class QTableView;
class RosterModel;

// The roster of the stations heard; the instructor names them here.
class StationsPage : public QWidget
{
    Q_OBJECT
public:
    explicit StationsPage(RosterModel *roster, QWidget *parent = nullptr);

    QTableView *table;
};
