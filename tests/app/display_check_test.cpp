// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the window can open, decided before Qt starts: the decision over
// every kind of setting, the machine's own probes, and the program run with a
// display that is named but not there, or a platform that does not exist.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/display_check.h"
#include "app/platform_plugins.h"
#include "support/run_program.h"

namespace vellisk {
namespace {

using testing::file_contents;

// A folder of this run's own while it lives: other test runs on the machine
// share the temporary folder.
class OwnFolder {
public:
    // The process number sets runs apart: "display_check" in process 4242 becomes
    // "display_check.4242". Two objects of one name alive in the same process would share a
    // folder, and the first to go would delete it for both.
    explicit OwnFolder(const std::string& name)
        : path(::testing::TempDir() + "/" + name + "." + std::to_string(getpid()))
    {
        std::filesystem::create_directories(path);
    }
    ~OwnFolder() { std::filesystem::remove_all(path); }
    // A copy would hold the same path, and whichever was destroyed first would delete the folder
    // under the other.
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;

    const std::string path;
};

// A machine described in one row: what each display does and which plugins exist.
struct Machine {
    // A display left as {} in a row counts as not set: the row with two of them expects "neither
    // DISPLAY nor WAYLAND_DISPLAY is set".
    Display x11;
    Display wayland;
    // Used by rows that give displays alone. no_such_platform_end spells out the same four names,
    // so the two have to change together.
    std::vector<std::string> plugins = {"offscreen", "wayland", "wayland-egl", "xcb"};
};

// How often each display was probed. It is kept apart from Machine, which the probes see as const.
struct Asked {
    int x11 = 0;
    int wayland = 0;
};

// The probes hold references to both arguments, so the machine and the counters must outlive what
// is returned.
DisplayProbes probes_of(const Machine& machine, Asked& asked)
{
    return {
        .x11 = [&machine, &asked] { ++asked.x11; return machine.x11; },
        .wayland = [&machine, &asked] { ++asked.wayland; return machine.wayland; },
        .platform_installed = [&machine](std::string_view name) {
            // The match is exact, letter case included: "XCB:nomitshm" is not in the list, while
            // "xcb", without its options and in lower case, is.
            return std::find(machine.plugins.begin(), machine.plugins.end(), name) != machine.plugins.end();
        },
        .installed_platforms = [&machine] { return machine.plugins; },
    };
}

// The silent displays' names come back in the expected messages below, so renaming one means
// changing those texts too.
const Display x_answers{Display::Answers, ":0"}, x_silent{Display::Silent, ":99"};
const Display w_answers{Display::Answers, "wayland-0"}, w_silent{Display::Silent, "wayland-9"};

// Builds the whole two-line message, line ends included, because the decision test compares
// complete texts. The reason goes inside the brackets without a full stop of its own.
std::string no_display(const std::string& reason)
{
    return "vellisk: no display found to open the window on (" + reason
           + ").\nCommands work without one: see 'vellisk --help'.\n";
}

const std::string no_such_platform_end =
    "; it has offscreen, wayland, wayland-egl, xcb.\nCommands work without a window: see 'vellisk --help'.\n";

struct DecisionCase {
    const char* what;
    std::vector<std::string> platforms; // as named by QT_QPA_PLATFORM
    Machine machine;
    std::optional<std::string> expected; // nothing: the window may try
};

TEST(DisplayCheck, DecidesForEverySetting)
{
    // With several platforms named, one that can open is enough. If none can, the message depends
    // on why: when every name is unknown it lists the plugins there are, but one known platform
    // with a dead display turns it into the "no display" message, with the unknown name as a first
    // reason. A live display of a kind not named does not help: xcb without DISPLAY fails although
    // Wayland answers.
    const DecisionCase cases[] = {
        // Qt's own choice: either display will do.
        {"X11 session", {}, {x_answers, {}}, std::nullopt},
        {"Wayland session", {}, {{}, w_answers}, std::nullopt},
        {"dead Wayland, live X", {}, {x_answers, w_silent}, std::nullopt},
        {"nothing set", {}, {{}, {}}, no_display("neither DISPLAY nor WAYLAND_DISPLAY is set")},
        {"X named but not there", {}, {x_silent, {}}, no_display("the X display ':99' does not answer")},
        {"Wayland named but not there", {}, {{}, w_silent},
         no_display("the Wayland display 'wayland-9' does not answer")},
        {"both named, neither there", {}, {x_silent, w_silent},
         no_display("neither the X display ':99' nor the Wayland display 'wayland-9' answers")},
        // Platforms named by the user, options and letter case as Qt takes them.
        {"xcb", {"xcb"}, {x_answers, {}}, std::nullopt},
        {"XCB with options", {"XCB:nomitshm"}, {x_answers, {}}, std::nullopt},
        {"xcb without DISPLAY", {"xcb"}, {{}, w_answers}, no_display("DISPLAY is not set")},
        {"xcb to a dead display", {"xcb"}, {x_silent, w_answers}, no_display("the X display ':99' does not answer")},
        {"wayland-egl", {"wayland-egl"}, {{}, w_answers}, std::nullopt},
        {"wayland to a dead socket", {"wayland"}, {x_answers, w_silent},
         no_display("the Wayland display 'wayland-9' does not answer")},
        {"a list falls through to a live one", {"wayland", "xcb"}, {x_answers, w_silent}, std::nullopt},
        {"a platform with no display to check", {"offscreen"}, {{}, {}}, std::nullopt},
        {"no such platform", {"bogus"}, {x_answers, w_answers},
         "vellisk: cannot open the window: Qt has no platform plugin 'bogus' (from QT_QPA_PLATFORM)" + no_such_platform_end},
        {"two such", {"Bogus", "wrong:x"}, {x_answers, w_answers},
         "vellisk: cannot open the window: Qt has no platform plugin 'Bogus' or 'wrong' (from QT_QPA_PLATFORM)"
             + no_such_platform_end},
        {"no such platform, then a dead display", {"bogus", "xcb"}, {x_silent, {}},
         no_display("no platform plugin 'bogus' is installed; the X display ':99' does not answer")},
        {"no such platform, then a live one", {"bogus", "xcb"}, {x_answers, {}}, std::nullopt},
    };
    for (const DecisionCase& c : cases) {
        // Fresh counters for each row, so that the limits below apply to a single decision.
        Asked asked;
        // The source is what the message quotes after "from"; with no platform named there is
        // nothing to quote, so it stays empty.
        const NamedPlatforms named{c.platforms, c.platforms.empty() ? "" : "QT_QPA_PLATFORM"};
        EXPECT_EQ(why_no_window(named, probes_of(c.machine, asked)), c.expected) << c.what;
        // A display is asked once at most: an X connection costs start-up time.
        EXPECT_LE(asked.x11, 1) << c.what;
        EXPECT_LE(asked.wayland, 1) << c.what;
    }
}

// Both displays answer, so the result would be the same whichever was asked first. Only the count
// shows that a live Wayland display settles the matter before X is tried.
TEST(DisplayCheck, AWaylandSessionConnectsToNoXServer)
{
    Asked asked;
    const Machine machine{x_answers, w_answers};
    EXPECT_EQ(why_no_window({}, probes_of(machine, asked)), std::nullopt);
    EXPECT_EQ(asked.x11, 0);
}

// Sets or removes an environment variable for one scope.
class Variable {
public:
    // A null value removes the variable. The name is kept as a pointer, so it must outlive the
    // object, as the string literals used here do.
    Variable(const char* name, const char* value) : name_(name)
    {
        // Copied into a string at once, since the text getenv points to may change or go when the
        // variable is set below.
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A variable that was not set before is removed again rather than left empty, which a program
    // can tell apart.
    ~Variable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DisplayCheck, PlatformsAreTakenFromTheArgumentsBeforeTheEnvironment)
{
    // Set to something different from the argument, so that the first result shows which of the
    // two wins.
    const Variable env("QT_QPA_PLATFORM", "wayland;xcb");
    // Writable arrays, because argv takes char* and not const text. The doubled semicolon makes an
    // empty entry, which must be dropped: two names come out, not three.
    char program[] = "vellisk", flag[] = "-platform", value[] = "offscreen;;minimal";
    char* with_argument[] = {program, flag, value, nullptr};
    const NamedPlatforms from_argument = named_platforms(3, with_argument);
    EXPECT_EQ(from_argument.names, (std::vector<std::string>{"offscreen", "minimal"}));
    EXPECT_EQ(from_argument.source, "-platform");
    char* without[] = {program, nullptr};
    EXPECT_EQ(named_platforms(1, without).names, (std::vector<std::string>{"wayland", "xcb"}));
}

TEST(DisplayCheck, TheMachinesProbesFindWhatIsThere)
{
    char program[] = "vellisk";
    char* argv[] = {program, nullptr};
    // Made once, before the variables below are set, so each call has to read the environment
    // afresh for the expectations to hold.
    const DisplayProbes probes = this_machines_probes(1, argv);

    // A compositor's socket is one that a program listens on.
    const OwnFolder folder("display_check_runtime");
    const std::string& dir = folder.path;
    const Variable runtime("XDG_RUNTIME_DIR", dir.c_str());
    const Variable wayland("WAYLAND_DISPLAY", "wayland-test");
    // An inherited WAYLAND_SOCKET would make a Wayland client use that open connection in place of
    // the named display.
    const Variable no_socket("WAYLAND_SOCKET", nullptr);
    // A file left at this path would also make bind fail, as it does not replace an existing one.
    std::filesystem::remove(dir + "/wayland-test");
    EXPECT_EQ(probes.wayland().state, Display::Silent);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, (dir + "/wayland-test").c_str());
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // From here the kernel queues connections by itself, so a connect succeeds although the test
    // never calls accept.
    ASSERT_EQ(listen(listener, 1), 0);
    EXPECT_EQ(probes.wayland().state, Display::Answers);
    EXPECT_EQ(probes.wayland().name, "wayland-test");
    close(listener);
    // Closing the listener leaves its socket file behind.
    std::filesystem::remove(dir + "/wayland-test");

    // An X display nobody serves.
    int free_display = 99;
    // X servers keep their sockets here, numbered by display: with X99 and X100 present, the
    // search stops at 101.
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(free_display)))
        ++free_display;
    const std::string display = ":" + std::to_string(free_display);
    const Variable x("DISPLAY", display.c_str());
    EXPECT_EQ(probes.x11().state, Display::Silent);
    EXPECT_EQ(probes.x11().name, display);
    // A second guard on the same variable. They are undone in reverse order: this one puts the
    // test display back, then the earlier one restores what was there at the start.
    const Variable no_x("DISPLAY", nullptr);
    EXPECT_EQ(probes.x11().state, Display::NotSet);

    // Qt's own platforms, in any letter case; the list is what Qt would offer.
    EXPECT_TRUE(platform_plugin_installed("offscreen", 1, argv));
    EXPECT_TRUE(platform_plugin_installed("OffScreen", 1, argv));
    EXPECT_TRUE(platform_plugin_installed("xcb", 1, argv));
    EXPECT_FALSE(platform_plugin_installed("bogus", 1, argv));
    const std::vector<std::string> installed = installed_platform_plugins(1, argv);
    EXPECT_TRUE(std::is_sorted(installed.begin(), installed.end()));
    // Just these two are looked for, as other platforms depend on how Qt was installed.
    for (const char* name : {"offscreen", "xcb"})
        EXPECT_NE(std::find(installed.begin(), installed.end(), name), installed.end()) << name;
}

// The starting values mean "did not happen": a program that exits with 1 gives exit code 1 and
// signal 0, one killed by signal 6 gives -1 and 6.
struct Outcome {
    int exit_code = -1;
    int signal = 0;
    std::string err;
};

// The program as a user starts it, with no display but what `environment` sets.
Outcome run_window(const std::vector<std::pair<const char*, std::string>>& environment)
{
    const OwnFolder folder("display_check");
    const std::string err_path = folder.path + "/err";
    const pid_t pid = fork();
    // The child changes its own descriptors and environment, so the test process keeps its own.
    if (pid == 0) {
        dup2(open("/dev/null", O_RDONLY), 0);
        dup2(open("/dev/null", O_WRONLY), 1);
        // A file rather than a pipe: the parent can wait for the end first and read afterwards,
        // with no pipe to fill up and block the child.
        dup2(open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        testing::leave_no_core_and_no_display();
        // A value inherited from the test run would choose a platform that the row did not ask
        // for.
        unsetenv("QT_QPA_PLATFORM");
        unsetenv("WAYLAND_SOCKET");
        // Set last, or the removals above would wipe out a row's own QT_QPA_PLATFORM.
        for (const auto& [name, value] : environment)
            setenv(name, value.c_str(), 1);
        testing::exec_program({});
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // The file is read while the return value is built, before the folder's destructor deletes it.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, WIFSIGNALED(status) ? WTERMSIG(status) : 0,
            file_contents(err_path)};
}

TEST(DisplayCheck, TheProgramSaysWhyInsteadOfAborting)
{
    int free_display = 99;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(free_display)))
        ++free_display;
    const std::string display = ":" + std::to_string(free_display);
    // An empty folder, so that no socket called "no-such-wayland" can be found in it.
    const OwnFolder runtime_folder("display_check_wayland");
    const std::string& runtime = runtime_folder.path;

    // The last text stops after "it has " because the list that follows depends on the plugins
    // installed on the machine.
    const std::pair<std::vector<std::pair<const char*, std::string>>, std::string> cases[] = {
        {{{"DISPLAY", display}}, no_display("the X display '" + display + "' does not answer")},
        {{{"WAYLAND_DISPLAY", "no-such-wayland"}, {"XDG_RUNTIME_DIR", runtime}},
         no_display("the Wayland display 'no-such-wayland' does not answer")},
        {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", display}},
         no_display("the X display '" + display + "' does not answer")},
        {{{"QT_QPA_PLATFORM", "bogus"}}, "vellisk: cannot open the window: Qt has no platform plugin 'bogus' (from QT_QPA_PLATFORM); it has "},
    };
    for (const auto& [environment, expected] : cases) {
        const Outcome outcome = run_window(environment);
        EXPECT_EQ(outcome.signal, 0) << expected;
        EXPECT_EQ(outcome.exit_code, 1) << expected;
        // Only as much of the output as the expected text is long gets compared, which lets the
        // unfinished last row match; a shorter output simply differs.
        EXPECT_EQ(outcome.err.substr(0, expected.size()), expected);
        // One reason and one hint, nothing of Qt's own.
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 2) << outcome.err;
    }
}

} // namespace
} // namespace vellisk
