/*
 * Provides the base for the acknowledge dialogs: a fixed-size dialog with Transmit, which accepts,
 * and Quit, which rejects, along the bottom edge. Subclasses add their group boxes and labels
 * through addGroup and addLabel.
 */
#include "AckDialog.h"

#include "ui/look/StationFont.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

AckDialog::AckDialog(QWidget *owner, const QSize &clientSize) : FixedDialog(owner, clientSize)
{
    transmitButton = new QPushButton(tr("Transmit"), this);
    transmitButton->setObjectName(QStringLiteral("spb_send"));
    // Both buttons sit 37 px above the bottom edge, 16 px in from either side; with a width of
    // 368, Quit starts at x = 277.
    transmitButton->setGeometry(16, clientSize.height() - 37, 75, 25);
    quitButton = new QPushButton(tr("Quit"), this);
    quitButton->setObjectName(QStringLiteral("btn_quit"));
    quitButton->setGeometry(clientSize.width() - 16 - 75, clientSize.height() - 37, 75, 25);
    // Focus alone never makes either button the default one that Enter presses.
    for (QPushButton *b : {transmitButton, quitButton})
        b->setAutoDefault(false);
    connect(transmitButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(quitButton, &QPushButton::clicked, this, &QDialog::reject);
}

QGroupBox *AckDialog::addGroup(const char *name, const QString &caption, const QRect &geometry)
{
    auto *group = new QGroupBox(caption, this);
    group->setObjectName(QLatin1String(name));
    group->setGeometry(geometry);
    return group;
}

// The label's geometry is relative to the group it is placed in, not to the dialog.
QLabel *AckDialog::addLabel(QGroupBox *group, const char *name, const QString &text, const QFont &font,
                            const QRect &geometry)
{
    auto *label = new QLabel(text, group);
    label->setObjectName(QLatin1String(name));
    make_navy_label(label, font);
    label->setGeometry(geometry);
    return label;
}
