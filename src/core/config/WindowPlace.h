#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "IniFile.h"

// Where the station's window was when it closed, as quillet.ini keeps it in
// [settings] under the window's name: "<name>.windowState", ".left", ".top",
// ".width", ".height", ".enabled", ".docked", ".dockOrnt". The bounds are
// the outer bounds in the normal state. Booleans are -1 and 0, and any
// non-zero integer reads as true; nothing docks here, so ".docked" and
// ".dockOrnt" are written 0.
struct WindowPlace
{
    enum class State { Normal = 0, Minimised = 1, Maximised = 2 };

    State state = State::Normal;
    // Missing (or not a number) in the file: the window keeps its own.
    std::optional<int> left, top, width, height;
    bool enabled = true;

    static WindowPlace read(const IniFile &ini, const QString &name);
    // The keys as one write of the file writes them, in the order of old.
    QList<IniFile::Entry> entries(const QString &name) const;
};
