#pragma once

#include <QDialog>
#include <QTimer>
#include <memory>

#include "core/config/ClassroomServer.h"

class MqttConnection;
class QLabel;
class QLineEdit;
class QPushButton;

// Setup → Classroom server…: the [classroom] keys of a settings file (the
// station's, or the console's), a "Test connection" that tries them as
// typed, and "Save".
class ClassroomServerDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int TestTimeoutMs = 10000;

    explicit ClassroomServerDialog(const QString &settingsPath, QWidget *parent = nullptr);
    ~ClassroomServerDialog() override;

    // The keys as typed.
    ClassroomServer typed() const;
    // Tries the keys as typed; testFinished tells how it went, and the
    // dialog shows it.
    void testConnection();
    // Writes the keys and closes with Accepted; an unusable server or a
    // file that cannot be written keeps it open and says why.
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

    QString m_settingsPath;
    std::unique_ptr<MqttConnection> m_probe;
    QTimer m_testTimeout;
};
