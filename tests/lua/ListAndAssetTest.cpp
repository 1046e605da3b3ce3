/*
 * Checks how reference-counted assets and lists cross between Lua and C++. Swatch is a small asset
 * whose constructor records a Ref to the newest one, which lets a test see whether it is still
 * alive. Its static functions take or return vectors, so script tables and byte strings are
 * converted in both directions.
 */
#include "host/object/Fields.h"
#include "host/object/Object.h"
#include "lua/Class.h"
#include "lua/ScriptFixture.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace Orrin;

namespace {

// A counted asset, as textures and materials are: no scene owns it.
class Swatch : public Object {
    ORRIN_OBJECT(Swatch, Object)
public:
    static Shared<Swatch> Make(const std::string& name) {
        Shared<Swatch> made(new Swatch);
        made->setName(name);
        return made;
    }
    // Observes the last swatch made from a script without keeping it alive; it tests false once
    // the asset is gone.
    static Ref<Swatch> s_last;

    static float Sum(const std::vector<float>& values) {
        return std::accumulate(values.begin(), values.end(), 0.0f);
    }
    static std::vector<Vector3> Doubled(const std::vector<Vector3>& points) {
        std::vector<Vector3> out;
        for (Vector3 p : points) {
            out.push_back(p * 2.0f);
        }
        return out;
    }
    static std::vector<std::uint8_t> Reversed(std::vector<std::uint8_t> bytes) {
        return {bytes.rbegin(), bytes.rend()};
    }
    // A null entry is written as a dash, so it still shows in the joined text.
    static std::string Names(const std::vector<Shared<Swatch>>& swatches) {
        std::string all;
        for (const auto& s : swatches) {
            all += s ? s->name() : "-";
        }
        return all;
    }
};
Ref<Swatch> Swatch::s_last;
ORRIN_DEFINE_TYPE(Swatch, "Tests.Swatch")

class ListAndAssetTest : public Testing::ScriptFixture {
protected:
    ListAndAssetTest() {
        Lua::Class<Object>(L, "Orrin.Object").Property("name", &Object::name, &Object::setName);
        Lua::Class<Swatch, Object>(L, "Tests.Swatch")
            .Constructor(+[](const std::string& name) {
                // The script's handle has to take over the share returned here, because made
                // itself ends with the call.
                Shared<Swatch> made = Swatch::Make(name);
                Swatch::s_last = Ref<Swatch>(made.TryGet());
                return made;
            })
            .Static("Sum", &Swatch::Sum)
            .Static("Doubled", &Swatch::Doubled)
            .Static("Reversed", &Swatch::Reversed)
            .Static("Names", &Swatch::Names);
    }
};

}  // namespace

TEST_F(ListAndAssetTest, ANewAssetLivesWhileTheScriptHoldsIt) {
    Run("s = Tests.Swatch('red'); collectgarbage()");
    ASSERT_TRUE(Swatch::s_last);
    EXPECT_EQ(Eval<std::string>("s.name"), "red");
    // With the last script reference gone, the collector gives up the share and the swatch is
    // freed, which empties s_last.
    Run("s = nil; collectgarbage(); collectgarbage()");
    EXPECT_FALSE(Swatch::s_last);
}

TEST_F(ListAndAssetTest, ListsAndBytesCrossBothWays) {
    EXPECT_DOUBLE_EQ(Eval<double>("Tests.Swatch.Sum({1, 2, 3.5})"), 6.5);
    EXPECT_DOUBLE_EQ(Eval<double>("Tests.Swatch.Sum({})"), 0.0);
    Run("d = Tests.Swatch.Doubled({Orrin.Vector3(1, 2, 3), Orrin.Vector3(0, 0, 1)})");
    EXPECT_TRUE(Eval<bool>("#d == 2 and d[1] == Orrin.Vector3(2, 4, 6) and d[2].z == 2"));
    // The zero byte in the middle shows that strings are passed by length and not cut at the first
    // zero.
    EXPECT_TRUE(Eval<bool>("Tests.Swatch.Reversed('ab\\0c') == 'c\\0ba'"));
    // A table of numbers is accepted as bytes as well. Reversed, it starts with 255; byte returns
    // three values, but tostring uses the first.
    EXPECT_EQ(Eval<std::string>("Tests.Swatch.Reversed({1, 2, 255}):byte(1, -1)"), "255");
    Run("a = Tests.Swatch('a'); b = Tests.Swatch('b')");
    // The same handle may occur twice in one list, and the order is kept.
    EXPECT_EQ(Eval<std::string>("Tests.Swatch.Names({a, b, a})"), "aba");
}

TEST_F(ListAndAssetTest, AWrongElementNamesItsPlace) {
    struct Case {
        const char* code;
        const char* expected;
    };
    // Element numbers in the messages start at 1, as in Lua. The byte cases fail because 256 is
    // above the largest byte value, 255, and 2.5 is not a whole number.
    const Case cases[] = {
        {"Tests.Swatch.Sum({1, 'x'})", "element 2 has the wrong type (string)"},
        {"Tests.Swatch.Sum(5)", "arg 1 is not type of table"},
        {"Tests.Swatch.Reversed({1, 256})", "element 2"},
        {"Tests.Swatch.Reversed({1, 2.5})", "element 2"},
        {"Tests.Swatch.Names({Orrin.Vector3(1, 1, 1)})", "arg"},
    };
    for (const Case& c : cases) {
        std::string error = ErrorOf(c.code);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.code << " -> " << error;
    }
}
