/*
 * Lends out reusable maps of named values. Get takes a context from the shared pool and may fill
 * it, and Release empties it before handing it back, which is why Get need not clear anything. Set
 * and Remove return the context itself so that calls can be chained.
 */
#include "ui/views/UIContext.h"

#include "base/Services.h"
#include "core/pools/ObjectPool.h"

namespace Dorva {

namespace {
// Reached through the host's services rather than a static variable; the lambda makes a new, empty
// context for the pool.
struct ContextPool {
    ObjectPool<std::shared_ptr<UIContext>> m_ContextPool{
        [] { return std::make_shared<UIContext>(); }};
};

ObjectPool<std::shared_ptr<UIContext>>& Pool() {
    return Orrin::Services::Get<ContextPool>().m_ContextPool;
}
}  // namespace

std::shared_ptr<UIContext> UIContext::Get() {
    return Pool().Get();
}

std::shared_ptr<UIContext> UIContext::Get(const Values* values) {
    std::shared_ptr<UIContext> context = Get();
    if (values) {
        for (const auto& [key, value] : *values) {
            context->m_ValueDict[key] = value;
        }
    }
    return context;
}

void UIContext::Release(const std::shared_ptr<UIContext>& context) {
    // Releasing the same context twice must not enter it twice, or two later callers would share
    // one map.
    if (!context || Pool().Contains(context)) {
        return;
    }
    context->m_ValueDict.clear();
    Pool().Release(context);
}

bool UIContext::IsPooled(const std::shared_ptr<UIContext>& context) {
    return context && Pool().Contains(context);
}

std::size_t UIContext::pooledCount() {
    return Pool().countInactive();
}

Orrin::Value UIContext::Get(std::string_view name) const {
    Orrin::Value value;
    TryGet(name, value);
    return value;
}

bool UIContext::TryGet(std::string_view name, Orrin::Value& value) const {
    auto it = m_ValueDict.find(std::string(name));
    if (it == m_ValueDict.end()) {
        // A miss overwrites the caller's value, so nothing from an earlier lookup shows through.
        value = {};
        return false;
    }
    value = it->second;
    return true;
}

UIContext& UIContext::Set(std::string name, Orrin::Value value) {
    // Replaces the value of a name that is already there.
    m_ValueDict[std::move(name)] = std::move(value);
    return *this;
}

UIContext& UIContext::Remove(std::string_view name) {
    m_ValueDict.erase(std::string(name));
    return *this;
}

bool UIContext::Contains(std::string_view name) const {
    return m_ValueDict.contains(std::string(name));
}

}  // namespace Dorva
