/*
 * Checks readCommandLine, which turns the program's argument list into an answer: whether to start
 * the game, the exit code, and the texts for standard output and for errors. Each table row puts
 * the program name "lumera" in front of its arguments, as a real argument list has it, and checks
 * how each part of the answer begins. A refusal gives exit code 2 and no output, and its errors
 * text names the problem on its first line and starts the usage on its second. Toolkit options are
 * let through so QApplication can read them, while a separate test keeps them out of the help
 * text.
 */
#include <gtest/gtest.h>

#include "app/desktop/command_line.h"

namespace lumera {
namespace {

// One table row: the arguments after the program name and what the answer must be. The texts are
// matched as prefixes, so a row can pin the exact message without repeating the whole usage.
struct CommandLineCase {
    const char* name;
    QStringList arguments;
    bool startGame;
    int exitCode;
    QString outputStart; // empty: no output at all
    QString errorStart;  // empty: no errors at all
};

// Lets gtest print a failing row by its name instead of dumping its bytes.
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, AnswersOrRefuses)
{
    const CommandLineCase& row = GetParam();
    // The first argument is always "lumera", which is why every refusal the rows expect begins
    // "lumera: ".
    const CommandLineAnswer answer = readCommandLine(QStringList{"lumera"} + row.arguments);
    EXPECT_EQ(answer.startGame, row.startGame);
    EXPECT_EQ(answer.exitCode, row.exitCode);
    // An empty expectation means the stream must really be empty, so a refusal that also printed
    // to output fails here.
    if (row.outputStart.isEmpty())
        EXPECT_TRUE(answer.output.isEmpty()) << answer.output.toStdString();
    else
        EXPECT_TRUE(answer.output.startsWith(row.outputStart)) << answer.output.toStdString();
    if (row.errorStart.isEmpty()) {
        EXPECT_TRUE(answer.errors.isEmpty()) << answer.errors.toStdString();
    } else {
        EXPECT_TRUE(answer.errors.startsWith(row.errorStart)) << answer.errors.toStdString();
        // One line says what is wrong; the usage follows it.
        EXPECT_TRUE(answer.errors.section('\n', 1).startsWith("Usage: ")) << answer.errors.toStdString();
    }
}

// Built by pasting the LUMERA_VERSION macro between two literals, so the macro must expand to a
// string literal. The trailing line break is part of what --version must print.
const QString kVersion = "lumera " LUMERA_VERSION "\n";

// Row names become test names, so they must be unique and use only letters, digits and
// underscores. --help wins whatever its place, and a line break inside an argument is shown as a
// blank so that the error stays on its one line.
INSTANTIATE_TEST_SUITE_P(
    Rows, CommandLine,
    testing::Values(
        CommandLineCase{"Nothing", {}, true, 0, "", ""},
        CommandLineCase{"LongHelp", {"--help"}, false, 0, "Usage: ", ""},
        CommandLineCase{"ShortHelp", {"-h"}, false, 0, "Usage: ", ""},
        CommandLineCase{"LongVersion", {"--version"}, false, 0, kVersion, ""},
        CommandLineCase{"ShortVersion", {"-v"}, false, 0, kVersion, ""},
        CommandLineCase{"HelpWinsOverVersion", {"--version", "--help"}, false, 0, "Usage: ", ""},
        CommandLineCase{"UnknownLongOption", {"--fullscreen"}, false, 2, "", "lumera: Unknown option 'fullscreen'."},
        CommandLineCase{"UnknownShortOption", {"-x"}, false, 2, "", "lumera: Unknown option 'x'."},
        // The toolkit's own options are left to QApplication, in each form Qt reads.
        CommandLineCase{"ToolkitStyle", {"-style", "fusion"}, true, 0, "", ""},
        CommandLineCase{"ToolkitStyleJoined", {"-style=fusion"}, true, 0, "", ""},
        CommandLineCase{"ToolkitStyleTwoDashes", {"--style", "fusion"}, true, 0, "", ""},
        CommandLineCase{"ToolkitPlatformAndDisplay", {"-platform", "xcb", "-display", ":1"}, true, 0, "", ""},
        CommandLineCase{"ToolkitGeometryAndReverse", {"-qwindowgeometry", "600x530+0+0", "-reverse"}, true, 0, "", ""},
        CommandLineCase{"ToolkitOptionThenVersion", {"-reverse", "--version"}, false, 0, kVersion, ""},
        CommandLineCase{"ToolkitOptionThenAFile", {"-platform", "offscreen", "map.txt"}, false, 2, "",
                        "lumera: Unexpected argument 'map.txt'"},
        CommandLineCase{"ToolkitOptionWithoutItsValue", {"-style"}, false, 2, "", "lumera: Missing value after '-style'.\n"},
        CommandLineCase{"NotQuiteAToolkitOption", {"-stylus"}, false, 2, "", "lumera: Unknown option 'stylus'.\n"},
        CommandLineCase{"ToolkitOptionAfterTheEndOfOptions", {"--", "-style", "fusion"}, false, 2, "",
                        "lumera: Unexpected argument '-style'"},
        CommandLineCase{"AFile", {"map/Сердце.txt"}, false, 2, "",
                        "lumera: Unexpected argument 'map/Сердце.txt': the game takes no arguments."},
        CommandLineCase{"ALineBreakInAnArgument", {"a\nb"}, false, 2, "",
                        "lumera: Unexpected argument 'a b': the game takes no arguments.\nUsage: "},
        CommandLineCase{"AnOptionValue", {"--help=yes"}, false, 2, "", "lumera: Unexpected value after '--help'."},
        CommandLineCase{"HelpWithAFile", {"--help", "x"}, false, 2, "", "lumera: Unexpected argument 'x'"},
        CommandLineCase{"AfterTheEndOfOptions", {"--", "--help"}, false, 2, "", "lumera: Unexpected argument '--help'"}),
    [](const testing::TestParamInfo<CommandLineCase>& row) { return std::string(row.param.name); });

// The help names the game's two options but none of QApplication's, and no --help-all, even though
// the toolkit's options are accepted.
TEST(CommandLineHelp, NamesBothOptionsAndNoToolkitOption)
{
    const QString help = readCommandLine({"lumera", "--help"}).output;
    EXPECT_TRUE(help.contains("--help")) << help.toStdString();
    EXPECT_TRUE(help.contains("--version")) << help.toStdString();
    EXPECT_FALSE(help.contains("-platform")) << help.toStdString();
    EXPECT_FALSE(help.contains("--help-all")) << help.toStdString();
}

} // namespace
} // namespace lumera
