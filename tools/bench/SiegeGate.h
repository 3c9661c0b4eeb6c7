#pragma once

#include <functional>

#include "SiegeFront.h"

namespace vandoria::bench {

/// Attacks on what each byte costs the front's reading, from 127.0.6.x and 127.0.7.x: TLS handshakes begun and never
/// ended from 40 addresses, TLS records of one byte from one, and heads dripped a byte at a time on 992 connections
/// from 32 addresses.
void AttackGate(const FrontSiege& siege, const std::function<void(std::function<void()>)>& start);

}  // namespace vandoria::bench
