/*
 * Builds a JSON text of a requested size by adding server entries with pseudo-random fields from a
 * fixed seed, so that repeated calls in a program give benchmarks the same input.
 */
#pragma once
// A server list of about the size and shape the login screen receives, made on the fly.
#include <cstddef>
#include <string>

namespace Bench {

inline std::string ServerListText(std::size_t bytes = std::size_t(1) << 20) {
    static const char* const s_regions[] = {"Asia", "Europe", "America", "Oceania"};
    static const char* const s_tags[] = {"new", "hot", "full", "recommended", "maintenance"};
    std::string text = "{\"code\":0,\"message\":\"ok\",\"servers\":[";
    unsigned seed = 7;
    // Steps a linear congruential generator, whose unsigned overflow simply wraps, and returns 16
    // bits from above the lowest eight, which repeat with short periods. The first step from 7
    // returns 27733.
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
    // The size is checked before each entry, so the text ends past `bytes` by at most one entry
    // plus the closing brackets.
    for (int id = 1; text.size() < bytes; ++id) {
        if (id > 1) {
            text += ',';
        }
        text += "{\"id\":" + std::to_string(1000 + id) + ",\"name\":\"S" + std::to_string(id) +
                " \\u9f99\\u9a91 " + s_regions[id % 4] + "\",\"ip\":\"10." +
                std::to_string(next() % 256) + "." + std::to_string(next() % 256) + ".7\"" +
                ",\"port\":" + std::to_string(7000 + next() % 100) +
                ",\"status\":" + std::to_string(next() % 4) +
                ",\"recommend\":" + (next() % 2 ? "true" : "false") + ",\"load\":0." +
                std::to_string(next() % 100) +
                ",\"openTime\":" + std::to_string(1700000000 + next() * 31) + ",\"tags\":[\"" +
                s_tags[next() % 5] + "\",\"" + s_tags[next() % 5] + "\"]" +
                ",\"zone\":{\"id\":" + std::to_string(id % 4) + ",\"name\":\"" + s_regions[id % 4] +
                "\",\"url\":\"https://zone" + std::to_string(id % 4) +
                ".example/list\"},\"notice\":null}";
    }
    return text + "]}";
}

}  // namespace Bench
