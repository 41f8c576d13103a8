#include "InstructorSettings.h"

#include "core/config/IniFile.h"
#include "core/config/SettingsKeys.h"

#include <QRegularExpression>

namespace {

bool is_mmsi(const QString &text)
{
    static const QRegularExpression nineDigits(QStringLiteral("^[0-9]{9}$"));
    return nineDigits.match(text).hasMatch();
}

// The console's own keys beside the classroom server's, in the same section.
const QString Classroom = settings_keys::Classroom;
const QString Names = QStringLiteral("names");

} // namespace

InstructorSettings InstructorSettings::load(const QString &path)
{
    InstructorSettings s;
    const IniFile ini(path);
    s.network.mode = ini.readInteger(Classroom, QStringLiteral("mode"), s.network.mode) == 0 ? 0 : 1;
    const int data = ini.readInteger(Classroom, QStringLiteral("data_port"), s.network.dataPort);
    if (data >= 1 && data <= 65535)
        s.network.dataPort = data;
    const int base = ini.readInteger(Classroom, QStringLiteral("base_port"), s.network.basePort);
    if (base >= 1 && base <= 65535)
        s.network.basePort = base;
    const QString coast = ini.readString(Classroom, QStringLiteral("coast_mmsi"), s.coastMmsi);
    if (is_mmsi(coast))
        s.coastMmsi = coast;
    // One pass: a console's names may run to tens of thousands.
    for (const auto &[key, value] : ini.entries(Names)) {
        const QString name = value.left(40);
        if (is_mmsi(key) && !name.isEmpty())
            s.names.insert(key, name);
    }
    s.network.server = ClassroomServer::load(ini);
    return s;
}

bool InstructorSettings::save(const QString &path) const
{
    // One replacement of the file, by the same reader and writer as the
    // station's: every other line, the server's keys among them, stays.
    IniFile ini(path);
    QList<IniFile::Entry> entries{{Classroom, QStringLiteral("mode"), QString::number(network.mode)},
                                  {Classroom, QStringLiteral("data_port"), QString::number(network.dataPort)},
                                  {Classroom, QStringLiteral("base_port"), QString::number(network.basePort)},
                                  {Classroom, QStringLiteral("coast_mmsi"), coastMmsi}};
    // A name taken away is left empty, which reads as none.
    for (const QString &key : ini.keys(Names))
        if (!names.contains(key))
            entries.append({Names, key, QString()});
    for (auto it = names.begin(); it != names.end(); ++it)
        entries.append({Names, it.key(), it.value()});
    ini.setOwnerOnly(!network.server.password.isEmpty());
    try {
        ini.write(entries);
    } catch (const IniWriteError &) {
        return false;
    }
    return true;
}
