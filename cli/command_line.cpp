// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <filesystem>

#include "about/buildinf.h"
#include "cli/command_path.h"
#include "cli/commands.h"

namespace vellisk::cli {

namespace {

struct CommandInfo {
    const char* name;
    Command command;
    const char* summary;
    const char* syntax;
    const char* example;
};

constexpr CommandInfo commands[] = {
    {"decode", Command::decode, "Colour bands to value, tolerance and range.", "BAND...",
     "vellisk decode yellow violet red gold"},
    {"encode", Command::encode, "A value to its 4-band and 5-band colour codes.", "VALUE",
     "vellisk encode 4k7 --tolerance 5%"},
    {"nearest", Command::nearest, "The standard values just below and above a value.", "VALUE",
     "vellisk nearest 4.5k --series E96"},
};

void print(std::FILE* to, const QString& text) { std::fputs(text.toLocal8Bit().constData(), to); }

int usage_error(const QString& message)
{
    print(stderr, QStringLiteral("vellisk: %1\nTry 'vellisk --help'.\n").arg(message));
    return exit_usage;
}

QString overview()
{
    QString text = QStringLiteral("Resistor colour codes in the terminal. With no command, the window opens.\n\n"
                                  "Commands:\n");
    for (const auto& c : commands)
        text += QStringLiteral("  %1  %2\n      %3\n").arg(QString::fromLatin1(c.name).leftJustified(8),
                                                           QLatin1String(c.summary), QLatin1String(c.example));
    text += QStringLiteral("\nA VALUE may be 4700, 4.7k, 4.7 kΩ, 470m (milliohm), 4k7 or R47; '-' reads one value\n"
                           "per line from standard input. 'vellisk COMMAND --help' tells more.\n"
                           "Exit codes: 0 success, 1 a bad value, 2 a usage error.");
    return text;
}

QString program_version()
{
    // The same block the About window reads from the same file.
    const auto file = std::filesystem::path(QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString());
    const auto text = version_text(file);
    return QStringLiteral("Vellisk ") + (text ? QString::fromLatin1(text->c_str()) : QStringLiteral("(version unknown)"));
}

int run_command(const CommandInfo& info, const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QLatin1String(info.summary) + QStringLiteral("\n\nExample: ")
                                     + QLatin1String(info.example));
    const auto help = parser.addHelpOption();
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("One JSON object per answer."));
    parser.addOption(json);
    const QCommandLineOption tolerance(QStringLiteral("tolerance"),
                                       QStringLiteral("Adds the tolerance band, e.g. 5%."), QStringLiteral("P%"));
    const QCommandLineOption series(QStringLiteral("series"),
                                    QStringLiteral("E3, E6, E12, E24 (default), E48, E96 or E192."),
                                    QStringLiteral("SERIES"));
    if (info.command == Command::encode)
        parser.addOption(tolerance);
    if (info.command == Command::nearest)
        parser.addOption(series);
    parser.addPositionalArgument(QLatin1String(info.name), QLatin1String(info.summary), QLatin1String(info.name));
    parser.addPositionalArgument(QLatin1String(info.syntax),
                                 info.command == Command::decode
                                     ? QStringLiteral("3 to 6 colour names, or - to read one code per line.")
                                     : QStringLiteral("A resistance, or - to read one per line."));

    if (!parser.parse(arguments))
        return usage_error(parser.errorText());
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, parser.helpText());
        return exit_ok;
    }

    Request request{info.command, {}, parser.isSet(json), std::nullopt, std::nullopt};
    const QStringList words = parser.positionalArguments().mid(1);
    for (const QString& word : words)
        request.words.push_back(word.toLocal8Bit().toStdString());
    if (info.command != Command::decode && words.size() != 1)
        return usage_error(QStringLiteral("%1 takes one value, not %2").arg(QLatin1String(info.name)).arg(words.size()));
    if (info.command == Command::encode && parser.isSet(tolerance))
        request.tolerance = parser.value(tolerance).toLocal8Bit().toStdString();
    if (info.command == Command::nearest && parser.isSet(series))
        request.series = parser.value(series).toLocal8Bit().toStdString();
    return run(request, stdin, stdout, stderr);
}

} // namespace

int run_command_line(int argc, char* argv[], const std::vector<std::string>& arguments)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vellisk"));

    QStringList list{QCoreApplication::applicationFilePath()};
    for (const auto& argument : negative_numbers_as_values(arguments))
        list << QString::fromLocal8Bit(argument.c_str());

    QCommandLineParser parser;
    parser.setApplicationDescription(overview());
    const auto help = parser.addHelpOption();
    const auto version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("decode, encode or nearest."),
                                 QStringLiteral("COMMAND [ARGUMENTS...]"));
    // The command's own options are unknown here: only the first word counts yet.
    const bool parsed = parser.parse(list);
    const QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty()) {
        for (const auto& info : commands)
            if (positional.first() == QLatin1String(info.name))
                return run_command(info, list);
        return usage_error(QStringLiteral("unknown command '%1'").arg(positional.first()));
    }
    if (!parsed)
        return usage_error(parser.errorText());
    if (parser.isSet(version)) {
        print(stdout, program_version() + QLatin1Char('\n'));
        return exit_ok;
    }
    // --help-all would list Qt's own options too; those only matter to the window.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, parser.helpText());
        return exit_ok;
    }
    return usage_error(QStringLiteral("no command given"));
}

} // namespace vellisk::cli
