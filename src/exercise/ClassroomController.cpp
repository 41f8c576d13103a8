/*
 * Puts a classroom session's steps behind calls that return a Result, so the window and the
 * command line only show its words. Exceptions from listening, running, recording and reading
 * records are caught here and turned into Failures; a port already in use gets PortInUse plus
 * advice about the program holding it. The VoiceEngine made in the constructor is joined to the
 * session's link and is used for spurt playback, listening and push-to-talk on the coast station's
 * channels. Record paths, debrief exports and spurt WAV files are written through ReportFile, and
 * never over the record they come from.
 */
#include "ClassroomController.h"

#include "ClassroomSession.h"
#include "Debrief.h"
#include "SimulatedStation.h"
#include "SpurtAudio.h"
#include "core/net/PortHolder.h"
#include "core/net/SocketError.h"
#include "voice/VoiceEngine.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

ClassroomController::ClassroomController(ClassroomSession &session, Program program, StationEnvironment environment,
                                         QObject *parent)
    : QObject(parent), m_session(session), m_program(program), m_environment(std::move(environment)),
      m_voice(std::make_unique<VoiceEngine>(&session.audio()))
{
    // With a coast station the engine talks under its MMSI; without one, no talker is set here.
    if (const SimulatedStation *coast = session.coast())
        m_voice->setTalker(coast->profile().mmsi.toUInt());
    m_voice->join(session.link());
}

ClassroomController::~ClassroomController() = default;

// Via a server the error's own words stand alone, since no local data port is involved; otherwise
// the port is added, and only a port-in-use error makes it look up the holder.
QString ClassroomController::whyNotListening(const std::exception &error, const ClassroomSettings &network,
                                             Program program)
{
    QString what = QString::fromStdString(error.what());
    if (network.viaServer())
        return what;
    QString text = tr("%1 (data port %2)").arg(what).arg(network.dataPort);
    const PortHolder holder =
        SocketError::isPortInUse(error) ? PortHolder::ofUdpPort(quint16(network.dataPort)) : PortHolder();
    // A holder that cannot be found leaves the text as "<error> (data port N)" with no advice.
    if (!holder.known())
        return text;
    if (holder.program == QLatin1String("quillet-exercise"))
        text += tr("\n%1 holds it: stop it (Ctrl+C in its terminal) and start the console again; "
                   "the console's Exercise page runs exercises too.")
                    .arg(holder.text());
    else if (holder.program == QLatin1String("quillet-instructor"))
        text += tr("\nThe instructor's console, %1, listens on it: run the exercise from the console's "
                   "Exercise page (F5), or close the console and start again.")
                    .arg(holder.text());
    else
        text += program == Program::Console
                    ? tr("\nIt is held by %1: close that program and start the console again.").arg(holder.text())
                    : tr("\nIt is held by %1: close that program and start again.").arg(holder.text());
    return text;
}

Result<> ClassroomController::listen()
{
    try {
        // Any exception from listen becomes a Failure; only a port-in-use error gets kind
        // PortInUse.
        m_session.listen();
    } catch (const std::exception &e) {
        return Failure{SocketError::isPortInUse(e) ? Failure::Kind::PortInUse : Failure::Kind::Failed,
                       whyNotListening(e, m_session.link().settings(), m_program)};
    }
    return {};
}

Result<> ClassroomController::run(const Exercise &exercise, const ExerciseRunner::Options &options,
                                  const QString &recordPath)
{
    try {
        // A false return means a run is already going; nothing is thrown then.
        if (!m_session.run(exercise, options, recordPath))
            return Failure{Failure::Kind::Failed, tr("another exercise runs")};
    } catch (const RecordError &e) {
        return Failure{Failure::Kind::Failed, QString::fromStdString(e.what())};
    } catch (const std::exception &e) {
        return Failure{SocketError::isPortInUse(e) ? Failure::Kind::PortInUse : Failure::Kind::Failed,
                       whyNotListening(e, m_session.link().settings(), m_program)};
    }
    return {};
}

QString ClassroomController::newRecordPath(const QString &title) const
{
    // An installed program keeps records in the user's writable data location; otherwise they go
    // in a records folder under the program folder.
    const QString folder =
        m_environment.isInstalled()
            ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/quillet/records")
            : m_environment.programFolder() + QStringLiteral("records");
    QDir().mkpath(folder);
    // The exercise's title, as a file name can carry it (letters of any
    // language, digits), says which lesson it was.
    static const QRegularExpression notInAName(QStringLiteral("[^\\p{L}\\p{N}]+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    // "Mayday Drill: Ch 16!" lowercases, runs of non-letters become single dashes
    // ("mayday-drill-ch-16-"), is cut to 40, then loses its edge dashes, giving
    // "mayday-drill-ch-16"; trimming comes after the cut because the cut can leave a trailing
    // dash.
    QString name = title.toLower();
    name.replace(notInAName, QStringLiteral("-"));
    name = name.left(40);
    while (name.startsWith(u'-'))
        name.remove(0, 1);
    while (name.endsWith(u'-'))
        name.chop(1);
    // A title with no letters or digits trims to empty and gives just "session-<time>".
    const QString stem = folder + QStringLiteral("/session-") + (name.isEmpty() ? QString() : name + u'-')
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // A record is never overwritten: a second one within the same second gets a number.
    QString path = stem + QStringLiteral(".quillet");
    // If the name exists, "-2" is tried, then "-3", and so on until a free name is found.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QStringLiteral("%1-%2.quillet").arg(stem).arg(n);
    return path;
}

Result<> ClassroomController::startRecording(const QString &path, const QString &title, double speed)
{
    try {
        m_session.startRecording(path, title, speed);
    } catch (const std::exception &e) {
        return Failure{Failure::Kind::Failed, QString::fromStdString(e.what())};
    }
    return {};
}

Result<> ClassroomController::writeReport(const QString &recordPath, const QString &target,
                                          const std::function<bool(QIODevice &)> &produce,
                                          ReportFile::Overwrite overwrite)
{
    // Both paths are resolved to canonical form, so a relative path or a link to the record is
    // still caught.
    if (QFileInfo(target).canonicalFilePath() == QFileInfo(recordPath).canonicalFilePath())
        return Failure{Failure::Kind::Exists, tr("%1 is the record itself; name another file").arg(target)};
    return ReportFile::write(target, produce, overwrite);
}

Result<> ClassroomController::exportDebrief(const Debrief &debrief, const QString &recordPath, const QString &target,
                                            Report report, ReportFile::Overwrite overwrite)
{
    // Written a piece at a time: a debrief of any length is never held
    // whole. A record that cannot be read again ends it, and says why.
    QString unread;
    // Pieces go to the file as the debrief produces them; the out lambda stops writing after the
    // first short write, because the ok && check skips every later write.
    Result<> written = writeReport(
        recordPath, target,
        [&](QIODevice &file) {
            bool ok = true;
            auto out = [&](const QString &piece) {
                const QByteArray bytes = piece.toUtf8();
                ok = ok && file.write(bytes) == bytes.size();
            };
            try {
                if (report == Report::Html)
                    debrief.writeHtml(out);
                else
                    debrief.writeCsv(out);
            } catch (const std::exception &e) {
                // The record's reason is kept, and the producer reports failure so the write
                // stops.
                unread = QString::fromStdString(e.what());
                return false;
            }
            return ok;
        },
        overwrite);
    // When the record could not be read, that reason replaces whatever result the write itself
    // gave.
    if (!unread.isEmpty())
        return Failure{Failure::Kind::Failed, unread};
    return written;
}

Result<int> ClassroomController::saveSpurts(const QString &recordPath, const QString &folder,
                                            ReportFile::Overwrite overwrite)
{
    SessionRecord record;
    try {
        // An unreadable record fails before the folder is made.
        record.openToRead(recordPath);
    } catch (const std::exception &e) {
        return Failure{Failure::Kind::Failed, QString::fromStdString(e.what())};
    }
    if (!QDir().mkpath(folder))
        return Failure{Failure::Kind::Failed, tr("%1 cannot be made").arg(folder)};
    int saved = 0;
    std::optional<Failure> failed;
    try {
        // One spurt's audio at a time, as read.
        record.forEachSpurt(
            [&](const RecordedSpurt &s) {
                // After the first failed write, every later spurt is passed over, so the first
                // failure is the one returned.
                if (failed)
                    return;
                // Names look like "<folder>/<start to the millisecond>-ch16-<talker>.wav"; the
                // milliseconds keep spurts from the same second apart, and an empty talker becomes
                // "unknown".
                const QString name =
                    QStringLiteral("%1/%2-ch%3-%4.wav")
                        .arg(folder,
                             QDateTime::fromMSecsSinceEpoch(s.startMs).toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")),
                             ReportFile::namePart(s.channel),
                             s.talker.isEmpty() ? QStringLiteral("unknown") : ReportFile::namePart(s.talker));
                const Result<> written = ReportFile::write(name, spurt_audio::wav(s), overwrite);
                if (!written)
                    failed = Failure{written.kind(), written.text()};
                else
                    ++saved;
            },
            true);
    } catch (const std::exception &e) {
        // A read error partway through returns that error, and the count of files already written
        // is lost.
        return Failure{Failure::Kind::Failed, QString::fromStdString(e.what())};
    }
    // A write failure is returned even if some files were saved.
    if (failed)
        return *failed;
    return saved;
}

Result<RecordedSpurt> ClassroomController::playSpurt(const QString &recordPath, int index)
{
    QList<RecordedSpurt> spurts;
    try {
        SessionRecord record;
        record.openToRead(recordPath);
        spurts = record.spurts(true);
    } catch (const std::exception &e) {
        return Failure{Failure::Kind::Failed, QString::fromStdString(e.what())};
    }
    // The index counts from zero; the message counts from one.
    if (index < 0 || index >= spurts.size())
        return Failure{Failure::Kind::NotFound, tr("The record has no talk spurt %1").arg(index + 1)};
    // The name carries the process id, so each play in this process rewrites the same temporary
    // file.
    const QString wav =
        QDir::temp().filePath(QStringLiteral("quillet-spurt-%1.wav").arg(QCoreApplication::applicationPid()));
    if (!spurt_audio::write_wav(spurts[index], wav) || !m_voice->playFile(wav))
        return Failure{Failure::Kind::Failed, tr("The talk spurt cannot be played: %1").arg(m_voice->fileError())};
    return spurts[index];
}

Result<> ClassroomController::listenTo(const QString &channel)
{
    SimulatedStation *coast = m_session.coast();
    // With no coast station, or a channel it does not carry, row is -1 and the call fails with
    // NotFound.
    const int row = coast ? coast->channelRow(channel) : -1;
    if (row < 0)
        return Failure{Failure::Kind::NotFound, tr("channel %1 has no voice port").arg(channel)};
    const Station::VoicePorts ports = coast->station().voicePorts(row);
    // Tunes to both ports of that channel row.
    m_voice->tune(ports.receivePort(), ports.transmitPort());
    return {};
}

void ClassroomController::stopListening()
{
    m_voice->closeReceiver();
}

Result<> ClassroomController::startTalking(const QString &channel)
{
    // An unknown channel, or no coast station, keeps whatever ports were set before, and talking
    // is still tried.
    if (SimulatedStation *coast = m_session.coast())
        if (const int row = coast->channelRow(channel); row >= 0) {
            const Station::VoicePorts ports = coast->station().voicePorts(row);
            m_voice->setPorts(ports.receivePort(), ports.transmitPort());
        }
    if (m_voice->startTalking() != VoiceEngine::Talk::Started)
        return Failure{Failure::Kind::Failed, tr("Please check audio source (microphone) !")};
    // Set only once talk has actually started.
    m_talking = true;
    return {};
}

void ClassroomController::stopTalking(bool listening)
{
    m_voice->stopTalking();
    m_talking = false;
    // The receiver opens again only when the caller says the channel is being listened to.
    if (listening)
        m_voice->openReceiver();
}

void ClassroomController::closeVoice()
{
    // Ends everything the engine has open, in one call.
    m_voice->closeAll();
}
