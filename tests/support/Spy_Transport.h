// A transport that hands each message it sends to a callback, decoded, on
// its way out: what the tests of a game's messages look at.
#pragma once

#include "engine/net/Codec.h"
#include "engine/net/Transport.h"

#include <functional>
#include <memory>

namespace ff::test {

class Spy : public net::Transport {
public:
    Spy(std::unique_ptr<net::Transport> inner, std::function<void(const net::Message&)> sent)
        : inner_(std::move(inner)), sent_(std::move(sent)) {}
    void service(int timeout_ms) override { inner_->service(timeout_ms); }
    bool next_event(net::TransportEvent& out) override { return inner_->next_event(out); }
    bool send(net::PeerId peer, int channel, std::span<const uint8_t> bytes) override {
        net::Message m;
        if (net::decode_message(bytes, m) == net::CodecError::NONE) sent_(m);
        return inner_->send(peer, channel, bytes);
    }
    void disconnect(net::PeerId peer, net::DisconnectReason reason) override { inner_->disconnect(peer, reason); }

private:
    std::unique_ptr<net::Transport> inner_;
    std::function<void(const net::Message&)> sent_;
};

}  // namespace ff::test
