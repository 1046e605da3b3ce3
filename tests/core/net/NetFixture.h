#pragma once
#include "base/Services.h"
#include "core/net/Sock.h"
#include "host/platform/Log.h"
#include "host/web/WebRequests.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

/// A running host whose frames are driven by hand: each frame drains the sockets and polls the
/// web requests, as the frame loop does.
class NetFixture : public testing::Test {
protected:
    NetFixture() : scope(services) { Orrin::Log::SetEcho(false); }
    /// The host's objects go while it is still the current one, as a client's shutdown does.
    ~NetFixture() override { services.Shutdown(); }

    static void Frame() {
        Dorva::Sock::PollAll();
        Orrin::WebRequests::Poll();
    }
    /// Runs frames until `done` holds or the time is up; false on time-out.
    static bool RunUntil(const std::function<bool()>& done, double seconds = 3) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /// Runs frames for a while, to show that nothing more happens.
    static void RunFor(double seconds) {
        RunUntil([] { return false; }, seconds);
    }

    Orrin::Services services;
    Orrin::Services::Scope scope;
};
