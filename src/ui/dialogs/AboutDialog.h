#pragma once

#include <QDialog>

class QLabel;

// Help, "About": what the program is, its version, and what it is not.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    // credits: a line more for what the program shows of others' work (the
    // console's chart names its coastline data); empty: none.
    explicit AboutDialog(QWidget *parent = nullptr, const QString &credits = QString());

    // "major.minor.release.build" of this build.
    static QString fileVersion();

    QLabel *productLabel = nullptr;
    QLabel *versionLabel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};
