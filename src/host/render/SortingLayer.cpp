/*
 * Keeps the sorting layers in two parallel lists indexed by id, one of names and one of drawing
 * positions. Define appends to both and rewrites the positions; the lookups only read them.
 */
#include "host/render/SortingLayer.h"

#include "base/Services.h"

#include <algorithm>

namespace Orrin {

namespace {

struct LayerState {
    std::vector<std::string> names{"Default"};  // by id
    std::vector<int> values{0};                 // by id
};

LayerState& State() {
    return Services::Get<LayerState>();
}

}  // namespace

void SortingLayer::Define(const std::vector<std::string>& namesInOrder) {
    auto& state = State();
    std::vector<std::string> order = namesInOrder;
    if (std::find(order.begin(), order.end(), "Default") == order.end()) {
        order.insert(order.begin(), "Default");
    }
    std::fill(state.values.begin(), state.values.end(), 0);
    int value = 0;
    for (const std::string& name : order) {
        auto it = std::find(state.names.begin(), state.names.end(), name);
        // Taken before the push, which invalidates the iterator. For a new name it equals the old
        // size, which is the index the name then gets.
        std::size_t id = static_cast<std::size_t>(it - state.names.begin());
        if (it == state.names.end()) {
            state.names.push_back(name);
            state.values.push_back(0);
        }
        state.values[id] = value++;
    }
    // Every value is relative to "Default", so that undefined ids sort with it.
    int base = state.values[0];
    // Defining Back, Default, Front gives positions 0, 1, 2, and subtracting 1 makes them -1, 0,
    // 1.
    for (int& v : state.values) {
        v -= base;
    }
    ++s_version;
}

int SortingLayer::NameToID(std::string_view name) {
    auto& names = State().names;
    auto it = std::find(names.begin(), names.end(), name);
    // Id 0 is also the answer for "Default" itself, so the result alone doesn't tell whether the
    // name was found.
    return it == names.end() ? 0 : static_cast<int>(it - names.begin());
}

std::string SortingLayer::IDToName(int id) {
    return IsValid(id) ? State().names[static_cast<std::size_t>(id)] : std::string();
}

int SortingLayer::GetLayerValueFromID(int id) {
    return IsValid(id) ? State().values[static_cast<std::size_t>(id)] : 0;
}

bool SortingLayer::IsValid(int id) {
    return id >= 0 && static_cast<std::size_t>(id) < State().names.size();
}

}  // namespace Orrin
