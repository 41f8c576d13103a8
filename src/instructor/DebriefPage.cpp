#include "DebriefPage.h"

#include "TimelineView.h"
#include "exercise/Debrief.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

DebriefPage::DebriefPage(QWidget *parent) : QWidget(parent)
{
    openButton = new QPushButton(QStringLiteral("&Open record…"), this);
    openButton->setObjectName(QStringLiteral("openRecordButton"));
    htmlButton = new QPushButton(QStringLiteral("Export &HTML…"), this);
    htmlButton->setObjectName(QStringLiteral("exportHtmlButton"));
    csvButton = new QPushButton(QStringLiteral("Export &CSV…"), this);
    csvButton->setObjectName(QStringLiteral("exportCsvButton"));
    htmlButton->setEnabled(false);
    csvButton->setEnabled(false);
    titleLabel = new QLabel(QStringLiteral("No record open."), this);
    titleLabel->setObjectName(QStringLiteral("debriefTitle"));
    titleLabel->setTextFormat(Qt::PlainText);
    timeline = new TimelineView(this);
    timeline->setObjectName(QStringLiteral("timeline"));
    auto *scroll = new QScrollArea(this);
    scroll->setAccessibleName(QStringLiteral("Timeline of the session"));
    scroll->setWidget(timeline);
    scroll->setWidgetResizable(true);
    results = new QTableWidget(0, 4, this);
    results->setObjectName(QStringLiteral("resultTable"));
    results->setAccessibleName(QStringLiteral("Expectations met and missed"));
    results->setHorizontalHeaderLabels({QStringLiteral("Expectation"), QStringLiteral("Station"),
                                        QStringLiteral("Result"), QStringLiteral("Response")});
    results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results->verticalHeader()->hide();
    results->horizontalHeader()->setStretchLastSection(true);
    results->setColumnWidth(0, 300);

    auto *row = new QHBoxLayout;
    row->addWidget(openButton);
    row->addWidget(htmlButton);
    row->addWidget(csvButton);
    row->addWidget(titleLabel, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(new QLabel(QStringLiteral("Timeline: click a talk spurt to hear it."), this));
    layout->addWidget(scroll, 2);
    layout->addWidget(results, 1);
}

void DebriefPage::showDebrief(const Debrief &debrief, const QString &path)
{
    titleLabel->setText(QStringLiteral("%1 — %2 calls, %3 talk spurts — %4")
                            .arg(debrief.title(), QString::number(debrief.calls().size()),
                                 QString::number(debrief.spurts().size()), path));
    timeline->show(debrief);
    results->setRowCount(int(debrief.results().size()));
    for (int i = 0; i < debrief.results().size(); ++i) {
        const Debrief::Result &r = debrief.results()[i];
        const QStringList cells{r.expectation.text, r.station.isEmpty() ? QStringLiteral("-") : r.station,
                                r.met ? QStringLiteral("met") : QStringLiteral("missed"),
                                r.met ? QStringLiteral("%1 s").arg(r.responseSeconds, 0, 'f', 1) : r.why};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setBackground(r.met ? QColor(220, 245, 220) : QColor(250, 220, 220));
            results->setItem(i, c, item);
        }
    }
    htmlButton->setEnabled(true);
    csvButton->setEnabled(true);
}
