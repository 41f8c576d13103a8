/*
 * Asks the instructor for a word on one assessment item and returns it as a RecordedOverride. A
 * fault keeps its result fixed and takes points off. A task chooses between met and missed, with
 * points between zero and the task's maximum. OK stays disabled until the note has text other than
 * spaces.
 */
#include "OverrideDialog.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

OverrideDialog::OverrideDialog(const QString &trainee, const Assessment::Item &item, QWidget *parent)
    : QDialog(parent), m_trainee(trainee), m_item(item)
{
    setObjectName(QStringLiteral("overrideDialog"));
    setWindowTitle(tr("Instructor's word"));
    // For a fault, the result cannot change, and the points taken off are shown as a positive
    // count: an item worth -5 shows 5, up to 1000.
    const bool fault = item.result == QLatin1String("fault");
    auto *what = new QLabel(QStringLiteral("%1: %2").arg(trainee, item.item), this);
    what->setTextFormat(Qt::PlainText);
    what->setWordWrap(true);
    m_result = new QComboBox(this);
    m_result->setObjectName(QStringLiteral("overrideResult"));
    m_points = new QSpinBox(this);
    m_points->setObjectName(QStringLiteral("overridePoints"));
    if (fault) {
        m_result->addItem(Assessment::resultWord(QStringLiteral("fault")), QStringLiteral("fault"));
        m_result->setEnabled(false);
        m_points->setRange(0, 1000);
        m_points->setValue(-item.points);
    } else {
        for (const QString &result : {QStringLiteral("met"), QStringLiteral("missed")})
            m_result->addItem(Assessment::resultWord(result), result);
        m_result->setCurrentIndex(item.result == QLatin1String("met") ? 0 : 1);
        // For a task, choosing met sets the maximum and missed sets 0; the instructor may then
        // lower the points.
        m_points->setRange(0, item.maxPoints);
        m_points->setValue(item.points);
        // Met earns the task's points unless the instructor says fewer.
        connect(m_result, &QComboBox::currentIndexChanged, this,
                [this](int index) { m_points->setValue(index == 0 ? m_item.maxPoints : 0); });
    }
    m_note = new QLineEdit(this);
    m_note->setObjectName(QStringLiteral("overrideNote"));
    // Earlier notes and names are shown only if the instructor gave them.
    m_note->setText(item.byInstructor ? item.note : QString());
    // Room for a sentence: the note is what a reader of the report gets.
    m_note->setMinimumWidth(460);
    m_by = new QLineEdit(this);
    m_by->setObjectName(QStringLiteral("overrideBy"));
    // Defaults to the login name from USER.
    m_by->setText(item.byInstructor && !item.by.isEmpty() ? item.by : qEnvironmentVariable("USER"));
    auto *form = new QFormLayout(this);
    form->addRow(what);
    form->addRow(tr("&Result:"), m_result);
    form->addRow(fault ? tr("&Points taken off:") : tr("&Points:"), m_points);
    form->addRow(tr("&Note:"), m_note);
    form->addRow(tr("&Given by:"), m_by);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // A word without a reason helps no one reading the report later.
    auto updateOk = [this, buttons] {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!m_note->text().trimmed().isEmpty());
    };
    connect(m_note, &QLineEdit::textChanged, this, updateOk);
    updateOk();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

// The note and the name are trimmed, and the time is when word() is called, not when the dialog
// opened.
RecordedOverride OverrideDialog::word() const
{
    return {m_trainee,
            m_item.id,
            m_result->currentData().toString(),
            m_points->value(),
            m_note->text().trimmed(),
            QDateTime::currentMSecsSinceEpoch(),
            m_by->text().trimmed()};
}
