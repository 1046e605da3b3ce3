/*
 * Paints the overlay textures in code. `Make` looks a name up in a table and runs its maker, which
 * sets up seeded noise or random points and hands `Draw` a function from texture coordinates to a
 * colour. Several textures carry data in their channels instead of a picture, such as masks and
 * pairs of offsets. The seeds and the order of the random draws fix the result, so an added or
 * moved draw changes the whole texture.
 */
#include "presentation/imageeffects/EffectTextures.h"

#include "base/math/Color.h"
#include "base/math/Random.h"
#include "host/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Dorva::EffectTextures {

namespace {

using Orrin::Color;
using Pixel = std::function<Color(float x, float y)>;

// Also wraps negative input upwards: -0.25 gives 0.75.
float Fract(float v) {
    return v - std::floor(v);
}

/// Smooth value noise in [0, 1], tiling every `period` cells.
struct Noise {
    explicit Noise(std::uint32_t seed, int period) : m_period(period) {
        Orrin::Random random(seed);
        m_values.resize(static_cast<std::size_t>(period * period));
        for (float& v : m_values) {
            v = random.value();
        }
    }
    // Blends the four lattice values around the point.
    float At(float x, float y) const {
        int x0 = static_cast<int>(std::floor(x));
        int y0 = static_cast<int>(std::floor(y));
        float fx = x - static_cast<float>(x0);
        float fy = y - static_cast<float>(y0);
        // Eases the blend so that its slope is 0 at the cell borders, which hides the grid: 0.25
        // becomes about 0.156.
        fx = fx * fx * (3 - 2 * fx);
        fy = fy * fy * (3 - 2 * fy);
        auto v = [&](int i, int j) {
            // `%` keeps the sign of a negative index, so the period is added and the remainder
            // taken again: with a period of 16, -1 becomes 15.
            int a = ((i % m_period) + m_period) % m_period;
            int b = ((j % m_period) + m_period) % m_period;
            return m_values[static_cast<std::size_t>(b * m_period + a)];
        };
        float top = v(x0, y0) + (v(x0 + 1, y0) - v(x0, y0)) * fx;
        float bottom = v(x0, y0 + 1) + (v(x0 + 1, y0 + 1) - v(x0, y0 + 1)) * fx;
        return top + (bottom - top) * fy;
    }
    /// Four octaves over the unit square.
    float Fbm(float u, float w) const {
        // With a period of 16 the octaves have 2, 4, 8 and 16 cells across, each at half the
        // weight of the one before.
        float sum = 0, amplitude = 0.5f, scale = static_cast<float>(m_period) / 8.0f;
        for (int i = 0; i < 4; ++i) {
            sum += At(u * scale, w * scale) * amplitude;
            scale *= 2;
            amplitude *= 0.5f;
        }
        // The weights 0.5, 0.25, 0.125 and 0.0625 add up to 0.9375; dividing by it brings the
        // range back to [0, 1].
        return sum / 0.9375f;
    }
    int m_period;
    std::vector<float> m_values;
};

// Calls `pixel` once per texel, row by row from v near 0, and uploads the result.
Orrin::Shared<Orrin::Texture2D> Draw(int width, int height, const Pixel& pixel) {
    auto texture = Orrin::Texture2D::Create(width, height);
    std::vector<Color> pixels(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Half a texel is added to sample at texel centres: a width of 128 runs from about
            // 0.004 to 0.996 and never touches 0 or 1.
            float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
            pixels[static_cast<std::size_t>(y * width + x)] = pixel(u, v);
        }
    }
    texture->SetPixels(pixels);
    texture->Apply();
    texture->setFilterMode(Orrin::FilterMode::Bilinear);
    return texture;
}

/// Round spots at random places: the distance-based brightness of the nearest.
std::vector<std::array<float, 3>> Spots(std::uint32_t seed, int count, float minR, float maxR) {
    Orrin::Random random(seed);
    std::vector<std::array<float, 3>> spots;
    for (int i = 0; i < count; ++i) {
        // Each entry is x, y and radius. Braces evaluate from left to right, which fixes the order
        // of the random draws; function arguments would not promise that.
        spots.push_back({random.value(), random.value(), random.Range(minR, maxR)});
    }
    return spots;
}

// Brightness falls from 1 at a spot's centre to 0 at its radius. The largest value wins, so a wide
// spot can outshine a nearer small one.
float SpotAt(const std::vector<std::array<float, 3>>& spots, float u, float v) {
    float best = 0;
    for (const auto& s : spots) {
        float dx = std::abs(u - s[0]);
        float dy = std::abs(v - s[1]);
        // The shorter way round the border: u = 0.98 and a spot at 0.01 are 0.03 apart, not 0.97.
        dx = std::min(dx, 1 - dx);  // tiles
        dy = std::min(dy, 1 - dy);
        float d = std::sqrt(dx * dx + dy * dy) / s[2];
        best = std::max(best, std::clamp(1 - d, 0.0f, 1.0f));
    }
    return best;
}

Orrin::Shared<Orrin::Texture2D> Flakes() {
    auto spots = Spots(11, 40, 0.006f, 0.02f);
    return Draw(128, 128, [spots](float u, float v) {
        // The power lifts the soft rim, 0.25 to about 0.44, so that tiny flakes remain visible.
        // The shape is in alpha alone.
        float a = std::pow(SpotAt(spots, u, v), 0.6f);
        return Color(1, 1, 1, a);
    });
}

Orrin::Shared<Orrin::Texture2D> BloodStain() {
    Noise noise(23, 16);
    auto drops = Spots(29, 30, 0.01f, 0.05f);
    return Draw(128, 128, [noise, drops](float u, float v) {
        float n = noise.Fbm(u, v);
        // Noise up to 0.45 stays clear and 0.7 or more is fully covered; the factor 4 makes the
        // rim between them narrow. Drops are then laid over it by the larger value.
        float stain = std::clamp((n - 0.45f) * 4.0f, 0.0f, 1.0f);
        stain = std::max(stain, SpotAt(drops, u, v));
        return Color(0.6f, 0.0f, 0.0f, stain);
    });
}

// A one-row ramp from dark to bright red, with u as the only input.
Orrin::Shared<Orrin::Texture2D> BloodGradient() {
    return Draw(64, 1, [](float u, float) {
        return Color(0.25f + 0.6f * u, 0.0f, 0.02f + 0.05f * u, 1.0f);
    });
}

Orrin::Shared<Orrin::Texture2D> BrokenGlass() {
    // Shards are the cells around random points; the cracks lie where two cells meet.
    Orrin::Random random(37);
    std::vector<std::array<float, 4>> cells;
    for (int i = 0; i < 24; ++i) {
        cells.push_back({random.value(), random.value(), random.value(), random.value()});
    }
    // A fixed cell in the middle, added to the random ones, with an even pair of values.
    cells.push_back({0.5f, 0.5f, 0.5f, 0.5f});
    return Draw(256, 256, [cells](float u, float v) {
        // 9 exceeds any distance within the unit square, so the first cell always replaces it.
        float first = 9, second = 9;
        const std::array<float, 4>* nearest = &cells[0];
        for (const auto& c : cells) {
            float d = std::hypot(u - c[0], v - c[1]);
            if (d < first) {
                // The former nearest must move to second place before it is overwritten, or the
                // gap between the two would be wrong.
                second = first;
                first = d;
                nearest = &c;
            } else if (d < second) {
                second = d;
            }
        }
        // The gap is 0 on the border of two cells, giving a full crack, and the crack fades out at
        // a gap of 1/90, about 0.011.
        float crack = std::clamp(1 - (second - first) * 90.0f, 0.0f, 1.0f);
        // Red and green hold the shard's own random pair, constant across the shard; blue holds
        // the crack.
        return Color((*nearest)[2], (*nearest)[3], crack, 1.0f);
    });
}

Orrin::Shared<Orrin::Texture2D> Pencil() {
    Noise noise(41, 32);
    return Draw(128, 128, [noise](float u, float v) {
        // Whole numbers of waves, 24 and 18, let the hatching meet itself at the borders; the
        // grain does so too, as its 32 cells equal the noise period.
        float strokes = 0.5f + 0.5f * std::sin((u + v) * 6.2831853f * 24.0f);
        float cross = 0.5f + 0.5f * std::sin((u - v) * 6.2831853f * 18.0f);
        float grain = noise.At(u * 32, v * 32);
        // Stays between 0.2, with both strokes and the grain at full, and 1 for bare paper.
        float shade = 1.0f - 0.55f * strokes * strokes - 0.25f * cross * cross * grain;
        return Color(shade, shade, shade, 1.0f);
    });
}

Orrin::Shared<Orrin::Texture2D> DustNoise() {
    Noise noise(53, 16);
    return Draw(128, 128, [noise](float u, float v) {
        float n = noise.Fbm(u, v);
        return Color(n, n, n, 1.0f);
    });
}

Orrin::Shared<Orrin::Texture2D> FrostTexture() {
    Noise noise(61, 32);
    Noise bend(67, 16);
    return Draw(256, 256, [noise, bend](float u, float v) {
        float n = noise.Fbm(u, v);
        // Fine needles across the blotches.
        float needles = std::abs(std::sin((u * 0.8f + v) * 140.0f + n * 12.0f));
        // With noise at 0.5 a needle's core gives 0.4 + 0.35 = 0.75 and the space between gives
        // 0.4. The sum can reach 1.15, hence the clamp.
        float ice = std::clamp(n * 0.8f + (1 - needles) * 0.35f, 0.0f, 1.0f);
        // Swapping u and v draws a second field from the same noise for the blue channel.
        return Color(ice, bend.Fbm(u, v), bend.Fbm(v, u), 1.0f);
    });
}

Orrin::Shared<Orrin::Texture2D> RainDrops() {
    Orrin::Random random(71);
    std::vector<std::array<float, 3>> streaks;
    for (int i = 0; i < 60; ++i) {
        // Each streak is x, the v where it begins, and its length.
        streaks.push_back({random.value(), random.value(), random.Range(0.05f, 0.2f)});
    }
    return Draw(128, 128, [streaks](float u, float v) {
        float streak = 0, bendX = 0.5f, bendY = 0.5f;
        for (const auto& s : streaks) {
            float dx = std::abs(u - s[0]);
            dx = std::min(dx, 1 - dx);
            // Wraps one way only, so a streak beginning at 0.95 continues past the border: v =
            // 0.05 lies 0.1 along it.
            float dy = Fract(v - s[1]);
            // 0.004 is about half a texel at this size, so a streak is one column wide, now and
            // then two.
            if (dx < 0.004f && dy < s[2]) {
                float along = 1 - dy / s[2];
                streak = std::max(streak, along * (1 - dx / 0.004f));
                // 0.5 means no offset. Left and right halves get opposite signs, and both fade
                // along the streak. Where streaks overlap, the last one listed sets the offsets
                // while the mask keeps the brightest.
                bendX = 0.5f + (u > s[0] ? 0.3f : -0.3f) * along;
                bendY = 0.5f + 0.2f * along;
            }
        }
        return Color(streak, bendX, bendY, 1.0f);
    });
}

struct Maker {
    std::string_view name;
    Orrin::Shared<Orrin::Texture2D> (*make)();
};

// `Names` reads this table and `EffectResources::Install` registers what it returns, so a new row
// is enough to publish a texture.
constexpr Maker kMakers[] = {
    {"blizzard_02", &Flakes},
    {"blood_stain_02", &BloodStain},
    {"blood_gradient_01", &BloodGradient},
    {"brokenglass_04", &BrokenGlass},
    {"drawing_pencil_01", &Pencil},
    {"dust_01", &DustNoise},
    {"frost_04_d", &FrostTexture},
    {"raindrop_02", &RainDrops},
};

}  // namespace

const std::vector<std::string_view>& Names() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const Maker& m : kMakers) {
            all.push_back(m.name);
        }
        return all;
    }();
    return names;
}

// Every call paints a new texture; nothing is cached here.
Orrin::Shared<Orrin::Texture2D> Make(std::string_view name) {
    for (const Maker& m : kMakers) {
        if (m.name == name) {
            auto texture = m.make();
            texture->setName(std::string(name));
            return texture;
        }
    }
    return {};
}

}  // namespace Dorva::EffectTextures
