/*
 * Supplies the clock, random draws and folders a station uses. The clock and the draw can be
 * replaced by functions. Every folder list is derived from the program folder, and isInstalled
 * chooses between folders beside the program and the user's standard folders.
 */
#include "StationEnvironment.h"

#include "core/radio/ChannelTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString folderText(const QString &folder)
{
    // An absolute path with a trailing '/', so callers join file names by plain concatenation.
    return QDir(folder).absolutePath() + u'/';
}
} // namespace

StationEnvironment::StationEnvironment()
    : m_generator(quint32(QDateTime::currentMSecsSinceEpoch())),
      m_programFolder(folderText(QCoreApplication::applicationDirPath())),
      m_startFolder(folderText(QDir::currentPath()))
{}

QDateTime StationEnvironment::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

int StationEnvironment::below(int below)
{
    // Checked first, so a test's draw function is never asked for a value of 1 or less.
    if (below <= 1)
        return 0;
    if (m_draw)
        return m_draw(below);
    // Both bounds of the distribution are inclusive, hence below - 1.
    return std::uniform_int_distribution<int>(0, below - 1)(m_generator);
}

namespace {
// The files shipped with an installed program.
QStringList installedDataFolders(const QString &programFolder)
{
    // The first entry is always ../share/quillet relative to the program, so /usr/bin/ gives
    // /usr/share/quillet/; the standard data locations follow, each given a '/' and skipped when
    // already listed.
    QStringList folders{QDir::cleanPath(programFolder + QStringLiteral("../share/quillet")) + u'/'};
    for (const QString &f : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("quillet"),
                                                      QStandardPaths::LocateDirectory))
        if (!folders.contains(f + u'/'))
            folders << f + u'/';
    return folders;
}
} // namespace

bool StationEnvironment::isInstalled() const
{
    // Installed means there is no channel table beside the program but there is one in the first
    // installed data folder.
    return !QFileInfo::exists(m_programFolder + ChannelTable::resourceName())
           && QFileInfo::exists(installedDataFolders(m_programFolder).first() + ChannelTable::resourceName());
}

QString StationEnvironment::settingsFolder() const
{
    if (!isInstalled())
        return m_programFolder;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/quillet/");
}

QStringList StationEnvironment::channelTableFolders() const
{
    // Never the working directory: a station started in a shared folder
    // would take whatever table lies there.
    QStringList folders{m_programFolder};
    if (isInstalled())
        folders += QStringList{settingsFolder()} + installedDataFolders(m_programFolder);
    return folders;
}

QStringList StationEnvironment::translationFolders() const
{
    QStringList folders{m_programFolder + QStringLiteral("translations/")};
    for (const QString &f : installedDataFolders(m_programFolder))
        folders << f + QStringLiteral("translations/");
    return folders;
}

QStringList StationEnvironment::coastlineFolders() const
{
    QStringList folders{m_programFolder + QStringLiteral("coast/")};
    for (const QString &f : installedDataFolders(m_programFolder))
        folders << f + QStringLiteral("coast/");
    return folders;
}

QString StationEnvironment::messageFolder() const
{
    if (!isInstalled())
        return m_programFolder + QStringLiteral("example");
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/quillet/example");
}

void StationEnvironment::prepareUserFolders() const
{
    if (!isInstalled())
        return;
    QDir().mkpath(settingsFolder());
    const QString messages = messageFolder();
    // The examples come once, with the folder: one the trainee threw away
    // stays away.
    if (QFileInfo::exists(messages))
        return;
    QDir().mkpath(messages);
    for (const QString &data : installedDataFolders(m_programFolder)) {
        const QDir shipped(data + QStringLiteral("example"));
        for (const QString &name : shipped.entryList({QStringLiteral("*.wav")}, QDir::Files))
            if (!QFileInfo::exists(messages + u'/' + name))
                QFile::copy(shipped.filePath(name), messages + u'/' + name);
        if (shipped.exists())
            break;
    }
}

void StationEnvironment::setProgramFolder(const QString &folder)
{
    // Normalized as in the constructor, so every folder derived later keeps the trailing '/'.
    m_programFolder = folderText(folder);
}

void StationEnvironment::setStartFolder(const QString &folder)
{
    m_startFolder = folderText(folder);
}
