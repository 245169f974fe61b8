/*
 * Splits the work into deciding and acting: ParseCommandLine walks the arguments from left to
 * right and records a decision without printing, and AnswerCommandLine turns that record into
 * output and an exit status, or into nothing when the window should open. Toolkit options are only
 * recognised and stepped over, since argv is left unchanged for QApplication to read. The first
 * request for help or the version, or the first wrong argument, settles the result, and the
 * arguments after it are not looked at.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <span>
#include <string_view>

#ifndef ZORVANE_VERSION
#error "ZORVANE_VERSION must name the project's version"
#endif

namespace zorvane::app {

namespace {

// The toolkit's standard options (QGuiApplication, QApplication and the X11
// plug-in), which QApplication takes out of the arguments itself. Each may be
// written with one dash or two, as the toolkit accepts both.
constexpr std::string_view kToolkitOptionsWithValue[] = {
    // every display plug-in
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "style", "stylesheet",
    // the X11 plug-in
    "display", "geometry", "name", "title", "visual", "ncols", "cmap", "im", "inputstyle"};
constexpr std::string_view kToolkitFlags[] = {"reverse", "widgetcount", "nograb",
                                              "dograb",  "sync",        "testability"};
// Options the toolkit also takes in the form -name=value.
constexpr std::string_view kToolkitOptionsWithJoinedValue[] = {"style", "stylesheet",
                                                               "qmljsdebugger"};

// The match is exact and case-sensitive. An empty name matches nothing, as no table holds an empty
// string.
bool Contains(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The option's name without its one or two leading dashes; empty when the
// argument is not an option.
std::string_view OptionName(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '-') {
        return {};
    }
    // "-style" loses one character and "--style" two, so both give "style"; "--" alone gives an
    // empty name.
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    return argument;
}

// Splits at the first equals sign: "style=Fusion" is looked up as "style", while "platform=xcb"
// fails because that option takes its value only as a separate argument.
bool IsJoinedToolkitOption(std::string_view name) {
    const auto equals = name.find('=');
    return equals != std::string_view::npos &&
           Contains(kToolkitOptionsWithJoinedValue, name.substr(0, equals));
}

CommandLine Rejected(std::string error) {
    CommandLine result;
    result.action = CommandLineAction::Reject;
    result.error = std::move(error);
    return result;
}

} // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine result;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        // Order decides between help and an error: "--help --bogus" shows the help, "--bogus
        // --help" is rejected.
        if (argument == "--help" || argument == "-h") {
            result.action = CommandLineAction::ShowHelp;
            return result;
        }
        if (argument == "--version") {
            result.action = CommandLineAction::ShowVersion;
            return result;
        }
        const std::string_view name = OptionName(argument);
        if (Contains(kToolkitFlags, name) || IsJoinedToolkitOption(name)) {
            continue;
        }
        if (Contains(kToolkitOptionsWithValue, name)) {
            // An option at the very end has no value to step over, as in "zorvane -platform".
            if (index + 1 >= argc) {
                return Rejected("option '" + std::string(argument) + "' needs a value");
            }
            result.platformGiven = result.platformGiven || name == "platform";
            // Steps over the value without examining it, so in "-title --help" the second word is
            // a title and not a request for help.
            ++index;
            continue;
        }
        // Plain words, an empty argument, "-" and "--" all arrive here with an empty name.
        if (name.empty()) {
            return Rejected("unexpected argument '" + std::string(argument) + "'");
        }
        return Rejected("unknown option '" + std::string(argument) + "'");
    }
    return result;
}

std::string UsageText() {
    return "Usage: zorvane [OPTION]...\n"
           "Open the Zorvane password generator window.\n"
           "\n"
           "Options:\n"
           "  -h, --help                 show this help and exit\n"
           "      --version              show the version and exit\n"
           "\n"
           "The Qt toolkit's standard options work as well, among them:\n"
           "  -platform NAME             display plug-in: wayland, xcb or offscreen\n"
           "  -style NAME                widget style, such as Fusion\n"
           "  -reverse                   lay the windows out from right to left\n"
           "  -qwindowgeometry GEOMETRY  size and place of the main window, as 600x400+0+0\n"
           "\n"
           "Exit status: 0 when the window was closed or the answer printed, 1 when no\n"
           "display could be opened, 2 when an argument is wrong.\n";
}

std::string VersionText() {
    return "zorvane " ZORVANE_VERSION "\n";
}

namespace {

// An answer that did not reach its reader (a full disk, a closed pipe) is a
// failure, not a success.
int PrintAnswer(const std::string& answer, std::FILE* out) {
    // fputs may only fill the stream's buffer, so a full disk can go unnoticed until the flush;
    // both must succeed.
    const bool written = std::fputs(answer.c_str(), out) >= 0 && std::fflush(out) == 0;
    return written ? kExitSuccess : kExitFailure;
}

} // namespace

std::optional<int> AnswerCommandLine(const CommandLine& commandLine, std::FILE* out,
                                     std::FILE* err) {
    switch (commandLine.action) {
    case CommandLineAction::Run:
        return std::nullopt;
    case CommandLineAction::ShowHelp:
        return PrintAnswer(UsageText(), out);
    case CommandLineAction::ShowVersion:
        return PrintAnswer(VersionText(), out);
    case CommandLineAction::Reject:
        // The message goes through %s, so a percent sign in the user's argument is printed as it
        // stands.
        std::fprintf(err, "zorvane: %s\n", commandLine.error.c_str());
        std::fputs(UsageText().c_str(), err);
        return kExitUsage;
    }
    // Reached only if action holds a value outside the four enumerators.
    return kExitUsage;
}

} // namespace zorvane::app
