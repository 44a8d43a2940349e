#pragma once
// Typed signals with RAII connections.
// An emission runs over a snapshot of the listeners: one removed meanwhile is skipped,
// one added meanwhile is not called until the next emission.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform::core {

class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& o) noexcept : disconnect_(std::exchange(o.disconnect_, nullptr)) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            disconnect();
            disconnect_ = std::exchange(o.disconnect_, nullptr);
        }
        return *this;
    }
    ~Connection() { disconnect(); }

    void disconnect() {
        if (auto d = std::exchange(disconnect_, nullptr)) d();
    }
    bool connected() const { return static_cast<bool>(disconnect_); }
    // Leaves the listener connected for the signal's whole life.
    void release() { disconnect_ = nullptr; }

private:
    std::function<void()> disconnect_;
};

template <typename... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection connect(Slot slot) {
        auto entry = std::make_shared<Entry>(Entry{std::move(slot), true});
        state_->entries.push_back(entry);
        std::weak_ptr<State> weakState = state_;
        std::weak_ptr<Entry> weakEntry = entry;
        return Connection([weakState, weakEntry] {
            auto st = weakState.lock();
            auto en = weakEntry.lock();
            if (!st || !en) return;
            en->alive = false;
            std::erase(st->entries, en);
        });
    }

    void emit(Args... args) const {
        if (state_->entries.empty()) return;
        if (state_->entries.size() == 1) {
            // The usual case: the one entry is the whole snapshot, kept without copying a list.
            const auto only = state_->entries.front();
            if (only->alive) only->fn(args...);
            return;
        }
        auto keep = state_;  // the signal's owner may go away during an emission
        const auto snapshot = keep->entries;
        for (const auto& e : snapshot)
            if (e->alive) e->fn(args...);
    }
    void operator()(Args... args) const { emit(std::forward<Args>(args)...); }

    std::size_t listenerCount() const { return state_->entries.size(); }
    void disconnectAll() {
        for (auto& e : state_->entries) e->alive = false;
        state_->entries.clear();
    }

private:
    struct Entry {
        Slot fn;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Keeps a group of connections that end together.
class ConnectionBag {
public:
    void add(Connection c) { items_.push_back(std::move(c)); }
    ConnectionBag& operator+=(Connection c) {
        add(std::move(c));
        return *this;
    }
    void clear() { items_.clear(); }
    std::size_t size() const { return items_.size(); }

private:
    std::vector<Connection> items_;
};

}  // namespace platform::core
