/*
 * Reads and writes the main window's place under [settings], each key being the window name plus a
 * suffix such as ".left". read parses each key through IniFile::parseInteger, so a missing or
 * malformed key stays unset instead of becoming 0. entries turns the value back into the list for
 * one IniFile::write.
 */
#include "WindowPlace.h"

#include "SettingsKeys.h"

WindowPlace WindowPlace::read(const IniFile &ini, const QString &name)
{
    const QString section = settings_keys::Window;
    auto number = [&](const char *key) -> std::optional<int> {
        int value = 0;
        if (IniFile::parseInteger(ini.readString(section, name + QLatin1String(key), QString()), &value))
            return value;
        return std::nullopt;
    };
    WindowPlace p;
    p.left = number(".left");
    p.top = number(".top");
    p.width = number(".width");
    p.height = number(".height");
    // A missing key counts as -1 and so as enabled; only 0 disables.
    p.enabled = number(".enabled").value_or(-1) != 0;
    const int state = number(".windowState").value_or(0);
    // Any other number, such as 3 or -1, gives Normal.
    p.state = state == 1 ? State::Minimised : state == 2 ? State::Maximised : State::Normal;
    return p;
}

QList<IniFile::Entry> WindowPlace::entries(const QString &name) const
{
    const QString section = settings_keys::Window;
    auto entry = [&](const char *key, int value) {
        return IniFile::Entry{section, name + QLatin1String(key), QString::number(value)};
    };
    // Unset bounds are written as 0.
    return {entry(".windowState", int(state)),
            entry(".left", left.value_or(0)),
            entry(".top", top.value_or(0)),
            entry(".width", width.value_or(0)),
            entry(".height", height.value_or(0)),
            entry(".enabled", enabled ? -1 : 0),
            entry(".docked", 0),
            entry(".dockOrnt", 0)};
}
