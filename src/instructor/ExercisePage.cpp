#include "ExercisePage.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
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
    openButton = button(QStringLiteral("&Open…"), "openExerciseButton");
    checkButton = button(QStringLiteral("C&heck"), "checkButton");
    runButton = button(QStringLiteral("&Run (F5)"), "runButton");
    pauseButton = button(QStringLiteral("&Pause (F6)"), "pauseButton");
    pauseButton->setCheckable(true);
    stopButton = button(QStringLiteral("&Stop (Shift+F5)"), "stopButton");
    speedBox = new QDoubleSpinBox(this);
    speedBox->setObjectName(QStringLiteral("speedBox"));
    speedBox->setAccessibleName(QStringLiteral("Speed"));
    speedBox->setRange(0.1, 100);
    speedBox->setValue(1);
    speedBox->setSuffix(QStringLiteral(" ×"));
    partnerBox = new QCheckBox(QStringLiteral("Coast station answers calls (practice &partner)"), this);
    partnerBox->setObjectName(QStringLiteral("partnerBox"));
    fileLabel = new QLabel(QStringLiteral("No exercise open."), this);
    fileLabel->setObjectName(QStringLiteral("exerciseLabel"));
    fileLabel->setTextFormat(Qt::PlainText);
    problems = new QListWidget(this);
    problems->setObjectName(QStringLiteral("problemList"));
    problems->setAccessibleName(QStringLiteral("Problems of the exercise file"));
    problems->setMaximumHeight(90);
    progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("exerciseProgress"));
    progress->setAccessibleName(QStringLiteral("Exercise progress"));
    progress->setRange(0, 1000);
    progress->setFormat(QStringLiteral("%p %"));
    injects = table(this, "injectTable", QStringLiteral("Injects"),
                    {QStringLiteral("At"), QStringLiteral("Id"), QStringLiteral("From"), QStringLiteral("Kind"),
                     QStringLiteral("To"), QStringLiteral("State")});
    expectations = table(this, "expectationTable", QStringLiteral("Expectations"),
                         {QStringLiteral("Id"), QStringLiteral("Expectation"), QStringLiteral("Kind"),
                          QStringLiteral("Within"), QStringLiteral("Heard")});
    expectations->setColumnWidth(1, 280);

    auto *controls = new QHBoxLayout;
    for (QWidget *w :
         {static_cast<QWidget *>(openButton), static_cast<QWidget *>(checkButton), static_cast<QWidget *>(runButton),
          static_cast<QWidget *>(pauseButton), static_cast<QWidget *>(stopButton)})
        controls->addWidget(w);
    auto *speedLabel = new QLabel(QStringLiteral("Spee&d:"), this);
    speedLabel->setBuddy(speedBox);
    controls->addWidget(speedLabel);
    controls->addWidget(speedBox);
    controls->addStretch();
    controls->addWidget(partnerBox);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(fileLabel);
    layout->addWidget(problems);
    layout->addWidget(progress);
    layout->addWidget(new QLabel(QStringLiteral("Injects"), this));
    layout->addWidget(injects, 1);
    layout->addWidget(new QLabel(QStringLiteral("Expectations"), this));
    layout->addWidget(expectations, 1);
    clear();
}

void ExercisePage::clear()
{
    injects->setRowCount(0);
    expectations->setRowCount(0);
    problems->clear();
    progress->setValue(0);
    runButton->setEnabled(false);
    pauseButton->setEnabled(false);
    stopButton->setEnabled(false);
}

void ExercisePage::showExercise(const Exercise &x)
{
    fileLabel->setText(QStringLiteral("%1 — %2").arg(x.title, x.path));
    injects->setRowCount(int(x.injects.size()));
    for (int i = 0; i < x.injects.size(); ++i) {
        const Inject &in = x.injects[i];
        const QStringList cells{time_text(in.atMs), in.id, in.from, in.kind, in.to, QStringLiteral("waiting")};
        for (int c = 0; c < cells.size(); ++c)
            injects->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
    expectations->setRowCount(int(x.expectations.size()));
    for (int i = 0; i < x.expectations.size(); ++i) {
        const Expectation &e = x.expectations[i];
        const QStringList cells{e.id, e.text, e.kind, time_text(e.withinMs), QStringLiteral("not yet")};
        for (int c = 0; c < cells.size(); ++c)
            expectations->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
}

void ExercisePage::showProblems(const QStringList &lines)
{
    problems->clear();
    problems->addItems(lines);
    problems->setVisible(!lines.isEmpty());
}

void ExercisePage::markUnmetMissed()
{
    for (int i = 0; i < expectations->rowCount(); ++i)
        if (QTableWidgetItem *item = expectations->item(i, 4); item && item->text() == QLatin1String("not yet"))
            item->setText(QStringLiteral("missed"));
}

void ExercisePage::markInject(int index, const QString &state)
{
    if (QTableWidgetItem *item = injects->item(index, 5))
        item->setText(state);
}

void ExercisePage::markExpectation(const QString &id, const QString &state)
{
    for (int i = 0; i < expectations->rowCount(); ++i)
        if (expectations->item(i, 0)->text() == id)
            expectations->item(i, 4)->setText(state);
}
