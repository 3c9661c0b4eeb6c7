#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/api/FrontLimits.h"

namespace httplib {
class Stream;
}

typedef struct ssl_ctx_st SSL_CTX;

namespace vandoria::server {

struct Link;

/// Reads each request whole before a worker sees it, on one thread for every connection, so that a slow or silent
/// caller holds no worker. It keeps the front's limits: connections per address and in all, the time a request has to
/// arrive, and the requests that may wait for a worker; past the last it answers 503 by itself.
class Gate {
public:
    /// `serve` reads a request from the stream and answers it, on a worker. Without `tls` it speaks plain HTTP.
    Gate(const FrontLimits& limits, SSL_CTX* tls, std::function<void(httplib::Stream&)> serve);
    /// Drops what has not arrived whole, and lets the requests that have be answered.
    ~Gate();

    /// Takes an accepted socket, or closes it. It never blocks.
    void Admit(int socket);

private:
    void Read(std::stop_token stop);
    void Work();
    /// Queues a whole request for a worker, or answers 503.
    void Hand(std::unique_ptr<Link> link);
    void Drop(std::unique_ptr<Link> link);

    const FrontLimits limits;
    SSL_CTX* const tls;
    const std::function<void(httplib::Stream&)> serve;

    std::mutex mutex;
    std::condition_variable queued;
    std::vector<std::unique_ptr<Link>> arriving;
    std::deque<std::unique_ptr<Link>> whole;
    std::map<std::string, int> openByAddress;
    int open = 0;
    /// Refused, and read until they close.
    int lingering = 0;
    bool closing = false;

    /// Wakes the reader when a connection arrives.
    int wake[2] = {-1, -1};
    std::vector<std::thread> workers;
    std::jthread reader;
};

}  // namespace vandoria::server
