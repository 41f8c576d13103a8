#pragma once

// What a window shows in a language, and which of it may stay English: for
// the tests that walk the programs in each of their languages.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>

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

// The programs' translation of language and Qt's own (the standard buttons,
// the tab bar's arrows), as the programs load them, for as long as it lives.
class InLanguage
{
public:
    explicit InLanguage(const QString &language)
    {
        m_loaded = m_own.load(QStringLiteral("quillet_") + language,
                              QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/translations"));
        QCoreApplication::installTranslator(&m_own);
        if (m_qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qt);
    }
    ~InLanguage()
    {
        QCoreApplication::removeTranslator(&m_qt);
        QCoreApplication::removeTranslator(&m_own);
    }
    InLanguage(const InLanguage &) = delete;
    InLanguage &operator=(const InLanguage &) = delete;

    bool loaded() const { return m_loaded; }

private:
    QTranslator m_own;
    QTranslator m_qt;
    bool m_loaded = false;
};

// The texts the same in both versions though they are neither radio words
// nor kept on purpose by the translation, nor to be taken as data (fromData).
inline QStringList untranslated(const Texts &english, const Texts &translated, const QString &language,
                                const std::function<bool(const QString &)> &fromData = {})
{
    const QSet<QString> same = keptAsTheyAre(language);
    QStringList out;
    for (auto it = english.cbegin(); it != english.cend(); ++it)
        if (translated.value(it.key()) == it.value() && !onlyRadioWords(it.value()) && !same.contains(it.value())
            && !(fromData && fromData(it.value())))
            out << QStringLiteral("%1: \"%2\"").arg(it.key(), it.value());
    return out;
}

} // namespace translated_texts
