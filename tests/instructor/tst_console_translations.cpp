// The instructor's console and its reports in each language: every text of
// the window (all its pages), its menus and its dialogs is in that
// language, as are the headings of the debrief and the scores; the radio's
// words and the exercise files' own stay English.
#include "StationFixture.h"
#include "TranslatedTexts.h"
#include "core/env/Translation.h"
#include "exercise/Debrief.h"
#include "exercise/SessionRecord.h"
#include "instructor/InstructorWindow.h"
#include "instructor/OverrideDialog.h"
#include "instructor/SendCallDialog.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/ClassroomServerDialog.h"

#include <QLibraryInfo>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

using namespace translated_texts;

namespace {

// An exam's record: a trainee with a task, a fault and some talk, so that
// every part of the Debrief page and of the reports has something to show.
QString writeExamRecord(const QString &folder)
{
    const QString path = folder + QStringLiteral("/exam.quillet");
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
    Fault fault;
    fault.kind = QStringLiteral("long_on_16");
    fault.text = QStringLiteral("long on 16");
    fault.limitMs = 1000;
    fault.points = 1;
    exam.faults.append(fault);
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

// A text that shows what the record holds (its title, the trainee's name,
// the exercise file's words for its task and fault), not the program's.
bool fromTheRecord(const QString &text)
{
    for (const char *own : {"exam", "Ann", "test call", "long on 16", "long_on_16", "test"})
        if (text.contains(QLatin1String(own)))
            return true;
    return false;
}

// The headings and fixed words of an HTML report: what is between its tags
// (the style sheet aside).
QSet<QString> reportWords(const QString &html)
{
    QSet<QString> words;
    static const QRegularExpression between(QStringLiteral(">([^<>{]*[A-Za-z]{2}[^<>{]*)<"));
    for (const QRegularExpressionMatch &m : between.globalMatch(html))
        if (!fromTheRecord(m.captured(1)))
            words.insert(m.captured(1).trimmed());
    return words;
}

} // namespace

class TestConsoleTranslations : public QObject
{
    Q_OBJECT

    // Everything the console shows with an exam's record open: the window,
    // every page and menu, and one dialog of each kind.
    Texts screens(StationFolder &folder, const QString &record)
    {
        Texts all;
        InstructorWindow window(folder.environment());
        QString error;
        if (!window.openRecord(record, &error))
            qWarning() << error;
        collect(&window, QStringLiteral("console"), all);
        const Assessment scored = Assessment::load(record);
        const Assessment::Trainee &ann = scored.trainees().constFirst();
        const std::vector<std::pair<QString, std::function<QDialog *()>>> dialogs{
            {"send", [&] { return new SendCallDialog({QStringLiteral("002275300 coast")}, &window); }},
            {"word on a task", [&] { return new OverrideDialog(ann.mmsi, ann.items.constFirst(), &window); }},
            {"word on a fault", [&] { return new OverrideDialog(ann.mmsi, ann.items.constLast(), &window); }},
            {"classroom", [&] { return new ClassroomServerDialog(folder.path() + "/instructor.ini", &window); }},
            {"about", [&] { return new AboutDialog(&window); }},
        };
        for (const auto &[name, make] : dialogs) {
            std::unique_ptr<QDialog> d(make());
            collect(d.get(), name, all);
        }
        return all;
    }

private slots:
    void everyTextIsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &code : translation::languages())
            QTest::newRow(qPrintable(code)) << code;
    }

    void everyTextIsInTheLanguage()
    {
        QFETCH(QString, language);
        StationFolder folder;
        const QString record = writeExamRecord(folder.path());
        const Texts english = screens(folder, record);
        const Debrief englishDebrief = Debrief::load(record);
        const QSet<QString> englishReport =
            reportWords(englishDebrief.html()) + reportWords(englishDebrief.scores()->html());

        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("quillet_") + language,
                                QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/translations")));
        QCoreApplication::installTranslator(&translator);
        QTranslator qt;
        if (qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt);
        const Texts translated = screens(folder, record);
        const Debrief debrief = Debrief::load(record);
        const QSet<QString> report = reportWords(debrief.html()) + reportWords(debrief.scores()->html());
        QCoreApplication::removeTranslator(&qt);
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(translated.keys(), english.keys());
        // Both reports were read: the debrief's headings and the scores'.
        QVERIFY(englishReport.contains(QStringLiteral("Expectations")));
        QVERIFY(englishReport.contains(QStringLiteral("Class summary")));
        const QSet<QString> same = keptAsTheyAre(language);
        QStringList untranslated;
        for (auto it = english.cbegin(); it != english.cend(); ++it)
            if (translated.value(it.key()) == it.value() && !onlyRadioWords(it.value()) && !same.contains(it.value())
                && !fromTheRecord(it.value()))
                untranslated << QStringLiteral("%1: \"%2\"").arg(it.key(), it.value());
        for (const QString &word : englishReport)
            if (report.contains(word) && !onlyRadioWords(word) && !same.contains(word))
                untranslated << QStringLiteral("report: \"%1\"").arg(word);
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
    }
};

QTEST_MAIN(TestConsoleTranslations)
#include "tst_console_translations.moc"
