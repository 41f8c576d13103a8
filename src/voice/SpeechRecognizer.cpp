/*
 * Sets up a PocketSphinx decoder held to a JSGF grammar. The constructor builds the grammar from
 * the procedure's vocabulary, gathers every word it names, copies their pronunciations out of the
 * model's dictionary (adding extra ones it lacks), writes both files and starts the decoder on
 * them with tuned options. Any failure along the way leaves m_problem set and no decoder, and
 * recognize then returns that problem. recognize decodes one whole recording in a single pass.
 */
#include "SpeechRecognizer.h"

#include "VoiceLogging.h"
#include "core/speech/SpokenProcedure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <err.h>
#include <pocketsphinx.h>

namespace {
// The dictionary's entries for the words of the vocabulary (and their
// other pronunciations, "word(2)"), and the ones it lacks.
QByteArray dictionaryFor(const QString &model, const QSet<QString> &words)
{
    // Lines read "word phones"; alternative pronunciations carry "(2)" and so on after the word.
    QFile full(model + QStringLiteral("/cmudict-en-us.dict"));
    if (!full.open(QIODevice::ReadOnly))
        return {};
    QByteArray out;
    QSet<QString> found;
    while (!full.atEnd()) {
        const QByteArray line = full.readLine();
        const qsizetype space = line.indexOf(' ');
        // Skips lines with no space and lines that begin with one.
        if (space <= 0)
            continue;
        QString word = QString::fromLatin1(line.left(space));
        // "read(2)" becomes "read", so every pronunciation of a wanted word is kept.
        if (const qsizetype paren = word.indexOf(u'('); paren > 0)
            word.truncate(paren);
        if (words.contains(word)) {
            // The dictionary's last line may lack a newline; each copied line gets one.
            out += line.endsWith('\n') ? line : line + '\n';
            found.insert(word);
        }
    }
    // Extra pronunciations fill in only for words the dictionary lacked; where both have a word,
    // the dictionary's entries alone are kept.
    for (const auto &[word, phones] : spoken_procedure::extraPronunciations())
        if (!found.contains(word))
            out += word.toLatin1() + ' ' + phones.toLatin1() + '\n';
    return out;
}

// Any run of the vocabulary's phrases, and the parts whose form is known
// (a position, the persons on board) as rules of their own, so that a digit
// of a position is not heard as a word that has no place there.
// The words said outside the procedure's parts: no digit, number or part
// of a position or of the persons on board, which are heard only in them.
QStringList loose(QStringList phrases)
{
    // Numbers, directions and the persons-on-board words are heard only inside the grammar's own
    // rules for them.
    static const QStringList inParts{"zero",      "one",        "two",      "three",    "four",     "five",
                                     "six",       "seven",      "eight",    "nine",     "niner",    "ten",
                                     "eleven",    "twelve",     "thirteen", "fourteen", "fifteen",  "sixteen",
                                     "seventeen", "eighteen",   "nineteen", "twenty",   "thirty",   "forty",
                                     "fifty",     "sixty",      "seventy",  "eighty",   "ninety",   "hundred",
                                     "degrees",   "minutes",    "decimal",  "point",    "north",    "south",
                                     "east",      "west",       "persons",  "people",   "on board", "persons on board",
                                     "position",  "my position"};
    // Matches whole phrases only: "my position" is removed, a longer phrase that contains it is
    // not.
    phrases.removeIf([](const QString &p) { return inParts.contains(p); });
    return phrases;
}

// public <talk> is one or more parts; the /n/ weights favour the procedure's rules (20) over
// endings (5), digit runs (2) and loose phrases (1).
QByteArray grammar(const QStringList &phrases)
{
    return "#JSGF V1.0;\ngrammar radio;\n"
           "public <talk> = <part>+;\n"
           // The procedure's parts first: a path through them outweighs a
           // run of loose words.
           "<part> = /20/ <call> | /20/ <thisis> | /20/ <position> | /20/ <persons> | /20/ <nature> | /20/ <wants> | "
           "/5/ <ending> | /2/ <numbers> | /1/ <phrase>;\n"
           "<numbers> = [mmsi | channel | call sign] <digit>+;\n"
           "<call> = mayday mayday mayday | mayday relay mayday relay mayday relay | pan pan pan pan pan pan | "
           "securite securite securite | all stations all stations all stations | mayday;\n"
           "<thisis> = this is [motor vessel | sailing vessel | fishing vessel | yacht] <name> [<name> [<name>]];\n"
           "<name> = <nameword> [<nameword>] | <letter> <letter> <letter> [<letter>];\n"
           "<nameword> = marie | claire | blue | dolphin | northern | star | sea | breeze | ocean | spirit | silver | "
           "wave | morning | lady | grace | wind | atlantic | rose | swift | arrow | golden | eagle | quillet | "
           "radio;\n"
           "<letter> = alfa | bravo | charlie | delta | echo | foxtrot | golf | hotel | india | juliet | kilo | lima | "
           "mike | november | oscar | papa | quebec | romeo | sierra | tango | uniform | victor | whiskey | x-ray | "
           "yankee | zulu;\n"
           "<digit> = zero | one | two | three | four | five | six | seven | eight | nine | niner;\n"
           "<number> = <digit>+ | ten | eleven | twelve | thirteen | fourteen | fifteen | sixteen | seventeen | "
           "eighteen | nineteen | (twenty | thirty | forty | fifty | sixty | seventy | eighty | ninety) [<digit>];\n"
           "<minutes> = <digit> <digit> [(decimal | point) <digit>] minutes;\n"
           "<position> = [my | in] position (<digit> <digit> degrees <minutes> (north | south) [and] <digit> <digit> "
           "<digit> degrees <minutes> (east | west) | <digit>+ (north | south) [and] <digit>+ (east | west));\n"
           "<persons> = <number> (persons | people) on board | (persons | people) on board <number>;\n"
           "<nature> = (i am | we are) (sinking | on fire | taking water | aground | capsizing | listing | "
           "disabled and adrift | abandoning ship) | we have had a collision | collision | fire | explosion | "
           "man overboard | engine failure | steering failure | medical emergency;\n"
           "<wants> = (i | we) require (immediate assistance | medical assistance | medical advice | a tow | "
           "assistance | helicopter evacuation);\n"
           "<ending> = over | out;\n"
           "<phrase> = "
           + loose(phrases).join(" | ").toLatin1() + ";\n";
}
} // namespace

QString SpeechRecognizer::modelFolder()
{
    // The environment variable, when set, overrides the system folder.
    QString folder = qEnvironmentVariable("QUILLET_SPEECH_MODEL");
    if (folder.isEmpty())
        folder = QStringLiteral("/usr/share/pocketsphinx/model/en-us");
    // An empty result when the acoustic model or the dictionary is absent, which the constructor
    // reports as not installed.
    return QFile::exists(folder + QStringLiteral("/en-us/mdef")) && QFile::exists(folder + "/cmudict-en-us.dict")
               ? folder
               : QString();
}

SpeechRecognizer::SpeechRecognizer(const QString &model)
{
    if (model.isEmpty()) {
        m_problem = QCoreApplication::translate("SpeechRecognizer", "the speech model is not installed");
        return;
    }
    const QByteArray rules = grammar(spoken_procedure::vocabulary());
    // Every word the rules name (after the header, rule names aside).
    QSet<QString> words;
    static const QRegularExpression ruleName(QStringLiteral("<[^>]*>")), word(QStringLiteral("[a-z][a-z-]*"));
    // Only the text from "public" on is scanned, so the header's words are not collected; rule
    // names are removed before matching.
    const QString body = QString::fromLatin1(rules.mid(rules.indexOf("public"))).remove(ruleName);
    // Words are runs of lowercase letters and hyphens, so "x-ray" stays whole and the /20/ weights
    // are skipped.
    for (QRegularExpressionMatchIterator it = word.globalMatch(body); it.hasNext();)
        words.insert(it.next().captured());
    // "public" is the grammar's keyword, not a word to pronounce.
    words.remove(QStringLiteral("public"));
    QFile dict(m_files.filePath(QStringLiteral("radio.dict"))), jsgf(m_files.filePath(QStringLiteral("radio.gram")));
    const QByteArray entries = dictionaryFor(model, words);
    // No entries means the dictionary could not be read or matched nothing; a short write of
    // either file also fails.
    if (entries.isEmpty() || !dict.open(QIODevice::WriteOnly) || !jsgf.open(QIODevice::WriteOnly)
        || dict.write(entries) != entries.size() || jsgf.write(rules) != rules.size()) {
        m_problem = QCoreApplication::translate("SpeechRecognizer", "the speech model's dictionary cannot be read");
        return;
    }
    // Closed so their contents are on disk before the decoder opens them by name.
    dict.close();
    jsgf.close();
    if (!qEnvironmentVariableIsSet("QUILLET_SPEECH_LOG"))
        err_set_logfp(nullptr); // the library's chatter is no user's business
    const QByteArray hmm = QFile::encodeName(model + QStringLiteral("/en-us")),
                     dictName = QFile::encodeName(dict.fileName()), jsgfName = QFile::encodeName(jsgf.fileName());
    // Few words put in where a speaker pauses (a low word insertion
    // penalty, silence made likelier), and the sound heard over the
    // grammar's leaning (a low language weight): measured with
    // bench_speech. QUILLET_SPEECH_ARGS ("-name=value,...") tries others.
    QMap<QByteArray, QByteArray> options{{"-hmm", hmm},    {"-dict", dictName}, {"-jsgf", jsgfName},
                                         {"-wip", "1e-3"}, {"-silprob", "0.1"}, {"-lw", "4"}};
    for (const QString &pair : qEnvironmentVariable("QUILLET_SPEECH_ARGS").split(u',', Qt::SkipEmptyParts))
        options.insert(pair.section(u'=', 0, 0).toLatin1(), pair.section(u'=', 1).toLatin1());
    QList<QByteArray> args;
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        args << it.key() << it.value();
    // argv points into the buffers of args, which live until after the parse.
    std::vector<char *> argv;
    for (QByteArray &a : args)
        argv.push_back(a.data());
    m_config = cmd_ln_parse_r(nullptr, ps_args(), int(argv.size()), argv.data(), TRUE);
    // No decoder is made when the options did not parse.
    m_decoder = m_config ? ps_init(m_config) : nullptr;
    if (!m_decoder)
        m_problem = QCoreApplication::translate("SpeechRecognizer", "the speech model did not load");
}

SpeechRecognizer::~SpeechRecognizer()
{
    // The decoder is freed before the configuration it was built from.
    if (m_decoder)
        ps_free(m_decoder);
    if (m_config)
        cmd_ln_free_r(m_config);
}

Result<QString> SpeechRecognizer::recognize(const QVector<qint16> &pcm)
{
    if (!m_decoder)
        return Failure{Failure::Kind::Failed, m_problem};
    if (ps_start_utt(m_decoder) < 0)
        return Failure{Failure::Kind::Failed, QCoreApplication::translate("SpeechRecognizer", "recognition failed")};
    // The whole recording goes in one call marked as a full utterance, so the search runs over all
    // of it at once.
    ps_process_raw(m_decoder, pcm.constData(), size_t(pcm.size()), FALSE, TRUE);
    ps_end_utt(m_decoder);
    int32 score = 0;
    const char *hypothesis = ps_get_hyp(m_decoder, &score);
    // The score is not used; no hypothesis gives an empty string, and runs of spaces collapse to
    // one.
    return hypothesis ? QString::fromLatin1(hypothesis).simplified() : QString();
}
