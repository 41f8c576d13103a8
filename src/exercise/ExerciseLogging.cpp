/*
 * Defines the exercise logging category; below warning level it stays silent by default.
 */
#include "ExerciseLogging.h"

Q_LOGGING_CATEGORY(lcExercise, "quillet.exercise", QtWarningMsg)
