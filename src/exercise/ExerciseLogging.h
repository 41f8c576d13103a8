#pragma once

#include <QLoggingCategory>

// quillet.exercise: what the partner and the runner hear, decide and send;
// silent unless enabled with QT_LOGGING_RULES="quillet.exercise.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcExercise)
