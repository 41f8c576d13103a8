#pragma once

#include <QDialog>

#include "exercise/Assessment.h"
#include "exercise/SessionRecord.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

// The instructor's word on one task or fault of a trainee: met or missed
// and the points for a task, the points taken off for a fault, a note, and
// who gives it.
class OverrideDialog : public QDialog
{
    Q_OBJECT
public:
    OverrideDialog(const QString &trainee, const Assessment::Item &item, QWidget *parent = nullptr);

    // What the instructor gave, to store in the record.
    RecordedOverride word() const;

    QComboBox *resultBox() const { return m_result; }
    QSpinBox *pointsBox() const { return m_points; }
    QLineEdit *noteEdit() const { return m_note; }
    QLineEdit *byEdit() const { return m_by; }

private:
    QString m_trainee;
    Assessment::Item m_item;
    QComboBox *m_result;
    QSpinBox *m_points;
    QLineEdit *m_note;
    QLineEdit *m_by;
};
