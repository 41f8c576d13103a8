#pragma once

#include <QObject>
#include <memory>

#include "ExerciseRunner.h"
#include "ReportFile.h"
#include "SessionRecord.h"
#include "core/Result.h"
#include "core/env/StationEnvironment.h"

class ClassroomSession;
class Debrief;
class VoiceEngine;
struct ClassroomSettings;

// What a program asks of its classroom session, said once for the console's
// window and quillet-exercise, as a controller to its session: listening and
// running with what to tell a user whose data port another program holds,
// where a new record goes, writing a debrief's files and a record's talk
// spurts, playing a recorded spurt, and talking and listening on a channel as
// the coast station the session plays. Every step a caller decides on ends in
// a Result; the window and the command line only show its words.
//
// Thread: the session's (the GUI thread); its voice engine lives on the
// session's audio thread.
class ClassroomController : public QObject
{
    Q_OBJECT
public:
    // Who asks: what to advise about the program holding the data port.
    enum class Program { Console, Command };

    ClassroomController(ClassroomSession &session, Program program, StationEnvironment environment,
                        QObject *parent = nullptr);
    ~ClassroomController() override;

    ClassroomSession &session() { return m_session; }

    // The session listens to the classroom; a held data port fails with
    // kind PortInUse, the words saying which port, who holds it and what
    // to do.
    Result<> listen();
    // Runs exercise as ClassroomSession::run, failing as listen() does and
    // with a record that cannot be made; a run already going fails too.
    Result<> run(const Exercise &exercise, const ExerciseRunner::Options &options,
                 const QString &recordPath = QString());
    // The words for a session that could not listen: the error's own, the
    // data port, and what to do about the program that holds it.
    static QString whyNotListening(const std::exception &error, const ClassroomSettings &network, Program program);

    // Where a new record of an exercise titled title goes: in the program's
    // records folder, named by the title and the time, never an existing file.
    QString newRecordPath(const QString &title) const;
    Result<> startRecording(const QString &path, const QString &title, double speed);

    // A report of the record at recordPath as a file at target, written as
    // ReportFile writes; never over the record itself.
    static Result<> writeReport(const QString &recordPath, const QString &target,
                                const std::function<bool(QIODevice &)> &produce, ReportFile::Overwrite overwrite);
    enum class Report { Html, Csv };
    // The debrief of the record at recordPath as a report, a piece at a time.
    static Result<> exportDebrief(const Debrief &debrief, const QString &recordPath, const QString &target,
                                  Report report, ReportFile::Overwrite overwrite);
    // Every talk spurt of a record as a WAV file in folder, named by its
    // start, channel and talker; how many were saved.
    static Result<int> saveSpurts(const QString &recordPath, const QString &folder, ReportFile::Overwrite overwrite);

    // Spurt index of the record on the loudspeaker; the spurt played.
    Result<RecordedSpurt> playSpurt(const QString &recordPath, int index);

    // Listening on the loudspeaker and push-to-talk, as the coast station
    // the session plays, on channel ("16"); a channel it has no voice port
    // for fails with NotFound.
    Result<> listenTo(const QString &channel);
    void stopListening();
    // Fails when there is no microphone (the radio's words).
    Result<> startTalking(const QString &channel);
    // The receiver opens again when the channel is listened to.
    void stopTalking(bool listening);
    bool isTalking() const { return m_talking; }
    // Ends talk, listening and playing (the window closes).
    void closeVoice();
    VoiceEngine &voice() { return *m_voice; }

private:
    ClassroomSession &m_session;
    Program m_program;
    StationEnvironment m_environment;
    std::unique_ptr<VoiceEngine> m_voice; // on the session's audio thread
    bool m_talking = false;
};
