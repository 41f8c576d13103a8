/*
 * Finds the parts of a spoken radio procedure in the lower-case words a recogniser gives, and
 * gives the recogniser the phrases it should listen for. fields splits the text on spaces and runs
 * separate searches over the same word list: procedure words counted before the first "this is",
 * the name after it, a position after the first "position", the first nature and wanted help found
 * from the tables, a number of persons, and "over". vocabulary is built from the same tables the
 * searches use. Numbers are read by readNumber and digitOf, which take "niner" as nine.
 */
#include "SpokenProcedure.h"

#include <QHash>

namespace {

// The index is the value: Digits[d] is d, Teens[t] is 10 + t and Tens[t] is (t + 2) * 10, as
// digitOf and readNumber rely on.
const char *const Digits[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
const char *const Teens[] = {"ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                             "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char *const Tens[] = {"twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

// The natures, as heard and as named.
const std::pair<const char *, const char *> Natures[] = {
    {"sinking", "sinking"},
    {"on fire", "fire"},
    {"fire", "fire"},
    {"explosion", "explosion"},
    {"flooding", "flooding"},
    {"taking water", "flooding"},
    {"collision", "collision"},
    {"aground", "aground"},
    {"grounding", "aground"},
    {"capsizing", "capsizing"},
    {"listing", "listing"},
    {"man overboard", "man overboard"},
    {"abandoning ship", "abandoning ship"},
    {"disabled and adrift", "disabled and adrift"},
    {"adrift", "disabled and adrift"},
    {"engine failure", "engine failure"},
    {"steering failure", "steering failure"},
    {"medical emergency", "medical emergency"},
    {"piracy", "piracy"},
    {"navigational warning", "navigational warning"},
    {"gale warning", "gale warning"},
    {"container", "floating container"},
    {"obstruction", "obstruction"},
};

// What is wanted, as heard and as named.
const std::pair<const char *, const char *> Wants[] = {
    {"immediate assistance", "immediate assistance"},
    {"medical assistance", "medical assistance"},
    {"medical advice", "medical advice"},
    {"helicopter", "helicopter evacuation"},
    {"evacuation", "helicopter evacuation"},
    {"a tow", "a tow"},
    {"tow", "a tow"},
    {"assistance", "assistance"},
};

// Phrases given to the recogniser through vocabulary; fields matches the ones it needs, such as
// "this is", "position" and "persons", by their own literals.
const char *const Prowords[] = {
    "mayday",       "mayday relay", "pan pan",          "securite",       "this is",   "over",          "out",
    "all stations", "position",     "my position",      "degrees",        "minutes",   "north",         "south",
    "east",         "west",         "decimal",          "point",          "i am",      "we are",        "i require",
    "we require",   "require",      "persons on board", "persons",        "people",    "on board",      "call sign",
    "mmsi",         "motor vessel", "sailing vessel",   "fishing vessel", "yacht",     "received",      "roger",
    "say again",    "radio check",  "loud and clear",   "channel",        "switch to", "nothing heard", "niner",
    "hundred",      "warning",      "hazard",           "floating",       "and"};

// Also name words through inName, so a call sign spelt out letter by letter is read as a name.
const char *const Phonetic[] = {"alfa",   "bravo",   "charlie", "delta",  "echo",   "foxtrot", "golf",
                                "hotel",  "india",   "juliet",  "kilo",   "lima",   "mike",    "november",
                                "oscar",  "papa",    "quebec",  "romeo",  "sierra", "tango",   "uniform",
                                "victor", "whiskey", "x-ray",   "yankee", "zulu"};

// The vessel names of the exercises and of the measurements.
const char *const NameWords[] = {"marie",    "claire", "blue",   "dolphin", "northern", "star",  "sea",     "breeze",
                                 "ocean",    "spirit", "silver", "wave",    "morning",  "lady",  "grace",   "wind",
                                 "atlantic", "rose",   "swift",  "arrow",   "golden",   "eagle", "quillet", "radio"};

// A word a vessel's name or call sign is made of: its words, the
// phonetic alphabet, or the kind of vessel before it.
bool inName(const QString &w)
{
    // One whole word is compared; in fields, the first word outside both tables ends the name.
    for (const char *n : NameWords)
        if (w == QLatin1String(n))
            return true;
    for (const char *l : Phonetic)
        if (w == QLatin1String(l))
            return true;
    return false;
}

int digitOf(const QString &w)
{
    // The radio's way of saying nine.
    if (w == QLatin1String("niner"))
        return 9;
    for (int d = 0; d < 10; ++d)
        if (w == QLatin1String(Digits[d]))
            return d;
    return -1;
}

// words[at..] begins with phrase (words separated by spaces).
bool startsWith(const QStringList &words, qsizetype at, const QString &phrase)
{
    // A phrase that would run past the last word never matches.
    const QStringList p = phrase.split(u' ');
    if (at + p.size() > words.size())
        return false;
    for (qsizetype i = 0; i < p.size(); ++i)
        if (words[at + i] != p[i])
            return false;
    return true;
}

// The index of the first word, from "from" on, where the phrase begins; -1 if none.
qsizetype find(const QStringList &words, const QString &phrase, qsizetype from = 0)
{
    for (qsizetype at = from; at < words.size(); ++at)
        if (startsWith(words, at, phrase))
            return at;
    return -1;
}

// A name said three times ("blue dolphin blue dolphin blue dolphin") is one name.
QString onceOf(const QStringList &name)
{
    // Tries each period from one word up to half the list, only those dividing its length, and
    // returns the first whose words repeat throughout. Example: "blue dolphin blue dolphin blue
    // dolphin": period 1 fails on "dolphin" after "blue", period 2 repeats, giving "blue dolphin".
    // A list said twice collapses too; an empty list gives an empty string.
    for (qsizetype len = 1; len <= name.size() / 2; ++len) {
        if (name.size() % len)
            continue;
        bool repeated = true;
        for (qsizetype i = len; i < name.size() && repeated; ++i)
            repeated = name[i] == name[i - len];
        if (repeated)
            return name.mid(0, len).join(u' ');
    }
    return name.join(u' ');
}

// "four one degrees zero seven minutes north zero zero nine degrees three
// three minutes east": degrees and minutes of each, in the form the
// record keeps ("41 07 N 009 33 E"); "four one zero seven north ..."
// without the words for degrees and minutes reads the digits as DDMM.
QString readPosition(const QStringList &words, qsizetype at)
{
    // Reads one coordinate from the shared cursor at, so the longitude begins where the latitude
    // stopped; digits gather until "degrees" makes them the degrees, and the hemisphere word ends
    // the coordinate.
    auto part = [&](int degreeDigits, const char *plus, const char *minus, QString *out) {
        QList<int> digits;
        int degrees = -1;
        for (; at < words.size(); ++at) {
            const QString &w = words[at];
            if (w == QLatin1String("degrees")) {
                int v = 0;
                for (int d : digits)
                    v = v * 10 + d;
                degrees = v;
                digits.clear();
            } else if (w == QLatin1String("minutes") || w == QLatin1String("decimal") || w == QLatin1String("point")
                       || w == QLatin1String("and")) {
                // Filler words are skipped, so digits after "decimal" or "point" join the minute
                // digits and only the first two are used: "three three decimal five" gives 3, 3, 5
                // and minutes 33.
                continue;
            } else if (w == QLatin1String(plus) || w == QLatin1String(minus)) {
                // Example: "four one zero seven north" gives digits 4, 1, 0, 7; all but the last
                // two are the degrees, 41, and 0, 7 are the minutes.
                if (degrees < 0 && digits.size() >= 3) { // DDMM said without the words
                    degrees = 0;
                    for (qsizetype i = 0; i < digits.size() - 2; ++i)
                        degrees = degrees * 10 + digits[i];
                    digits = digits.mid(digits.size() - 2);
                }
                // Minutes need two digits: "four one degrees seven minutes north" has one and is
                // refused.
                if (degrees < 0 || digits.size() < 2)
                    return false;
                const int minutes = digits[0] * 10 + digits[1]; // tenths after the point dropped
                // degreeDigits tells latitude (two, up to 90) from longitude (three, up to 180).
                if (minutes > 59 || degrees > (degreeDigits == 2 ? 90 : 180))
                    return false;
                *out = QStringLiteral("%1 %2 %3")
                           .arg(degrees, degreeDigits, 10, QLatin1Char('0'))
                           .arg(minutes, 2, 10, QLatin1Char('0'))
                           .arg(w == QLatin1String(plus) ? QChar(QLatin1Char(char(std::toupper(*plus))))
                                                         : QChar(QLatin1Char(char(std::toupper(*minus)))));
                // Steps past the hemisphere word so the longitude reading starts after it.
                ++at;
                return true;
            } else if (const int d = digitOf(w); d >= 0) {
                digits << d;
            } else {
                // Any other word ends the reading with nothing: the position must be said without
                // other words inside it.
                return false;
            }
        }
        // The words ran out before a hemisphere word.
        return false;
    };
    QString latitude, longitude;
    // Both coordinates are needed; otherwise the empty string leaves the position not heard.
    if (!part(2, "north", "south", &latitude) || !part(3, "east", "west", &longitude))
        return QString();
    return latitude + u' ' + longitude;
}

} // namespace

namespace spoken_procedure {

// Tables are added in this order, and removeDuplicates keeps the first place of a phrase found in
// two tables.
QStringList vocabulary()
{
    QStringList out;
    for (const char *w : Digits)
        out << QLatin1String(w);
    for (const char *w : Teens)
        out << QLatin1String(w);
    for (const char *w : Tens)
        out << QLatin1String(w);
    for (const char *w : Prowords)
        out << QLatin1String(w);
    for (const char *w : Phonetic)
        out << QLatin1String(w);
    for (const char *w : NameWords)
        out << QLatin1String(w);
    for (const auto &[heard, named] : Natures)
        out << QLatin1String(heard);
    for (const auto &[heard, named] : Wants)
        out << QLatin1String(heard);
    out.removeDuplicates();
    return out;
}

QList<QPair<QString, QString>> extraPronunciations()
{
    // Each pair is the word, then its phones separated by spaces.
    return {{QStringLiteral("securite"), QStringLiteral("S EY K Y UW R IH T EY")},
            {QStringLiteral("capsizing"), QStringLiteral("K AE P S AY Z IH NG")},
            {QStringLiteral("mmsi"), QStringLiteral("EH M EH M EH S AY")},
            {QStringLiteral("quillet"), QStringLiteral("K W IH L EH T")}};
}

// Three forms are tried in order: a tens word with an optional digit after it, a teen word, then
// up to four digits said one by one, with an optional "hundred". Examples: "twenty five" gives 25
// and moves *at by two; "twenty zero" gives 20 and leaves "zero", since only a digit above zero is
// added; "five hundred" gives 500. With nothing recognised it returns -1 and *at stays put.
int readNumber(const QStringList &words, qsizetype *at)
{
    qsizetype i = *at;
    if (i >= words.size())
        return -1;
    int value = -1;
    for (int t = 0; t < 8; ++t)
        if (words[i] == QLatin1String(Tens[t])) {
            value = (t + 2) * 10;
            ++i;
            if (i < words.size())
                if (const int d = digitOf(words[i]); d > 0) {
                    value += d;
                    ++i;
                }
            *at = i;
            return value;
        }
    for (int t = 0; t < 10; ++t)
        if (words[i] == QLatin1String(Teens[t])) {
            *at = i + 1;
            return 10 + t;
        }
    // Digit by digit, as the radio reads numbers.
    while (i < words.size() && digitOf(words[i]) >= 0 && i - *at < 4) {
        // value starts at -1, so the first digit is added to 0.
        value = std::max(value, 0) * 10 + digitOf(words[i]);
        ++i;
    }
    // "hundred" multiplies only a number above zero; after no digits or "zero" it is left unread.
    if (i < words.size() && words[i] == QLatin1String("hundred") && value > 0) {
        value *= 100;
        ++i;
    }
    *at = i;
    return value;
}

SpokenFields fields(const QString &text, const QString &expected)
{
    // Split on spaces with empty pieces dropped, so double spaces make no empty words.
    const QStringList words = text.toLower().split(u' ', Qt::SkipEmptyParts);
    SpokenFields f;
    // The procedure: its word, counted before the first "this is".
    const qsizetype thisIs = find(words, QStringLiteral("this is"));
    // Without "this is", only the first eight words are searched for the procedure.
    const qsizetype head = thisIs < 0 ? std::min<qsizetype>(words.size(), 8) : thisIs;
    int mayday = 0, relay = 0, pan = 0, securite = 0;
    for (qsizetype at = 0; at < head; ++at) {
        // "mayday relay" is tested before "mayday" so a relay's first word is not counted as a
        // mayday, and ++at skips its second word; "pan pan" is counted the same way, so "pan pan
        // pan pan pan pan" is three.
        if (startsWith(words, at, QStringLiteral("mayday relay"))) {
            ++relay;
            ++at;
        } else if (words[at] == QLatin1String("mayday")) {
            ++mayday;
        } else if (startsWith(words, at, QStringLiteral("pan pan"))) {
            ++pan;
            ++at;
        } else if (words[at] == QLatin1String("securite")) {
            ++securite;
        }
    }
    const QHash<QString, int> counted{{QStringLiteral("relay"), relay},
                                      {QStringLiteral("mayday"), mayday},
                                      {QStringLiteral("panpan"), pan},
                                      {QStringLiteral("securite"), securite}};
    // An expected procedure takes its own count, even 0; otherwise relay wins over mayday, then
    // pan pan, then securite; with none of them but a "this is" the call is routine with count 0,
    // and with neither the procedure stays empty.
    if (counted.contains(expected))
        f.procedure = expected, f.count = counted.value(expected);
    else if (relay)
        f.procedure = QStringLiteral("relay"), f.count = relay;
    else if (mayday)
        f.procedure = QStringLiteral("mayday"), f.count = mayday;
    else if (pan)
        f.procedure = QStringLiteral("panpan"), f.count = pan;
    else if (securite)
        f.procedure = QStringLiteral("securite"), f.count = securite;
    else if (thisIs >= 0)
        f.procedure = QStringLiteral("routine"), f.count = 0;
    f.thisIs = thisIs >= 0;
    if (thisIs >= 0) {
        // Moves past the two words of "this is".
        qsizetype at = thisIs + 2;
        // "motor vessel" is a kind, not the name.
        while (at < words.size() && QStringList{"motor", "sailing", "fishing", "vessel", "yacht"}.contains(words[at]))
            ++at;
        QStringList name;
        for (; at < words.size() && inName(words[at]); ++at)
            name << words[at];
        f.name = onceOf(name);
    }
    // Only the first "position" is read, which also finds the one in "my position"; a position
    // that does not parse stays empty.
    if (const qsizetype at = find(words, QStringLiteral("position")); at >= 0)
        f.position = readPosition(words, at + 1);
    for (const auto &[heard, named] : Natures)
        if (find(words, QLatin1String(heard), std::max<qsizetype>(0, thisIs)) >= 0) {
            f.nature = QLatin1String(named);
            break;
        }
    // The whole text is searched; "assistance" comes last in the table, so "immediate assistance"
    // or "medical assistance" is named when said.
    for (const auto &[heard, named] : Wants)
        if (find(words, QLatin1String(heard)) >= 0) {
            f.assistance = QLatin1String(named);
            break;
        }
    // "persons on board five", "five persons on board", "people on board".
    for (const QString &said : {QStringLiteral("persons"), QStringLiteral("people")}) {
        // Only the first occurrence of each word is looked at.
        const qsizetype at = find(words, said);
        if (at < 0)
            continue;
        qsizetype after = at + 1;
        // "on" and "board" are skipped, so "persons on board five" reads five.
        while (after < words.size() && (words[after] == QLatin1String("on") || words[after] == QLatin1String("board")))
            ++after;
        qsizetype cursor = after;
        int n = readNumber(words, &cursor);
        if (n < 0) {
            // The number before: the nearest one that ends where "persons" begins.
            for (qsizetype start = std::max<qsizetype>(0, at - 4); start < at && n < 0; ++start) {
                qsizetype c = start;
                const int v = readNumber(words, &c);
                if (v >= 0 && c == at)
                    n = v;
            }
        }
        // With no number around "persons", persons stays -1 and "people" is tried next.
        f.persons = n;
        if (n >= 0)
            break;
    }
    // "over" anywhere, as a whole word.
    f.over = words.contains(QStringLiteral("over"));
    return f;
}

} // namespace spoken_procedure
