#pragma once

#include <QDialog>

// A modal dialog of the station: caption "DSC Quillet", a fixed border,
// a fixed client area, Tahoma 11 pixels, centred on its owner when shown.
class FixedDialog : public QDialog
{
    Q_OBJECT
public:
    enum TitleButtons { NoTitleButtons, CloseButton };

    FixedDialog(QWidget *owner, const QSize &clientSize, TitleButtons buttons = NoTitleButtons);

    // The caption names the call the dialog makes ("DSC Quillet — TEST
    // CALL"), so that a screen reader says which one opened; the call's
    // name is the radio's word, English in every language.
    void nameCall(const QString &call);

protected:
    void showEvent(QShowEvent *event) override;
    // The dialog's own show step, run each time it is shown.
    virtual void prepareToShow() {}
};
