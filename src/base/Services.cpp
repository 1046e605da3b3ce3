#include "base/Services.h"

#include "base/Error.h"

namespace Orrin {

namespace {
Services* s_current = nullptr;
}

Services::~Services() {
    Shutdown();
}

Services& Services::Current() {
    if (s_current == nullptr) {
        Throw(ErrorKind::InvalidOperation, "no host is running");
    }
    return *s_current;
}

bool Services::HasCurrent() {
    return s_current != nullptr;
}

void Services::Shutdown() {
    while (!m_states.empty()) {
        // The newest goes first. While its destructor runs it can still reach itself and the
        // older states; a state made now goes the same way.
        std::unique_ptr<Entry> newest = std::move(m_states.back());
        m_states.pop_back();
        std::type_index type = newest->type;
        newest.reset();
        m_index.erase(type);
    }
    m_index.clear();
}

Services::Scope::Scope(Services& services) : m_previous(s_current) {
    s_current = &services;
}

Services::Scope::~Scope() {
    s_current = m_previous;
}

}  // namespace Orrin
