#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Token returned by Event::Subscribe; 0 is never issued.
using SubscriptionId = std::uint64_t;

// Multicast event: any number of listeners, called in subscription order.
// Unsubscribing (self or another listener) while the event is being raised is
// safe: removed listeners are skipped and swept after the outermost raise.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    SubscriptionId Subscribe(Handler handler) {
        SubscriptionId id = ++_lastId;
        _listeners.push_back({id, std::make_shared<const Handler>(std::move(handler))});
        return id;
    }

    void Unsubscribe(SubscriptionId id) {
        for (Listener& l : _listeners) {
            if (l.id == id) {
                l.id = 0;
                _dirty = true;
            }
        }
        if (_raiseDepth == 0) {
            Sweep();
        }
    }

    void Raise(Args... args) {
        if (_listeners.empty()) {
            return;
        }
        ++_raiseDepth;
        // Listeners added during the raise are not called by this raise.
        const std::size_t count = _listeners.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (_listeners[i].id != 0) {
                // Held for the call: the handler may unsubscribe itself and a later push_back may
                // reallocate the list. Sharing it costs no allocation, as copying it could.
                const std::shared_ptr<const Handler> h = _listeners[i].handler;
                (*h)(args...);
            }
        }
        if (--_raiseDepth == 0 && _dirty) {
            Sweep();
        }
    }

    void Clear() {
        for (Listener& l : _listeners) {
            l.id = 0;
        }
        _dirty = true;
        if (_raiseDepth == 0) {
            Sweep();
        }
    }

    std::size_t ListenerCount() const {
        return static_cast<std::size_t>(
            std::count_if(_listeners.begin(), _listeners.end(), [](const Listener& l) { return l.id != 0; }));
    }
    bool HasListeners() const { return ListenerCount() > 0; }

  private:
    struct Listener {
        SubscriptionId id;
        std::shared_ptr<const Handler> handler;
    };

    void Sweep() {
        std::erase_if(_listeners, [](const Listener& l) { return l.id == 0; });
        _dirty = false;
    }

    std::vector<Listener> _listeners;
    SubscriptionId _lastId = 0;
    int _raiseDepth = 0;
    bool _dirty = false;
};

// One-shot callback slot: Set replaces whatever was there, Run calls it once
// and clears it (cleared before the call, so the callback may set a new one).
template <class... Args>
class Callback {
  public:
    using Handler = std::function<void(Args...)>;

    void Set(Handler handler) { _handler = std::move(handler); }
    void Clear() { _handler = nullptr; }
    bool IsSet() const { return static_cast<bool>(_handler); }

    bool Run(Args... args) {
        if (!_handler) {
            return false;
        }
        Handler h = std::move(_handler);
        _handler = nullptr;
        h(args...);
        return true;
    }

  private:
    Handler _handler;
};

}  // namespace engine
