// quillet-instructor: the instructor's console.
#include "core/env/Translation.h"
#include "instructor/InstructorWindow.h"
#include "ui/Modal.h"
#include "ui/look/IcebergStyle.h"

#include <QApplication>
#include <QCommandLineParser>

namespace {

// Both parsers are described by this one function, so the terminal pass and the GUI pass accept
// the same options and print the same help.
void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral("The instructor's console of DSC Quillet: every call and talk of "
                                                    "the classroom, exercises, recording and debrief."));
    parser.addHelpOption();
    parser.addVersionOption();
}

// --help, --version and mistakes are answered on the terminal before a
// display is needed (over ssh, say).
void answerOnTheTerminal(int argc, char *argv[])
{
    // A core application needs no display; it is destroyed when this function returns, before main
    // creates the QApplication, since only one application object may exist at a time.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillet-instructor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLET_VERSION));
    QCommandLineParser parser;
    describe(parser);
    parser.parse(QCoreApplication::arguments());
    // showHelp and showVersion print and then end the process, so when either option is given the
    // GUI is never started.
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
}

} // namespace

int main(int argc, char *argv[])
{
    answerOnTheTerminal(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quillet-instructor"));
    QApplication::setApplicationDisplayName(QStringLiteral("DSC Quillet Instructor"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLET_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.dscquillet.Instructor"));
    QCommandLineParser parser;
    describe(parser);
    // Unlike parse, process also exits on an unrecognised option, after printing its error.
    parser.process(app);
    translation::installFor(app, StationEnvironment());
    iceberg_style::apply(app);

    InstructorWindow window{StationEnvironment()};
    window.show();
    QString error;
    // A failure to listen is shown but is not fatal: the window stays open and the event loop
    // still runs.
    if (!window.startListening(&error))
        modal::show_error(error + QStringLiteral("\nThe console shows nothing heard until it is restarted."));
    return app.exec();
}
