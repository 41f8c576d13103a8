/*
 * Writes a user-named output file whole or not at all. A path that lstat cannot see goes to
 * write_new, which creates the file exclusively without following links, lets the caller's produce
 * callback fill it, syncs it, and unlinks it again on any failure. An existing path is refused
 * when it is a symbolic link or when overwriting is not allowed; otherwise QSaveFile writes a
 * temporary file beside it and renames it into place on commit. Both write overloads end in the
 * callback form, and namePart turns free text into one file-name component.
 */
#include "ReportFile.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString system_error(int code)
{
    // strerror's text follows the C locale, so it is decoded with the local 8-bit codec rather
    // than as UTF-8.
    return QString::fromLocal8Bit(std::strerror(code));
}

// A new file, made here and nowhere else (O_EXCL refuses whatever is in the
// way, a link included); removed again when it cannot be written whole.
Result<> write_new(const QString &path, const QByteArray &native, const std::function<bool(QIODevice &)> &produce)
{
    // O_EXCL with O_CREAT fails with EEXIST when any name is there, a link included, so a link
    // made after the caller's lstat is never followed; 0644 is further narrowed by the process
    // umask.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        // errno is copied at once, before tr() or arg() can change it.
        const int code = errno;
        if (code == EEXIST)
            return Failure{Failure::Kind::Exists,
                           ReportFile::tr("%1 exists; name another file, or add --force to write over it").arg(path)};
        return Failure{Failure::Kind::Failed,
                       ReportFile::tr("%1 could not be written: %2").arg(path, system_error(code))};
    }
    QFile file;
    QString error;
    // DontCloseHandle keeps fd open after file.close() so fsync can run on it; the || chain stops
    // at the first failing step and keeps that step's error string.
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) || !produce(file) || !file.flush())
        error = file.errorString();
    file.close();
    // fsync runs only when everything before it succeeded, so success is reported only once the
    // bytes are on disk.
    if (error.isEmpty() && ::fsync(fd) != 0)
        error = system_error(errno);
    // The descriptor is always closed, but its error is kept only when nothing failed earlier, so
    // the first error is the one reported.
    if (::close(fd) != 0 && error.isEmpty())
        error = system_error(errno);
    // On any error the partial file is unlinked; O_EXCL shows this call created it, so no earlier
    // file is lost.
    if (error.isEmpty())
        return {};
    ::unlink(native.constData());
    return Failure{Failure::Kind::Failed, ReportFile::tr("%1 could not be written: %2").arg(path, error)};
}

} // namespace

Result<> ReportFile::write(const QString &path, const QByteArray &bytes, Overwrite overwrite)
{
    return write(
        path, [&bytes](QIODevice &file) { return file.write(bytes) == bytes.size(); }, overwrite);
}

Result<> ReportFile::write(const QString &path, const std::function<bool(QIODevice &)> &produce, Overwrite overwrite)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    // Any lstat failure, usually nothing at that path, takes the exclusive-create path, which
    // reports its own error if creating also fails; a dangling link is seen by lstat and handled
    // below.
    if (::lstat(native.constData(), &st) != 0)
        return write_new(path, native, produce);
    if (S_ISLNK(st.st_mode))
        return Failure{Failure::Kind::Link, tr("%1 is a symbolic link; name the file itself").arg(path)};
    if (overwrite == Overwrite::Never)
        return Failure{Failure::Kind::Exists,
                       tr("%1 exists; name another file, or add --force to write over it").arg(path)};
    // Written beside the target and put in its place only once whole; the
    // rename replaces whatever name is there, never writes through it.
    QSaveFile file(path);
    // Without the direct-write fallback, a folder where no temporary file can be made fails open()
    // instead of writing straight into the target.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || !produce(file) || !file.commit())
        return Failure{Failure::Kind::Failed, tr("%1 could not be written: %2").arg(path, file.errorString())};
    return {};
}

QString ReportFile::namePart(const QString &text)
{
    QString out = text;
    // Only ASCII letters and digits survive, so a non-ASCII letter also becomes '_'; e.g. "../x y"
    // becomes ".._x_y".
    for (QChar &c : out)
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != u'-' && c != u'_' && c != u'.')
            c = u'_';
    // An empty result, "." or ".." would name no file, the folder itself or its parent, so each
    // becomes "_".
    if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String(".."))
        out = QStringLiteral("_");
    return out;
}
