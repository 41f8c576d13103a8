/*
 * Loads the station's keys into a StationSettings value, with a default for each missing key, and
 * writes back one chosen part of it. load reads every key through one IniFile, clamps the degrees,
 * and gathers notices for a file that is missing or unread. save opens the file at path afresh and
 * throws nothing: a write error becomes a Failure. The ...InFile flags tie the two sides: load
 * records whether an optional key was there, and setup_entries writes that key only then or once
 * it leaves its default.
 */
#include "StationSettings.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include "IniFile.h"
#include "SettingsKeys.h"

namespace keys = settings_keys;

QString StationSettings::missingFileText()
{
    return QCoreApplication::translate("StationSettings", "File quillet.ini not found !");
}

StationSettings StationSettings::load(const IniFile &ini, QStringList *notices)
{
    // notices must not be null here; the path overload supplies a list. A missing file gives the
    // fixed sentence, and a present but unread file gives IniFile's reason.
    if (!ini.exists())
        *notices << missingFileText();
    else if (!ini.whyNotRead().isEmpty())
        *notices << ini.whyNotRead();

    StationSettings s;
    s.stationMmsi = ini.readString(keys::Radio, keys::Mmsi, QStringLiteral("274111001"));
    s.groupMmsi = ini.readString(keys::Radio, keys::Group, QStringLiteral("027411101"));
    s.distressedMmsi = ini.readString(keys::Radio, keys::Distressed, QStringLiteral("269070001"));
    s.network.mode = ini.readInteger(keys::Radio, keys::Mode, 0);
    s.network.basePort = ini.readInteger(keys::Radio, keys::BasePort, 17000);
    s.network.dataPort = ini.readInteger(keys::Radio, keys::DataPort, 8090);

    int latitude = ini.readInteger(keys::Gps, keys::LatitudeRead, 41);
    if (latitude < 0 || latitude > 89)
        latitude = 43; // not the default: files in use rely on it
    // Padded with zeros: 7 gives "07". Longitude pads to three digits, so 9 gives "009".
    s.latitudeDegrees = QStringLiteral("%1").arg(latitude, 2, 10, QLatin1Char('0'));

    int longitude = ini.readInteger(keys::Gps, keys::LongitudeRead, 9);
    // Outside 0..179 (or a missing key) gives 9.
    if (longitude < 0 || longitude > 179)
        longitude = 9;
    s.longitudeDegrees = QStringLiteral("%1").arg(longitude, 3, 10, QLatin1Char('0'));

    s.utcOffset = ini.readInteger(keys::Gps, keys::Utc, 0);
    s.setupUtcOffset = ini.readInteger(keys::Gps, keys::UtcSetupRead, 0);
    s.fileFound = ini.exists();

    // Cut to one letter first, then upper-cased.
    s.northSouth = ini.readString(keys::Gps, keys::NorthSouthRead, QStringLiteral("N"));
    s.eastWest = ini.readString(keys::Gps, keys::EastWestRead, QStringLiteral("E"));
    s.northSouth = s.northSouth.str().toUpper();
    s.eastWest = s.eastWest.str().toUpper();

    s.restorePosition = ini.readInteger(keys::Radio, keys::RestorePosition, 0) == 1;
    s.showRadio = ini.readInteger(keys::Radio, keys::ShowRadio, 0) == 1;
    s.alarmSound = ini.readInteger(keys::Radio, keys::AlarmSound, 0) == 1;
    s.language = ini.readString(keys::Radio, keys::Language, QString()).trimmed();
    // Read again with "?" as the default to tell an absent key from one that is present but empty
    // or 0.
    s.languageInFile = ini.readString(keys::Radio, keys::Language, QStringLiteral("?")) != QLatin1String("?");
    s.alarmSoundInFile = ini.readString(keys::Radio, keys::AlarmSound, QStringLiteral("?")) != QLatin1String("?");
    // On unless the key holds 0; malformed text gives the default 1 and so stays on.
    s.recogniseSpeech = ini.readInteger(keys::Radio, keys::RecogniseSpeech, 1) != 0;
    s.recogniseSpeechInFile =
        ini.readString(keys::Radio, keys::RecogniseSpeech, QStringLiteral("?")) != QLatin1String("?");
    s.bindIndex = ini.readInteger(keys::AudioBind, keys::BindToIndex, 0);
    s.network.server = ClassroomServer::load(ini);
    s.navigation = NavigationSettings::read(ini);
    s.window = WindowPlace::read(ini, keys::MainWindowName);
    return s;
}

StationSettings StationSettings::load(const QString &path, QStringList *notices)
{
    // A null notices list sends the notices to a local list that is dropped.
    QStringList unused;
    return load(IniFile(path), notices ? notices : &unused);
}

namespace {

// The keys Setup edits, with a value's values, as one write of the file.
QList<IniFile::Entry> setup_entries(const StationSettings &s)
{
    // Degrees go back through toInt, so "07" is written as 7 and "009" as 9, under the keys' write
    // spellings.
    QList<IniFile::Entry> entries{{keys::Radio, keys::Mmsi, s.stationMmsi.str()},
                                  {keys::Radio, keys::Group, s.groupMmsi.str()},
                                  {keys::Radio, keys::Mode, QString::number(s.network.mode)},
                                  {keys::Gps, keys::LatitudeWrite, QString::number(s.latitudeDegrees.str().toInt())},
                                  {keys::Gps, keys::LongitudeWrite, QString::number(s.longitudeDegrees.str().toInt())},
                                  {keys::Gps, keys::Utc, QString::number(s.utcOffset)},
                                  {keys::Gps, keys::NorthSouthWrite, s.northSouth.str()},
                                  {keys::Gps, keys::EastWestWrite, s.eastWest.str()},
                                  {keys::Radio, keys::RestorePosition, QString::number(s.restorePosition ? 1 : 0)},
                                  {keys::Radio, keys::ShowRadio, QString::number(s.showRadio ? 1 : 0)},
                                  {keys::AudioBind, keys::BindToIndex, QString::number(s.bindIndex)}};
    // Written once in use; a file without them keeps them off, and the
    // language follows the desktop.
    if (s.alarmSound || s.alarmSoundInFile)
        entries.insert(10, {keys::Radio, keys::AlarmSound, QString::number(s.alarmSound ? 1 : 0)});
    if (!s.language.isEmpty() || s.languageInFile)
        entries.insert(10, {keys::Radio, keys::Language, s.language});
    // Each insert at index 10 lands before BindToIndex and ahead of earlier inserts. With all
    // three keys, the list ends show_radio, recognise_speech, language, alarm_sound, BindToIndex.
    if (!s.recogniseSpeech || s.recogniseSpeechInFile)
        entries.insert(10, {keys::Radio, keys::RecogniseSpeech, QString::number(s.recogniseSpeech ? 1 : 0)});
    // Appended last; empty while navigation is at its defaults and absent from the file.
    entries += s.navigation.entries();
    return entries;
}

} // namespace

Result<> StationSettings::save(const QString &path, Part part)
{
    try {
        IniFile ini(path);
        switch (part) {
        case Part::Setup:
            // One replacement of the file: a failure leaves every key as it was.
            ini.write(setup_entries(*this));
            // Runs only after write has returned; a throw skips it, so the flags still match the
            // file.
            alarmSoundInFile = alarmSoundInFile || alarmSound;
            languageInFile = languageInFile || !language.isEmpty();
            recogniseSpeechInFile = recogniseSpeechInFile || !recogniseSpeech;
            // A non-empty list means the navigation keys were just written.
            navigation.inFile = navigation.inFile || !navigation.entries().isEmpty();
            break;
        case Part::Classroom:
            network.server.save(ini);
            break;
        case Part::StationMmsi:
            ini.writeString(keys::Radio, keys::Mmsi, stationMmsi.str());
            break;
        case Part::Window:
            ini.write(window.entries(keys::MainWindowName));
            break;
        }
        // Set after any part, since every written part leaves the file in place.
        fileFound = true;
        return {};
    } catch (const IniWriteError &e) {
        // Only IniWriteError is caught; its message becomes the failure's text.
        return Failure{Failure::Kind::Failed, e.message()};
    }
}

QString StationSettings::mmsiStatus() const
{
    return QStringLiteral(" MMSI = ") + stationMmsi.str();
}

QString StationSettings::groupStatus() const
{
    return QStringLiteral(" GROUP = ") + groupMmsi.str();
}

QString StationSettings::suggestedMmsi(const QByteArray &machineId)
{
    // The default's country (274) and six digits of the machine's id.
    const QByteArray digest = QCryptographicHash::hash(machineId, QCryptographicHash::Sha256);
    // The digest's first four bytes, most significant first, make a 32-bit number. For example, n
    // = 1234567 gives 234567 and "274234567"; n = 42 gives "274000042".
    quint32 n = 0;
    for (int i = 0; i < 4; ++i)
        n = (n << 8) | quint8(digest[i]);
    return QStringLiteral("274%1").arg(n % 1000000, 6, 10, QLatin1Char('0'));
}
