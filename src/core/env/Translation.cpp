#include "Translation.h"

#include "StationEnvironment.h"
#include "core/config/IniFile.h"
#include "core/config/SettingsKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace translation {

QStringList languages()
{
    return {QStringLiteral("it"), QStringLiteral("es"), QStringLiteral("de"), QStringLiteral("fr")};
}

QString nativeName(const QString &code)
{
    if (code == QLatin1String("en"))
        return QStringLiteral("English");
    const QLocale locale(code);
    QString name = locale.nativeLanguageName();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name.isEmpty() ? code : name;
}

QString resolve(const QString &chosen)
{
    QString wanted = chosen.trimmed().toLower();
    if (wanted == QLatin1String("en") || languages().contains(wanted))
        return wanted;
    // "C" and "POSIX" give no UI languages but "C": English.
    for (const QString &ui : QLocale::system().uiLanguages()) {
        QString code = ui.section(u'-', 0, 0).toLower();
        if (code == QLatin1String("en") || languages().contains(code))
            return code;
    }
    return QStringLiteral("en");
}

QString install(QCoreApplication &app, const QString &chosen, const QStringList &folders)
{
    QString code = resolve(chosen);
    auto *own = new QTranslator(&app);
    bool found = false;
    if (code != QLatin1String("en"))
        for (const QString &folder : folders)
            if ((found = own->load(QStringLiteral("quillet_") + code, folder)))
                break;
    if (!found) {
        // In English the programs read exactly as they always have: numbers
        // and dates too, whatever the desktop's region. Its translation holds
        // only the plural forms ("1 station", "2 stations").
        for (const QString &folder : folders)
            if (own->load(QStringLiteral("quillet_en"), folder)) {
                QCoreApplication::installTranslator(own);
                own = nullptr;
                break;
            }
        delete own;
        QLocale::setDefault(QLocale::c());
        return QStringLiteral("en");
    }
    QCoreApplication::installTranslator(own);
    // Qt's own: the standard buttons (OK, Cancel) and dialogs.
    auto *qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // Numbers and dates on screen follow the language too; the wire never does.
    QLocale::setDefault(QLocale(code));
    return code;
}

QString installFor(QCoreApplication &app, const StationEnvironment &environment)
{
    namespace keys = settings_keys;
    const IniFile ini(environment.settingsFolder() + keys::FileName);
    return install(app, ini.readString(keys::Radio, keys::Language, QString()), environment.translationFolders());
}

} // namespace translation
