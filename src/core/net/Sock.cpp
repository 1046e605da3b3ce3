#include "core/net/Sock.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/platform/Log.h"

#include <algorithm>

namespace Dorva {

namespace {

struct SockRegistry {
    std::vector<Sock*> live;
};

}  // namespace

Sock::Sock() : m_MsgQueue(std::make_shared<Queue>()) {
    Orrin::Services::Get<SockRegistry>().live.push_back(this);
}

Sock::~Sock() {
    if (auto* registry = Orrin::Services::Find<SockRegistry>()) {
        std::erase(registry->live, this);
    }
}

void Sock::PushSocketMsg(SockMsg::Type type, Bytes data, std::string text,
                         std::uint64_t connection) {
    std::lock_guard guard(m_MsgQueue->lock);
    m_MsgQueue->events.push_back({type, std::move(data), std::move(text), connection});
}

void Sock::OnTick() {
    std::vector<SockMsg> events;
    {
        std::lock_guard guard(m_MsgQueue->lock);
        if (m_MsgQueue->events.empty()) {
            return;
        }
        events.swap(m_MsgQueue->events);
    }
    std::weak_ptr<char> alive = m_alive;
    for (const SockMsg& event : events) {
        if (alive.expired()) {
            return;
        }
        // A listener may have reconnected or closed: later events of the old connection are
        // stale from then on.
        if (event.connection != m_connection) {
            continue;
        }
        switch (event.type) {
            case SockMsg::Type::Open:
                m_ReadyState = ReadyState::Connected;
                OnOpen();
                break;
            case SockMsg::Type::Close:
                m_ReadyState = ReadyState::Closed;
                m_connection = 0;  // the connection has ended: nothing of it follows
                OnClose();
                break;
            case SockMsg::Type::Error:
                m_ReadyState = ReadyState::None;
                m_connection = 0;
                OnError(event.text);
                break;
            case SockMsg::Type::Message: {
                // Bytes the peer sent that cannot be read end the connection; the events
                // queued behind them still reach their listeners.
                std::string failure;
                try {
                    OnDataReceived(event.data);
                } catch (const std::exception& error) {
                    failure = Orrin::DescribeException(error);
                }
                if (!failure.empty() && !alive.expired() && event.connection == m_connection) {
                    Close(false);
                    m_ReadyState = ReadyState::None;
                    m_connection = 0;
                    OnError(failure);
                }
                break;
            }
        }
    }
}

void Sock::PollAll() {
    auto* registry = Orrin::Services::Find<SockRegistry>();
    if (registry == nullptr) {
        return;
    }
    // A listener may destroy any socket, this one included: walk a copy, and skip those gone.
    std::vector<Sock*> snapshot = registry->live;
    for (Sock* sock : snapshot) {
        if (std::find(registry->live.begin(), registry->live.end(), sock) == registry->live.end()) {
            continue;
        }
        try {
            sock->OnTick();
        } catch (const std::exception& error) {
            Orrin::Log::Exception(error, "socket events");
        }
    }
}

}  // namespace Dorva
