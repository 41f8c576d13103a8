#include "ChartPage.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "ChartView.h"
#include "ShipListModel.h"

ChartPage::ChartPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chartPage"));
    m_chart = new ChartView(this);
    m_model = new ShipListModel(this);
    m_ships = new QTableView(this);
    m_ships->setObjectName(QStringLiteral("shipList"));
    m_ships->setModel(m_model);
    m_ships->setAccessibleName(tr("Stations on the sea"));
    m_ships->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ships->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ships->verticalHeader()->hide();
    m_ships->horizontalHeader()->setStretchLastSection(true);
    m_ships->setTabKeyNavigation(false);
    m_fit = new QPushButton(tr("&Fit to the exercise"), this);
    m_fit->setObjectName(QStringLiteral("fitChart"));
    auto *listLabel = new QLabel(tr("S&tations on the sea"), this);
    listLabel->setBuddy(m_ships);

    auto *side = new QWidget(this);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(listLabel);
    sideLayout->addWidget(m_ships, 1);
    sideLayout->addWidget(m_fit);
    auto *split = new QSplitter(this);
    split->addWidget(m_chart);
    split->addWidget(side);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(split);

    connect(m_fit, &QPushButton::clicked, m_chart, &ChartView::fitToWorld);
    connect(m_ships->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { m_chart->select(m_model->mmsiAt(current.row())); });
    connect(m_chart, &ChartView::selectionChanged, this, [this](const QString &mmsi) {
        const int row = m_model->rowOf(mmsi);
        if (row >= 0 && m_ships->currentIndex().row() != row)
            m_ships->setCurrentIndex(m_model->index(row, 0));
    });
}

void ChartPage::setCoastlines(QList<Coastline> coastlines)
{
    m_chart->setCoastlines(std::move(coastlines));
}

void ChartPage::setWorld(const SeaWorld &world)
{
    m_model->setWorld(world);
    m_chart->setWorld(world);
    if (world.vessels.isEmpty()) {
        m_fitted = false;
        return;
    }
    // The first sea of an exercise is shown whole.
    if (!std::exchange(m_fitted, true))
        m_chart->fitToWorld();
}
