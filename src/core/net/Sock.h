#pragma once
// The base of event-driven connections. Completion threads only append events to the queue
// (under its lock); `OnTick` drains it on the main thread once a frame and runs the listeners
// there. Each event carries the connection it came from, and events of a connection that was
// replaced or closed since are dropped, so an old connection never acts on a new one.
#include "base/Callback.h"
#include "core/storage/FileHelper.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Dorva {

class Sock;

struct OpenDelegate : Orrin::Callback<OpenDelegate, void()> {
    using Callback::Callback;
};
struct CloseDelegate : Orrin::Callback<CloseDelegate, void()> {
    using Callback::Callback;
};
struct ErrorDelegate : Orrin::Callback<ErrorDelegate, void(const std::string& txt)> {
    using Callback::Callback;
};

class Sock {
public:
    enum class ReadyState { None = 0, Connecting = 1, Connected = 2, Closing = 3, Closed = 4 };

    /// What message listeners receive.
    struct Message {
        Bytes data;
        /// The bytes as UTF-8 text.
        std::string text() const { return {data.begin(), data.end()}; }
    };

    /// A queued event. `connection` names the connection that raised it.
    struct SockMsg {
        enum class Type { Open = 0, Close = 1, Error = 2, Message = 3 };
        Type type = Type::Open;
        Bytes data;
        std::string text;
        std::uint64_t connection = 0;
    };

    /// The queue that completion threads fill; shared with the connections that feed it.
    struct Queue {
        std::mutex lock;
        std::vector<SockMsg> events;
    };

    Sock();
    virtual ~Sock();
    Sock(const Sock&) = delete;
    Sock& operator=(const Sock&) = delete;

    Orrin::Event<OpenDelegate> onOpen;
    Orrin::Event<CloseDelegate> onClose;
    Orrin::Event<ErrorDelegate> onError;
    struct MessageDelegate : Orrin::Callback<MessageDelegate, void(const Message& msg)> {
        using Callback::Callback;
    };
    Orrin::Event<MessageDelegate> onMessage;

    ReadyState readyState() const { return m_ReadyState; }
    bool connected() const { return m_ReadyState == ReadyState::Connected; }

    virtual void Close(bool fireEvent) = 0;

    /// Appends an event of the given connection; any thread.
    void PushSocketMsg(SockMsg::Type type, Bytes data = {}, std::string text = {},
                       std::uint64_t connection = 0);
    /// Runs the queued events of the current connection in arrival order; main thread.
    void OnTick();

    /// Drains every socket of the running host; the frame loop calls it once a frame. A
    /// listener that throws is logged and the other sockets still run.
    static void PollAll();

protected:
    virtual void OnOpen() { NotifyOpenEvent(); }
    virtual void OnClose() { NotifyCloseEvent(); }
    virtual void OnError(const std::string& text) { NotifyErrorEvent(text); }
    virtual void OnDataReceived(const Bytes& data) { NotifyMessageEvent(data); }

    void NotifyOpenEvent() { onOpen.Raise(); }
    void NotifyCloseEvent() { onClose.Raise(); }
    void NotifyErrorEvent(const std::string& text) { onError.Raise(text); }
    void NotifyMessageEvent(const Bytes& data) { onMessage.Raise(Message{data}); }

    void setReadyState(ReadyState state) { m_ReadyState = state; }
    const std::shared_ptr<Queue>& queue() const { return m_MsgQueue; }
    /// The connection whose events are current; 0 accepts none but unnamed ones.
    std::uint64_t currentConnection() const { return m_connection; }
    void setCurrentConnection(std::uint64_t id) { m_connection = id; }
    /// Expires when this socket is destroyed: code that raises listeners checks it afterwards.
    std::weak_ptr<char> aliveToken() const { return m_alive; }

private:
    ReadyState m_ReadyState = ReadyState::None;
    std::shared_ptr<Queue> m_MsgQueue;
    std::uint64_t m_connection = 0;
    // Expires with the socket, so a drain notices a listener that destroyed it.
    std::shared_ptr<char> m_alive = std::make_shared<char>();
};

}  // namespace Dorva
