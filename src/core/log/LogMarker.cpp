/*
 * Turns a marker into words: the shape's word, then the marker's meaning translated in the
 * "LogMarker" context, joined by a comma.
 */
#include "LogMarker.h"

#include <QCoreApplication>

QString LogMarker::describe() const
{
    QString what;
    switch (shape) {
    case MarkerShape::None:
        // No shape gives an empty text, even when a meaning is set.
        return QString();
    case MarkerShape::RightArrow:
        what = QCoreApplication::translate("LogMarker", "received");
        break;
    case MarkerShape::LeftArrow:
        what = QCoreApplication::translate("LogMarker", "sent");
        break;
    case MarkerShape::Diamond:
        what = QCoreApplication::translate("LogMarker", "to all ships");
        break;
    case MarkerShape::RoundedSquare:
        what = QCoreApplication::translate("LogMarker", "handled");
        break;
    }
    // The meaning is kept in English (AckBuilder's words); said in the user's language.
    return meaning.isEmpty() ? what
                             : what + QStringLiteral(", ") + QCoreApplication::translate("LogMarker", meaning.toUtf8());
}
