/*
 * Drives the script-side lists, dictionaries and item table through Lua snippets and checks the
 * results from C++. Run executes a snippet, Eval converts an expression's value, and ErrorOf
 * returns the message of a snippet meant to fail. Snippets in one test share Lua globals such as l
 * and d, so later lines depend on what earlier ones left behind. Much of the checking concerns
 * callbacks that raise errors or alter the list while it is being walked.
 */
#include "scriptapi/BindingsFixture.h"

#include <gtest/gtest.h>

namespace {

using ListTest = Dorva::Testing::BindingsFixture;

TEST_F(ListTest, SortingSurvivesAComparisonThatFailsLiesOrChangesTheList) {
    Run("l = ListInt({5, 3, 9, 1, 7, 3})");
    // A failing comparison is logged and counts as equal; the sort goes on and keeps everything.
    ExpectLogged("bad comparison");
    // The flag is set before the error is raised, so just the first comparison fails and the rest
    // order normally.
    Run("failed = false; l:Sort(function(a, b) if not failed then failed = true error('bad "
        "comparison') end return a - b end)");
    // One that answers at random still ends with the same elements.
    Run("math.randomseed(4); l:Sort(function(a, b) return math.random(-1, 1) end)");
    // A random order can't be compared directly, so the count and the sum stand in for it: 5 + 3 +
    // 9 + 1 + 7 + 3 = 28.
    EXPECT_TRUE(
        Eval<bool>("(function() local s = 0 for _, v in pairs(l) do s = s + v end "
                   "return l.Count == 6 and s == 28 end)()"));
    // One that empties the list under the sort is refused, and the list stays as it was left.
    EXPECT_NE(ErrorOf("l:Sort(function(a, b) l:Clear() return a - b end)").find("changed"),
              std::string::npos);
    // The callback's Clear is not rolled back by the refused sort, so the list is empty here.
    EXPECT_EQ(Eval<long long>("l.Count"), 0);
    // The refused sort must leave the list usable. With b - a a larger b gives a positive result
    // and goes first, so 4, 2, 8 becomes 8, 4, 2.
    Run("l:AddRange({4, 2, 8}); l:Sort(function(a, b) return b - a end)");
    EXPECT_EQ(Eval<std::string>("l:getItem(0) .. l:getItem(1) .. l:getItem(2)"), "842");
    Run("l:Sort()");
    EXPECT_EQ(Eval<std::string>("l:getItem(0) .. l:getItem(1) .. l:getItem(2)"), "248");
}

TEST_F(ListTest, ConstructorsAndIndicesFromZero) {
    EXPECT_EQ(Eval<long long>("ListInt().Count"), 0);
    EXPECT_EQ(Eval<long long>("ListInt(16).Capacity"), 16);
    // Building c from s copies the elements: adding to c leaves s at 2 while c grows to 3.
    Run("s = ListString({'a', 'b'}); c = ListString(s); c:Add('z')");
    EXPECT_EQ(Eval<std::string>("s.Count .. c.Count .. c:getItem(0) .. c:getItem(2)"), "23az");
    Run("k = {} for i, v in pairs(c) do k[#k + 1] = i .. v end");
    EXPECT_EQ(Eval<std::string>("table.concat(k, ',')"), "0a,1b,2z");
    struct Case {
        const char* code;
        const char* error;
    };
    // Valid indices end at Count - 1, so l.Count itself is refused. The last two rows call Add
    // with a dot, which makes the first argument the receiver, so a list of another type or a
    // foreign userdata arrives in its place.
    const Case cases[] = {
        {"ListInt():getItem(0)", "index"},
        {"local l = ListInt({1}) l:getItem(l.Count)", "index"},
        {"ListInt({1}):setItem(-1, 2)", "index"},
        {"ListInt('x')", "New object failed."},
        {"ListInt({'x'})", "number expected"},
        {"ListInt({2^40})", "out of range"},
        {"ListInt():RemoveRange(0, 1)", "range"},
        {"local l = ListInt({1, 2}) l.Capacity = 1", "capacity"},
        {"ListString().Add(ListInt(), 'a')", "arg 1 is not type of ListString"},
        {"ListString().Add(io.stdout, 'a')", "arg 1 is not type of ListString"},
    };
    for (const Case& c : cases) {
        std::string error = ErrorOf(c.code);
        EXPECT_NE(error.find(c.error), std::string::npos) << c.code << " -> " << error;
    }
}

TEST_F(ListTest, TestsAndActionsSeeTheListAsItChanges) {
    Run("l = ListInt({1, 2, 3, 4, 5, 6})");
    EXPECT_EQ(Eval<long long>("l:FindIndex(function(v) return v > 3 end)"), 3);
    // The search starts at index 4 and sees just 5 and 6, so the smaller values before it don't
    // count.
    EXPECT_EQ(Eval<long long>("l:FindIndex(4, function(v) return v < 3 end)"), -1);
    // FindLast returns the element, not its index: the last odd value is 5, held at index 4.
    EXPECT_EQ(Eval<long long>("l:FindLast(function(v) return v % 2 == 1 end)"), 5);
    EXPECT_TRUE(
        Eval<bool>("ListString({'a', 'bb'}):Find(function(s) return #s > 1 end) == 'bb' "
                   "and ListString({'a'}):FindLast(function(s) return false end) == nil"));
    // The result is the number removed (2, 4 and 6), and 1, 3, 5 stay behind for the next checks.
    EXPECT_EQ(Eval<long long>("l:RemoveAll(function(v) return v % 2 == 0 end)"), 3);
    EXPECT_EQ(Eval<long long>("l.Count"), 3);
    EXPECT_TRUE(Eval<bool>("l:TrueForAll(function(v) return v % 2 == 1 end)"));
    // A test that shortens the list ends the walk where the list ends.
    EXPECT_EQ(Eval<long long>("l:FindIndex(function(v) l:Clear() return false end)"), -1);
    // The Clear inside the previous callback emptied the list, and ForEach needs an element before
    // its callback can run at all.
    Run("l:AddRange({1, 2})");
    EXPECT_NE(ErrorOf("l:ForEach(function(v) l:Add(v) end)").find("changed"), std::string::npos);
    EXPECT_NE(ErrorOf("l:RemoveAll(function(v) l:Add(v) return true end)").find("changed"),
              std::string::npos);
}

TEST_F(ListTest, DictionariesKeepTheirOrderAndAnswerMissingKeys) {
    // Entries are walked in the order they were added, and removing b closes the gap without
    // moving a or c.
    Run("d = DictStrStr(); d:Add('b', '2'); d:Add('a', '1'); d:setItem('c', '3'); d:Remove('b')");
    Run("k = {} for key, v in pairs(d) do k[#k + 1] = key .. v end");
    EXPECT_EQ(Eval<std::string>("table.concat(k, ',')"), "a1,c3");
    // Lua receives the success flag and the value as two results. A missing key yields false with
    // an empty string, not nil.
    Run("ok, v = d:TryGetValue('c'); no, w = d:TryGetValue('b')");
    EXPECT_TRUE(Eval<bool>("ok and v == '3' and not no and w == ''"));
    EXPECT_EQ(Eval<std::string>("d.Keys:getItem(1)"), "c");
    EXPECT_NE(ErrorOf("d:getItem('b')").find("not present"), std::string::npos);
    EXPECT_NE(ErrorOf("d:Add('a', 'x')").find("already present"), std::string::npos);
    Run("n = DictIntStr(); n:setItem(7, 'seven'); o = DictStrObj(); o:setItem('t', {1})");
    EXPECT_TRUE(
        Eval<bool>("n:getItem(7) == 'seven' and n:ContainsValue('seven') and "
                   "o:getItem('t')[1] == 1 and o.Count == 1"));
}

TEST_F(ListTest, ItemKindsAreAPlainTable) {
    EXPECT_TRUE(Eval<bool>("ItemEnum.Gold == 1 and ItemEnum.Gem == 9 and ItemEnum.Exp == 7"));
    EXPECT_TRUE(Eval<bool>("getmetatable(ItemEnum) == nil"));
}

}  // namespace
