#pragma once

#include <QDialog>

#include "core/config/StationSettings.h"
#include "core/text/ShortText.h"

#include <functional>

class MaskEdit;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

// The station keys editor: shows a settings value and, on "Save", hands the
// value chosen to store (which writes it, and says why when it cannot: the
// dialog then stays open). Which value it shows and where it goes is the
// window's business.
class SetupDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 771;
    static constexpr int ClientHeight = 342;

    // Keeps a chosen value (updated as the file now holds it); returns why
    // it could not, empty when it did.
    using Store = std::function<Result<>(StationSettings &chosen)>;

    SetupDialog(const StationSettings &shown, Store store, QWidget *parent = nullptr);

    // The value shown, or after a Save the value stored.
    const StationSettings &value() const { return m_value; }

    void abort();
    void save();

    // How long the restored fields are seen before Abort closes the dialog.
    static constexpr int AbortPauseMs = 500;

    // The bind address chosen: the voice receiver's after a Save.
    QString bindAddress() const;

    QGroupBox *stationFrame = nullptr, *mmsiFrame = nullptr, *groupFrame = nullptr, *modeFrame = nullptr,
              *optionsFrame = nullptr, *networkFrame = nullptr, *gpsFrame = nullptr, *latitudeFrame = nullptr,
              *longitudeFrame = nullptr, *utcFrame = nullptr;
    MaskEdit *mmsiEdit = nullptr, *groupEdit = nullptr;
    QRadioButton *modeStandAlone = nullptr, *modeNetwork = nullptr;
    QButtonGroup *modeGroup = nullptr;
    QCheckBox *savePositionBox = nullptr, *showRadioBox = nullptr, *alarmSoundBox = nullptr;
    // The language the programs speak from their next start: the desktop's, or one chosen.
    QComboBox *languageBox = nullptr;
    QComboBox *bindAddressBox = nullptr;
    QScrollBar *latitudeBar = nullptr, *longitudeBar = nullptr, *utcBar = nullptr;
    QLabel *latitudeValue = nullptr, *longitudeValue = nullptr, *utcValue = nullptr;
    QRadioButton *northButton = nullptr, *southButton = nullptr, *westButton = nullptr, *eastButton = nullptr;
    QPushButton *abortButton = nullptr, *saveButton = nullptr;
    // The position's source and the chart plotter output, in a dialog of their own.
    QPushButton *navigationButton = nullptr;
    QLabel *logo = nullptr;

    ShortText<9> shownMmsi;
    ShortText<9> shownGroup;

    // The selected item of the mode group: 0, 1, or -1 for none.
    int modeIndex() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillBindAddresses();
    void prepareToShow();
    void setModeIndex(int index);

    StationSettings m_value;
    NavigationSettings m_navigation;
    Store m_store;
    bool m_closing = false;
};
