/*
 * Simulates a TCP connection whose events a test triggers. The attempt number guards it: posted
 * events remember the number they were made under and do nothing if connect(), close() or a loss
 * has raised it since. Outgoing bytes go from write() to outbox_ and on to written_ at flush();
 * incoming ones go from deliver() to inbox_, followed by onData.
 */
#include "platform/testing/FakeTcpSocket.h"

#include "platform/core/Log.h"

namespace platform::testing {

void FakeTcpSocket::connect(const std::string& host, int port) {
    connected_ = false;
    inbox_.clear();
    outbox_.clear();
    attempts_.emplace_back(host, port);
    const int mine = ++attempt_;
    // Below zero means no attempt is waiting for acceptPending() or refusePending().
    pendingAttempt_ = -1;
    switch (nextConnect) {
        case Connect::Accept:
            post([this, mine] {
                // If a second connect() comes before the loop runs, the first attempt's number no
                // longer matches and only the second reports.
                if (mine != attempt_) return;
                connected_ = true;
                onConnected.emit();
            });
            break;
        case Connect::Wait: pendingAttempt_ = mine; break;
        case Connect::Refuse:
            post([this, mine] {
                if (mine == attempt_) onIoError.emit(failure);
            });
            break;
        case Connect::SecurityError:
            post([this, mine] {
                if (mine == attempt_) onSecurityError.emit(failure);
            });
            break;
    }
}

void FakeTcpSocket::acceptPending() {
    const int mine = pendingAttempt_;
    if (mine < 0) return;
    // Cleared at once, so a second accept or refuse for the same attempt does nothing.
    pendingAttempt_ = -1;
    post([this, mine] {
        if (mine != attempt_) return;
        connected_ = true;
        onConnected.emit();
    });
}

void FakeTcpSocket::refusePending(const std::string& error) {
    const int mine = pendingAttempt_;
    if (mine < 0) return;
    pendingAttempt_ = -1;
    post([this, mine, error] {
        if (mine == attempt_) onIoError.emit(error);
    });
}

void FakeTcpSocket::close() {
    ++attempt_;  // nothing pending for the old connection arrives
    ++closes_;
    pendingAttempt_ = -1;
    connected_ = false;
    inbox_.clear();
    outbox_.clear();
}

void FakeTcpSocket::write(std::span<const std::uint8_t> bytes) {
    if (!connected_) {
        core::logWarn("TcpSocket: write while not connected, dropped");
        return;
    }
    outbox_.insert(outbox_.end(), bytes.begin(), bytes.end());
}

void FakeTcpSocket::flush() {
    // written_ gathers flushed bytes across connections; connect() and close() empty only outbox_,
    // so unflushed bytes are lost with the old connection.
    written_.append(outbox_.begin(), outbox_.end());
    outbox_.clear();
}

// Splits what was flushed at zero bytes. "ab", zero, "cd", zero, "e" gives ab and cd; the
// unfinished e is left out. Two zeros in a row give an empty frame.
std::vector<std::string> FakeTcpSocket::frames() const {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < written_.size(); ++i) {
        if (written_[i] != '\0') continue;
        out.push_back(written_.substr(start, i - start));
        start = i + 1;
    }
    return out;
}

void FakeTcpSocket::deliver(std::string_view bytes) {
    const int mine = attempt_;
    // The bytes are copied because the caller's view may be gone by the time the loop runs.
    post([this, mine, data = std::string(bytes)] {
        // The connection is checked on delivery, so bytes queued during a connect still arrive if
        // it has succeeded by then.
        if (mine != attempt_ || !connected_) return;
        inbox_.insert(inbox_.end(), data.begin(), data.end());
        onData.emit();
    });
}

void FakeTcpSocket::deliverFrame(std::string_view text) {
    std::string framed(text);
    framed.push_back('\0');
    deliver(framed);
}

void FakeTcpSocket::peerClose() {
    const int mine = attempt_;
    post([this, mine] {
        if (mine != attempt_ || !connected_) return;
        connected_ = false;
        // Events still queued for the lost connection now fail their number check. inbox_ is not
        // emptied here, unlike in close().
        ++attempt_;
        onClosed.emit();
    });
}

void FakeTcpSocket::ioError(const std::string& error) {
    const int mine = attempt_;
    post([this, mine, error] {
        if (mine != attempt_) return;
        // Saved before the flag is cleared: a failed attempt raises only the I/O error, an
        // established connection raises onClosed as well.
        const bool wasConnected = connected_;
        connected_ = false;
        const int now = ++attempt_;
        onIoError.emit(error);
        // The error handler may already have reconnected or closed. If now is 4 and the handler's
        // connect() makes attempt_ 5, onClosed is skipped, so the new attempt is not taken for
        // closed.
        if (wasConnected && now == attempt_) onClosed.emit();
    });
}

}  // namespace platform::testing
