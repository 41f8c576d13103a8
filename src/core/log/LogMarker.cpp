#include "LogMarker.h"

QString LogMarker::describe() const
{
    QString what;
    switch (shape) {
    case MarkerShape::None:
        return QString();
    case MarkerShape::RightArrow:
        what = QStringLiteral("received");
        break;
    case MarkerShape::LeftArrow:
        what = QStringLiteral("sent");
        break;
    case MarkerShape::Diamond:
        what = QStringLiteral("to all ships");
        break;
    case MarkerShape::RoundedSquare:
        what = QStringLiteral("handled");
        break;
    }
    return meaning.isEmpty() ? what : what + QStringLiteral(", ") + meaning;
}
