/*
 * Builds the traffic page around a TrafficModel behind a TrafficFilter. The station and kind combo
 * boxes set the filter, the table shows the filtered rows, and a plain-text view below shows the
 * datagram of the current row. add is where calls enter the page: it hands each call to the model,
 * shows the Reach column once a sea call arrives, and grows the station list with new senders up
 * to MaxListedStations. m_listed remembers which senders are already listed.
 */
#include "TrafficPage.h"

#include "TrafficFilter.h"
#include "TrafficMarkerDelegate.h"
#include "TrafficModel.h"
#include "core/dsc/CallKind.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

TrafficPage::TrafficPage(QWidget *parent)
    : QWidget(parent), m_model(new TrafficModel(this)), m_filter(new TrafficFilter(this))
{
    // The table is given m_filter, not the model, so its rows and indexes are the filter's.
    m_filter->setSourceModel(m_model);
    stationFilter = new QComboBox(this);
    stationFilter->setObjectName(QStringLiteral("stationFilter"));
    stationFilter->setAccessibleName(tr("Show the calls of"));
    // The first entry carries an empty value, which stands for no station filter; the filter
    // receives an item's data, not its text.
    stationFilter->addItem(tr("All stations"), QString());
    kindFilter = new QComboBox(this);
    kindFilter->setObjectName(QStringLiteral("kindFilter"));
    kindFilter->setAccessibleName(tr("Show calls of kind"));
    kindFilter->addItem(tr("All kinds"), QString());
    // Each kind's text serves as both its label and its filter value, calls first and
    // acknowledgements after.
    for (const QString &kind : call_kind::calls() + call_kind::acknowledgements())
        kindFilter->addItem(kind, kind);

    table = new QTableView(this);
    table->setObjectName(QStringLiteral("trafficTable"));
    table->setAccessibleName(tr("Calls heard"));
    table->setModel(m_filter);
    // Only the Marker column is drawn by its own delegate; the others use the table's default.
    table->setItemDelegateForColumn(TrafficModel::Marker, new TrafficMarkerDelegate(table));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    // 22 px rows with wrapping turned off keep one call per line, whatever its length.
    table->verticalHeader()->setDefaultSectionSize(22);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnWidth(TrafficModel::Marker, 26);
    table->setColumnWidth(TrafficModel::Time, 70);
    // Who could hear a call means something only on an exercise's sea.
    table->setColumnHidden(TrafficModel::Reach, true);
    table->setWordWrap(false);

    datagramView = new QPlainTextEdit(this);
    datagramView->setObjectName(QStringLiteral("datagramView"));
    datagramView->setAccessibleName(tr("Datagram of the chosen call"));
    datagramView->setReadOnly(true);
    // Only the last 400 text blocks are kept; older ones are dropped.
    datagramView->setMaximumBlockCount(400);
    datagramView->setPlaceholderText(tr("Choose a call to see its datagram as it came."));

    auto *filters = new QHBoxLayout;
    auto *stationLabel = new QLabel(tr("&Station:"), this);
    // The mnemonic in "&Station:" moves focus to the station box.
    stationLabel->setBuddy(stationFilter);
    auto *kindLabel = new QLabel(tr("&Kind:"), this);
    kindLabel->setBuddy(kindFilter);
    filters->addWidget(stationLabel);
    filters->addWidget(stationFilter, 1);
    filters->addWidget(kindLabel);
    filters->addWidget(kindFilter, 1);
    filters->addStretch(2);
    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(table);
    split->addWidget(datagramView);
    // The table gets four parts of the height and the datagram view one.
    split->setStretchFactor(0, 4);
    split->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(split);

    // The box's item data, not its text, is what reaches the filter, so "All stations" sends the
    // empty value.
    connect(stationFilter, &QComboBox::currentIndexChanged, this,
            [this] { m_filter->setStation(stationFilter->currentData().toString()); });
    connect(kindFilter, &QComboBox::currentIndexChanged, this,
            [this] { m_filter->setKind(kindFilter->currentData().toString()); });
    // This must come after setModel(m_filter): the selection model belongs to the model set on the
    // table, and a later setModel would replace it and silence this connection.
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TrafficPage::showDatagram);
}

void TrafficPage::add(const RecordedCall &call)
{
    m_model->add(call);
    // Reach only ever goes from hidden to shown; the first sea call reveals it for good.
    if (call.onSea && table->isColumnHidden(TrafficModel::Reach))
        table->setColumnHidden(TrafficModel::Reach, false);
    // A flood of made-up MMSIs must not make the list endless: past the
    // limit the roster still shows every station.
    if (!call.from.isEmpty() && m_listed.size() < MaxListedStations && !m_listed.contains(call.from)) {
        m_listed.insert(call.from);
        stationFilter->addItem(call.from, call.from);
    }
}

void TrafficPage::showDatagram()
{
    const QModelIndex current = table->currentIndex();
    // Reads the raw datagram through the current index with DatagramRole; with no current row the
    // view is emptied.
    QString text = current.isValid() ? current.data(TrafficModel::DatagramRole).toString() : QString();
    // Shown as plain text; control characters other than line ends are made visible.
    for (QChar &c : text)
        if ((c.unicode() < 0x20 && c != u'\n') || c.unicode() == 0x7f)
            c = QChar(0xfffd);
    datagramView->setPlainText(text);
}
