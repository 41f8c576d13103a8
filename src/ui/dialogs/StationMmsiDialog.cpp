/*
 * Builds the first-start MMSI prompt: a wrapped explanation, a labelled edit holding the
 * suggestion, and Use and Skip buttons wired to QDialog's accept and reject. Typing is limited to
 * digits, and Use is enabled only while the edit holds exactly nine of them; after the dialog
 * closes, mmsi() reads the edit's text.
 */
#include "StationMmsiDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

StationMmsiDialog::StationMmsiDialog(const QString &suggestion, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_first_mmsi"));
    setWindowTitle(tr("DSC Quillet: this station's MMSI"));
    auto *text = new QLabel(tr("Every station of a classroom needs an MMSI of its own. Your instructor may give you "
                               "one; the one below is this PC's own."),
                            this);
    text->setWordWrap(true);
    auto *label = new QLabel(tr("Station &MMSI (nine digits):"), this);
    m_mmsi = new QLineEdit(suggestion, this);
    m_mmsi->setObjectName(QStringLiteral("firstMmsi"));
    // Zero to nine digits are accepted so that partial input can be typed: "12345" is allowed
    // while editing but leaves Use disabled.
    m_mmsi->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), m_mmsi));
    // Selected so that the first keystroke replaces the whole suggestion.
    m_mmsi->selectAll();
    label->setBuddy(m_mmsi);
    auto *buttons = new QDialogButtonBox(this);
    m_use = buttons->addButton(tr("&Use this MMSI"), QDialogButtonBox::AcceptRole);
    m_use->setObjectName(QStringLiteral("btn_use_mmsi"));
    m_use->setDefault(true);
    QPushButton *skip = buttons->addButton(tr("&Skip"), QDialogButtonBox::RejectRole);
    skip->setObjectName(QStringLiteral("btn_skip_mmsi"));
    skip->setToolTip(tr("Keep 274111001; Setup changes it later"));
    // Checked on every edit: deleting one digit of nine disables Use, and typing it back enables
    // it again.
    connect(m_mmsi, &QLineEdit::textChanged, this, [this] { m_use->setEnabled(m_mmsi->text().size() == 9); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(label);
    layout->addWidget(m_mmsi);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

QString StationMmsiDialog::mmsi() const
{
    return m_mmsi->text();
}
