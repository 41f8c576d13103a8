/*
 * Builds a form whose fields follow the chosen kind. update() runs on every change of sender,
 * kind, recipient or channel, enables only the fields that kind uses, and keeps Send disabled
 * while problem() reports one. problem() and inject() read the widgets directly, so inject() gives
 * the call as the form stands when it is read.
 */
#include "SendCallDialog.h"

#include "core/log/NatureOfDistress.h"

#include "core/dsc/CallKind.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {
// Anchored, so these match exactly nine or exactly two digits, while the field validators below
// allow fewer during typing.
const QRegularExpression NineDigits(QStringLiteral("^[0-9]{9}$"));
const QRegularExpression TwoDigits(QStringLiteral("^[0-9]{2}$"));

// Distress and every all_ships kind go to no single station; every other kind needs an addressee.
bool needs_to(const QString &kind)
{
    return kind != QLatin1String("distress") && !kind.startsWith(QLatin1String("all_ships"));
}

// Kinds that carry a working channel.
bool needs_channel(const QString &kind)
{
    return kind == QLatin1String("routine") || kind == QLatin1String("group") || kind == QLatin1String("routine_ack");
}
} // namespace

SendCallDialog::SendCallDialog(const QStringList &stations, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Send a call"));
    setObjectName(QStringLiteral("sendCallDialog"));
    fromBox = new QComboBox(this);
    fromBox->setObjectName(QStringLiteral("fromBox"));
    // Editable so that an MMSI not in the list can be typed as the sender.
    fromBox->setEditable(true);
    fromBox->addItems(stations);
    kindBox = new QComboBox(this);
    kindBox->setObjectName(QStringLiteral("kindBox"));
    // Kinds in words ("All ships safety"), the exercise file's name behind each.
    for (const QString &kind : call_kind::calls() + call_kind::acknowledgements()) {
        QString words = kind;
        words.replace(u'_', u' ');
        // Only the first letter is raised, so "routine_ack" reads "Routine ack".
        words[0] = words[0].toUpper();
        kindBox->addItem(words, kind);
    }
    toEdit = new QLineEdit(this);
    toEdit->setObjectName(QStringLiteral("toEdit"));
    toEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), toEdit));
    channelEdit = new QLineEdit(QStringLiteral("72"), this);
    channelEdit->setObjectName(QStringLiteral("channelEdit"));
    channelEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), channelEdit));
    natureBox = new QComboBox(this);
    natureBox->setObjectName(QStringLiteral("natureBox"));
    // The nature by its code and name ("02 Fire"), as the radio lists them.
    for (int n = 1; n <= 11; ++n) {
        // Codes are padded to two digits, so 1 becomes "01"; that code is the item's data and is
        // what the inject carries.
        const QString code = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        QString name = nature_text(code);
        if (name.size() > 3) // MOB stays as it is said
            name = name.left(1) + name.mid(1).toLower();
        natureBox->addItem(code + u' ' + name, code);
    }
    ableBox = new QCheckBox(tr("&Able to comply"), this);
    ableBox->setChecked(true);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Send"));
    auto *form = new QFormLayout(this);
    form->addRow(tr("&From (MMSI):"), fromBox);
    form->addRow(tr("&Kind:"), kindBox);
    form->addRow(tr("&To (MMSI):"), toEdit);
    form->addRow(tr("&Channel:"), channelEdit);
    form->addRow(tr("&Nature of distress:"), natureBox);
    form->addRow(QString(), ableBox);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Both combo boxes refresh the form on any text change, whether it was typed or picked.
    for (QObject *o : {static_cast<QObject *>(fromBox), static_cast<QObject *>(kindBox)})
        connect(qobject_cast<QComboBox *>(o), &QComboBox::currentTextChanged, this, &SendCallDialog::update);
    connect(toEdit, &QLineEdit::textChanged, this, &SendCallDialog::update);
    connect(channelEdit, &QLineEdit::textChanged, this, &SendCallDialog::update);
    // Runs once so the fields and Send already match the first kind when the dialog opens.
    update();
}

QString SendCallDialog::fromMmsi() const
{
    // Only the first word counts, so "123456789 Pilot" gives "123456789" and a bare typed MMSI
    // passes as it is.
    return fromBox->currentText().section(u' ', 0, 0);
}

Inject SendCallDialog::inject() const
{
    Inject i;
    i.id = QStringLiteral("by hand");
    i.from = fromMmsi();
    i.kind = kind();
    // Recipient and channel are copied as typed, even when the kind has their fields disabled.
    i.to = toEdit->text();
    i.channel = channelEdit->text();
    i.nature = natureBox->currentData().toString();
    i.able = ableBox->isChecked();
    return i;
}

QString SendCallDialog::problem() const
{
    const QString kind = this->kind();
    // The checks run in this order and only the first failure is reported; an empty string means
    // the call can go.
    if (!NineDigits.match(fromMmsi()).hasMatch())
        return tr("The sender needs an MMSI of nine digits.");
    if (needs_to(kind) && !NineDigits.match(toEdit->text()).hasMatch())
        return tr("This call needs the MMSI it goes to, nine digits.");
    if (needs_channel(kind) && !TwoDigits.match(channelEdit->text()).hasMatch())
        return tr("This call needs a channel of two digits.");
    return QString();
}

QString SendCallDialog::kind() const
{
    return kindBox->currentData().toString();
}

void SendCallDialog::update()
{
    const QString kind = this->kind();
    toEdit->setEnabled(needs_to(kind));
    channelEdit->setEnabled(needs_channel(kind));
    natureBox->setEnabled(kind == QLatin1String("distress") || kind == QLatin1String("distress_ack"));
    ableBox->setEnabled(kind == QLatin1String("routine_ack"));
    // Send stays disabled while there is a problem, and its tooltip names it; with none, the
    // tooltip is cleared.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(problem().isEmpty());
    buttons->button(QDialogButtonBox::Ok)->setToolTip(problem());
}
