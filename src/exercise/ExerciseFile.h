#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include "Exercise.h"

// Reads exercise files (TOML; the format is in docs/exercises.md). Nothing
// of a file with problems is used: every problem names its line and column
// and what was expected there.
class ExerciseFile
{
    Q_DECLARE_TR_FUNCTIONS(ExerciseFile)

public:
    struct Problem
    {
        FilePlace place;
        QString message;
    };

    // Reads and checks the file; WAV files are looked for beside it.
    static ExerciseFile load(const QString &path);
    // The same for text that stands for path.
    static ExerciseFile parse(const QString &text, const QString &path);

    bool ok() const { return m_problems.isEmpty(); }
    const Exercise &exercise() const { return m_exercise; }
    const QList<Problem> &problems() const { return m_problems; }
    // "path:line:column: message", one per line.
    QString problemText() const;

    // A position in whole degrees, "43N 007E", into profile; false (and
    // profile untouched) when text is none.
    static bool readPosition(const QString &text, SimulatedStationProfile *profile);

    // "90", "90s", "2m", "1m30s", "1h": milliseconds; -1 when it is none,
    // and more than 24 hours (never an overflow) when it is longer.
    static qint64 duration(const QString &text);
    // Larger files are refused, not cut short.
    static constexpr qint64 MaxFileBytes = 4 << 20;
    // A roster larger than any exam room, whose reports would take minutes.
    static constexpr int MaxTrainees = 200;

private:
    Exercise m_exercise;
    QList<Problem> m_problems;
};
