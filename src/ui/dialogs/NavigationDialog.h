#pragma once

#include <QDialog>

#include "core/config/NavigationSettings.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

// Setup → Radio → "Position and plotter…": where the station's GPS
// position comes from, and whether its DSC calls go to a chart plotter as
// $CDDSC sentences. Edits a value; Setup's Save stores it.
class NavigationDialog : public QDialog
{
    Q_OBJECT
public:
    NavigationDialog(const NavigationSettings &shown, QWidget *parent = nullptr);

    // The value as chosen.
    NavigationSettings chosen() const;

    QComboBox *sourceBox = nullptr;
    QLineEdit *hostEdit = nullptr;
    QSpinBox *portBox = nullptr;
    QCheckBox *plotterBox = nullptr;
    QLineEdit *plotterHostEdit = nullptr;
    QSpinBox *plotterPortBox = nullptr;

private:
    void showWhatApplies();

    NavigationSettings m_shown;
};
