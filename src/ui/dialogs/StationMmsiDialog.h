#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// An installed station's first start: the trainee gives the station its
// MMSI, or skips and keeps the default. Every station of a classroom needs
// its own, so the suggestion is this PC's own.
class StationMmsiDialog : public QDialog
{
    Q_OBJECT
public:
    StationMmsiDialog(const QString &suggestion, QWidget *parent = nullptr);

    // Nine digits, once accepted.
    QString mmsi() const;
    QLineEdit *mmsiEdit() const { return m_mmsi; }
    QPushButton *useButton() const { return m_use; }

private:
    QLineEdit *m_mmsi;
    QPushButton *m_use;
};
