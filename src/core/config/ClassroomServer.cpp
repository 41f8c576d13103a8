/*
 * Checks, shows, loads and saves the [classroom] keys. problem() accepts only a strictly valid
 * mqtt or mqtts address with a host, then a valid room, and its message never shows user info.
 * load trims every value but user and password. save writes the five keys in one IniFile::write
 * and quotes user and password where reading would trim or unquote them.
 */
#include "ClassroomServer.h"

#include <QCoreApplication>

#include "IniFile.h"
#include "SettingsKeys.h"

#include <QRegularExpression>
#include <QUrl>

namespace keys = settings_keys;

namespace {
// The INI layer trims values and takes off a pair of quotes around them: a
// password that would lose a space or its quotes so is written quoted.
QString kept(const QString &value)
{
    // A value with space at either end, or already wrapped in one kind of quote, gets one more
    // pair of double quotes; reading removes just that pair, so " pw " comes back with its spaces.
    const bool quoted =
        value.size() >= 2
        && ((value.startsWith(u'"') && value.endsWith(u'"')) || (value.startsWith(u'\'') && value.endsWith(u'\'')));
    return value != value.trimmed() || quoted ? u'"' + value + u'"' : value;
}
// An address as text with any "user:password@" taken out: a password is
// never shown, not even in an address too broken to parse.
QString withoutUserInfo(QString text)
{
    static const QRegularExpression userInfo(QStringLiteral("(//)[^/@]*@"));
    return text.replace(userInfo, QStringLiteral("\\1"));
}
} // namespace

bool ClassroomServer::isRoom(const QString &room)
{
    // Anchored whole: "$" alone would let a trailing newline through.
    static const QRegularExpression allowed(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9._-]{1,64}")));
    return allowed.match(room).hasMatch();
}

QString ClassroomServer::serverText() const
{
    return QUrl(server.trimmed()).toString(QUrl::RemoveUserInfo);
}

QString ClassroomServer::whereText() const
{
    return QCoreApplication::translate("ClassroomServer", "%1, room %2").arg(serverText(), room);
}

QString ClassroomServer::problem() const
{
    if (!inUse())
        return QString();
    // StrictMode leaves malformed text invalid rather than repaired, so the message then strips
    // the user info with the pattern instead of the URL.
    const QUrl url(server.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("mqtt") && scheme != QLatin1String("mqtts")) || url.host().isEmpty())
        return QCoreApplication::translate("ClassroomServer",
                                           "%1 is no broker address; write mqtt://host:port or mqtts://host:port")
            .arg(url.isValid() ? url.toString(QUrl::RemoveUserInfo) : withoutUserInfo(server.trimmed()));
    if (!isRoom(room))
        return QStringLiteral("The room \"%1\" may hold only letters, digits, '-', '_' and '.' (at most 64).")
            .arg(room);
    return QString();
}

ClassroomServer ClassroomServer::load(const IniFile &ini)
{
    ClassroomServer s;
    s.server = ini.readString(keys::Classroom, keys::Server, QString()).trimmed();
    s.room = ini.readString(keys::Classroom, keys::Room, defaultRoom()).trimmed();
    // A room key that is present but blank trims to empty and would fail isRoom, so it also takes
    // the default.
    if (s.room.isEmpty())
        s.room = defaultRoom();
    s.user = ini.readString(keys::Classroom, keys::User, QString());
    s.password = ini.readString(keys::Classroom, keys::Password, QString());
    s.caFile = ini.readString(keys::Classroom, keys::CaFile, QString()).trimmed();
    return s;
}

Result<> ClassroomServer::save(const QString &path) const
{
    try {
        IniFile ini(path);
        save(ini);
        return {};
    } catch (const IniWriteError &e) {
        return Failure{Failure::Kind::Failed, e.message()};
    }
}

void ClassroomServer::save(IniFile &ini) const
{
    // Only a non-empty password makes the write narrow the file's mode to owner bits.
    ini.setOwnerOnly(!password.isEmpty());
    ini.write({{keys::Classroom, keys::Server, server.trimmed()},
               {keys::Classroom, keys::Room, room.trimmed()},
               {keys::Classroom, keys::User, kept(user)},
               {keys::Classroom, keys::Password, kept(password)},
               {keys::Classroom, keys::CaFile, caFile.trimmed()}});
}
