/*
 * Shows the roster model it is given in a table; the table does not own the model, and names typed
 * into the Name column go through RosterModel::setData().
 */
#include "StationsPage.h"

#include "RosterModel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

StationsPage::StationsPage(RosterModel *roster, QWidget *parent) : QWidget(parent)
{
    table = new QTableView(this);
    table->setObjectName(QStringLiteral("rosterTable"));
    table->setAccessibleName(tr("Stations heard"));
    table->setModel(roster);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    // Fixed widths for the name and the last call; the last column stretches over the rest.
    table->setColumnWidth(RosterModel::Name, 180);
    table->setColumnWidth(RosterModel::LastCall, 200);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Double-click a name to give the station one; it is kept for the "
                                    "next sessions."),
                                 this));
    layout->addWidget(table);
}
