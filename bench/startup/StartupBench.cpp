// The sample against the least a game needs, an empty window with a drawing context (the
// program beside this one), each started as a process of its own:
// - LaunchToEntryModule: from the start of the process to the first line of the sample's entry
//   module, against the time the empty window takes to be shown; the best of five starts;
// - PeakMemory: the most resident memory of a walk through every screen of the tour, against
//   that of the empty window;
// - FrameApartFromDrawing: the main thread's CPU time of a steady frame on each screen, drawing
//   left out, against a tenth of the 33 ms frame.
// Java's machine is left out of the first two: they run a copy of the sample whose description
// names no Java classes. The figures with Java are given beside them.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kEntryLine = "the entry module is running";
constexpr double kFrameGoalSeconds = 0.033 / 10;
constexpr int kScreens = 13;  // the tour's screens, in its order
constexpr int kScreenFrames = 100;

struct Run {
    double seconds = 0;  // until the line looked for, or until the end
    long peakKiB = 0;
    int status = 0;
};

/// Starts `args` with its output on a pipe, reads it until a line holds `until` (then stops the
/// program) or until it ends.
Run Launch(const std::vector<std::string>& args, const std::string& until) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        throw std::runtime_error("no pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + args[0]);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    Run run;
    std::string pending;
    char buffer[4096];
    bool found = until.empty();
    while (true) {
        ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        pending.append(buffer, static_cast<std::size_t>(got));
        if (!found && pending.find(until) != std::string::npos) {
            run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
            found = true;
            kill(pid, SIGKILL);
        }
        if (pending.size() > 65536) {
            pending.erase(0, pending.size() - 1024);
        }
    }
    close(pipeEnds[0]);
    rusage usage{};
    wait4(pid, &run.status, 0, &usage);
    if (until.empty()) {
        run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    } else if (!found) {
        throw std::runtime_error(args[0] + " ended before printing \"" + until + "\"");
    }
    run.peakKiB = usage.ru_maxrss;
    return run;
}

/// The sample as it is and a copy without Java, each with a data folder of its own where its
/// package is made before anything is timed.
struct Games {
    fs::path root = fs::temp_directory_path() / ("dorva-startup-" + std::to_string(getpid()));
    fs::path withJava = SAMPLE_FOLDER;
    fs::path withoutJava = root / "sample";

    Games() {
        fs::create_directories(root);
        fs::copy(withJava, withoutJava, fs::copy_options::recursive);
        nlohmann::json game = nlohmann::json::parse(std::ifstream(withJava / "game.json"));
        for (const char* key : {"javaClasses", "javaActivity", "javaSettings"}) {
            game.erase(key);
        }
        std::ofstream(withoutJava / "game.json") << game.dump(4);
        std::ofstream input(root / "walk.input");
        for (int screen = 1; screen < kScreens; ++screen) {
            input << screen * kScreenFrames + 1 << " key down RightArrow\n"
                  << screen * kScreenFrames + 2 << " key up RightArrow\n";
        }
        input.close();
        for (const fs::path& game : {withJava, withoutJava}) {
            Launch(Play(game, 2), "");  // packs the game into its data folder
        }
    }
    ~Games() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    fs::path DataOf(const fs::path& game) const {
        return root / (game == withJava ? "data-java" : "data");
    }
    std::vector<std::string> Play(const fs::path& game, int frames) const {
        return {
            DORVA_PROGRAM,         "play",   game.string(), "--headless", "--data",
            DataOf(game).string(), "--seed", "1",           "--frames",   std::to_string(frames)};
    }
    /// A walk through every screen, a line of figures after each half screen.
    Run Walk(const fs::path& game, const fs::path& stats) const {
        std::vector<std::string> args = Play(game, kScreens * kScreenFrames + kScreenFrames / 2);
        for (std::string extra :
             {std::string("--input"), (root / "walk.input").string(), std::string("--stats"),
              stats.string(), std::string("--stats-every"), std::to_string(kScreenFrames / 2)}) {
            args.push_back(extra);
        }
        return Launch(args, "");
    }
};

Games& TheGames() {
    static Games games;
    return games;
}

void LaunchToEntryModule(benchmark::State& state) {
    Games& games = TheGames();
    auto best = [](auto&& once) {
        double seconds = 1e9;
        for (int i = 0; i < 5; ++i) {
            seconds = std::min(seconds, once());
        }
        return seconds;
    };
    for (auto _ : state) {
        double sample =
            best([&] { return Launch(games.Play(games.withoutJava, 600), kEntryLine).seconds; });
        double java =
            best([&] { return Launch(games.Play(games.withJava, 600), kEntryLine).seconds; });
        double empty = best([] { return Launch({EMPTY_WINDOW_PROGRAM}, "ready").seconds; });
        state.SetIterationTime(sample);
        state.counters["sample_ms"] = sample * 1e3;
        state.counters["with_java_ms"] = java * 1e3;
        state.counters["empty_window_ms"] = empty * 1e3;
        state.counters["ratio"] = sample / empty;
    }
}
BENCHMARK(LaunchToEntryModule)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void PeakMemory(benchmark::State& state) {
    Games& games = TheGames();
    for (auto _ : state) {
        Run sample = games.Walk(games.withoutJava, games.root / "walk.tsv");
        Run java = games.Walk(games.withJava, games.root / "walk-java.tsv");
        Run empty = Launch({EMPTY_WINDOW_PROGRAM}, "");
        state.SetIterationTime(sample.seconds);
        state.counters["sample_mib"] = static_cast<double>(sample.peakKiB) / 1024;
        state.counters["with_java_mib"] = static_cast<double>(java.peakKiB) / 1024;
        state.counters["empty_window_mib"] = static_cast<double>(empty.peakKiB) / 1024;
        state.counters["ratio"] =
            static_cast<double>(sample.peakKiB) / static_cast<double>(empty.peakKiB);
    }
}
BENCHMARK(PeakMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The rows of a --stats file, by column name.
std::vector<std::map<std::string, double>> ReadStats(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    std::vector<std::string> names;
    std::istringstream header(line);
    for (std::string name; std::getline(header, name, '\t');) {
        names.push_back(name);
    }
    std::vector<std::map<std::string, double>> rows;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        auto& row = rows.emplace_back();
        std::string field;
        for (std::size_t i = 0; i < names.size() && std::getline(fields, field, '\t'); ++i) {
            row[names[i]] = std::stod(field);
        }
    }
    return rows;
}

void FrameApartFromDrawing(benchmark::State& state) {
    Games& games = TheGames();
    for (auto _ : state) {
        games.Walk(games.withJava, games.root / "frames.tsv");
        // A screen is steady in the second half of its frames: the line that ends it.
        double worst = 0;
        const char* names[kScreens] = {"login",    "servers",  "lobby",    "bag",   "chat",
                                       "shop",     "tutorial", "language", "world", "hot_update",
                                       "controls", "routines", "sounds"};
        for (const auto& row : ReadStats(games.root / "frames.tsv")) {
            const int frame = static_cast<int>(row.at("frame"));
            if (frame % kScreenFrames != 0 || frame / kScreenFrames > kScreens) {
                continue;
            }
            const double mean = row.at("cpu_mean_us") / 1e6;
            worst = std::max(worst, mean);
            state.counters[std::string(names[frame / kScreenFrames - 1]) + "_ms"] = mean * 1e3;
            state.counters[std::string(names[frame / kScreenFrames - 1]) + "_top_ms"] =
                row.at("cpu_top_us") / 1e3;
        }
        state.SetIterationTime(worst);
        state.counters["ratio"] = worst / kFrameGoalSeconds;
    }
}
BENCHMARK(FrameApartFromDrawing)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
