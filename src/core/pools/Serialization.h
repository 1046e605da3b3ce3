#pragma once
// Wrappers that let the record serialiser write a list, or a map, as a plain record:
// a list becomes {"target": [...]}, a map {"keys": [...], "values": [...]} with two lists of
// equal length. The map form fills its lists before writing and rebuilds the map after reading;
// surplus entries of the longer list are ignored, and a key read twice throws `Argument`.
#include "base/Error.h"
#include "base/Value.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Dorva {

template <class... T>
class Serialization;

template <class T>
class Serialization<T> {
public:
    Serialization() = default;
    explicit Serialization(std::vector<T> list) : target(std::move(list)) {}
    std::vector<T> ToList() const { return target; }

    /// The record as written: {"target": [...]}.
    Orrin::Value ToValue() const {
        auto list = std::make_shared<Orrin::ValueList>();
        for (const T& item : target) {
            list->Add(Orrin::Value(item));
        }
        auto record = std::make_shared<Orrin::ValueMap>();
        record->Set("target", Orrin::Value(list));
        return Orrin::Value(record);
    }

    std::vector<T> target;
};

template <class K, class V>
class Serialization<K, V> {
public:
    Serialization() = default;
    explicit Serialization(std::map<K, V> map) : target(std::move(map)) {}
    std::map<K, V> ToDictionary() const { return target; }

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : target) {
            keys.push_back(key);
            values.push_back(value);
        }
    }
    void OnAfterDeserialize() {
        std::size_t count = std::min(keys.size(), values.size());
        std::map<K, V> rebuilt;
        for (std::size_t i = 0; i < count; ++i) {
            if (!rebuilt.emplace(keys[i], values[i]).second) {
                Orrin::ThrowArgument("keys", "the same key is listed twice");
            }
        }
        target = std::move(rebuilt);
    }

    /// The record as written, after `OnBeforeSerialize`: {"keys": [...], "values": [...]}.
    Orrin::Value ToValue() {
        OnBeforeSerialize();
        auto record = std::make_shared<Orrin::ValueMap>();
        record->Set("keys", ListOf(keys));
        record->Set("values", ListOf(values));
        return Orrin::Value(record);
    }

    std::vector<K> keys;
    std::vector<V> values;
    std::map<K, V> target;

private:
    template <class E>
    static Orrin::Value ListOf(const std::vector<E>& items) {
        auto list = std::make_shared<Orrin::ValueList>();
        for (const E& item : items) {
            list->Add(Orrin::Value(item));
        }
        return Orrin::Value(list);
    }
};

}  // namespace Dorva
