/*
 * Builds the debrief page: open and export buttons, a warning line, the timeline in a scroll area
 * beside a chart replay, and below them the expectation results beside an exam's scores and the
 * chosen trainee's items. showDebrief fills every part from a Debrief and keeps its assessment and
 * talk spurts. Choosing a scores row runs showTrainee, which rebuilds the item table from those
 * and records in m_itemRows what each row stands for. followItemSelection enables the override or
 * play button from that mapping, and the buttons' handlers read the same mapping to emit
 * overrideRequested or spurtChosen; the page itself only emits requests.
 */
#include "DebriefPage.h"

#include "ChartReplay.h"

#include "TimelineView.h"
#include "core/text/ReadableText.h"
#include "exercise/Debrief.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

DebriefPage::DebriefPage(QWidget *parent) : QWidget(parent)
{
    m_openButton = new QPushButton(tr("&Open record…"), this);
    m_openButton->setObjectName(QStringLiteral("openRecordButton"));
    m_htmlButton = new QPushButton(tr("Export &HTML…"), this);
    m_htmlButton->setObjectName(QStringLiteral("exportHtmlButton"));
    m_csvButton = new QPushButton(tr("Export &CSV…"), this);
    m_csvButton->setObjectName(QStringLiteral("exportCsvButton"));
    // The exports stay disabled until showDebrief has filled the page from a record; nothing here
    // disables them again.
    m_htmlButton->setEnabled(false);
    m_csvButton->setEnabled(false);
    m_titleLabel = new QLabel(tr("No record open."), this);
    m_titleLabel->setObjectName(QStringLiteral("debriefTitle"));
    // Plain text, so a record's title or path is shown as written and never read as rich text.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_warning = new QLabel(this);
    m_warning->setObjectName(QStringLiteral("debriefWarning"));
    m_warning->setTextFormat(Qt::PlainText);
    m_warning->setWordWrap(true);
    m_warning->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    m_warning->hide();
    m_timeline = new TimelineView(this);
    m_timeline->setObjectName(QStringLiteral("timeline"));
    auto *scroll = new QScrollArea(this);
    scroll->setAccessibleName(tr("Timeline of the session"));
    scroll->setWidget(m_timeline);
    scroll->setWidgetResizable(true);
    // Four columns, matching the four cells showDebrief writes for each result.
    m_results = new QTableWidget(0, 4, this);
    m_results->setObjectName(QStringLiteral("resultTable"));
    m_results->setAccessibleName(tr("Expectations met and missed"));
    m_results->setHorizontalHeaderLabels({tr("Expectation"), tr("Station"), tr("Result"), tr("Response")});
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
    m_scores->setAccessibleName(tr("Scores of the exam"));
    m_scores->setHorizontalHeaderLabels({tr("Trainee"), tr("Name"), tr("Points"), tr("Result")});
    m_scores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_scores->verticalHeader()->hide();
    m_scores->horizontalHeader()->setStretchLastSection(true);
    // The exam's tables and buttons start hidden; showDebrief shows them only for a record that
    // carries scores.
    m_scores->hide();
    m_scores->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_scores->setSelectionMode(QAbstractItemView::SingleSelection);
    m_items = new QTableWidget(0, 5, this);
    m_items->setObjectName(QStringLiteral("scoreItems"));
    m_items->setAccessibleName(tr("Tasks, faults and talk of the trainee"));
    m_items->setHorizontalHeaderLabels(
        {tr("Task, fault or talk"), tr("Result"), tr("Points"), tr("Response"), tr("Note")});
    m_items->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_items->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_items->setSelectionMode(QAbstractItemView::SingleSelection);
    m_items->verticalHeader()->hide();
    m_items->horizontalHeader()->setStretchLastSection(true);
    m_items->setColumnWidth(0, 300);
    m_items->hide();
    m_overrideButton = new QPushButton(tr("&Instructor's word…"), this);
    m_overrideButton->setObjectName(QStringLiteral("overrideButton"));
    m_overrideButton->setAccessibleDescription(tr("Overrule the result of the chosen task or fault"));
    m_playButton = new QPushButton(tr("&Play talk"), this);
    m_playButton->setObjectName(QStringLiteral("playSpurtButton"));
    // Both start disabled; followItemSelection enables them once a row of the item table is
    // current.
    for (QPushButton *b : {m_overrideButton, m_playButton}) {
        b->setEnabled(false);
        b->hide();
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_warning);
    layout->addWidget(new QLabel(tr("Timeline: click a talk spurt to hear it."), this));
    // The timeline above the tables; the expectations beside an exam's
    // scores and the chosen trainee's items, so that each table shows a
    // screenful of rows. The instructor moves the splitters.
    auto *scoresSide = new QWidget(this);
    auto *scoresLayout = new QVBoxLayout(scoresSide);
    scoresLayout->setContentsMargins(0, 0, 0, 0);
    scoresLayout->addWidget(m_scores, 1);
    auto *itemButtons = new QHBoxLayout;
    itemButtons->addWidget(m_overrideButton);
    itemButtons->addWidget(m_playButton);
    itemButtons->addStretch(1);
    scoresLayout->addLayout(itemButtons);
    scoresLayout->addWidget(m_items, 2);
    auto *tables = new QSplitter(Qt::Horizontal, this);
    tables->setObjectName(QStringLiteral("debriefTables"));
    tables->addWidget(m_results);
    tables->addWidget(scoresSide);
    tables->setChildrenCollapsible(false);
    tables->setStretchFactor(0, 1);
    tables->setStretchFactor(1, 1);
    tables->setSizes({1000, 1000}); // halves, whatever the tables' own wishes
    // A record of a sea replays beside its timeline, on the chart.
    m_replay = new ChartReplay(this);
    auto *top = new QSplitter(Qt::Horizontal, this);
    top->addWidget(scroll);
    top->addWidget(m_replay);
    top->setChildrenCollapsible(false);
    auto *split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("debriefSplit"));
    split->addWidget(top);
    split->addWidget(tables);
    split->setStretchFactor(0, 1);
    // Stretch 1 to 2: of any extra height, the tables take two thirds and the timeline and replay
    // one third.
    split->setStretchFactor(1, 2);
    split->setChildrenCollapsible(false);
    layout->addWidget(split, 1);

    // Tab goes on to the next control; the arrow keys move within a table.
    for (QTableWidget *table : {m_results, m_scores, m_items})
        table->setTabKeyNavigation(false);
    connect(m_openButton, &QPushButton::clicked, this, &DebriefPage::openRequested);
    connect(m_htmlButton, &QPushButton::clicked, this, [this] { emit exportRequested(true); });
    connect(m_csvButton, &QPushButton::clicked, this, [this] { emit exportRequested(false); });
    connect(m_timeline, &TimelineView::spurtClicked, this, &DebriefPage::spurtChosen);
    // The current row of the scores table is used as an index into the assessment's trainees,
    // which holds because showDebrief fills that table from the same list in the same order.
    connect(m_scores, &QTableWidget::currentCellChanged, this, [this](int row) { showTrainee(row); });
    connect(m_items, &QTableWidget::currentCellChanged, this, &DebriefPage::followItemSelection);
    connect(m_overrideButton, &QPushButton::clicked, this, [this] {
        const int row = m_items->currentRow();
        const int trainee = m_scores->currentRow();
        // Only a row mapped to a non-negative item index can be overruled; talk rows (negative)
        // and rows beyond m_itemRows are ignored, as is a click with no trainee chosen.
        if (!m_assessment || row < 0 || row >= m_itemRows.size() || m_itemRows[row] < 0 || trainee < 0)
            return;
        const Assessment::Trainee &t = m_assessment->trainees()[trainee];
        emit overrideRequested(t.mmsi, t.items[m_itemRows[row]]);
    });
    // Talk rows hold -1 - s, so -1 - ref gives the spurt's index back: ref -1 plays spurt 0, ref
    // -3 plays spurt 2. Item rows (ref 0 or more) do nothing here.
    auto play = [this] {
        const int row = m_items->currentRow();
        if (row >= 0 && row < m_itemRows.size() && m_itemRows[row] < 0)
            emit spurtChosen(-1 - m_itemRows[row]);
    };
    connect(m_playButton, &QPushButton::clicked, this, play);
    // Activating a talk row plays it just as the button does.
    connect(m_items, &QTableWidget::cellActivated, this, play);
}

void DebriefPage::showTrainee(int row)
{
    // The table and its mapping are emptied first, so no row can keep pointing into another
    // trainee's items; with no assessment or a row such as -1 from an empty scores table, the page
    // is left empty.
    m_items->setRowCount(0);
    m_itemRows.clear();
    if (!m_assessment || row < 0 || row >= m_assessment->trainees().size()) {
        followItemSelection();
        return;
    }
    const Assessment::Trainee &t = m_assessment->trainees()[row];
    // Appends a row with one coloured cell per text and records ref for it, keeping m_itemRows
    // exactly as long as the table's rows.
    auto add = [this](const QStringList &cells, const QColor &background, int ref) {
        const int r = m_items->rowCount();
        m_items->insertRow(r);
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setBackground(background);
            m_items->setItem(r, c, item);
        }
        m_itemRows.append(ref);
    };
    for (int i = 0; i < t.items.size(); ++i) {
        const Assessment::Item &item = t.items[i];
        // Only the result "met" shows green; any other result string shows red.
        const bool good = item.result == QLatin1String("met");
        add({item.item, Assessment::resultText(item), Assessment::pointsText(item), Assessment::responseText(item),
             Assessment::noteText(item)},
            good ? QColor(220, 245, 220) : QColor(250, 220, 220), i);
    }
    // The trainee's talk, to hear before giving a word.
    for (int s = 0; s < m_spurts.size(); ++s) {
        const RecordedSpurt &spurt = m_spurts[s];
        // Talk is matched to the trainee by MMSI; s stays the spurt's index in the debrief's
        // order, which is what spurtChosen carries.
        if (spurt.talker != t.mmsi)
            continue;
        // Its note: the time, and what its station recognised in it.
        const QString at = QDateTime::fromMSecsSinceEpoch(spurt.startMs).toString(QStringLiteral("HH:mm:ss"));
        add({tr("Talk on channel %1").arg(spurt.channel), tr("talk"), QString(),
             readable_seconds(double(spurt.endMs - spurt.startMs) / 1000),
             spurt.recognised ? tr("%1, %2").arg(at, Debrief::saidText(spurt)) : at},
            QColor(235, 235, 250), -1 - s);
        // The Note cell (column 4) was just set by add, so it exists; its tooltip carries the
        // recognised words in full.
        if (spurt.recognised)
            m_items->item(m_items->rowCount() - 1, 4)->setToolTip(spurt.words);
    }
    // Rebuilding resets the current row, so the buttons are brought in line with the new table.
    followItemSelection();
}

void DebriefPage::followItemSelection()
{
    const int row = m_items->currentRow();
    // A row outside the mapping reads as 0; the override handler repeats its own bounds checks
    // before acting.
    const int ref = row >= 0 && row < m_itemRows.size() ? m_itemRows[row] : 0;
    m_overrideButton->setEnabled(row >= 0 && ref >= 0 && !m_itemRows.isEmpty());
    // A negative ref arises only from a talk row.
    m_playButton->setEnabled(row >= 0 && ref < 0);
}

void DebriefPage::showDebrief(const Debrief &debrief, const QString &path, const QHash<QString, QString> &names)
{
    m_timeline->setNames(names);
    m_titleLabel->setText(tr("%1 — %2, %3 — %4")
                              .arg(debrief.title(), tr("%Ln call(s)", nullptr, int(debrief.calls().size())),
                                   tr("%Ln talk spurt(s)", nullptr, int(debrief.spurts().size())), path));
    m_timeline->show(debrief);
    m_replay->show(debrief, names);
    m_warning->setText(debrief.validityText());
    m_warning->setVisible(!debrief.validityText().isEmpty());
    // Rows are resized to the results' count and every cell is replaced by a new item, green when
    // met and red otherwise.
    m_results->setRowCount(int(debrief.results().size()));
    for (int i = 0; i < debrief.results().size(); ++i) {
        const Debrief::Result &r = debrief.results()[i];
        const QStringList cells{r.expectation.text, r.station.isEmpty() ? QStringLiteral("-") : r.station,
                                Debrief::resultText(r), Debrief::responseText(r)};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setBackground(r.met ? QColor(220, 245, 220) : QColor(250, 220, 220));
            m_results->setItem(i, c, item);
        }
    }
    // The same scores as the scores file and the PDF.
    const QList<Assessment::Trainee> scored =
        debrief.scores() ? debrief.scores()->trainees() : QList<Assessment::Trainee>();
    // The same trainee and row stay chosen when the record is shown again
    // (after the instructor's word).
    const int keepTrainee = m_scores->currentRow(), keepItem = m_items->currentRow();
    // The kept trainee is named by MMSI from the previous assessment, so they are found again even
    // if their row moved.
    const QString kept = m_assessment && keepTrainee >= 0 && keepTrainee < m_assessment->trainees().size()
                             ? m_assessment->trainees()[keepTrainee].mmsi
                             : QString();
    m_assessment = debrief.scores();
    m_spurts = debrief.spurts();
    // The explicit initializer_list is needed because the braced list mixes pointer types; these
    // widgets show only with scores.
    for (QWidget *w : std::initializer_list<QWidget *>{m_scores, m_items, m_overrideButton, m_playButton})
        w->setVisible(debrief.scores().has_value());
    m_scores->setRowCount(int(scored.size()));
    for (int i = 0; i < scored.size(); ++i) {
        const Assessment::Trainee &t = scored[i];
        const QStringList cells{t.mmsi, t.name, QStringLiteral("%1 / %2").arg(t.points).arg(t.maxPoints),
                                debrief.scores()->verdictText(t)};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setBackground(t.passed ? QColor(220, 245, 220) : QColor(250, 220, 220));
            m_scores->setItem(i, c, item);
        }
    }
    m_htmlButton->setEnabled(true);
    m_csvButton->setEnabled(true);
    // The first trainee by default, -1 with none; a trainee whose MMSI matches the kept one wins,
    // e.g. kept at index 2 gives chosen 2.
    int chosen = scored.isEmpty() ? -1 : 0;
    for (int i = 0; i < scored.size(); ++i)
        if (scored[i].mmsi == kept)
            chosen = i;
    // If the current row does not change, currentCellChanged does not fire, so showTrainee is
    // called directly to rebuild the items from the new assessment.
    m_scores->setCurrentCell(chosen, 0);
    showTrainee(chosen);
    // The item row is restored only when the same trainee is shown again and the row still exists.
    if (chosen >= 0 && scored[chosen].mmsi == kept && keepItem >= 0 && keepItem < m_items->rowCount())
        m_items->setCurrentCell(keepItem, 0);
}
