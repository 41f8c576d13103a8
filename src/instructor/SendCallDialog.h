#pragma once

#include <QDialog>

#include "exercise/Exercise.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;

// A compact form for any of the nine calls and six acknowledgements, sent
// as any station: the coast station, a station of the exercise, or an MMSI
// typed in (a ship in distress the instructor plays).
class SendCallDialog : public QDialog
{
    Q_OBJECT
public:
    // stations: "MMSI name" entries offered as the sender.
    SendCallDialog(const QStringList &stations, QWidget *parent = nullptr);

    QString fromMmsi() const;
    // The kind chosen, as exercise files name it ("all_ships_safety").
    QString kind() const;
    // The call as an inject of the sender; empty problem when it can go.
    Inject inject() const;
    QString problem() const;

    QComboBox *fromBox;
    QComboBox *kindBox;
    QLineEdit *toEdit;
    QLineEdit *channelEdit;
    QComboBox *natureBox;
    QCheckBox *ableBox;
    QDialogButtonBox *buttons;

private:
    void update();
};
