// The instructor's console and its reports in each language: every text of
// the window (all its pages), its menus and its dialogs is in that
// language, as are the headings of the debrief and the scores; the radio's
// words and the exercise files' own stay English.
#include "ExamRecordFixture.h"
#include "StationFixture.h"
#include "TranslatedTexts.h"
#include "core/env/Translation.h"
#include "exercise/Debrief.h"
#include "instructor/InstructorWindow.h"
#include "instructor/OverrideDialog.h"
#include "instructor/SendCallDialog.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/ClassroomServerDialog.h"

#include <QTest>

#include <functional>
#include <memory>

using namespace translated_texts;

namespace {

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
            {"classroom", [&] { return new ClassroomServerDialog(ClassroomServer(), {}, &window); }},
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
        const QString record = write_exam_record(folder.path() + QStringLiteral("/exam.quillet"), true);
        const Texts english = screens(folder, record);
        const Debrief englishDebrief = Debrief::load(record);
        const QSet<QString> englishReport =
            reportWords(englishDebrief.html()) + reportWords(englishDebrief.scores()->html());

        Texts translated;
        QSet<QString> report;
        {
            InLanguage in(language);
            QVERIFY(in.loaded());
            translated = screens(folder, record);
            const Debrief debrief = Debrief::load(record);
            report = reportWords(debrief.html()) + reportWords(debrief.scores()->html());
        }
        QCOMPARE(translated.keys(), english.keys());
        // Both reports were read: the debrief's headings and the scores'.
        QVERIFY(englishReport.contains(QStringLiteral("Expectations")));
        QVERIFY(englishReport.contains(QStringLiteral("Class summary")));
        QStringList left = untranslated(english, translated, language, fromTheRecord);
        const QSet<QString> same = keptAsTheyAre(language);
        for (const QString &word : englishReport)
            if (report.contains(word) && !onlyRadioWords(word) && !same.contains(word))
                left << QStringLiteral("report: \"%1\"").arg(word);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
    }
};

QTEST_MAIN(TestConsoleTranslations)
#include "tst_console_translations.moc"
