/*
 * Builds the exercise page: run controls with a speed box, the practice-partner box, the file
 * label, a warning line, a problem list, a progress bar and the inject and expectation tables.
 * Buttons and the checkbox only relay the instructor's wishes as signals; the window then drives
 * the page through showExercise, the mark methods, setRunState and setProgress. The constructor
 * ends with clear, so the page starts with no run control enabled. Rows are laid out once by
 * showExercise; later marks only change the text of a status column, so they depend on the order
 * and count that call set.
 */
#include "ExercisePage.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// A read-only table that selects whole rows, one column per header, with the last column taking
// the spare width.
QTableWidget *table(QWidget *parent, const char *name, const QString &accessible, const QStringList &headers)
{
    auto *t = new QTableWidget(0, int(headers.size()), parent);
    t->setObjectName(QLatin1String(name));
    t->setAccessibleName(accessible);
    t->setHorizontalHeaderLabels(headers);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

QString time_text(qint64 ms)
{
    // Minutes are not wrapped into hours and seconds are padded to two digits; milliseconds are
    // dropped: 125000 gives "2:05", 3725000 gives "62:05".
    return QStringLiteral("%1:%2").arg(ms / 60000).arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

ExercisePage::ExercisePage(QWidget *parent) : QWidget(parent)
{
    auto button = [this](const QString &text, const char *name) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    m_openButton = button(tr("&Open…"), "openExerciseButton");
    m_checkButton = button(tr("C&heck"), "checkButton");
    m_runButton = button(tr("&Run (F5)"), "runButton");
    m_pauseButton = button(tr("&Pause (F6)"), "pauseButton");
    // Checkable, so its toggled signal carries whether the run is paused.
    m_pauseButton->setCheckable(true);
    m_stopButton = button(tr("&Stop (Shift+F5)"), "stopButton");
    m_speedBox = new QDoubleSpinBox(this);
    m_speedBox->setObjectName(QStringLiteral("speedBox"));
    m_speedBox->setAccessibleName(tr("Speed"));
    // From a tenth of real time to a hundred times faster; 1 runs in real time.
    m_speedBox->setRange(0.1, 100);
    m_speedBox->setValue(1);
    m_speedBox->setSuffix(QStringLiteral(" ×"));
    m_partnerBox = new QCheckBox(tr("Coast station answers calls (practice &partner)"), this);
    m_partnerBox->setObjectName(QStringLiteral("partnerBox"));
    m_fileLabel = new QLabel(tr("No exercise open."), this);
    m_fileLabel->setObjectName(QStringLiteral("exerciseLabel"));
    m_fileLabel->setTextFormat(Qt::PlainText);
    m_warning = new QLabel(this);
    m_warning->setObjectName(QStringLiteral("runWarning"));
    m_warning->setTextFormat(Qt::PlainText);
    m_warning->setWordWrap(true);
    m_warning->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    m_problems = new QListWidget(this);
    m_problems->setObjectName(QStringLiteral("problemList"));
    m_problems->setAccessibleName(tr("Problems of the exercise file"));
    m_problems->setMaximumHeight(90);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("exerciseProgress"));
    m_progress->setAccessibleName(tr("Exercise progress"));
    // A thousand steps give tenths of a percent; setProgress maps its fraction onto them.
    m_progress->setRange(0, 1000);
    m_progress->setFormat(QStringLiteral("%p %"));
    m_injects =
        table(this, "injectTable", tr("Injects"), {tr("At"), tr("Id"), tr("From"), tr("Kind"), tr("To"), tr("State")});
    m_expectations = table(this, "expectationTable", tr("Expectations"),
                           {tr("Id"), tr("Expectation"), tr("Kind"), tr("Within"), tr("Heard")});
    m_expectations->setColumnWidth(1, 280);

    auto *controls = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(m_openButton), static_cast<QWidget *>(m_checkButton),
                       static_cast<QWidget *>(m_runButton), static_cast<QWidget *>(m_pauseButton),
                       static_cast<QWidget *>(m_stopButton)})
        controls->addWidget(w);
    auto *speedLabel = new QLabel(tr("Spee&d:"), this);
    speedLabel->setBuddy(m_speedBox);
    controls->addWidget(speedLabel);
    controls->addWidget(m_speedBox);
    controls->addStretch();
    // On a row of its own, so that the page fits a small or scaled screen.
    auto *partnerRow = new QHBoxLayout;
    partnerRow->addWidget(m_partnerBox);
    partnerRow->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addLayout(partnerRow);
    layout->addWidget(m_fileLabel);
    layout->addWidget(m_warning);
    layout->addWidget(m_problems);
    layout->addWidget(m_progress);
    layout->addWidget(new QLabel(tr("Injects"), this));
    layout->addWidget(m_injects, 1);
    layout->addWidget(new QLabel(tr("Expectations"), this));
    layout->addWidget(m_expectations, 1);
    // Starts with empty tables, the warning hidden and run, pause and stop all disabled.
    clear();

    connect(m_openButton, &QPushButton::clicked, this, &ExercisePage::openRequested);
    connect(m_checkButton, &QPushButton::clicked, this, &ExercisePage::checkRequested);
    connect(m_runButton, &QPushButton::clicked, this, &ExercisePage::runRequested);
    connect(m_pauseButton, &QPushButton::toggled, this, &ExercisePage::pauseToggled);
    connect(m_stopButton, &QPushButton::clicked, this, &ExercisePage::stopRequested);
    connect(m_partnerBox, &QCheckBox::toggled, this, &ExercisePage::partnerToggled);
}

void ExercisePage::showFile(const QString &path)
{
    m_fileLabel->setText(path);
}

void ExercisePage::setRunState(RunState state)
{
    // Run only when Ready; pause and stop only while Running; NothingToRun disables all three.
    m_runButton->setEnabled(state == RunState::Ready);
    m_pauseButton->setEnabled(state == RunState::Running);
    m_stopButton->setEnabled(state == RunState::Running);
    // The button is put back up so that the next run starts unpaused.
    if (state != RunState::Running && m_pauseButton->isChecked()) {
        const QSignalBlocker quiet(m_pauseButton); // a run that ended is not resumed
        m_pauseButton->setChecked(false);
    }
}

void ExercisePage::setProgress(double fraction)
{
    // The fraction is clamped first: 1.2 gives 1000, 0.4567 gives 456 after truncation.
    m_progress->setValue(int(std::clamp(fraction, 0.0, 1.0) * 1000));
}

double ExercisePage::speed() const
{
    return m_speedBox->value();
}

void ExercisePage::togglePause()
{
    // Only while a run can be paused, so F6 outside a run does nothing; toggle emits pauseToggled
    // like a click.
    if (m_pauseButton->isEnabled())
        m_pauseButton->toggle();
}

void ExercisePage::clear()
{
    // The file label, the speed and the partner box are left as they are.
    m_injects->setRowCount(0);
    m_expectations->setRowCount(0);
    m_problems->clear();
    showWarning(QString());
    m_progress->setValue(0);
    m_runButton->setEnabled(false);
    m_pauseButton->setEnabled(false);
    m_stopButton->setEnabled(false);
}

void ExercisePage::showExercise(const Exercise &x)
{
    // Replaces whatever path showFile put there, adding the exercise's title.
    m_fileLabel->setText(QStringLiteral("%1 — %2").arg(x.title, x.path));
    m_injects->setRowCount(int(x.injects.size()));
    for (int i = 0; i < x.injects.size(); ++i) {
        const Inject &in = x.injects[i];
        // The State column (5) starts at "waiting"; markInject changes it.
        const QStringList cells{time_text(in.atMs), in.id, in.from, in.kind, in.to, tr("waiting")};
        for (int c = 0; c < cells.size(); ++c)
            m_injects->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
    m_expectations->setRowCount(int(x.expectations.size()));
    for (int i = 0; i < x.expectations.size(); ++i) {
        const Expectation &e = x.expectations[i];
        // "not yet" is the exact text markUnmetMissed looks for later.
        const QStringList cells{e.id, e.text, e.kind, time_text(e.withinMs), tr("not yet")};
        for (int c = 0; c < cells.size(); ++c)
            m_expectations->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
}

void ExercisePage::showProblems(const QStringList &lines)
{
    m_problems->clear();
    m_problems->addItems(lines);
    m_problems->setVisible(!lines.isEmpty());
}

void ExercisePage::markUnmetMissed()
{
    // Only rows still reading exactly "not yet" become "missed"; rows already given another state
    // keep it.
    for (int i = 0; i < m_expectations->rowCount(); ++i)
        if (QTableWidgetItem *item = m_expectations->item(i, 4); item && item->text() == tr("not yet"))
            item->setText(tr("missed"));
}

void ExercisePage::showWarning(const QString &text)
{
    m_warning->setText(text);
    m_warning->setVisible(!text.isEmpty());
}

void ExercisePage::markInject(int index, const QString &state)
{
    // item returns null for an index with no row, so an unknown inject index is ignored.
    if (QTableWidgetItem *item = m_injects->item(index, 5))
        item->setText(state);
}

void ExercisePage::markExpectation(const QString &id, const QString &state)
{
    // Every row with a matching id is updated; column 0 is filled for each row by showExercise.
    for (int i = 0; i < m_expectations->rowCount(); ++i)
        if (m_expectations->item(i, 0)->text() == id)
            m_expectations->item(i, 4)->setText(state);
}
