/*
 * Pairs a ChartView with a ShipListModel table and a side panel for course, speed, measuring and
 * undo. Selection is kept in step both ways: choosing a row selects the station on the chart, and
 * a chart selection moves the table's current row. Every change to the sea goes through the
 * m_changer callable with a SeaChange in which only the requested fields are set; without
 * m_changer, moves and course changes do nothing. setWorld feeds both views and rebuilds the
 * measure list, and callHeard turns heard calls into chart marks.
 */
#include "ChartPage.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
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

    // The selected station's course and speed, and a measure to another.
    courseBox = new QSpinBox(this);
    courseBox->setObjectName(QStringLiteral("chartCourse"));
    // The course wraps, so stepping up from 359 goes to 0.
    courseBox->setRange(0, 359);
    courseBox->setSuffix(QStringLiteral("°"));
    courseBox->setWrapping(true);
    speedBox = new QDoubleSpinBox(this);
    speedBox->setObjectName(QStringLiteral("chartSpeed"));
    speedBox->setRange(0, 40);
    speedBox->setDecimals(1);
    speedBox->setSuffix(tr(" kn"));
    setCourseButton = new QPushButton(tr("Set &course and speed"), this);
    setCourseButton->setObjectName(QStringLiteral("setCourse"));
    undoButton = new QPushButton(tr("&Undo move"), this);
    undoButton->setObjectName(QStringLiteral("undoMove"));
    // Undo stays disabled until a move has been recorded.
    undoButton->setEnabled(false);
    measureBox = new QComboBox(this);
    measureBox->setObjectName(QStringLiteral("measureTo"));
    auto *panel = new QFormLayout;
    panel->addRow(tr("C&ourse"), courseBox);
    panel->addRow(tr("S&peed"), speedBox);
    panel->addRow(setCourseButton);
    panel->addRow(tr("&Measure to"), measureBox);
    auto *measured = new QLabel(this);
    measured->setObjectName(QStringLiteral("measureText"));
    measured->setWordWrap(true);
    panel->addRow(measured);

    auto *side = new QWidget(this);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(listLabel);
    sideLayout->addWidget(m_ships, 1);
    sideLayout->addLayout(panel);
    sideLayout->addWidget(undoButton);
    sideLayout->addWidget(m_fit);
    auto *split = new QSplitter(this);
    split->addWidget(m_chart);
    split->addWidget(side);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(split);

    connect(m_fit, &QPushButton::clicked, m_chart, &ChartView::fitToWorld);
    connect(m_chart, &ChartView::moveRequested, this, &ChartPage::move);
    connect(undoButton, &QPushButton::clicked, this, &ChartPage::undoMove);
    // The standard undo key does the same as the Undo button.
    auto *undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, this, &ChartPage::undoMove);
    // Only the course and speed fields are set; position and the last two fields stay empty.
    // showSelected disables the button for coast stations.
    connect(setCourseButton, &QPushButton::clicked, this, [this] {
        if (m_changer && !m_chart->selected().isEmpty())
            m_changer(m_chart->selected(), SeaChange{std::nullopt, double(courseBox->value()), speedBox->value(),
                                                     std::nullopt, std::nullopt});
    });
    // Each item's data is an MMSI; the "nobody" item carries an empty string.
    connect(measureBox, &QComboBox::currentIndexChanged, this, [this, measured] {
        m_chart->measureTo(measureBox->currentData().toString());
        measured->setText(m_chart->measureText());
    });
    connect(m_chart, &ChartView::selectionChanged, this, [this, measured] {
        showSelected();
        measured->setText(m_chart->measureText());
    });
    connect(m_ships->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { m_chart->select(m_model->mmsiAt(current.row())); });
    connect(m_chart, &ChartView::selectionChanged, this, [this](const QString &mmsi) {
        const int row = m_model->rowOf(mmsi);
        // The row check stops a loop: setCurrentIndex fires currentRowChanged, which selects on
        // the chart again.
        if (row >= 0 && m_ships->currentIndex().row() != row)
            m_ships->setCurrentIndex(m_model->index(row, 0));
    });
}

void ChartPage::setCoastlines(const QList<Coastline> &coastlines)
{
    m_chart->setCoastlines(coastlines);
}

bool ChartPage::move(const QString &mmsi, const GeoPosition &to)
{
    // An undo entry is recorded only when the changer accepts the move, and it stores the position
    // from before the move.
    const Vessel *v = m_chart->world().find(mmsi);
    if (!v || !m_changer)
        return false;
    const GeoPosition from = v->position;
    if (!m_changer(mmsi, SeaChange{to, std::nullopt, std::nullopt, std::nullopt, std::nullopt}))
        return false;
    m_undo.append({mmsi, from});
    undoButton->setEnabled(true);
    return true;
}

bool ChartPage::undoMove()
{
    if (m_undo.isEmpty() || !m_changer)
        return false;
    // The entry is dropped even if the changer then refuses. The undo itself is not recorded, so
    // it cannot be redone.
    const Move last = m_undo.takeLast();
    undoButton->setEnabled(!m_undo.isEmpty());
    return m_changer(last.mmsi, SeaChange{last.from, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
}

void ChartPage::callHeard(const RecordedCall &call)
{
    // A distress acknowledgement marks its receiver, RXMMSI, as handled.
    if (call.kind == QLatin1String("distress_ack")) {
        m_chart->markHandled(call.call.RXMMSI.str().trimmed());
        return;
    }
    const bool distress = call.kind == QLatin1String("distress");
    // Only distress calls and position reports or replies give a mark; every other kind is
    // ignored.
    if (!distress && call.kind != QLatin1String("position_report") && call.kind != QLatin1String("position_reply"))
        return;
    const std::optional<GeoPosition> where = GeoPosition::fromCall(call.call);
    if (!where)
        return;
    const QString mmsi = call.call.TXMMSI.str().trimmed();
    // A non-distress mark gets an empty third field, so its label reads "POS", the MMSI, two
    // spaces, then the time.
    m_chart->addMark({mmsi, *where,
                      QStringLiteral("%1 %2 %3 %4")
                          .arg(distress ? QStringLiteral("DISTRESS") : QStringLiteral("POS"), mmsi,
                               distress ? call.nature.trimmed() : QString(), call.positionTime),
                      distress, false});
}

void ChartPage::showSelected()
{
    const Vessel *v = m_chart->world().find(m_chart->selected());
    setCourseButton->setEnabled(v && !v->coast);
    if (!v)
        return;
    // The course is rounded before wrapping: 359.6 rounds to 360, which shows as 0.
    courseBox->setValue(int(std::lround(v->course)) % 360);
    speedBox->setValue(v->speed);
}

void ChartPage::setWorld(const SeaWorld &world)
{
    m_model->setWorld(world);
    m_chart->setWorld(world);
    // The stations to measure to, kept while they are the same.
    QStringList names;
    for (const Vessel &v : world.vessels)
        names << v.mmsi;
    QStringList shown;
    for (int i = 1; i < measureBox->count(); ++i)
        shown << measureBox->itemData(i).toString();
    // The list is rebuilt only when the MMSIs, order included, have changed. Signals are blocked
    // so the rebuild does not call measureTo. The earlier choice is restored by MMSI, falling back
    // to "nobody".
    if (names != shown) {
        const QSignalBlocker quiet(measureBox);
        const QString was = measureBox->currentData().toString();
        measureBox->clear();
        measureBox->addItem(tr("nobody"), QString());
        for (const Vessel &v : world.vessels)
            measureBox->addItem(v.name.isEmpty() ? v.mmsi : QStringLiteral("%1 (%2)").arg(v.name, v.mmsi), v.mmsi);
        measureBox->setCurrentIndex(std::max(0, measureBox->findData(was)));
    }
    // An empty sea resets m_fitted, so the next non-empty sea is fitted whole again. Only the
    // first non-empty sea after that is fitted.
    if (world.vessels.isEmpty()) {
        m_fitted = false;
        return;
    }
    // The first sea of an exercise is shown whole.
    if (!std::exchange(m_fitted, true))
        m_chart->fitToWorld();
}
