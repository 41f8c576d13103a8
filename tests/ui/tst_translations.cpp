// The station in each of its languages: every text the trainee sees in the
// window, its menus and a dialog of each kind is in that language, but for
// the radio's own words, which stay English; and a call sent from the
// translated station is byte for byte the English one.
#include "ModalScript.h"
#include "Peer.h"
#include "SampleCall.h"
#include "StationFixture.h"
#include "core/dsc/PositionFix.h"
#include "core/env/Translation.h"
#include "core/station/Station.h"
#include "ui/MainWindow.h"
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
#include "ui/widgets/RadioGroup.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

namespace {

// What the screens show, by where: a widget's path of object names (or its
// place among its siblings) and what of it.
using Texts = QMap<QString, QString>;

void collect(QWidget *w, const QString &path, Texts &out)
{
    auto put = [&](const QString &what, const QString &text) {
        if (!text.trimmed().isEmpty())
            out.insert(path + u'/' + what, text);
    };
    if (w->isWindow())
        put(QStringLiteral("title"), w->windowTitle());
    if (auto *l = qobject_cast<QLabel *>(w))
        put(QStringLiteral("text"), l->text());
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        put(QStringLiteral("text"), b->text());
    if (auto *g = qobject_cast<QGroupBox *>(w))
        put(QStringLiteral("title"), g->title());
    if (auto *t = qobject_cast<QTabWidget *>(w))
        for (int i = 0; i < t->count(); ++i)
            put(QStringLiteral("tab%1").arg(i), t->tabText(i));
    if (auto *v = qobject_cast<QTableView *>(w); v && v->model())
        for (int c = 0; c < v->model()->columnCount(); ++c)
            put(QStringLiteral("header%1").arg(c), v->model()->headerData(c, Qt::Horizontal).toString());
    if (auto *bar = qobject_cast<QMenuBar *>(w))
        for (int m = 0; m < bar->actions().size(); ++m) {
            QAction *menu = bar->actions()[m];
            put(QStringLiteral("menu%1").arg(m), menu->text());
            for (int i = 0; i < menu->menu()->actions().size(); ++i)
                put(QStringLiteral("menu%1 item%2").arg(m).arg(i), menu->menu()->actions()[i]->text());
        }
    put(QStringLiteral("tool tip"), w->toolTip());
    put(QStringLiteral("accessible name"), w->accessibleName());
    put(QStringLiteral("accessible description"), w->accessibleDescription());
    int i = 0;
    for (QObject *o : w->children())
        if (auto *child = qobject_cast<QWidget *>(o))
            collect(child, path + u'/' + (child->objectName().isEmpty() ? QString::number(i++) : child->objectName()),
                    out);
}

// The radio's words (what goes on the air, the buttons and panels named
// after it), names and units: the same in every language.
bool onlyRadioWords(QString text)
{
    static const QRegularExpression radio(QStringLiteral(
        "\\b(DSC|MMSI|GROUP|DISTRESS|ROUTINE|REQUEST|REPORT|SAFETY|URGENCY|POS|REQ|RPT|POLLING|TEST|ACK|ACKNOWLEDGE|"
        "ALERT|ALARM|POSITION|ALLSHIPS|INDIVIDUAL|PTT|CH|UTC|GPS|VHF|TP|GSM|PCM|Hz|Quillet|QUILLET|DWN|ITU-R|M493-13|"
        "mqtts?|classroom\\.example|F3E/G3E|ABLE|UNABLE|TELEPHONY|FLOODING|ACM|RX|TX|OK|UP)\\b"));
    text.remove(radio);
    return !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")));
}

// The texts a translation leaves as they are (the same word in both languages).
QSet<QString> keptAsTheyAre(const QString &language)
{
    QSet<QString> same;
    QFile ts(QStringLiteral(QUILLET_SOURCE_DIR "/translations/quillet_%1.ts").arg(language));
    if (!ts.open(QIODevice::ReadOnly))
        return same;
    QXmlStreamReader xml(&ts);
    QString source;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == QLatin1String("source"))
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.isStartElement() && xml.name() == QLatin1String("translation")
                 && xml.readElementText(QXmlStreamReader::IncludeChildElements) == source)
            same.insert(source);
        else if (!xml.isStartElement())
            xml.readNext();
    }
    return same;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

    // Everything the station shows: the window with its menus, and one
    // dialog of each kind.
    Texts screens(StationFolder &folder)
    {
        Texts all;
        MainWindow form(folder.environment());
        collect(&form, QStringLiteral("main"), all);
        const DscCall routine = sample_call("211000002", "274111001", "INDIVIDUAL", "ROUTINE", "F3E/G3E TP");
        const DscCall alert = sample_call("269070001", "xxxxxxxxx", "DISTRESS", "-", "-", "03");
        const std::vector<std::pair<QString, std::function<QDialog *()>>> dialogs{
            {"setup", [&] { return new SetupDialog(form.station().settingsPath(), &form); }},
            {"audio", [&] { return new AudioDeviceDialog(&form); }},
            {"classroom", [&] { return new ClassroomServerDialog(form.station().settingsPath(), &form); }},
            {"about", [&] { return new AboutDialog(&form); }},
            {"routine", [&] { return new RoutineCallDialog(&form); }},
            {"mmsi", [&] { return new DestinationMmsiDialog(&form); }},
            {"distress", [&] { return new DistressAlertDialog(&form); }},
            {"confirm", [&] { return new ConfirmAckDialog(ConfirmAckDialog::Test, &form); }},
            {"position", [&] { return new PositionReplyDialog(&form, [] { return PositionFix(); }); }},
            {"routine ack", [&] { return new RoutineAckDialog(&form, routine); }},
            {"distress ack", [&] { return new DistressAckDialog(&form, alert); }},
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
        const Texts english = screens(folder);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("quillet_") + language,
                                QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/translations")));
        QCoreApplication::installTranslator(&translator);
        // Qt's own, as the programs load it: the standard buttons, the tab bar's arrows.
        QTranslator qt;
        if (qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt);
        const Texts translated = screens(folder);
        QCoreApplication::removeTranslator(&qt);
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(translated.keys(), english.keys());
        const QSet<QString> same = keptAsTheyAre(language);
        QStringList untranslated;
        for (auto it = english.cbegin(); it != english.cend(); ++it)
            if (translated.value(it.key()) == it.value() && !onlyRadioWords(it.value()) && !same.contains(it.value()))
                untranslated << QStringLiteral("%1: \"%2\"").arg(it.key(), it.value());
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
        // The radio's words stay: the call buttons and the alarm panels.
        for (const char *radio : {"main/.*spb_routine/text", "main/.*pnl_distress.*"})
            for (auto it = english.cbegin(); it != english.cend(); ++it)
                if (it.key().contains(QRegularExpression(QLatin1String(radio))) && !it.key().contains("accessible"))
                    QCOMPARE(translated.value(it.key()), it.value());
    }

    // The same routine call from the Italian station and the English one.
    void theCallOnTheWireIsTheEnglishOne()
    {
        QStringList sent;
        for (const bool italian : {false, true}) {
            QTranslator translator;
            if (italian) {
                QVERIFY(translator.load(QStringLiteral("quillet_it"), QCoreApplication::applicationDirPath()
                                                                          + QStringLiteral("/../bin/translations")));
                QCoreApplication::installTranslator(&translator);
            }
            StationFolder folder("[radio]\nmmsi=274111001\ndata_port=9000\n");
            MainWindow form(folder.environment()); // not shown: its receiver stays off
            PeerListener peer(9000);
            ModalScript script;
            script.dialog<RoutineCallDialog>([](RoutineCallDialog &d) {
                QTest::keyClicks(d.mmsiEdit, QStringLiteral("211000002"));
                d.channelGroup->item(8)->click();
                d.findChild<QPushButton *>(QStringLiteral("spb_send"))->click();
                return d.result();
            });
            form.findChild<QPushButton *>(QStringLiteral("spb_routine"))->click();
            QVERIFY2(script.problems().isEmpty(), qPrintable(script.problems()));
            sent << peer.drain();
            QCoreApplication::removeTranslator(&translator);
        }
        QCOMPARE(sent.size(), 2);
        QVERIFY(sent[0].contains(QLatin1String("RXMMSI=211000002")));
        QCOMPARE(sent[1], sent[0]);
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
