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
    m_openButton = new QPushButton(QStringLiteral("&Open record…"), this);
    m_openButton->setObjectName(QStringLiteral("openRecordButton"));
    m_htmlButton = new QPushButton(QStringLiteral("Export &HTML…"), this);
    m_htmlButton->setObjectName(QStringLiteral("exportHtmlButton"));
    m_csvButton = new QPushButton(QStringLiteral("Export &CSV…"), this);
    m_csvButton->setObjectName(QStringLiteral("exportCsvButton"));
    m_htmlButton->setEnabled(false);
    m_csvButton->setEnabled(false);
    m_titleLabel = new QLabel(QStringLiteral("No record open."), this);
    m_titleLabel->setObjectName(QStringLiteral("debriefTitle"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_timeline = new TimelineView(this);
    m_timeline->setObjectName(QStringLiteral("timeline"));
    auto *scroll = new QScrollArea(this);
    scroll->setAccessibleName(QStringLiteral("Timeline of the session"));
    scroll->setWidget(m_timeline);
    scroll->setWidgetResizable(true);
    m_results = new QTableWidget(0, 4, this);
    m_results->setObjectName(QStringLiteral("resultTable"));
    m_results->setAccessibleName(QStringLiteral("Expectations met and missed"));
    m_results->setHorizontalHeaderLabels({QStringLiteral("Expectation"), QStringLiteral("Station"),
                                          QStringLiteral("Result"), QStringLiteral("Response")});
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_results->verticalHeader()->hide();
    m_results->horizontalHeader()->setStretchLastSection(true);
    m_results->setColumnWidth(0, 300);

    auto *row = new QHBoxLayout;
    row->addWidget(m_openButton);
    row->addWidget(m_htmlButton);
    row->addWidget(m_csvButton);
    row->addWidget(m_titleLabel, 1);
    m_scores = new QTableWidget(0, 4, this);
    m_scores->setObjectName(QStringLiteral("scoreTable"));
    m_scores->setAccessibleName(QStringLiteral("Scores of the exam"));
    m_scores->setHorizontalHeaderLabels(
        {QStringLiteral("Trainee"), QStringLiteral("Name"), QStringLiteral("Points"), QStringLiteral("Result")});
    m_scores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_scores->verticalHeader()->hide();
    m_scores->horizontalHeader()->setStretchLastSection(true);
    m_scores->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(new QLabel(QStringLiteral("Timeline: click a talk spurt to hear it."), this));
    layout->addWidget(scroll, 2);
    layout->addWidget(m_results, 1);
    layout->addWidget(m_scores, 1);

    connect(m_openButton, &QPushButton::clicked, this, &DebriefPage::openRequested);
    connect(m_htmlButton, &QPushButton::clicked, this, [this] { emit exportRequested(true); });
    connect(m_csvButton, &QPushButton::clicked, this, [this] { emit exportRequested(false); });
    connect(m_timeline, &TimelineView::spurtClicked, this, &DebriefPage::spurtChosen);
}

void DebriefPage::showDebrief(const Debrief &debrief, const QString &path, const QHash<QString, QString> &names)
{
    m_timeline->setNames(names);
    m_titleLabel->setText(QStringLiteral("%1 — %2 calls, %3 talk spurts — %4")
                              .arg(debrief.title(), QString::number(debrief.calls().size()),
                                   QString::number(debrief.spurts().size()), path));
    m_timeline->show(debrief);
    m_results->setRowCount(int(debrief.results().size()));
    for (int i = 0; i < debrief.results().size(); ++i) {
        const Debrief::Result &r = debrief.results()[i];
        const QStringList cells{r.expectation.text, r.station.isEmpty() ? QStringLiteral("-") : r.station,
                                r.met ? QStringLiteral("met") : QStringLiteral("missed"),
                                r.met ? QStringLiteral("%1 s").arg(r.responseSeconds, 0, 'f', 1) : r.why};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setBackground(r.met ? QColor(220, 245, 220) : QColor(250, 220, 220));
            m_results->setItem(i, c, item);
        }
    }
    // The same scores as the scores file and the PDF.
    const QList<Assessment::Trainee> scored =
        debrief.scores() ? debrief.scores()->trainees() : QList<Assessment::Trainee>();
    m_scores->setVisible(debrief.scores().has_value());
    m_scores->setRowCount(int(scored.size()));
    for (int i = 0; i < scored.size(); ++i) {
        const Assessment::Trainee &t = scored[i];
        const QStringList cells{t.mmsi, t.name, QStringLiteral("%1 / %2").arg(t.points).arg(t.maxPoints),
                                t.passed ? QStringLiteral("passed") : QStringLiteral("not passed")};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setBackground(t.passed ? QColor(220, 245, 220) : QColor(250, 220, 220));
            m_scores->setItem(i, c, item);
        }
    }
    m_htmlButton->setEnabled(true);
    m_csvButton->setEnabled(true);
}
