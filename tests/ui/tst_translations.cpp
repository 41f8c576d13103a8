// The station in each of its languages: every text the trainee sees in the
// window, its menus and a dialog of each kind is in that language, but for
// the radio's own words, which stay English; and a call sent from the
// translated station is byte for byte the English one.
#include "ModalScript.h"
#include "Peer.h"
#include "SampleCall.h"
#include "StationFixture.h"
#include "TranslatedTexts.h"
#include "core/dsc/PositionFix.h"
#include "core/env/Translation.h"
#include "core/station/Station.h"
#include "ui/MainWindow.h"
#include "ui/ManualWindow.h"
#include "ui/MessagePage.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/AudioDeviceDialog.h"
#include "ui/dialogs/ClassroomServerDialog.h"
#include "ui/dialogs/ConfirmAckDialog.h"
#include "ui/dialogs/DestinationMmsiDialog.h"
#include "ui/dialogs/DistressAckDialog.h"
#include "ui/dialogs/DistressAlertDialog.h"
#include "ui/dialogs/PositionReplyDialog.h"
#include "ui/dialogs/RoutineAckDialog.h"
#include "ui/dialogs/RoutineCallDialog.h"
#include "ui/dialogs/SetupDialog.h"
#include "ui/widgets/MaskEdit.h"
#include "ui/widgets/MessageGrid.h"
#include "ui/widgets/RadioGroup.h"

#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using namespace translated_texts;

// Qt Test runs each private slot as a test; the two data-driven tests get one row per language
// code from translation::languages(), and the wire test runs once.
class TestTranslations : public QObject
{
    Q_OBJECT

    // Everything the station shows: the window with its menus, and one
    // dialog of each kind.
    Texts screens(StationFolder &folder)
    {
        // Both passes of everyTextIsInTheLanguage must give the same keys, so the set of screens
        // collected here must not depend on the language.
        Texts all;
        // The dialogs below take form as parent and some read its station's settings, so form must
        // stay alive until the loop ends, which it does as a local of this method.
        MainWindow form(folder.environment());
        collect(&form, QStringLiteral("main"), all);
        // The two sample calls are the incoming calls that the two acknowledgement dialogs at the
        // end of the list are built around.
        const DscCall routine = sample_call("211000002", "274111001", "INDIVIDUAL", "ROUTINE", "F3E/G3E TP");
        const DscCall alert = sample_call("269070001", "xxxxxxxxx", "DISTRESS", "-", "-", "03");
        // The list holds factories rather than dialogs, so each dialog is built only when its turn
        // comes; the lambdas capture form and the calls by reference and are valid only while
        // screens runs.
        const std::vector<std::pair<QString, std::function<QDialog *()>>> dialogs{
            {"setup", [&] { return new SetupDialog(form.station().settings(), {}, &form); }},
            {"audio", [&] { return new AudioDeviceDialog(&form); }},
            {"classroom",
             [&] { return new ClassroomServerDialog(form.station().settings().network.server, {}, &form); }},
            {"about", [&] { return new AboutDialog(&form); }},
            {"manual", [&] { return new ManualWindow(&form); }},
            {"routine", [&] { return new RoutineCallDialog(&form); }},
            {"mmsi", [&] { return new DestinationMmsiDialog(&form); }},
            {"distress", [&] { return new DistressAlertDialog(&form); }},
            {"confirm", [&] { return new ConfirmAckDialog(ConfirmAckDialog::Test, &form); }},
            {"position", [&] { return new PositionReplyDialog(&form, [] { return PositionFix(); }); }},
            {"routine ack", [&] { return new RoutineAckDialog(&form, routine); }},
            {"distress ack", [&] { return new DistressAckDialog(&form, alert); }},
        };
        for (const auto &[name, make] : dialogs) {
            // The unique_ptr deletes each dialog right after collect reads it, so only one dialog
            // at a time is alive beside the window; the name passed to collect heads that dialog's
            // keys.
            std::unique_ptr<QDialog> d(make());
            collect(d.get(), name, all);
        }
        return all;
    }

private slots:
    void everyTextIsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        // Each row is named by its language code, so a failing row shows which language it was.
        for (const QString &code : translation::languages())
            QTest::newRow(qPrintable(code)) << code;
    }

    void everyTextIsInTheLanguage()
    {
        QFETCH(QString, language);
        StationFolder folder;
        // The English pass runs first, before any InLanguage exists in this test.
        const Texts english = screens(folder);
        Texts translated;
        {
            // InLanguage lives only inside this block, so only the second screens call is built
            // under it; if the language fails to load, QVERIFY ends the row there.
            InLanguage in(language);
            QVERIFY(in.loaded());
            // The same folder is reused so both passes read the same station settings and differ
            // only in language.
            translated = screens(folder);
        }
        // Equal key sets mean no text was gained or lost by translating, so the comparison that
        // follows covers every English text.
        QCOMPARE(translated.keys(), english.keys());
        const QStringList left = untranslated(english, translated, language);
        // Every key still reading as English is listed, one per line, in the failure message.
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
        // The radio's words stay: the call buttons and the alarm panels.
        for (const char *radio : {"main/.*spb_routine/text", "main/.*pnl_distress.*"})
            for (auto it = english.cbegin(); it != english.cend(); ++it)
                if (it.key().contains(QRegularExpression(QLatin1String(radio))) && !it.key().contains("accessible"))
                    QCOMPARE(translated.value(it.key()), it.value());
    }

    // The log's headings fit their columns in every language, as the
    // English ones do (the columns keep the station's widths).
    void logHeadingsFitTheirColumns_data() { everyTextIsInTheLanguage_data(); }

    void logHeadingsFitTheirColumns()
    {
        QFETCH(QString, language);
        // The language is loaded before the window is built, so the grid's headings come out
        // translated.
        InLanguage in(language);
        QVERIFY(in.loaded());
        StationFolder folder;
        MainWindow form(folder.environment());
        MessageGrid *grid = form.messagePage()->grid();
        // Headings are measured with the header's own font, the one they are drawn in.
        const QFontMetrics bold(grid->horizontalHeader()->font());
        for (int c = 0; c < MessageGridModel::ColumnCount; ++c) {
            const QString heading = grid->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            // Columns of width 0 and empty headings are skipped; otherwise the heading plus an 8
            // px margin must fit, so a heading 60 px wide needs a column of at least 68 px.
            if (grid->colWidth(c) > 0 && !heading.isEmpty())
                QVERIFY2(bold.horizontalAdvance(heading) + 8 <= grid->colWidth(c),
                         qPrintable(QStringLiteral("%1: %2 px in %3")
                                        .arg(heading)
                                        .arg(bold.horizontalAdvance(heading))
                                        .arg(grid->colWidth(c))));
        }
    }

    // The same routine call from the Italian station and the English one.
    void theCallOnTheWireIsTheEnglishOne()
    {
        QStringList sent;
        // The English pass runs first; the optional stays empty there and only the Italian pass
        // emplaces an InLanguage, which ends with its loop iteration.
        for (const bool italian : {false, true}) {
            std::optional<InLanguage> in;
            if (italian) {
                in.emplace(QStringLiteral("it"));
                QVERIFY(in->loaded());
            }
            // Both passes give the station the same MMSI and data port 9000, the port the peer
            // below listens on, so the two calls can differ only by language.
            StationFolder folder("[radio]\nmmsi=274111001\ndata_port=9000\n");
            MainWindow form(folder.environment()); // not shown: its receiver stays off
            PeerListener peer(9000);
            ModalScript script;
            // The script must be registered before the click below, because that click opens the
            // routine-call dialog modally and the script fills it while it is open: destination
            // MMSI, channel item 8, then send.
            script.dialog<RoutineCallDialog>([](RoutineCallDialog &d) {
                QTest::keyClicks(d.mmsiEdit, QStringLiteral("211000002"));
                d.channelGroup->item(8)->click();
                d.findChild<QPushButton *>(QStringLiteral("spb_send"))->click();
                return d.result();
            });
            form.findChild<QPushButton *>(QStringLiteral("spb_routine"))->click();
            // Any problem the script met while driving the dialog fails the pass and is printed.
            QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
            sent << peer.drain();
        }
        // One drained text per pass; the English one must hold the destination MMSI typed into the
        // dialog, and the Italian one must equal it exactly.
        QCOMPARE(sent.size(), 2);
        QVERIFY(sent[0].contains(QLatin1String("RXMMSI=211000002")));
        QCOMPARE(sent[1], sent[0]);
    }
};

// QTEST_MAIN provides the application object that the windows and dialogs need.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
