/*
 * Parses the command line into play or pack options, runs the chosen command and turns the outcome
 * into an exit code. CLI11 fills the local option structs while parsing; checks that it does not
 * make, such as the shape of the size, follow before the client is built. Exceptions derived from
 * std::exception that the commands throw end here as one line on stderr and the bad-input code.
 */
#include "app/Program.h"

#include "app/Client.h"
#include "app/Packing.h"
#include "base/Error.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <regex>

namespace Dorva {

namespace {

constexpr int kBadInput = 2;

// Leaves width and height untouched when the text does not match, and gives 1280 and 720 for
// "1280x720". The whole text must match, so "1280x720px" is refused.
bool ParseSize(const std::string& text, int& width, int& height) {
    // At most five digits a side keeps std::stoi below from overflowing.
    static const std::regex kSize(R"((\d{1,5})x(\d{1,5}))");
    std::smatch match;
    if (!std::regex_match(text, match, kSize)) {
        return false;
    }
    width = std::stoi(match[1]);
    height = std::stoi(match[2]);
    return true;
}

// Reports each step through the progress callback while PackFolder works, then the totals. Failure
// leaves by exception, so the return value is always 0.
int PackGame(const PackOptions& options) {
    Pack::Result result =
        PackFolder(options.game, options.out, options.previous, [](const Pack::Progress& progress) {
            std::printf("[%d/%d] %s\n", progress.done, progress.total, progress.step.c_str());
        });
    std::printf("packed %s: %d written, %d kept\n", options.out.c_str(), result.written,
                result.kept);
    return 0;
}

}  // namespace

int Main(int argc, char** argv) {
    CLI::App app("Dorva: the native client of the game.", "dorva");
    // Exactly one subcommand must be given, which is why the code after parsing tests only for
    // pack and treats everything else as play.
    app.require_subcommand(1);

    PlayOptions play;
    std::string size;
    // -1 means the option was not given. The range check lets only values from 1 upwards through,
    // so the two cannot be confused.
    int frames = -1;
    CLI::App* playCommand = app.add_subcommand("play", "Play a game folder or package.");
    // Options are bound by reference: parsing writes straight into play, size and frames, which
    // must therefore outlive the parse call.
    playCommand->add_option("game", play.game, "The game folder or package")->required();
    playCommand->add_flag("--headless", play.headless,
                          "No display and no sound device; time steps by exactly 1/30 s "
                          "and the calendar starts at 2026-01-01 00:00 UTC");
    playCommand->add_option("--frames", frames, "Stop after this many frames")
        ->check(CLI::Range(1, 1 << 30).description("").name("a positive number of frames"));
    playCommand->add_option("--size", size, "The window or render size, WxH (1280x720)");
    playCommand->add_option("--data", play.dataFolder, "The writable folder");
    playCommand->add_option("--seed", play.seed, "The seed of random numbers");
    playCommand->add_option("--input", play.inputFile, "Touches, keys, pause and focus by frame");
    playCommand->add_option("--device", play.deviceFile, "A device description replacing this one");
    playCommand->add_option("--screenshot", play.screenshot, "Save the last frame as PNG");
    playCommand->add_flag("--fail-on-error", play.failOnError,
                          "Exit with 1 once an error was logged");
    playCommand->add_option("--stats", play.statsFile,
                            "Write memory, script heap, objects, GPU names and frame times");
    playCommand->add_option("--stats-every", play.statsEvery, "Frames between lines of --stats")
        ->check(CLI::Range(1, 1 << 30).description("").name("a positive number of frames"));

    PackOptions pack;
    CLI::App* packCommand = app.add_subcommand("pack", "Pack a game folder into a package.");
    packCommand->add_option("game", pack.game, "The game folder")->required();
    packCommand->add_option("out", pack.out, "The package folder to write")->required();
    packCommand->add_option("--update", pack.previous,
                            "An earlier package folder to write an update against");

    try {
        // CLI11 reports a help request by throwing too. Both help types derive from ParseError, so
        // their handlers must stand before the general one, or asking for help would end with code
        // 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        std::fputs(app.help("", CLI::AppFormatMode::All).c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "dorva: %s (see dorva --help)\n", error.what());
        return kBadInput;
    }

    try {
        if (*packCommand) {
            return PackGame(pack);
        }
        if (frames > 0) {
            // Set only when a count was given, so the optional stays empty for a run without a
            // frame limit.
            play.frames = frames;
        }
        // An absent size keeps the 1280 by 720 defaults of PlayOptions.
        if (!size.empty() && !ParseSize(size, play.width, play.height)) {
            std::fprintf(stderr, "dorva: --size %s: expected WxH, such as 1280x720\n",
                         size.c_str());
            return kBadInput;
        }
        // The client is built inside the try block, so a failure while starting is reported like
        // one while running.
        Client client(play);
        return client.Run();
    } catch (const std::exception& error) {
        // The project's own errors print their message as it stands; other exceptions go through
        // DescribeException to get a readable line.
        auto* known = dynamic_cast<const Orrin::Error*>(&error);
        std::fprintf(stderr, "dorva: %s\n",
                     known ? known->message().c_str() : Orrin::DescribeException(error).c_str());
        return kBadInput;
    }
}

}  // namespace Dorva
