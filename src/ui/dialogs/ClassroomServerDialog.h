#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/config/ClassroomServer.h"

class MqttConnection;
class QLabel;
class QLineEdit;
class QPushButton;

// Setup → Classroom server…: a classroom server's keys (the station's, or
// the console's), a "Test connection" that tries them as typed, and "Save",
// which hands the keys to store; where they go is the window's business.
class ClassroomServerDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int TestTimeoutMs = 10000;

    // Keeps the keys chosen; returns why it could not, empty when it did.
    using Store = std::function<Result<>(const ClassroomServer &chosen)>;

    ClassroomServerDialog(const ClassroomServer &shown, Store store, QWidget *parent = nullptr);
    ~ClassroomServerDialog() override;

    // The keys as typed.
    ClassroomServer typed() const;
    // Tries the keys as typed; testFinished tells how it went, and the
    // dialog shows it.
    void testConnection();
    // Stores the keys and closes with Accepted; an unusable server, or keys
    // that cannot be stored, keep it open and say why.
    void save();

    QLineEdit *serverEdit = nullptr, *roomEdit = nullptr, *userEdit = nullptr, *passwordEdit = nullptr,
              *caFileEdit = nullptr;
    QPushButton *caFileButton = nullptr, *testButton = nullptr, *saveButton = nullptr, *cancelButton = nullptr;
    QLabel *resultLabel = nullptr;

signals:
    void testFinished(bool ok, const QString &text);

private:
    void chooseCaFile();
    void endTest(bool ok, const QString &text);

    Store m_store;
    std::unique_ptr<MqttConnection> m_probe;
    QTimer m_testTimeout;
};
