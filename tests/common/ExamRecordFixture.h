#pragma once

// An exam's session record: one trainee, Ann (274111001), a task worth two
// points ("test call"), three seconds of her talk on channel 16 and, when
// asked, a fault for talking long on 16, which that talk commits.
#include "exercise/SessionRecord.h"

inline QString write_exam_record(const QString &path, bool withFault = false)
{
    SessionRecord record;
    record.create(path, QStringLiteral("exam"), 1);
    Exercise exam;
    exam.title = QStringLiteral("exam");
    exam.trainees.append({QStringLiteral("Ann"), QStringLiteral("274111001"), {}});
    Expectation task;
    task.id = QStringLiteral("test");
    task.text = QStringLiteral("test call");
    task.kind = QStringLiteral("test");
    task.withinMs = 60000;
    task.points = 2;
    exam.expectations.append(task);
    if (withFault) {
        Fault fault;
        fault.kind = QStringLiteral("long_on_16");
        fault.text = QStringLiteral("long on 16");
        fault.limitMs = 1000;
        exam.faults.append(fault);
    }
    record.addExam(exam);
    RecordedSpurt s;
    s.channel = QStringLiteral("16");
    s.startMs = record.meta(QStringLiteral("started_ms")).toLongLong() + 5000;
    s.endMs = s.startMs + 3000;
    s.talker = QStringLiteral("274111001");
    s.audio = QByteArray(33 * 10, '\0');
    record.addSpurt(s);
    record.close();
    return path;
}
