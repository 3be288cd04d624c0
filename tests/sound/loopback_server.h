/*
 * Plays the server side of a download, including the ways it can go wrong, with plain POSIX
 * sockets. The test thread sets rules by path; the server thread accepts a connection, reads the
 * request head, records the path, copies the matching rule and answers by it. Rules and recorded
 * paths are shared under one mutex. Connections are handled one at a time, so a stalled one keeps
 * later ones waiting until its client hangs up.
 */
#pragma once
// A small HTTP server on 127.0.0.1 for the download tests, on a thread of its own. Each path
// has a behaviour: serve bytes, answer a status, stall after a few bytes, or promise more bytes
// than it sends and hang up. Unknown paths answer 404. Every request's path is recorded.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace alpenglow::testing {

class LoopbackServer {
 public:
  // Stall and Truncate send the same half body; they differ in whether the connection is then held
  // open or closed.
  enum class Kind { Serve, Status, Stall, Truncate };

  LoopbackServer() {
    listen_ = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, so tests running side by side don't collide;
    // getsockname below reads back which it was.
    a.sin_port = 0;
    bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(listen_, 16);
    socklen_t len = sizeof a;
    getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // Started last, when the socket already listens and the members declared after thread_ exist.
    thread_ = std::thread([this] { Run(); });
  }
  // The socket is closed only after the join, as the thread polls it until it sees the flag.
  ~LoopbackServer() {
    stop_ = true;
    thread_.join();
    close(listen_);
  }

  // The base URL of the folder "/korvelin/".
  std::string base_url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/korvelin/"; }

  void Serve(const std::string& name, std::vector<uint8_t> bytes) { Set(name, {Kind::Serve, std::move(bytes), 200}); }
  void Status(const std::string& name, int status) { Set(name, {Kind::Status, {}, status}); }
  void Stall(const std::string& name, std::vector<uint8_t> bytes) { Set(name, {Kind::Stall, std::move(bytes), 200}); }
  void Truncate(const std::string& name, std::vector<uint8_t> bytes) { Set(name, {Kind::Truncate, std::move(bytes), 200}); }

  std::vector<std::string> requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

 private:
  struct Rule {
    Kind kind = Kind::Serve;
    std::vector<uint8_t> bytes;
    int status = 200;
  };
  // A new rule replaces the old one for that path and counts from the next request; an answer
  // under way keeps its copy.
  void Set(const std::string& name, Rule rule) {
    std::lock_guard<std::mutex> lock(mutex_);
    rules_["/korvelin/" + name] = std::move(rule);
  }
  static void Send(int fd, const void* data, size_t n) {
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
      // send may take only part of the data, hence the loop. Without MSG_NOSIGNAL a client that
      // hung up would end the whole test process with SIGPIPE.
      const ssize_t sent = send(fd, p, n, MSG_NOSIGNAL);
      if (sent <= 0) return;
      p += sent;
      n -= static_cast<size_t>(sent);
    }
  }
  void Answer(int fd) {
    std::string head;
    char buf[1024];
    // The head can arrive in pieces, so it is collected up to the blank line. A client silent for
    // 2 s is dropped unanswered and unrecorded.
    while (head.find("\r\n\r\n") == std::string::npos) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 2000) <= 0) return;
      const ssize_t n = recv(fd, buf, sizeof buf, 0);
      if (n <= 0) return;
      head.append(buf, static_cast<size_t>(n));
    }
    // The path lies between the first two spaces: "GET /korvelin/a HTTP/1.1" gives a = 3, b = 15
    // and 11 characters from 4.
    const size_t a = head.find(' '), b = head.find(' ', a + 1);
    const std::string path = head.substr(a + 1, b - a - 1);
    Rule rule{Kind::Status, {}, 404};
    {
      std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(path);
      auto it = rules_.find(path);
      // Copied so the lock is not held during a slow or stalled send.
      if (it != rules_.end()) rule = it->second;
    }
    if (rule.kind == Kind::Status) {
      const std::string r = "HTTP/1.1 " + std::to_string(rule.status) + " Nope\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
      Send(fd, r.data(), r.size());
      return;
    }
    // Announces the full size for a half body too; that is how the client can tell bytes are
    // missing.
    const std::string r = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(rule.bytes.size()) +
                          "\r\nConnection: close\r\n\r\n";
    Send(fd, r.data(), r.size());
    const size_t part = rule.kind == Kind::Serve ? rule.bytes.size() : rule.bytes.size() / 2;
    Send(fd, rule.bytes.data(), part);
    if (rule.kind == Kind::Stall) {
      // Holds the line open without a byte until the client gives up (or the test ends).
      while (!stop_) {
        // The 50 ms wait lets the loop notice stop_; recv returning 0 or less means the client is
        // gone.
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 50) > 0 && recv(fd, buf, sizeof buf, 0) <= 0) break;
      }
    }
  }
  void Run() {
    while (!stop_) {
      pollfd p{listen_, POLLIN, 0};
      if (poll(&p, 1, 50) <= 0) continue;
      const int fd = accept(listen_, nullptr, nullptr);
      if (fd < 0) continue;
      Answer(fd);
      close(fd);
    }
  }

  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::map<std::string, Rule> rules_;
  std::vector<std::string> requests_;
};

}  // namespace alpenglow::testing
