#pragma once
// GET requests polled once a frame (no threads): start one, read its progress, and when it is
// done, its body or its error text. http, https and file URLs are allowed; nothing else.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace alpenglow::engine {

class HttpRequest {
 public:
  const std::string& url() const { return url_; }
  bool done() const { return done_; }
  bool failed() const { return done_ && !error_.empty(); }
  bool succeeded() const { return done_ && error_.empty(); }
  // Empty unless failed: the transfer's error or "HTTP <status>".
  const std::string& error() const { return error_; }
  long status() const { return status_; }
  // Received fraction 0..1 (0 while the size is unknown, 1 once succeeded).
  float progress() const { return progress_; }
  const std::vector<uint8_t>& body() const { return body_; }
  std::vector<uint8_t> TakeBody() { return std::move(body_); }

 private:
  friend class HttpClient;
  std::string url_;
  bool done_ = false;
  std::string error_;
  long status_ = 0;
  float progress_ = 0.0f;
  std::vector<uint8_t> body_;
  size_t limit_ = 0;
  bool over_limit_ = false;
};

// Limits of one request (0: the client's own).
struct HttpLimits {
  size_t max_body_bytes = 0;  // a larger body fails
  long stall_seconds = 0;     // no byte for this long (connecting or receiving): failed, "stalled"
};

class HttpClient {
 public:
  // Bodies larger than `max_body_bytes` fail instead of filling memory.
  explicit HttpClient(size_t max_body_bytes = 512u << 20);
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  ~HttpClient();

  // Starts a GET; the request fails at once (done, with an error) for refused URLs.
  std::shared_ptr<HttpRequest> Get(const std::string& url) { return Get(url, HttpLimits{}); }
  std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpLimits& limits);
  // Moves every transfer along without blocking; call once a frame.
  void Poll();
  // Drops a transfer that is still running; its request reads as failed ("cancelled").
  void Cancel(const std::shared_ptr<HttpRequest>& request);
  size_t active() const { return transfers_.size(); }

 private:
  struct Transfer;
  static size_t OnData(char* data, size_t size, size_t count, void* user);
  static void Fail(HttpRequest& r, std::string error);
  static int OnProgress(void* user, long long total, long long now, long long, long long);

  void* multi_ = nullptr;
  size_t max_body_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace alpenglow::engine
