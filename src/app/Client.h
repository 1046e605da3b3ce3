#pragma once
// One running client: the host's state, the window or its headless stand-in, the script state,
// and the frame loop. The program runs one; the test harness runs one per test, one after the
// other in a process, and they share nothing.
#include "app/GameManifest.h"
#include "app/Options.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

struct lua_State;

namespace Orrin {
class Services;
}

namespace Dorva {

class RunStats;

class Client {
public:
    /// Checks the options and reads the game; a game folder is packed into the data folder's
    /// "Package" first. Throws an `Error` with one line (the program's exit code 2) for an
    /// unreadable game. Opens nothing yet.
    explicit Client(PlayOptions options);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    /// Opens the window (or the headless stand-in), starts the host and the scripts.
    /// `hostReady` runs once the host's state exists, before any script.
    void Start(const std::function<void()>& hostReady = {});
    /// Runs one frame; false once the game is over (it quit, the window closed, or the frames
    /// asked for have run).
    bool RunFrame();
    /// Runs frames until the game is over, then stops; returns the exit code.
    int Run();
    /// Ends the run: quitting event, settings saved, scripts closed, host state destroyed.
    void Stop();

    /// 0, the code given to `Quit`, or 1 with `--fail-on-error` once an error was logged.
    int exitCode() const;
    /// The script state, once the scripts have started.
    lua_State* script() const;
    const GameManifest& manifest() const { return m_manifest; }
    const PlayOptions& options() const { return m_options; }
    const std::filesystem::path& package() const { return m_package; }
    int framesRun() const { return m_framesRun; }

private:
    void StartScripts();
    /// Saves the input file's screenshots of this frame, and `--screenshot` after the last one.
    void SaveScreenshots(bool lastFrame);

    PlayOptions m_options;
    std::unique_ptr<RunStats> m_stats;
    std::filesystem::path m_package;  // the package that plays
    GameManifest m_manifest;
    std::unique_ptr<Orrin::Services> m_services;
    struct Scope;
    std::unique_ptr<Scope> m_scope;
    bool m_started = false;
    bool m_stopped = false;
    int m_framesRun = 0;
    int m_exitCode = 0;
};

}  // namespace Dorva
