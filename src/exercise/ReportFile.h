#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>
#include <QString>
#include <functional>

#include "core/Result.h"

// Writing a report or an exported file where a user names it: whole or not
// at all, never through a symbolic link (a link there, dangling or not, is
// refused: it would make the export create or change a file elsewhere), and
// over an existing file only when the user allows it, then replaced once the
// new one is whole.
class ReportFile
{
    Q_DECLARE_TR_FUNCTIONS(ReportFile)
public:
    enum class Overwrite { Never, Allowed };
    // Not written: Exists (and not to be written over), Link, or Failed,
    // with the user's words.
    static Result<> write(const QString &path, const QByteArray &bytes, Overwrite overwrite);
    // The same, the file's bytes written by produce as it goes (a report of
    // any length is never held whole); produce returns false when a write failed.
    static Result<> write(const QString &path, const std::function<bool(QIODevice &)> &produce, Overwrite overwrite);

    // A text made safe as part of a file's name: anything but letters,
    // digits, '-', '_' and '.' becomes '_' (a channel or talker named
    // "../x" stays in its folder).
    static QString namePart(const QString &text);
};
