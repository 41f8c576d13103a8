/*
 * Edits a classroom server's keys, tests them and saves them. typed() gathers the fields, which
 * both testConnection and save use. A test opens a probe MqttConnection and ends through endTest
 * on the first of three things: connected, disconnected, or a 10 s single-shot timeout. endTest is
 * the one exit for a test: it stops the timer, cuts the probe's links to the dialog, schedules its
 * deletion, re-enables the button and emits testFinished. save checks the keys, hands them to the
 * store callback and accepts only when both succeed.
 */
#include "ClassroomServerDialog.h"

#include "core/net/MqttConnection.h"
#include "ui/Modal.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ClassroomServerDialog::ClassroomServerDialog(const ClassroomServer &shown, Store store, QWidget *parent)
    : QDialog(parent), m_store(std::move(store))
{
    setObjectName(QStringLiteral("FrmClassroomServer"));
    setWindowTitle(tr("Classroom server"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto edit = [this](const char *name, const QString &spoken) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setAccessibleName(spoken);
        e->setMinimumWidth(320);
        return e;
    };
    serverEdit = edit("edit_server", tr("Server"));
    serverEdit->setPlaceholderText(QStringLiteral("mqtts://classroom.example:8883"));
    roomEdit = edit("edit_room", tr("Room"));
    userEdit = edit("edit_user", tr("User"));
    passwordEdit = edit("edit_password", tr("Password"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    caFileEdit = edit("edit_ca_file", tr("CA certificate"));
    caFileEdit->setPlaceholderText(tr("empty: the system's certificates"));
    caFileButton = new QPushButton(QStringLiteral("…"), this);
    caFileButton->setObjectName(QStringLiteral("btn_ca_file"));
    caFileButton->setAccessibleName(tr("Choose the CA certificate"));
    connect(caFileButton, &QPushButton::clicked, this, &ClassroomServerDialog::chooseCaFile);

    auto *caRow = new QHBoxLayout;
    caRow->addWidget(caFileEdit, 1);
    caRow->addWidget(caFileButton);
    auto *form = new QFormLayout;
    form->addRow(tr("&Server:"), serverEdit);
    form->addRow(tr("&Room:"), roomEdit);
    form->addRow(tr("&User:"), userEdit);
    form->addRow(tr("&Password:"), passwordEdit);
    auto *caLabel = new QLabel(tr("&CA certificate:"), this);
    caLabel->setBuddy(caFileEdit);
    form->addRow(caLabel, caRow);

    auto *hint = new QLabel(tr("An empty server: calls and voice go by broadcast, as the radio setup says."), this);
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);

    testButton = new QPushButton(tr("Test connection"), this);
    testButton->setObjectName(QStringLiteral("btn_test"));
    connect(testButton, &QPushButton::clicked, this, &ClassroomServerDialog::testConnection);
    resultLabel = new QLabel(this);
    resultLabel->setObjectName(QStringLiteral("lbl_test_result"));
    resultLabel->setTextFormat(Qt::PlainText); // the broker's words are never markup
    resultLabel->setWordWrap(true);
    resultLabel->setMinimumHeight(resultLabel->fontMetrics().lineSpacing() * 3);
    resultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *testRow = new QHBoxLayout;
    testRow->addWidget(testButton, 0, Qt::AlignTop);
    testRow->addWidget(resultLabel, 1);

    auto *buttons = new QDialogButtonBox(this);
    saveButton = buttons->addButton(tr("Save"), QDialogButtonBox::AcceptRole);
    saveButton->setObjectName(QStringLiteral("btn_save"));
    cancelButton = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("btn_cancel"));
    connect(saveButton, &QPushButton::clicked, this, &ClassroomServerDialog::save);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addLayout(testRow);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const ClassroomServer &s = shown;
    serverEdit->setText(s.server);
    roomEdit->setText(s.room);
    userEdit->setText(s.user);
    passwordEdit->setText(s.password);
    caFileEdit->setText(s.caFile);

    m_testTimeout.setSingleShot(true);
    // TestTimeoutMs / 1000 gives the 10 s in the message; the server named is the probe's own text
    // while a probe exists, otherwise the field as typed.
    connect(&m_testTimeout, &QTimer::timeout, this, [this] {
        endTest(false, tr("No answer from %1 within %2 s.")
                           .arg(m_probe ? m_probe->serverText() : serverEdit->text())
                           .arg(TestTimeoutMs / 1000));
    });
}

// Defined here, where MqttConnection is a complete type, so the unique_ptr can delete it.
ClassroomServerDialog::~ClassroomServerDialog() = default;

ClassroomServer ClassroomServerDialog::typed() const
{
    ClassroomServer s;
    s.server = serverEdit->text().trimmed();
    // A blank room, after trimming, becomes the default room. User and password are kept exactly
    // as typed, without trimming.
    s.room = roomEdit->text().trimmed().isEmpty() ? ClassroomServer::defaultRoom() : roomEdit->text().trimmed();
    s.user = userEdit->text();
    s.password = passwordEdit->text();
    s.caFile = caFileEdit->text().trimmed();
    return s;
}

void ClassroomServerDialog::testConnection()
{
    const ClassroomServer s = typed();
    if (!s.inUse()) {
        endTest(false, tr("Name a server to test, such as mqtts://classroom.example:8883."));
        return;
    }
    QString error = s.problem();
    // Even when problem() already reported an error, a probe is made; endTest releases it again,
    // so m_probe is always null between tests.
    m_probe = std::make_unique<MqttConnection>();
    if (!error.isEmpty() || !m_probe->open(MqttConnection::Options::of(s), &error)) {
        endTest(false, error);
        return;
    }
    testButton->setEnabled(false);
    resultLabel->setText(tr("Connecting to %1…").arg(m_probe->serverText()));
    connect(m_probe.get(), &MqttConnection::connected, this,
            [this, where = s.whereText()] { endTest(true, tr("Connected to %1.").arg(where)); });
    connect(m_probe.get(), &MqttConnection::disconnected, this,
            [this](const QString &reason) { endTest(false, reason); });
    // The timer starts only after both signals are connected; whichever of the three events comes
    // first ends the test.
    m_testTimeout.start(TestTimeoutMs);
}

void ClassroomServerDialog::endTest(bool ok, const QString &text)
{
    m_testTimeout.stop();
    if (m_probe) {
        // Cutting every link from the probe to this dialog keeps a late connected or disconnected
        // signal, after a timeout, from ending the test a second time.
        m_probe->disconnect(this);
        // Not from inside its own signal.
        m_probe.release()->deleteLater();
    }
    testButton->setEnabled(true);
    resultLabel->setText(text);
    emit testFinished(ok, text);
}

void ClassroomServerDialog::chooseCaFile()
{
    QFileDialog picker(this, tr("CA certificate"), caFileEdit->text(),
                       tr("Certificates (*.crt *.pem *.cer);;All files (*)"));
    picker.setFileMode(QFileDialog::ExistingFile);
    // Only an accepted pick of an existing file replaces the path; the picker opens at the current
    // path.
    if (modal::exec_dialog(picker) == QDialog::Accepted && !picker.selectedFiles().isEmpty())
        caFileEdit->setText(picker.selectedFiles().constFirst());
}

void ClassroomServerDialog::save()
{
    const ClassroomServer s = typed();
    // An unusable server keeps the dialog open and shows the reason in the result label.
    if (const QString problem = s.problem(); !problem.isEmpty()) {
        resultLabel->setText(problem);
        return;
    }
    // A store failure is shown as an error box, and the dialog stays open with the keys still
    // typed.
    if (const Result<> stored = m_store(s); !stored) {
        modal::show_error(stored.text());
        return;
    }
    accept();
}
