#include "InstructorSettings.h"

#include "core/config/IniFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>

namespace {
bool is_mmsi(const QString &text)
{
    static const QRegularExpression nineDigits(QStringLiteral("^[0-9]{9}$"));
    return nineDigits.match(text).hasMatch();
}
} // namespace

InstructorSettings InstructorSettings::load(const QString &path)
{
    InstructorSettings s;
    QSettings ini(path, QSettings::IniFormat);
    s.mode = ini.value(QStringLiteral("classroom/mode"), s.mode).toInt() == 0 ? 0 : 1;
    const int data = ini.value(QStringLiteral("classroom/data_port"), s.dataPort).toInt();
    if (data >= 1 && data <= 65535)
        s.dataPort = data;
    const int base = ini.value(QStringLiteral("classroom/base_port"), s.basePort).toInt();
    if (base >= 1 && base <= 65535)
        s.basePort = base;
    const QString coast = ini.value(QStringLiteral("classroom/coast_mmsi"), s.coastMmsi).toString();
    if (is_mmsi(coast))
        s.coastMmsi = coast;
    ini.beginGroup(QStringLiteral("names"));
    for (const QString &key : ini.childKeys())
        if (is_mmsi(key))
            s.names.insert(key, ini.value(key).toString().left(40));
    ini.endGroup();
    s.classroom = ClassroomServer::load(IniFile(path));
    return s;
}

bool InstructorSettings::save(const QString &path) const
{
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue(QStringLiteral("classroom/mode"), mode);
    ini.setValue(QStringLiteral("classroom/data_port"), dataPort);
    ini.setValue(QStringLiteral("classroom/base_port"), basePort);
    ini.setValue(QStringLiteral("classroom/coast_mmsi"), coastMmsi);
    ini.remove(QStringLiteral("names"));
    ini.beginGroup(QStringLiteral("names"));
    for (auto it = names.begin(); it != names.end(); ++it)
        ini.setValue(it.key(), it.value());
    ini.endGroup();
    ini.sync();
    if (!classroom.password.isEmpty()) // kept from other users, as the station's file
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return ini.status() == QSettings::NoError;
}
