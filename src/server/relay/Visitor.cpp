/*
 * Encodes a notice and sends it over the control channel to the visitor's own peer.
 */
#include "server/relay/Visitor.h"

#include "platform/lockstep/network/Codec.h"

namespace vandoria::server {

void Visitor::Tell(const online::relay::Notice& notice) const {
    host.Send(peer, online::relay::Channel::Control, lockstep::Encode(notice));
}

}  // namespace vandoria::server
