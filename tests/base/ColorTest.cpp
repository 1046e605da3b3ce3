/*
 * Checks Color's conversions to and from HSV, bytes and linear space, along with its blending. HSV
 * and linear results are compared within a tolerance, byte colours exactly.
 */
#include "MathExpect.h"

using namespace Orrin;

TEST(ColorTest, ConvertsBetweenRgbAndHsv) {
    struct Case {
        Color rgb;
        // Hue is a fraction of a full turn. For {0.2, 0.4, 0.3} green is largest and the spread is
        // 0.2, so hue is (2 + (0.3 - 0.2) / 0.2) / 6 = 5/12, and saturation is 0.2 / 0.4.
        Vector3 hsv;
    } cases[] = {
        {Color::Red(), {0, 1, 1}},
        {Color::Green(), {1.0f / 3, 1, 1}},
        {Color::Blue(), {2.0f / 3, 1, 1}},
        {{1, 1, 0, 1}, {1.0f / 6, 1, 1}},
        {Color::Magenta(), {5.0f / 6, 1, 1}},
        {{0.5f, 0.25f, 0.25f, 1}, {0, 0.5f, 0.5f}},
        {{0.2f, 0.4f, 0.3f, 1}, {5.0f / 12, 0.5f, 0.4f}},
        {Color::Gray(), {0, 0, 0.5f}},
        {Color::Black(), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Vector3 hsv;
        Color::RGBToHSV(c.rgb, hsv.x, hsv.y, hsv.z);
        EXPECT_TRUE(Near(hsv, c.hsv, 1e-5f)) << c.rgb;
        EXPECT_TRUE(Near(Color::HSVToRGB(c.hsv.x, c.hsv.y, c.hsv.z), c.rgb, 1e-5f)) << c.rgb;
    }
    EXPECT_TRUE(Near(Color::HSVToRGB(1, 1, 1), Color::Red()));
    // The last argument decides whether a value above 1 is kept or cut to 1.
    EXPECT_TRUE(Near(Color::HSVToRGB(0, 0, 2, true), Color{2, 2, 2, 1}));
    EXPECT_TRUE(Near(Color::HSVToRGB(0, 0, 2, false), Color::White()));
    EXPECT_TRUE(Near(Color::HSVToRGB(NAN, 1, 1), Color::Red()));
}

TEST(ColorTest, RoundsToBytesAndBack) {
    // Channels outside 0..1 are clamped and the rest rounded: 0.5 * 255 = 127.5 becomes 128.
    EXPECT_EQ((Color{1, 0.5f, -0.2f, 2}).ToColor32(), (Color32{255, 128, 0, 255}));
    EXPECT_EQ((Color{0.2f, 0.4f, 0.6f, 0.8f}).ToColor32(), (Color32{51, 102, 153, 204}));
    EXPECT_EQ(Color::FromColor32({255, 0, 51, 255}), (Color{1, 0, 0.2f, 1}));
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f),
              (Color32{128, 128, 128, 128}));
    EXPECT_EQ(Color32::Lerp({0, 10, 0, 0}, {255, 20, 0, 0}, 3), (Color32{255, 20, 0, 0}));
    // Unclamped, green goes to 10 + 3 * 10 = 40, while red has no distance to travel.
    EXPECT_EQ(Color32::LerpUnclamped({0, 10, 0, 0}, {255, 20, 0, 0}, 3), (Color32{255, 40, 0, 0}));
}

TEST(ColorTest, BlendsAndGradesChannels) {
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2), Color::White());
    EXPECT_EQ(Color::LerpUnclamped(Color::Clear(), Color{1, 1, 1, 1}, 2), (Color{2, 2, 2, 2}));
    EXPECT_FLOAT_EQ(Color::Red().grayscale(), 0.299f);
    EXPECT_NEAR(Color::White().grayscale(), 1, 1e-6f);
    EXPECT_EQ((Color{0.1f, 0.7f, 0.3f, 1}).maxColorComponent(), 0.7f);
    Color c{0.5f, 0.5f, 1, 0.3f};
    // Alpha stays 0.3 in both directions; only the three colour channels go through the curve.
    EXPECT_TRUE(Near(c.linear(), Color{0.2140411f, 0.2140411f, 1, 0.3f}, 1e-5f));
    EXPECT_TRUE(Near(c.linear().gamma(), c, 1e-5f));
}
