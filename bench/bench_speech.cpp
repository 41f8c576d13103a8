// How well a station recognises a spoken MAYDAY: a test set made here with
// Debian's speech synthesisers (flite's voices, espeak-ng's variants)
// reading MAYDAY messages written from tables of names, positions, natures
// and persons, each padded to a 20 s talk spurt, clean and with white
// noise at 20 dB and 10 dB SNR. Each goes through what the station does
// after the release (16 kHz speech to the recogniser, the words to the
// procedure's parts), offline. Prints the share of parts right per part and
// condition, the word error rate, and the recognition time of a 20 s spurt
// (a component figure: the station's own release-to-result time is in the
// record, and netns_speech prints it).
//   bench_speech [MESSAGES_PER_VOICE]      (default 6)
//   QUILLET_BENCH_VOICES=NAME: only the voices whose names hold NAME
#include "Percentile.h"
#include "core/speech/SpokenProcedure.h"
#include "voice/SpeechAudio.h"
#include "voice/SpeechRecognizer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

// Indexed by a character's digit value, so only the characters '0' to '9' may be looked up here.
const char *const Digits[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};

// One generated MAYDAY: the script handed to the synthesiser, the word sequence the word error
// rate is measured against, and the fields the procedure parser should recover from it.
struct Message
{
    QString text;      // as the synthesiser reads it
    QString reference; // the words, as the recogniser would write them
    SpokenFields truth;
};

// Zero-pads the value to at least width digits and spells each digit, e.g. digitsOf(7, 3) gives
// "zero zero seven"; a value with more digits than width is spelled in full. The value must not be
// negative, since each character indexes Digits.
QString digitsOf(int value, int width)
{
    QStringList out;
    for (const QChar c : QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')))
        out << QLatin1String(Digits[c.digitValue()]);
    return out.join(u' ');
}

// A MAYDAY from the tables, as a trainee reads it.
Message mayday(QRandomGenerator &random)
{
    // Names are stored in the lower case the recogniser writes, so m.truth.name can be compared
    // directly with the parsed name.
    static const QStringList names{"blue dolphin",  "northern star", "silver wave", "sea breeze",   "ocean spirit",
                                   "morning grace", "golden eagle",  "swift arrow", "marie claire", "atlantic rose"};
    // Each pair is the phrase spoken and the nature the parser is expected to report for it.
    static const std::pair<const char *, const char *> natures[] = {
        {"i am sinking", "sinking"},   {"we are on fire", "fire"},        {"we are taking water", "flooding"},
        {"we are aground", "aground"}, {"we are capsizing", "capsizing"}, {"we have had a collision", "collision"}};
    static const char *const persons[] = {"two", "three", "four", "five", "six", "seven", "eight", "nine", "twelve"};
    // Parallel to persons: the same index p picks the spoken word and the number expected back.
    static const int personsValue[] = {2, 3, 4, 5, 6, 7, 8, 9, 12};
    Message m;
    const QString name = names[random.bounded(int(names.size()))];
    // bounded(a, b) excludes b: latitude 30 to 59 degrees, longitude 0 to 19 degrees, minutes 0 to
    // 59.
    const int latD = random.bounded(30, 60), latM = random.bounded(60), lonD = random.bounded(0, 20),
              lonM = random.bounded(60);
    const bool west = random.bounded(2);
    const auto &nature = natures[random.bounded(int(std::size(natures)))];
    const int p = random.bounded(int(std::size(persons)));
    // Longitude is spelled with three digits, as it is written. E.g. 45 07 N, 8 30 W reads "four
    // five degrees zero seven minutes north, zero zero eight degrees three zero minutes west".
    const QString position = QStringLiteral("%1 degrees %2 minutes north, %3 degrees %4 minutes %5")
                                 .arg(digitsOf(latD, 2), digitsOf(latM, 2), digitsOf(lonD, 3), digitsOf(lonM, 2),
                                      west ? QStringLiteral("west") : QStringLiteral("east"));
    // arg replaces every %1, so the name is spoken four times: three after "This is" and once
    // after the fourth "Mayday".
    m.text = QStringLiteral("Mayday, mayday, mayday. This is %1, %1, %1. Mayday %1. My position %2. %3. I require "
                            "immediate assistance. %4 persons on board. Over.")
                 .arg(name, position, QLatin1String(nature.first), QLatin1String(persons[p]));
    // Lower case, full stops and commas removed, runs of spaces collapsed, so splitting on single
    // spaces yields no empty words.
    m.reference = m.text.toLower().remove(QRegularExpression(QStringLiteral("[.,]"))).simplified();
    m.truth.procedure = QStringLiteral("mayday");
    // Three, for the three opening "mayday"s; the "mayday" part counts as right only when both
    // procedure and count match.
    m.truth.count = 3;
    m.truth.name = name;
    // The same position in the parser's form, e.g. "45 07 N 008 30 W" for the example above.
    m.truth.position = QStringLiteral("%1 %2 N %3 %4 %5")
                           .arg(latD, 2, 10, QLatin1Char('0'))
                           .arg(latM, 2, 10, QLatin1Char('0'))
                           .arg(lonD, 3, 10, QLatin1Char('0'))
                           .arg(lonM, 2, 10, QLatin1Char('0'))
                           .arg(west ? QStringLiteral("W") : QStringLiteral("E"));
    m.truth.nature = QLatin1String(nature.second);
    m.truth.persons = personsValue[p];
    m.truth.over = true;
    return m;
}

// Words wrong (substituted, left out, put in) over the words said.
double wordErrors(const QStringList &said, const QStringList &heard, int *total)
{
    std::vector<int> row(size_t(heard.size() + 1)), next(row.size());
    for (size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= said.size(); ++i) {
        next[0] = int(i);
        for (qsizetype j = 1; j <= heard.size(); ++j)
            next[size_t(j)] = std::min({row[size_t(j)] + 1, next[size_t(j - 1)] + 1,
                                        row[size_t(j - 1)] + (said[i - 1] == heard[j - 1] ? 0 : 1)});
        // After the swap, row holds the finished row i, so row.back() is the full distance once
        // the loop ends.
        std::swap(row, next);
    }
    *total += int(said.size());
    return row.back();
}

struct Voice
{
    QString name;
    // The executable comes first; synthesise passes the rest as arguments.
    QStringList command; // the text follows, then the output file
};

// Lists voices only for synthesisers found on PATH. Names are "flite-…" or "espeak-…", and main
// relies on the part before the first '-' to group them by family.
QList<Voice> voices()
{
    QList<Voice> out;
    if (!QStandardPaths::findExecutable(QStringLiteral("flite")).isEmpty())
        for (const char *v : {"kal16", "slt", "rms", "awb"})
            out.append({QStringLiteral("flite-%1").arg(QLatin1String(v)), {"flite", "-voice", QLatin1String(v), "-t"}});
    if (!QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty())
        // Its Klatt voices and its plain formant ones.
        for (const char *v : {"en-us+klatt", "en-us+klatt3", "en-us+klatt4", "en-us+f3", "en-gb"})
            out.append({QStringLiteral("espeak-%1").arg(QLatin1String(v)),
                        {"espeak-ng", "-v", QLatin1String(v), "-s", "140"}});
    return out;
}

// flite takes the text and then "-o file"; espeak-ng takes "-w file" and then the text. Any
// non-zero exit status, including a failure to start or a crash, counts as failure.
bool synthesise(const Voice &voice, const QString &text, const QString &wav)
{
    QStringList args = voice.command.mid(1);
    if (voice.command.first() == QLatin1String("flite"))
        args << text << "-o" << wav;
    else
        args << "-w" << wav << text;
    return QProcess::execute(voice.command.first(), args) == 0;
}

// The speech in a 20 s spurt (a second before it, the rest after), with
// white noise at snrDb below the speech's power (none for clean).
QVector<qint16> spurt(const QVector<qint16> &speech, double snrDb, QRandomGenerator &random)
{
    // At least 20 s long, but never shorter than the speech plus its one-second lead, so long
    // speech is not cut off.
    QVector<qint16> out(std::max<qsizetype>(20 * speech_audio::SampleRate, speech.size() + speech_audio::SampleRate),
                        0);
    std::copy(speech.begin(), speech.end(), out.begin() + speech_audio::SampleRate);
    // Infinite SNR is the clean condition: no noise is added.
    if (std::isinf(snrDb))
        return out;
    double power = 0;
    int loud = 0;
    // Power is averaged over loud samples only, so pauses do not lower the reference level.
    for (qint16 s : speech)
        if (std::abs(s) > 300) { // the speech, not its pauses
            power += double(s) * s;
            ++loud;
        }
    // Noise standard deviation = sqrt(mean speech power / 10^(snr/10)). E.g. a mean power of 1e6
    // at 20 dB gives sqrt(1e4) = 100. With no loud samples the power is 0, and so is the noise.
    const double noise = std::sqrt(power / std::max(1, loud) / std::pow(10, snrDb / 10));
    for (qint16 &s : out) {
        // A Gaussian sample (Box-Muller).
        const double u1 = std::max(1e-12, random.generateDouble()), u2 = random.generateDouble();
        const double n = noise * std::sqrt(-2 * std::log(u1)) * std::cos(2 * M_PI * u2);
        // Noise covers the whole spurt, silence included, and the sum is clamped to the qint16
        // range.
        s = qint16(std::clamp(s + n, -32768.0, 32767.0));
    }
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Messages per voice, 6 by default; an argument that is not a number gives 0, and so no
    // messages.
    const int perVoice = app.arguments().value(1, QStringLiteral("6")).toInt();
    SpeechRecognizer recognizer;
    // Without a working recogniser the benchmark reports why and still exits with success.
    if (!recognizer.problem().isEmpty()) {
        std::printf("speech: not measured (%s)\n", qPrintable(recognizer.problem()));
        return 0;
    }
    QList<Voice> all = voices();
    // QUILLET_BENCH_VOICES=espeak: the voices whose names hold it, alone.
    if (const QString only = qEnvironmentVariable("QUILLET_BENCH_VOICES"); !only.isEmpty())
        all.removeIf([&only](const Voice &v) { return !v.name.contains(only); });
    if (all.isEmpty()) {
        std::printf("speech: not measured (neither flite nor espeak-ng is installed)\n");
        return 0;
    }
    QTemporaryDir dir;
    // The fixed seed repeats the same messages and noise for the same list of voices, because
    // mayday draws from it before synthesis can fail.
    QRandomGenerator random(39);
    const std::pair<const char *, double> conditions[] = {{"clean", INFINITY}, {"20db", 20}, {"10db", 10}};
    const QStringList parts{"mayday", "name", "position", "nature", "persons", "over"};
    // condition → part → right, of how many
    std::map<QString, std::map<QString, std::pair<int, int>>> right;
    std::map<QString, std::pair<double, int>> wer; // condition → errors, words
    std::vector<double> resultMs;
    int messages = 0;
    for (const Voice &voice : all) {
        for (int k = 0; k < perVoice; ++k) {
            const Message m = mayday(random);
            const QString wav = dir.filePath(QStringLiteral("%1-%2.wav").arg(voice.name).arg(k));
            // A voice that fails to synthesise or read back skips the message; it is not counted
            // in messages.
            if (!synthesise(voice, m.text, wav))
                continue;
            const Result<QVector<qint16>> speech = speech_audio::read_file(wav);
            if (!speech)
                continue;
            ++messages;
            for (const auto &[condition, snr] : conditions) {
                // Each condition draws fresh noise from the same generator.
                const QVector<qint16> pcm = spurt(speech.value(), snr, random);
                QElapsedTimer took;
                took.start();
                // The time covers recognition and field extraction together.
                const Result<QString> heard = recognizer.recognize(pcm);
                // A failed recognition is parsed as empty text, so each of its parts counts as
                // wrong.
                const SpokenFields f = spoken_procedure::fields(heard ? heard.value() : QString());
                resultMs.push_back(double(took.nsecsElapsed()) / 1e6);
                const QString c = QLatin1String(condition);
                // Each condition, and each synthesiser's clean speech on its own.
                const QString family = c + u'-' + voice.name.section(u'-', 0, 0);
                auto count = [&](const QString &part, bool ok) {
                    for (const QString &key : {c, family}) {
                        right[key][part].first += ok;
                        right[key][part].second += 1;
                    }
                };
                count(QStringLiteral("mayday"), f.procedure == QLatin1String("mayday") && f.count == 3);
                count(QStringLiteral("name"), f.name == m.truth.name);
                count(QStringLiteral("position"), f.position == m.truth.position);
                count(QStringLiteral("nature"), f.nature == m.truth.nature);
                count(QStringLiteral("persons"), f.persons == m.truth.persons);
                count(QStringLiteral("over"), f.over);
                int words = 0;
                // The reference needs no SkipEmptyParts, having been simplified; the heard text
                // might hold double spaces.
                const double errors =
                    wordErrors(m.reference.split(u' '),
                               heard ? heard.value().split(u' ', Qt::SkipEmptyParts) : QStringList(), &words);
                wer[c].first += errors;
                wer[c].second += words;
                if (qEnvironmentVariableIsSet("QUILLET_BENCH_VERBOSE"))
                    std::printf("%s %s: %s\n  %s\n", qPrintable(voice.name), condition,
                                heard ? qPrintable(heard.value()) : "-", qPrintable(f.summary()));
            }
        }
    }
    // operator[] creates missing entries as zeros, so an unseen key gives 0 rather than an error.
    auto share = [&](const QString &c, const QString &part) {
        const auto &[ok, of] = right[c][part];
        return of ? 100.0 * ok / of : 0.0;
    };
    // Each part is counted once per spurt, so this pooled share weighs all six parts equally.
    auto overall = [&](const QString &c) {
        int ok = 0, of = 0;
        for (const QString &part : parts) {
            ok += right[c][part].first;
            of += right[c][part].second;
        }
        return of ? 100.0 * ok / of : 0.0;
    };
    std::printf("speech: %d MAYDAY messages read by %lld voices (%s), each a 20 s spurt, recognised offline\n",
                messages, (long long)all.size(), qPrintable([&] {
                    QStringList n;
                    for (const Voice &v : all)
                        n << v.name;
                    return n.join(QStringLiteral(", "));
                }()));
    for (const auto &[condition, snr] : conditions) {
        const QString c = QLatin1String(condition);
        QStringList line;
        for (const QString &part : parts)
            line << QStringLiteral("%1 %2%").arg(part).arg(share(c, part), 0, 'f', 0);
        std::printf("  %s: parts right %.0f%% (%s); word error rate %.1f%%\n", condition, overall(c),
                    qPrintable(line.join(QStringLiteral(", "))),
                    wer[c].second ? 100.0 * wer[c].first / wer[c].second : 0.0);
    }
    for (const char *family : {"flite", "espeak"}) {
        const QString c = QStringLiteral("clean-") + QLatin1String(family);
        // Skips a family that produced no clean results, e.g. when the other synthesiser is not
        // installed.
        if (right.count(c) == 0)
            continue;
        QStringList line;
        for (const QString &part : parts)
            line << QStringLiteral("%1 %2%").arg(part).arg(share(c, part), 0, 'f', 0);
        std::printf("  clean, %s's voices alone: parts right %.0f%% (%s)\n", family, overall(c),
                    qPrintable(line.join(QStringLiteral(", "))));
    }
    // Percentiles are taken over every recognition timed, across all three conditions.
    std::printf("  recognition of a 20 s spurt (in this process, one core): p50 %.0f ms, p99 %.0f ms\n",
                percentile(resultMs, 0.5), percentile(resultMs, 0.99));
    // Key=value figures on one line, for scripts to parse.
    std::printf("speech fields_clean=%.0f fields_20db=%.0f fields_10db=%.0f wer_clean=%.1f result_ms_p50=%.0f "
                "result_ms_p99=%.0f voices=%lld position_clean=%.0f persons_clean=%.0f mayday_clean=%.0f\n",
                overall(QStringLiteral("clean")), overall(QStringLiteral("20db")), overall(QStringLiteral("10db")),
                wer[QStringLiteral("clean")].second
                    ? 100.0 * wer[QStringLiteral("clean")].first / wer[QStringLiteral("clean")].second
                    : 0.0,
                percentile(resultMs, 0.5), percentile(resultMs, 0.99), (long long)all.size(),
                share(QStringLiteral("clean"), QStringLiteral("position")),
                share(QStringLiteral("clean"), QStringLiteral("persons")),
                share(QStringLiteral("clean"), QStringLiteral("mayday")));
    return 0;
}
