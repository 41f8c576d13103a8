#pragma once

#include <QString>
#include <optional>

#include "core/sea/GeoPosition.h"

// What a spoken procedure said, as found in the words a recogniser heard:
// the parts an instructor listens for in a MAYDAY, a MAYDAY RELAY, a PAN
// PAN or a SECURITE. A part not heard is left empty (count 0, persons -1).
struct SpokenFields
{
    QString procedure;   // "mayday", "relay", "panpan", "securite", "routine"; empty: none heard
    int count = 0;       // how often its word was said ("mayday" three times: 3)
    bool thisIs = false; // "this is" said
    QString name;        // the vessel's name or call sign, as heard
    QString position;    // "41 07 N 009 33 E"
    QString nature;      // "sinking", "fire", ...
    QString assistance;  // "immediate assistance", "a tow", ...
    int persons = -1;    // persons on board
    bool over = false;   // ended with "over"

    bool empty() const { return procedure.isEmpty() && !thisIs && name.isEmpty() && position.isEmpty(); }
    std::optional<GeoPosition> geoPosition() const;

    // {"procedure": "mayday", "mayday": 3, "name": "...", ...}: the count
    // under the procedure's own word, parts not heard left out.
    QByteArray toJson() const;
    static SpokenFields fromJson(const QByteArray &json);
    // For a person: "MAYDAY ×3, this is, name blue dolphin, position 41 07 N
    // 009 33 E, nature sinking, persons 5, over".
    QString summary() const;
};
