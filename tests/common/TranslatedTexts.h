#pragma once

// What a window shows in a language, and which of it may stay English: for
// the tests that walk the programs in each of their languages.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QXmlStreamReader>

namespace translated_texts {

// What the screens show, by where: a widget's path of object names (or its
// place among its siblings) and what of it.
using Texts = QMap<QString, QString>;

inline void collect(QWidget *w, const QString &path, Texts &out)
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
    if (auto *t = qobject_cast<QTableWidget *>(w))
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (QTableWidgetItem *item = t->item(r, c))
                    put(QStringLiteral("cell%1,%2").arg(r).arg(c), item->text());
    // A page of help: its heading stands for the language it is in.
    if (auto *b = qobject_cast<QTextBrowser *>(w))
        put(QStringLiteral("heading"), b->toPlainText().section(u'\n', 0, 0));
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
inline bool onlyRadioWords(QString text)
{
    static const QRegularExpression radio(QStringLiteral(
        "\\b(DSC|MMSI|GROUP|DISTRESS|ROUTINE|REQUEST|REPORT|SAFETY|URGENCY|POS|REQ|RPT|POLLING|TEST|ACK|ACKNOWLEDGE|"
        "ALERT|ALARM|POSITION|ALLSHIPS|INDIVIDUAL|PTT|CH|UTC|GPS|VHF|TP|GSM|PCM|Hz|Quillet( "
        "Instructor)?|QUILLET|DWN|ITU-R|M493-13|"
        "mqtts?|classroom\\.example|F3E/G3E|ABLE|UNABLE|TELEPHONY|FLOODING|ACM|RX|TX|OK|UP)\\b"));
    text.remove(radio);
    return !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")));
}

// The texts a translation leaves as they are (the same word in both languages).
inline QSet<QString> keptAsTheyAre(const QString &language)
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

} // namespace translated_texts
