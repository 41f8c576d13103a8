/*
 * Reads an exercise written in TOML into an Exercise and collects every problem it finds, each
 * with its line and column, instead of stopping at the first one. load reads the bytes under a
 * size cap and passes the text to parse. parse first runs its own scanner (too_deep with
 * string_end) so that deeply nested input never reaches the TOML library. It then parses and walks
 * the top-level tables in a fixed order through one Reader, which appends to the shared problem
 * list. That order matters: stations come before injects, whose "from" looks stations up, and
 * injects come before expectations and variants, which name inject ids. The run ends by deriving a
 * missing duration, sorting injects by time and sorting problems by place; problemText prints
 * them.
 */
#include "ExerciseFile.h"

#include "ExpectationTracker.h"
#include "core/dsc/CallKind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>
#include <toml++/toml.h>

namespace {

// Converts a node's starting source position into a FilePlace of line and column, as the TOML
// library reports them.
FilePlace place_of(const toml::node &node)
{
    const toml::source_region &s = node.source();
    return {int(s.begin.line), int(s.begin.column)};
}

QString text_of(std::string_view s)
{
    // The size is passed explicitly, so the view need not end in a NUL, and any NUL inside it is
    // kept.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The TOML library recurses once per part of a dotted key and per nested
// table or array: a hostile file could run it out of stack. Nothing an
// exercise needs comes near this.
constexpr int MaxNesting = 64;
// No lesson lasts longer, nor waits longer for anything.
constexpr qint64 MaxDurationMs = 24LL * 3600 * 1000;

// Where a string that opens at text[open] ends: the index of its last
// character, or of the newline that ends a one-line string unclosed (the
// parser refuses that line). Follows TOML's four forms exactly: basic
// strings take backslash escapes, literal ones do not, and a multi-line
// string's closing quotes may follow up to two more that belong to it
// ('''x'''' holds x'). Newlines inside advance line and lineStart.
qsizetype string_end(const QByteArray &text, qsizetype open, int &line, qsizetype &lineStart)
{
    const char quote = text[open];
    const bool basic = quote == '"';
    // A string is multi-line only when three equal quotes open it. Near the end of the text, mid
    // returns fewer than three bytes, so the comparison fails and the string is read as one-line.
    const bool multi = text.mid(open, 3) == QByteArray(3, quote);
    // Scanning starts after the opening delimiter, which is one or three quotes.
    for (qsizetype i = open + (multi ? 3 : 1); i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' && basic)
            ++i; // the escaped character, or a multi-line string's line-ending backslash
        // A backslash as the last byte of the text leaves i past the end, so the scan stops here
        // rather than reading out of range.
        if (i >= text.size())
            break;
        // This tests text[i], not c. After a backslash it is the escaped character, so a
        // multi-line basic string's line-ending backslash still counts its newline.
        if (text[i] == '\n') {
            if (!multi)
                return i;
            ++line;
            lineStart = i + 1;
        } else if (c == quote) {
            if (!multi)
                return i;
            // Counts the run of quotes. For '''x'''' the run at the first closing quote is 4, so
            // the string ends at i+3, its last quote; at most two extra quotes belong to the
            // content, hence the cap of 5.
            qsizetype run = 1;
            while (i + run < text.size() && text[i + run] == quote)
                ++run;
            if (run >= 3)
                return i + std::min<qsizetype>(run, 5) - 1;
            // One or two quotes inside a multi-line string are content; skip past them.
            i += run - 1;
        }
    }
    // An unclosed string runs to the end of the text, which also ends the caller's loop.
    return text.size();
}

// Where text first nests deeper than MaxNesting (dotted key parts, header
// parts, open brackets and braces), skipping strings and comments; an empty
// place when it never does.
std::optional<FilePlace> too_deep(const QByteArray &text)
{
    // depth counts open brackets and braces. dots counts dots in the current key since the line
    // start or the last separator, so a dotted key such as a.b.c adds 2.
    int line = 1, depth = 0, dots = 0;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            lineStart = i + 1;
            // Dotted keys cannot span lines, so each line starts counting afresh.
            dots = 0;
            continue;
        }
        if (c == '#') { // a comment, to the end of the line
            while (i + 1 < text.size() && text[i + 1] != '\n')
                ++i;
            continue;
        }
        // Dots and brackets inside a quoted key or value do not nest anything, so the whole string
        // is skipped.
        if (c == '"' || c == '\'') {
            const int opened = line;
            i = string_end(text, i, line, lineStart);
            // After a multi-line string the scan is on a new line, so the dot count restarts, as
            // it does at a newline.
            if (line != opened)
                dots = 0;
            // A one-line string left open ends at its newline, read as any other.
            if (i < text.size() && text[i] == '\n')
                --i;
            continue;
        }
        // A table header such as [a.b] counts one for its bracket plus one for each dot, matching
        // the library's recursion.
        if (c == '[' || c == '{')
            ++depth;
        else if ((c == ']' || c == '}') && depth > 0)
            --depth;
        // A decimal point in a number after '=' also counts, but '=' has just reset dots, so a
        // value adds at most a few.
        if (c == '.')
            ++dots;
        else if (c == '=' || c == ',' || c == '[' || c == '{' || c == ']' || c == '}')
            dots = 0;
        // For example, a key with 65 dots on one line gives dots = 65 > 64, and the place is
        // reported at that dot. The column is 1-based and counted in bytes from lineStart.
        if (depth > MaxNesting || dots > MaxNesting)
            return FilePlace{line, int(i - lineStart) + 1};
    }
    return std::nullopt;
}

// The values a [[station]] may list under "answers"; each other value is reported.
const QStringList AnswerKinds = {"routine", "position_request", "polling", "test", "distress", "position_report"};

// Reads one table's keys into a value, noting what is wrong where.
class Reader
{
public:
    // Keeps a reference to the caller's problem list, which must outlive the Reader. The folder is
    // the directory that WAV paths are resolved against.
    Reader(QList<ExerciseFile::Problem> &problems, const QString &folder) : m_problems(problems), m_folder(folder) {}

    // Records a problem at a node's own place, so the message points at the offending value.
    void problem(const toml::node &at, const QString &message) { m_problems.append({place_of(at), message}); }
    // Records a problem at a given place, used for a missing key, which has no node of its own.
    void problem(FilePlace at, const QString &message) { m_problems.append({at, message}); }

    // Unknown keys are problems: a misspelt key would otherwise be ignored.
    void onlyKeys(const toml::table &table, const QString &what, const QStringList &known)
    {
        // Every unknown key is reported at the key's own position, not the table's, and reading
        // goes on past it.
        for (const auto &[key, value] : table) {
            const QString name = text_of(key.str());
            if (!known.contains(name))
                m_problems.append({{int(key.source().begin.line), int(key.source().begin.column)},
                                   ExerciseFile::tr("unknown key \"%1\" in %2; expected one of: %3")
                                       .arg(name, what, known.join(QStringLiteral(", ")))});
        }
    }

    // Returns an empty QString when the key is missing or not a string. Callers read empty as "not
    // given", which is why a required key reports only when the key is absent.
    QString string(const toml::table &table, const char *key, bool required, const FilePlace &tablePlace,
                   const QString &what)
    {
        const toml::node *node = table.get(key);
        // A missing key is reported at the table's place, and only when the key is required.
        if (!node) {
            if (required)
                problem(tablePlace, ExerciseFile::tr("%1 needs \"%2\"").arg(what, QLatin1String(key)));
            return QString();
        }
        if (!node->is_string()) {
            problem(*node, ExerciseFile::tr("\"%1\" must be a text in double quotes").arg(QLatin1String(key)));
            return QString();
        }
        return text_of(node->as_string()->get());
    }

    // A whole number counts as seconds. A string goes through ExerciseFile::duration. The result
    // is in milliseconds, or fallback when the key is absent or any problem is recorded.
    qint64 duration(const toml::table &table, const char *key, bool required, const FilePlace &tablePlace,
                    const QString &what, qint64 fallback = -1)
    {
        const toml::node *node = table.get(key);
        if (!node) {
            if (required)
                problem(tablePlace, ExerciseFile::tr("%1 needs \"%2\"").arg(what, QLatin1String(key)));
            return fallback;
        }
        qint64 ms = -1;
        // A whole number above 86400 seconds becomes MaxDurationMs + 1 before multiplying, so the
        // product cannot overflow and the value is reported as too long. For example, 90 gives
        // 90000. Negative numbers and floats leave ms at -1 and are reported as badly formed.
        if (node->is_integer() && node->as_integer()->get() >= 0)
            ms =
                node->as_integer()->get() > MaxDurationMs / 1000 ? MaxDurationMs + 1 : node->as_integer()->get() * 1000;
        else if (node->is_string())
            ms = ExerciseFile::duration(text_of(node->as_string()->get()));
        if (ms < 0)
            problem(*node, ExerciseFile::tr("\"%1\" must be a time such as 90, \"90s\", \"2m\" or \"1m30s\"")
                               .arg(QLatin1String(key)));
        else if (ms > MaxDurationMs)
            problem(*node, ExerciseFile::tr("\"%1\" must be at most 24 hours").arg(QLatin1String(key)));
        // Both a badly formed value and one that is too long yield the fallback, so the caller's
        // default stays.
        return ms < 0 || ms > MaxDurationMs ? fallback : ms;
    }

    // A missing key gives an empty list with no problem. Each non-text item is reported and
    // dropped, and the other items are kept.
    QStringList strings(const toml::table &table, const char *key)
    {
        QStringList out;
        const toml::node *node = table.get(key);
        if (!node)
            return out;
        const toml::array *array = node->as_array();
        if (!array) {
            problem(*node,
                    ExerciseFile::tr("\"%1\" must be a list of texts, such as [\"a\", \"b\"]").arg(QLatin1String(key)));
            return out;
        }
        for (const toml::node &item : *array) {
            if (item.is_string())
                out << text_of(item.as_string()->get());
            else
                problem(item, ExerciseFile::tr("\"%1\" must hold texts in double quotes").arg(QLatin1String(key)));
        }
        return out;
    }

    // A whole number from low to high.
    int count(const toml::table &table, const char *key, int fallback, int low, int high)
    {
        // Only an integer in the inclusive range low..high is taken. A float such as 3.0 is
        // rejected, and the fallback is returned.
        const toml::node *node = table.get(key);
        if (!node)
            return fallback;
        if (!node->is_integer() || node->as_integer()->get() < low || node->as_integer()->get() > high) {
            problem(*node, ExerciseFile::tr("\"%1\" must be a whole number from %2 to %3")
                               .arg(QLatin1String(key), QString::number(low), QString::number(high)));
            return fallback;
        }
        return int(node->as_integer()->get());
    }

    // A number (whole or not) from low to high.
    std::optional<double> number(const toml::table &table, const char *key, double low, double high)
    {
        // Accepts an integer or a float. NaN and infinities are rejected by isfinite, and the
        // bounds are inclusive.
        const toml::node *node = table.get(key);
        if (!node)
            return std::nullopt;
        std::optional<double> value;
        if (node->is_integer())
            value = double(node->as_integer()->get());
        else if (node->is_floating_point())
            value = node->as_floating_point()->get();
        if (!value || !std::isfinite(*value) || *value < low || *value > high) {
            problem(*node, ExerciseFile::tr("\"%1\" must be a number from %2 to %3")
                               .arg(QLatin1String(key), QString::number(low), QString::number(high)));
            return std::nullopt;
        }
        return value;
    }

    // "position" with minutes ("41 07.512N 009 33.048E") or whole degrees.
    std::optional<GeoPosition> position(const toml::table &table, const FilePlace &at, const QString &what)
    {
        // Reads "position" as text, which reports a wrong type, then parses it.
        return position(table, string(table, "position", false, at, what));
    }
    // The text must have come from this table's "position" key: when parsing fails, the problem
    // dereferences that key's node. Empty text means "not given" and reports nothing.
    std::optional<GeoPosition> position(const toml::table &table, const QString &text)
    {
        if (text.isEmpty())
            return std::nullopt;
        const std::optional<GeoPosition> p = GeoPosition::parse(text);
        if (!p)
            problem(*table.get("position"),
                    ExerciseFile::tr("\"position\" must be degrees and minutes such as \"41 07.512N 009 33.048E\", "
                                     "or whole degrees such as \"43N 007E\""));
        return p;
    }

    // "25W" or "1W": whether it transmits on low power.
    std::optional<bool> power(const toml::table &table, const FilePlace &at, const QString &what)
    {
        // Returns true for "1W" (low power), false for "25W", and nothing when the key is absent
        // or invalid.
        const QString text = string(table, "power", false, at, what);
        if (text.isEmpty())
            return std::nullopt;
        if (text != QLatin1String("25W") && text != QLatin1String("1W")) {
            problem(*table.get("power"), ExerciseFile::tr("\"power\" must be \"25W\" or \"1W\""));
            return std::nullopt;
        }
        return text == QLatin1String("1W");
    }

    // The sea keys of a station or trainee; true when one of them puts the
    // exercise on a sea (anything but a position in whole degrees).
    bool sea(const toml::table &table, const FilePlace &at, const QString &what, SeaPlace &place, bool coastAllowed)
    {
        const QString text = string(table, "position", false, at, what);
        // Fields of place are assigned only for keys that are given and valid, so a caller's
        // defaults survive otherwise.
        place.position = position(table, text);
        // Whole degrees alone, as older files have them, keep the exercise off the sea.
        static const QRegularExpression wholeDegrees(QStringLiteral("^\\s*\\d{1,2}[NS]\\s+\\d{1,3}[EW]\\s*$"));
        // "43N 007E" matches wholeDegrees and leaves onSea false. "41 07.512N 009 33.048E" does
        // not match, so it puts the exercise on the sea.
        bool onSea = place.position && !wholeDegrees.match(text).hasMatch();
        if (const std::optional<double> c = number(table, "course", 0, 360)) {
            place.course = *c;
            onSea = true;
        }
        if (const std::optional<double> v = number(table, "speed", 0, 60)) {
            place.speed = *v;
            onSea = true;
        }
        if (const std::optional<double> h = number(table, "antenna", 1, 1000)) {
            place.antenna = *h;
            onSea = true;
        }
        if (const std::optional<bool> low = power(table, at, what)) {
            place.lowPower = *low;
            onSea = true;
        }
        // Only stations may be a coast station or have an area; trainees pass false here, and
        // their tables reject those keys in onlyKeys.
        if (coastAllowed) {
            const QString kind = string(table, "kind", false, at, what);
            if (!kind.isEmpty() && kind != QLatin1String("coast") && kind != QLatin1String("ship"))
                problem(*table.get("kind"), ExerciseFile::tr("\"kind\" must be \"coast\" or \"ship\""));
            // Absent, "ship" and an invalid kind all leave coast false.
            place.coast = kind == QLatin1String("coast");
            // Any kind given, even "ship", puts the exercise on the sea.
            onSea = onSea || !kind.isEmpty();
            if (const std::optional<double> a = number(table, "area", 1, 500)) {
                place.areaNm = *a;
                onSea = true;
            }
        }
        // Course, speed, antenna, power or kind without a usable position is reported, since a sea
        // place needs somewhere to be.
        if (onSea && !place.position)
            problem(at, ExerciseFile::tr("%1 on the sea needs \"position\"").arg(what));
        return onSea;
    }

    bool boolean(const toml::table &table, const char *key, bool fallback)
    {
        // A missing key or a non-boolean value gives the fallback; only the second is reported.
        const toml::node *node = table.get(key);
        if (!node)
            return fallback;
        if (!node->is_boolean()) {
            problem(*node, ExerciseFile::tr("\"%1\" must be true or false").arg(QLatin1String(key)));
            return fallback;
        }
        return node->as_boolean()->get();
    }

    void mmsi(const toml::table &table, const char *key, const QString &value)
    {
        // Empty values are skipped because a missing required MMSI has already been reported by
        // string(). A non-empty value must have come from this key, since its node is
        // dereferenced.
        static const QRegularExpression nineDigits(QStringLiteral("^[0-9]{9}$"));
        if (!value.isEmpty() && !nineDigits.match(value).hasMatch())
            problem(*table.get(key), ExerciseFile::tr("\"%1\" must be an MMSI of nine digits").arg(QLatin1String(key)));
    }

    void channel(const toml::table &table, const char *key, const QString &value)
    {
        // Exactly two digits: "6" and "106" are rejected, "06" passes. Empty means not given.
        static const QRegularExpression twoDigits(QStringLiteral("^[0-9]{2}$"));
        if (!value.isEmpty() && !twoDigits.match(value).hasMatch())
            problem(*table.get(key),
                    ExerciseFile::tr("\"%1\" must be a channel of two digits, such as \"06\"").arg(QLatin1String(key)));
    }

    // A WAV file named relative to the exercise file; it must be there.
    QString wav(const toml::table &table, const char *key, const QString &value)
    {
        if (value.isEmpty())
            return value;
        // A relative name is resolved against the exercise file's folder, and an absolute name
        // stays as it is. The path is returned even when the file is missing, so the problem is
        // recorded but the value kept.
        QString path = QDir(m_folder).absoluteFilePath(value);
        if (!QFileInfo(path).isFile())
            problem(*table.get(key), ExerciseFile::tr("\"%1\": no file %2").arg(QLatin1String(key), path));
        return path;
    }

private:
    QList<ExerciseFile::Problem> &m_problems;
    QString m_folder;
};

// Returns the array of [[key]] tables, or nullptr. A missing key is silent. Any other form is
// reported, and the caller skips the section. When an array is returned, its elements are tables,
// which is what lets callers dereference node.as_table().
const toml::array *table_array(const toml::table &root, const char *key, Reader &reader)
{
    const toml::node *node = root.get(key);
    if (!node)
        return nullptr;
    const toml::array *array = node->as_array();
    if (!array || !array->is_array_of_tables()) {
        reader.problem(*node, ExerciseFile::tr("\"%1\" must be written as [[%1]] tables").arg(QLatin1String(key)));
        return nullptr;
    }
    return array;
}

} // namespace

namespace {
// The whole degrees a station's settings hold; the sea keeps the rest.
void take_position(const GeoPosition &p, SimulatedStationProfile *profile)
{
    // Splits the position into the whole degrees and hemispheres a station's call settings use;
    // the exact position stays in the profile's sea place.
    const GeoPosition::CallPieces pieces = p.callPieces();
    profile->latitudeDegrees = pieces.latd;
    profile->northSouth = pieces.ns;
    profile->longitudeDegrees = pieces.lond;
    profile->eastWest = pieces.ew;
    profile->sea.position = p;
}
} // namespace

// On text that does not parse, the profile is left untouched and false is returned.
bool ExerciseFile::readPosition(const QString &text, SimulatedStationProfile *profile)
{
    const std::optional<GeoPosition> p = GeoPosition::parse(text);
    if (p)
        take_position(*p, profile);
    return p.has_value();
}

qint64 ExerciseFile::duration(const QString &text)
{
    // Accepts optional hours ("2h"), minutes ("30m") and seconds ("45s", or a bare number), in
    // that order, with optional spaces. For example, "1m30s" gives 60 + 30 = 90 s, which is 90000
    // ms.
    static const QRegularExpression form(QStringLiteral("^\\s*(?:(\\d+)h)?\\s*(?:(\\d+)m)?\\s*(?:(\\d+)s?)?\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    // Every part of the pattern is optional, so blank text would match and is rejected here.
    if (!m.hasMatch() || text.trimmed().isEmpty())
        return -1;
    // Each part on its own first: more than a day in any of them is too long,
    // and the sum can then not overflow.
    const qint64 unitSeconds[] = {3600, 60, 1};
    qint64 seconds = 0;
    for (int part = 0; part < 3; ++part) {
        const QString digits = m.captured(part + 1);
        if (digits.isEmpty())
            continue;
        bool ok = false;
        // More than 12 digits is treated as too long without converting, so toLongLong cannot
        // overflow.
        const qint64 n = digits.size() <= 12 ? digits.toLongLong(&ok) : 0;
        // Any part above 86400 is already more than a day, whatever its unit. The caller can tell
        // this result, MaxDurationMs + 1, from a badly formed one, which is -1.
        if (!ok || n > MaxDurationMs / 1000)
            return MaxDurationMs + 1;
        seconds += n * unitSeconds[part];
    }
    // "25h" passes the per-part check (25 < 86400) but sums to 90000 s, so the result is capped at
    // MaxDurationMs + 1 and reported as too long.
    return std::min(seconds * 1000, MaxDurationMs + 1);
}

ExerciseFile ExerciseFile::load(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an exercise with only its path and one problem at place
    // 0,0, which sorts before any real place.
    if (!file.open(QIODevice::ReadOnly)) {
        ExerciseFile out;
        out.m_problems.append({{0, 0}, ExerciseFile::tr("cannot be read: %1").arg(file.errorString())});
        out.m_exercise.path = path;
        return out;
    }
    // Read to the limit and one byte more, whatever the file is: a pipe or
    // a device tells no size, and a read may bring less than asked.
    QByteArray bytes;
    // At most MaxFileBytes + 1 bytes are read in total, so a larger file is detected without
    // reading all of it.
    while (bytes.size() <= MaxFileBytes) {
        const QByteArray chunk = file.read(MaxFileBytes + 1 - bytes.size());
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    // Holding more than MaxFileBytes means the file is too large, and nothing is parsed.
    if (bytes.size() > MaxFileBytes) {
        ExerciseFile out;
        out.m_problems.append({{0, 0}, ExerciseFile::tr("is larger than 4 MiB, the most an exercise file may be")});
        out.m_exercise.path = path;
        return out;
    }
    // The bytes are decoded as UTF-8 here; parse encodes them back for the scanner and the TOML
    // library.
    return parse(QString::fromUtf8(bytes), path);
}

QStringList Variant::fieldsFor(const QString &kind)
{
    // Returns the [[variant]] keys that an inject of this kind may vary. For example, "distress"
    // gives mmsi, nature and position, "routine" gives mmsi and channel, and any "all_ships" kind
    // gives nothing.
    if (kind == QLatin1String("voice"))
        return {QStringLiteral("channel")};
    if (kind.startsWith(QLatin1String("all_ships")))
        return {};
    QStringList fields{QStringLiteral("mmsi")};
    if (kind == QLatin1String("distress") || kind == QLatin1String("distress_ack"))
        fields << QStringLiteral("nature");
    if (kind == QLatin1String("distress") || kind == QLatin1String("position_report")
        || kind == QLatin1String("position_reply"))
        fields << QStringLiteral("position");
    if (kind == QLatin1String("routine") || kind == QLatin1String("group") || kind == QLatin1String("routine_ack"))
        fields << QStringLiteral("channel");
    return fields;
}

QStringList Fault::kinds()
{
    // The fault kinds a [[fault]] may name. This order is also the order shown in its error
    // message.
    return {QStringLiteral("voice_on_channel"), QStringLiteral("routine_channel_not_working"),
            QStringLiteral("distress_ack_by_ship"), QStringLiteral("long_on_16"), QStringLiteral("call_without_voice")};
}

ExerciseFile ExerciseFile::parse(const QString &text, const QString &path)
{
    ExerciseFile out;
    Exercise &x = out.m_exercise;
    x.path = path;
    toml::table root;
    // The same UTF-8 bytes feed the depth scan and the parser, so their line numbers agree.
    const QByteArray utf8 = text.toUtf8();
    // The depth check runs before the library sees the text. Too deep input returns with this
    // single problem and nothing read.
    if (const std::optional<FilePlace> at = too_deep(utf8)) {
        out.m_problems.append(
            {*at, ExerciseFile::tr("nests deeper than %1 levels (dotted keys, tables or arrays)").arg(MaxNesting)});
        return out;
    }
    try {
        // A syntax error stops the library at its first fault, so only that one problem is
        // reported for the file.
        root = toml::parse(std::string_view(utf8.constData(), size_t(utf8.size())), path.toStdString());
    } catch (const toml::parse_error &error) {
        out.m_problems.append(
            {{int(error.source().begin.line), int(error.source().begin.column)}, text_of(error.description())});
        return out;
    }
    // Relative WAV names are resolved against the directory that holds the exercise file.
    Reader r(out.m_problems, QFileInfo(path).absolutePath());
    r.onlyKeys(root, ExerciseFile::tr("the file"),
               {"exercise", "station", "inject", "expect", "task", "fault", "exam", "trainee", "variant", "range",
                "default_trainee"});

    // An "exercise" key that is not a table counts as missing and is reported at the file's first
    // line.
    const toml::table *head = root.get_as<toml::table>("exercise");
    if (!head) {
        r.problem(FilePlace{1, 1}, ExerciseFile::tr("the file needs an [exercise] table with its title"));
    } else {
        const FilePlace at = place_of(*head);
        r.onlyKeys(*head, QStringLiteral("[exercise]"), {"title", "description", "duration"});
        x.title = r.string(*head, "title", true, at, QStringLiteral("[exercise]"));
        x.description = r.string(*head, "description", false, at, QString());
        // A duration of 0 (also the result when the value is invalid) means none was given; it is
        // derived from the injects and expectations near the end.
        x.durationMs = r.duration(*head, "duration", false, at, QString(), 0);
    }

    // Names and MMSIs already seen among stations, so that a repeat is reported at its second
    // occurrence.
    QSet<QString> names, mmsis;
    if (const toml::array *stations = table_array(root, "station", r)) {
        for (const toml::node &node : *stations) {
            const toml::table &t = *node.as_table();
            SimulatedStationProfile s;
            s.place = place_of(t);
            const QString what = QStringLiteral("[[station]]");
            r.onlyKeys(t, what,
                       {"name", "mmsi", "position", "answers", "delay", "distress_delay", "working_channels",
                        "spoken_reply", "reply_after", "course", "speed", "antenna", "power", "kind", "area"});
            s.name = r.string(t, "name", true, s.place, what);
            s.mmsi = r.string(t, "mmsi", true, s.place, what);
            r.mmsi(t, "mmsi", s.mmsi);
            if (!s.name.isEmpty() && names.contains(s.name))
                r.problem(*t.get("name"), ExerciseFile::tr("a second station named \"%1\"").arg(s.name));
            if (!s.mmsi.isEmpty() && mmsis.contains(s.mmsi))
                r.problem(*t.get("mmsi"), ExerciseFile::tr("a second station with MMSI %1").arg(s.mmsi));
            // Empty values are inserted too, but the duplicate checks above skip empty ones, so
            // they never clash.
            names.insert(s.name);
            mmsis.insert(s.mmsi);
            // sea() is called before the OR, so its problems are reported even when the exercise
            // is already on the sea.
            x.hasSea = r.sea(t, s.place, what, s.sea, true) || x.hasSea;
            // Only a valid position updates the degrees in the profile; without one they keep
            // their defaults.
            if (s.sea.position)
                take_position(*s.sea.position, &s);
            s.answers = r.strings(t, "answers");
            // Each unknown answer is reported, at the "answers" list, since its items have no key
            // of their own.
            for (const QString &a : s.answers)
                if (!AnswerKinds.contains(a))
                    r.problem(*t.get("answers"), ExerciseFile::tr("\"answers\" has \"%1\"; a station answers: %2")
                                                     .arg(a, AnswerKinds.join(QStringLiteral(", "))));
            // An absent or invalid delay keeps the profile's default. The result is at most
            // 86,400,000 ms, which fits in an int.
            s.answerDelayMs = int(r.duration(t, "delay", false, s.place, what, s.answerDelayMs));
            s.distressDelayMs = int(r.duration(t, "distress_delay", false, s.place, what, s.distressDelayMs));
            s.workingChannels = r.strings(t, "working_channels");
            for (const QString &c : s.workingChannels)
                r.channel(t, "working_channels", c);
            // The text is read first, so a wrong type is reported, and then resolved to a path and
            // checked on disk.
            s.spokenReply = r.wav(t, "spoken_reply", r.string(t, "spoken_reply", false, s.place, what));
            s.replyAfterMs = int(r.duration(t, "reply_after", false, s.place, what, s.replyAfterMs));
            x.stations.append(s);
        }
    }

    // Inject ids seen so far, for reporting duplicates.
    QSet<QString> ids;
    // The sea's range model, and where a trainee off the roster is.
    if (const toml::node *node = root.get("range")) {
        if (const toml::table *t = node->as_table()) {
            const QString what = QStringLiteral("[range]");
            r.onlyKeys(*t, what, {"k", "low_power", "voice_clean", "voice_unreadable", "voice_lost"});
            RadioRange &m = x.range;
            // Each key that is absent or out of range keeps the model's default value.
            m.k = r.number(*t, "k", 0.5, 10).value_or(m.k);
            m.lowPowerFactor = r.number(*t, "low_power", 0.05, 1).value_or(m.lowPowerFactor);
            m.voiceClean = r.number(*t, "voice_clean", 0.05, 5).value_or(m.voiceClean);
            m.voiceUnreadable = r.number(*t, "voice_unreadable", 0.05, 5).value_or(m.voiceUnreadable);
            m.voiceLost = r.number(*t, "voice_lost", 0.05, 5).value_or(m.voiceLost);
            // The ordering is checked on the merged values, so a single given key can clash with a
            // default.
            if (!m.isValid())
                r.problem(*t, ExerciseFile::tr("[range] needs voice_clean < voice_unreadable <= voice_lost"));
            // Any [range] table puts the exercise on the sea, even an invalid one.
            x.hasSea = true;
        } else {
            r.problem(*node, ExerciseFile::tr("\"range\" must be a [range] table"));
        }
    }
    if (const toml::node *node = root.get("default_trainee")) {
        if (const toml::table *t = node->as_table()) {
            const QString what = QStringLiteral("[default_trainee]");
            r.onlyKeys(*t, what, {"position", "course", "speed", "antenna", "power"});
            // Unlike stations and trainees, a default trainee's position in whole degrees also
            // puts the exercise on the sea.
            x.hasSea = r.sea(*t, place_of(*t), what, x.defaultTrainee, false) || x.defaultTrainee.position || x.hasSea;
        } else {
            r.problem(*node, ExerciseFile::tr("\"default_trainee\" must be a [default_trainee] table"));
        }
    }

    if (const toml::array *injects = table_array(root, "inject", r)) {
        for (const toml::node &node : *injects) {
            const toml::table &t = *node.as_table();
            Inject i;
            i.place = place_of(t);
            const QString what = QStringLiteral("[[inject]]");
            r.onlyKeys(t, what,
                       {"id", "at", "from", "kind", "to", "nature", "channel", "able", "wav", "repeat", "repeat_max",
                        "acknowledged_by", "position", "course", "speed", "power"});
            // Duplicate ids are reported at the later inject; the first one keeps the id.
            i.id = r.string(t, "id", true, i.place, what);
            if (!i.id.isEmpty() && ids.contains(i.id))
                r.problem(*t.get("id"), ExerciseFile::tr("a second inject with id \"%1\"").arg(i.id));
            ids.insert(i.id);
            // An inject without a valid "at" starts at 0 ms.
            i.atMs = r.duration(t, "at", true, i.place, what, 0);
            i.kind = r.string(t, "kind", true, i.place, what);
            // A change of the sea names a played station by "from", or a trainee by "to".
            const bool seaKind = Inject::seaKinds().contains(i.kind);
            // A sea change may instead name a trainee by "to", so "from" is required only for
            // other kinds.
            i.from = r.string(t, "from", !seaKind, i.place, what);
            // Stations were all read above, so x.station can find any of them by name.
            if (!i.from.isEmpty() && !x.station(i.from))
                r.problem(*t.get("from"), ExerciseFile::tr("\"from\" names no [[station]]: \"%1\"").arg(i.from));
            // A known call kind, "voice" and the sea's changes are all accepted; anything else is
            // reported with the lists of valid kinds.
            if (!i.kind.isEmpty() && !call_kind::is_known(i.kind) && i.kind != QLatin1String("voice") && !seaKind)
                r.problem(*t.get("kind"),
                          ExerciseFile::tr("\"kind\" must be \"voice\", one of the sea's changes (%1) or one of: %2")
                              .arg(Inject::seaKinds().join(QStringLiteral(", ")),
                                   (call_kind::calls() + call_kind::acknowledgements()).join(QStringLiteral(", "))));
            if (seaKind) {
                x.hasSea = true;
                i.sea.position = r.position(t, i.place, what);
                i.sea.course = r.number(t, "course", 0, 360);
                i.sea.speed = r.number(t, "speed", 0, 60);
                i.sea.lowPower = r.power(t, i.place, what);
                // gps_back sets gps to true and gps_loss to false; other sea kinds leave it unset.
                if (i.kind == QLatin1String("gps_loss") || i.kind == QLatin1String("gps_back"))
                    i.sea.gps = i.kind == QLatin1String("gps_back");
                if (i.kind == QLatin1String("move") && !i.sea.position && !i.sea.course && !i.sea.speed)
                    r.problem(i.place, ExerciseFile::tr("a \"move\" needs \"position\", \"course\" or \"speed\""));
                if (i.kind == QLatin1String("power") && !i.sea.lowPower)
                    r.problem(i.place, ExerciseFile::tr("a \"power\" change needs \"power\" (\"25W\" or \"1W\")"));
                // The check is true when both "from" and "to" are given and when neither is. For
                // example, from "A" with no "to" gives false == true, so nothing is reported.
                if (i.from.isEmpty() == (t.get("to") == nullptr))
                    r.problem(i.place, ExerciseFile::tr("a change of the sea names a station (\"from\") or a "
                                                        "trainee (\"to\"), one of them"));
            } else {
                // Sea keys on a call or voice inject are reported one by one.
                for (const char *key : {"position", "course", "speed", "power"})
                    if (t.get(key))
                        r.problem(*t.get(key),
                                  ExerciseFile::tr("\"%1\" belongs to a change of the sea (%2)")
                                      .arg(QLatin1String(key), Inject::seaKinds().join(QStringLiteral(", "))));
            }
            i.to = r.string(t, "to", false, i.place, what);
            // The trainee sentinel is exempt from the nine-digit MMSI check.
            if (i.to != Inject::traineeStation())
                r.mmsi(t, "to", i.to);
            const bool needsTo = i.kind != QLatin1String("voice") && i.kind != QLatin1String("distress")
                                 && !i.kind.startsWith(QLatin1String("all_ships"));
            // Only known call kinds are checked, so sea changes and kinds already reported as
            // unknown raise nothing more here.
            if (needsTo && i.to.isEmpty() && call_kind::is_known(i.kind))
                r.problem(i.place, ExerciseFile::tr("an inject of kind \"%1\" needs \"to\" (an MMSI)").arg(i.kind));
            i.nature = r.string(t, "nature", false, i.place, what);
            // Absent nature defaults to "01" for every kind. A given one must be two characters
            // from 1 to 11: "1" and "12" fail, and non-digits read as 0 and fail.
            if (i.nature.isEmpty())
                i.nature = QStringLiteral("01");
            else if (i.nature.size() != 2 || i.nature.toInt() < 1 || i.nature.toInt() > 11)
                r.problem(*t.get("nature"),
                          ExerciseFile::tr("\"nature\" must be a nature of distress from \"01\" to \"11\""));
            i.channel = r.string(t, "channel", false, i.place, what);
            r.channel(t, "channel", i.channel);
            const bool needsChannel = i.kind == QLatin1String("routine") || i.kind == QLatin1String("group")
                                      || i.kind == QLatin1String("routine_ack") || i.kind == QLatin1String("voice");
            if (needsChannel && i.channel.isEmpty())
                r.problem(i.place, ExerciseFile::tr("an inject of kind \"%1\" needs \"channel\"").arg(i.kind));
            // An inject is able unless "able" says otherwise.
            i.able = r.boolean(t, "able", true);
            // Only a voice inject must name a WAV file.
            i.wav = r.wav(t, "wav", r.string(t, "wav", i.kind == QLatin1String("voice"), i.place, what));
            i.repeatMs = r.duration(t, "repeat", false, i.place, what, 0);
            // An absent or invalid repeat_max keeps the Inject default.
            i.repeatMax = r.count(t, "repeat_max", i.repeatMax, 1, 100);
            i.acknowledgedBy = r.strings(t, "acknowledged_by");
            // The minimum is checked in milliseconds after conversion. An invalid "repeat" falls
            // back to 0, so it is reported here too.
            if ((t.get("repeat") || t.get("acknowledged_by")) && i.kind != QLatin1String("distress"))
                r.problem(i.place, ExerciseFile::tr("only a distress alert repeats (\"repeat\", \"acknowledged_by\")"));
            else if (t.get("repeat") && i.repeatMs < 10000)
                r.problem(*t.get("repeat"), ExerciseFile::tr("\"repeat\" must be at least 10 s"));
            x.injects.append(i);
        }
    }

    // An [[expect]] is judged and shown; a [[task]] of an exam also scores.
    // An exam whose tasks are all worth nothing passes everyone at 0 of 0.
    std::optional<FilePlace> firstTask;
    int taskPoints = 0;
    // The first pass reads [[expect]] and the second reads [[task]]; both fill x.expectations.
    // Only tasks take the scoring keys and the kinds voice, relay and position_manual.
    for (const bool task : {false, true}) {
        const toml::array *expects = table_array(root, task ? "task" : "expect", r);
        if (!expects)
            continue;
        for (const toml::node &node : *expects) {
            const toml::table &t = *node.as_table();
            Expectation e;
            e.place = place_of(t);
            const QString what = task ? QStringLiteral("[[task]]") : QStringLiteral("[[expect]]");
            QStringList keys{"id", "text", "kind", "after", "within", "to", "channel"};
            if (task)
                keys << QStringList{"nature", "min_seconds", "points",        "within_nm",
                                    "says",   "position",    "within_minutes"};
            r.onlyKeys(t, what, keys);
            e.id = r.string(t, "id", true, e.place, what);
            e.text = r.string(t, "text", false, e.place, what);
            e.kind = r.string(t, "kind", true, e.place, what);
            // These kinds are only valid on a task; on an [[expect]] they stay false and the kind
            // must be a known call or procedure.
            const bool voice = task && e.kind == QLatin1String("voice");
            // Tasks of a sea: a relay by voice of an alert a coast station
            // could not hear; a position given by hand after a GPS loss.
            const bool relay = task && e.kind == QLatin1String("relay");
            const bool manual = task && e.kind == QLatin1String("position_manual");
            if (!e.kind.isEmpty() && !voice && !relay && !manual && !call_kind::is_known(e.kind)
                && !call_kind::procedures().contains(e.kind))
                r.problem(*t.get("kind"),
                          ExerciseFile::tr("\"kind\" must be one of: %1")
                              .arg((call_kind::calls() + call_kind::acknowledgements() + call_kind::procedures()
                                    + (task ? QStringList{"voice", "relay", "position_manual"} : QStringList()))
                                       .join(QStringLiteral(", "))));
            e.after = r.string(t, "after", false, e.place, what);
            // Injects were all read above, so any id can be looked up here.
            if (!e.after.isEmpty() && !x.inject(e.after))
                r.problem(*t.get("after"), ExerciseFile::tr("\"after\" names no [[inject]] id: \"%1\"").arg(e.after));
            // A missing or invalid "within" gives 0 ms.
            e.withinMs = r.duration(t, "within", true, e.place, what, 0);
            e.to = r.string(t, "to", false, e.place, what);
            // A station's name stands for its MMSI.
            if (const SimulatedStationProfile *s = x.station(e.to))
                e.to = s->mmsi;
            else
                r.mmsi(t, "to", e.to);
            e.channel = r.string(t, "channel", false, e.place, what);
            // A voice task may follow the channel the trainee agreed.
            if (!(voice && e.channel == ExpectationTracker::agreedChannel()))
                r.channel(t, "channel", e.channel);
            if (voice && e.channel.isEmpty())
                r.problem(e.place, ExerciseFile::tr("a task of kind \"voice\" needs \"channel\""));
            if (relay) {
                // A relay with no channel defaults to channel 16.
                if (e.channel.isEmpty())
                    e.channel = QStringLiteral("16");
                if (e.after.isEmpty() || e.to.isEmpty())
                    r.problem(e.place, ExerciseFile::tr("a task of kind \"relay\" needs \"after\" (the distress "
                                                        "alert's inject) and \"to\" (the coast station)"));
            }
            if (manual) {
                // An empty or unknown "after" finds no inject, and is reported the same as a wrong
                // kind.
                const Inject *loss = x.inject(e.after);
                if (!loss || loss->kind != QLatin1String("gps_loss"))
                    r.problem(e.place, ExerciseFile::tr("a task of kind \"position_manual\" needs \"after\" naming "
                                                        "a \"gps_loss\" inject"));
                // The default tolerance is 1 nautical mile. "within_nm" may be an integer or a
                // float; any other type gives no value and is reported.
                e.toleranceNm = 1;
                if (const toml::node *n = t.get("within_nm")) {
                    const std::optional<double> nm =
                        n->is_integer() ? std::optional<double>(double(*n->value<int64_t>())) : n->value<double>();
                    if (!nm || *nm <= 0 || *nm > 1000)
                        r.problem(*n, ExerciseFile::tr("\"within_nm\" must be a distance in nautical miles, "
                                                       "more than 0 and at most 1000"));
                    else
                        e.toleranceNm = *nm;
                }
            }
            if (voice) {
                // What the talk must be heard to say, as its station recognised it.
                static const QStringList parts{"mayday",   "relay",  "panpan",     "securite", "this_is", "name",
                                               "position", "nature", "assistance", "persons",  "over"};
                // Each unknown part is reported at the "says" list, and the whole list is kept.
                e.says = r.strings(t, "says");
                for (const QString &part : std::as_const(e.says))
                    if (!parts.contains(part))
                        r.problem(*t.get("says"), ExerciseFile::tr("\"says\" has \"%1\"; a talk says: %2")
                                                      .arg(part, parts.join(QStringLiteral(", "))));
                const QString position = r.string(t, "position", false, e.place, what);
                if (!position.isEmpty() && position != QLatin1String("from_alert"))
                    r.problem(*t.get("position"),
                              ExerciseFile::tr("\"position\" must be \"from_alert\" (the trainee's distress alert)"));
                if (position == QLatin1String("from_alert")) {
                    // "from_alert" sets a default tolerance of 1 minute of arc, which
                    // "within_minutes" may replace with 0 to 600.
                    e.spokenPositionMinutes = 1;
                    if (const toml::node *n = t.get("within_minutes")) {
                        const std::optional<double> minutes =
                            n->is_integer() ? std::optional<double>(double(*n->value<int64_t>())) : n->value<double>();
                        if (!minutes || *minutes < 0 || *minutes > 600)
                            r.problem(*n, ExerciseFile::tr("\"within_minutes\" must be minutes of arc, from 0 "
                                                           "to 600"));
                        else
                            e.spokenPositionMinutes = *minutes;
                    }
                }
            } else {
                for (const char *key : {"says", "position", "within_minutes"})
                    if (const toml::node *n = t.get(key))
                        r.problem(*n,
                                  ExerciseFile::tr("\"%1\" is for a task of kind \"voice\"").arg(QLatin1String(key)));
            }
            if (task) {
                // Task nature has no default here, unlike an inject's; empty means it is not
                // checked.
                e.nature = r.string(t, "nature", false, e.place, what);
                if (!e.nature.isEmpty() && (e.nature.size() != 2 || e.nature.toInt() < 1 || e.nature.toInt() > 11))
                    r.problem(*t.get("nature"),
                              ExerciseFile::tr("\"nature\" must be a nature of distress from \"01\" to \"11\""));
                e.minMs = r.duration(t, "min_seconds", false, e.place, what, 0);
                // Each task is worth 1 point unless "points" says otherwise. Their sum and the
                // first task's place feed the zero-points check after the roster.
                e.points = r.count(t, "points", 1, 0, 1000);
                taskPoints += e.points;
                if (!firstTask)
                    firstTask = e.place;
            }
            // An expectation without text is shown by its id.
            if (e.text.isEmpty())
                e.text = e.id;
            x.expectations.append(e);
        }
    }

    if (const toml::array *faults = table_array(root, "fault", r)) {
        for (const toml::node &node : *faults) {
            const toml::table &t = *node.as_table();
            Fault f;
            f.place = place_of(t);
            const QString what = QStringLiteral("[[fault]]");
            r.onlyKeys(t, what, {"kind", "text", "channel", "seconds", "within", "points"});
            f.kind = r.string(t, "kind", true, f.place, what);
            if (!f.kind.isEmpty() && !Fault::kinds().contains(f.kind))
                r.problem(
                    *t.get("kind"),
                    ExerciseFile::tr("\"kind\" must be one of: %1").arg(Fault::kinds().join(QStringLiteral(", "))));
            f.text = r.string(t, "text", false, f.place, what);
            // The required keys depend on the kind: channel for voice_on_channel, seconds for
            // long_on_16 and within for call_without_voice.
            f.channel = r.string(t, "channel", f.kind == QLatin1String("voice_on_channel"), f.place, what);
            r.channel(t, "channel", f.channel);
            // "seconds" goes through duration(), so "1m30s" is accepted as well as 90.
            f.limitMs = r.duration(t, "seconds", f.kind == QLatin1String("long_on_16"), f.place, what, 0);
            f.withinMs = r.duration(t, "within", f.kind == QLatin1String("call_without_voice"), f.place, what, 0);
            f.points = r.count(t, "points", 1, 0, 1000);
            // A default text is built from the kind. For example, long_on_16 with seconds 90 reads
            // "talked on channel 16 longer than 90 s"; other kinds show their kind name.
            if (f.text.isEmpty())
                f.text = f.kind == QLatin1String("voice_on_channel")
                             ? ExerciseFile::tr("talked on channel %1").arg(f.channel)
                         : f.kind == QLatin1String("long_on_16")
                             ? ExerciseFile::tr("talked on channel 16 longer than %1 s").arg(f.limitMs / 1000)
                             : f.kind;
            x.faults.append(f);
        }
    }

    if (const toml::table *exam = root.get_as<toml::table>("exam")) {
        r.onlyKeys(*exam, QStringLiteral("[exam]"), {"pass_mark", "variants", "centre", "examiner"});
        // Without a pass_mark, or with an invalid one, the pass mark is 70.
        x.passMark = r.count(*exam, "pass_mark", 70, 0, 100);
        x.centre = r.string(*exam, "centre", false, place_of(*exam), QStringLiteral("[exam]"));
        x.examiner = r.string(*exam, "examiner", false, place_of(*exam), QStringLiteral("[exam]"));
        const QString variants = r.string(*exam, "variants", false, place_of(*exam), QStringLiteral("[exam]"));
        if (!variants.isEmpty() && variants != QLatin1String("per trainee") && variants != QLatin1String("shared"))
            r.problem(*exam->get("variants"), ExerciseFile::tr("\"variants\" must be \"per trainee\" or \"shared\""));
        // Only "per trainee" turns per-trainee variants on; "shared", absent and invalid values
        // all leave them off.
        x.variantsPerTrainee = variants == QLatin1String("per trainee");
    }
    if (const toml::array *variants = table_array(root, "variant", r)) {
        for (const toml::node &node : *variants) {
            const toml::table &t = *node.as_table();
            Variant v;
            v.place = place_of(t);
            const QString what = QStringLiteral("[[variant]]");
            r.onlyKeys(t, what, {"inject", "mmsi", "position", "nature", "channel"});
            v.inject = r.string(t, "inject", true, v.place, what);
            // Injects were read above, so a variant can name any inject id.
            const Inject *inject = x.inject(v.inject);
            if (!v.inject.isEmpty() && !inject)
                r.problem(*t.get("inject"),
                          ExerciseFile::tr("\"inject\" names no [[inject]] id: \"%1\"").arg(v.inject));
            v.mmsi = r.string(t, "mmsi", false, v.place, what);
            r.mmsi(t, "mmsi", v.mmsi);
            v.position = r.string(t, "position", false, v.place, what);
            // Latitude must be 0 to 89 and longitude up to three digits, which the check below
            // limits to 179. For example, "44N 008E" passes and "44N 180E" is reported.
            static const QRegularExpression degrees(QStringLiteral("^([0-8]?[0-9])([NS]) ([01]?[0-9]?[0-9])([EW])$"));
            const QRegularExpressionMatch m = degrees.match(v.position);
            // Minutes are drawn on top: 180 whole degrees would pass the date line.
            if (!v.position.isEmpty() && (!m.hasMatch() || m.captured(3).toInt() > 179))
                r.problem(*t.get("position"),
                          ExerciseFile::tr("\"position\" must be whole degrees such as \"44N 008E\""));
            v.nature = r.string(t, "nature", false, v.place, what);
            if (!v.nature.isEmpty() && (v.nature.size() != 2 || v.nature.toInt() < 1 || v.nature.toInt() > 11))
                r.problem(*t.get("nature"),
                          ExerciseFile::tr("\"nature\" must be a nature of distress from \"01\" to \"11\""));
            v.channel = r.string(t, "channel", false, v.place, what);
            r.channel(t, "channel", v.channel);
            // Fields are checked against the inject's kind only when the inject exists; an unknown
            // inject was already reported.
            if (inject) {
                const QStringList allowed = Variant::fieldsFor(inject->kind);
                for (const char *field : {"mmsi", "position", "nature", "channel"})
                    if (t.get(field) && !allowed.contains(QLatin1String(field)))
                        r.problem(*t.get(field), ExerciseFile::tr("an inject of kind \"%1\" has no \"%2\" to vary")
                                                     .arg(inject->kind, QLatin1String(field)));
            }
            x.variants.append(v);
        }
    }
    if (const toml::array *trainees = table_array(root, "trainee", r)) {
        // The size is reported, but every trainee is still read and checked.
        if (trainees->size() > size_t(ExerciseFile::MaxTrainees))
            r.problem(*trainees, ExerciseFile::tr("the roster holds %1 trainees; an exam takes at most %2")
                                     .arg(trainees->size())
                                     .arg(ExerciseFile::MaxTrainees));
        QSet<QString> seen;
        for (const toml::node &node : *trainees) {
            const toml::table &t = *node.as_table();
            RosterEntry who;
            who.place = place_of(t);
            const QString what = QStringLiteral("[[trainee]]");
            r.onlyKeys(t, what, {"name", "mmsi", "position", "course", "speed", "antenna", "power"});
            // sea() runs before the OR so that its problems are always reported.
            x.hasSea = r.sea(t, who.place, what, who.sea, false) || x.hasSea;
            who.name = r.string(t, "name", false, who.place, what);
            who.mmsi = r.string(t, "mmsi", true, who.place, what);
            r.mmsi(t, "mmsi", who.mmsi);
            // A repeated MMSI is reported at the later trainee.
            if (!who.mmsi.isEmpty() && seen.contains(who.mmsi))
                r.problem(*t.get("mmsi"), ExerciseFile::tr("a second trainee with MMSI %1").arg(who.mmsi));
            seen.insert(who.mmsi);
            // A trainee the exercise plays could never be heard, nor score.
            for (const SimulatedStationProfile &s : std::as_const(x.stations))
                if (!who.mmsi.isEmpty() && s.mmsi == who.mmsi)
                    r.problem(
                        *t.get("mmsi"),
                        ExerciseFile::tr("MMSI %1 is the played station %2's, not a trainee's").arg(who.mmsi, s.name));
            x.trainees.append(who);
        }
        // A variant that calls from a trainee's MMSI would make the trainee a played station.
        for (const Variant &v : std::as_const(x.variants))
            if (!v.mmsi.isEmpty() && seen.contains(v.mmsi))
                r.problem(v.place, ExerciseFile::tr("a [[variant]] calls from MMSI %1, a trainee's").arg(v.mmsi));
    }
    if (firstTask && taskPoints == 0)
        r.problem(*firstTask, ExerciseFile::tr("every [[task]] is worth 0 points: everyone would pass"));

    // variantsPerTrainee can only be true when an [exam] table was read, so the lookup here finds
    // that table.
    if (x.variantsPerTrainee && x.trainees.isEmpty())
        r.problem(place_of(*root.get_as<toml::table>("exam")),
                  ExerciseFile::tr("variants per trainee need the roster ([[trainee]]) to address each trainee"));

    if (x.durationMs <= 0) {
        // Long enough for the last inject and every answer it expects.
        qint64 end = 0;
        for (const Inject &i : x.injects)
            end = std::max(end, i.atMs);
        for (const Expectation &e : x.expectations) {
            const Inject *i = x.inject(e.after);
            end = std::max(end, (i ? i->atMs : 0) + e.withinMs);
        }
        x.durationMs = end + 10000;
    }
    // All lookups by id and name are done, so the injects can now be ordered by start time.
    // std::sort is not stable, so injects with equal times may change their relative order.
    std::sort(x.injects.begin(), x.injects.end(), [](const Inject &a, const Inject &b) { return a.atMs < b.atMs; });
    // Problems are sorted by line, then column, so read and size errors at 0,0 come first.
    // Problems at the same place keep no fixed order.
    std::sort(out.m_problems.begin(), out.m_problems.end(), [](const Problem &a, const Problem &b) {
        return std::tie(a.place.line, a.place.column) < std::tie(b.place.line, b.place.column);
    });
    return out;
}

QString ExerciseFile::problemText() const
{
    // Each problem becomes "path:line:column: message"; with no problems the result is empty.
    QStringList lines;
    for (const Problem &p : m_problems)
        lines
            << QStringLiteral("%1:%2:%3: %4").arg(m_exercise.path).arg(p.place.line).arg(p.place.column).arg(p.message);
    return lines.join(u'\n');
}
