/*
 * Runs GET transfers on one curl multi handle, on the caller's own thread. Get sets up an easy
 * handle and stores it in transfers_; Poll moves them all along, and curl then calls OnData and
 * OnProgress, which write straight into the request. When curl reports an end, Poll fills in
 * status and error, sets done_ and frees the handle. A refused request is done before it ever
 * enters transfers_.
 */
#include "engine/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/engine_log.h"

namespace alpenglow::engine {

// Shares ownership of the request, because curl holds raw pointers to it and the caller may drop
// its copy midway. curl also writes to error_buffer, so a Transfer must keep its address; the
// unique_ptr in transfers_ sees to that when the vector grows.
struct HttpClient::Transfer {
  CURL* easy = nullptr;
  std::shared_ptr<HttpRequest> request;
  char error_buffer[CURL_ERROR_SIZE] = {};
};

namespace {

bool AllowedScheme(const std::string& url) {
  auto starts = [&](const char* p) {
    size_t n = std::char_traits<char>::length(p);
    if (url.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
      if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
    }
    return true;
  };
  return starts("http://") || starts("https://") || starts("file://");
}

}  // namespace

void HttpClient::Fail(HttpRequest& r, std::string error) {
  // A failed body is never half used.
  r.error_ = std::move(error);
  r.body_.clear();
}

HttpClient::HttpClient(size_t max_body_bytes) : max_body_(max_body_bytes) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  for (auto& t : transfers_) {
    // Each easy handle must leave the multi handle before it is cleaned up, and the multi handle
    // goes only after all of them.
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    curl_easy_cleanup(t->easy);
  }
  transfers_.clear();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
  curl_global_cleanup();
}

size_t HttpClient::OnData(char* data, size_t size, size_t count, void* user) {
  auto* r = static_cast<HttpRequest*>(user);
  size_t n = size * count;
  // With a limit of 100 and 90 bytes stored, a chunk of 20 is refused whole. Returning less than n
  // makes curl abort, and over_limit_ tells Poll why.
  if (r->body_.size() + n > r->limit_) {
    r->over_limit_ = true;
    return 0;  // stops the transfer
  }
  r->body_.insert(r->body_.end(), data, data + n);
  return n;
}

int HttpClient::OnProgress(void* user, long long total, long long now, long long, long long) {
  auto* r = static_cast<HttpRequest*>(user);
  r->progress_ = total > 0 ? std::clamp(static_cast<float>(now) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f;
  return 0;
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, const HttpLimits& limits) {
  auto request = std::make_shared<HttpRequest>();
  request->url_ = url;
  // A request can lower the client's cap but not raise it: asking for 1000 from a client capped at
  // 500 gives 500, and 0 also gives 500.
  request->limit_ = limits.max_body_bytes > 0 ? std::min(limits.max_body_bytes, max_body_) : max_body_;
  const long stall = limits.stall_seconds > 0 ? limits.stall_seconds : 60L;
  if (!AllowedScheme(url)) {
    request->done_ = true;
    request->error_ = "unsupported URL: " + url;
    return request;
  }
  auto t = std::make_unique<Transfer>();
  t->easy = curl_easy_init();
  t->request = request;
  if (!t->easy || !multi_) {
    request->done_ = true;
    request->error_ = "no transfer could be made";
    return request;
  }
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
  // The first URL may name a file, but a redirect may lead only to http or https.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  // Connecting gets at most 20 seconds: a stall of 60 gives 20, a stall of 5 gives 5.
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, std::min(stall, 20L));
  // A transfer slower than 1 byte/s for `stall` seconds has stalled.
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, stall);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpClient::OnData);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, request.get());
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &HttpClient::OnProgress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, request.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error_buffer);
  curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
  transfers_.push_back(std::move(t));
  return request;
}

void HttpClient::Poll() {
  if (!multi_ || transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(static_cast<CURLM*>(multi_), &running);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& t) { return t->easy == msg->easy_handle; });
    if (it == transfers_.end()) continue;
    Transfer& t = **it;
    HttpRequest& r = *t.request;
    CURLcode code = msg->data.result;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status_ = status;
    // Tested before the curl code, since the abort from OnData also arrives as a curl error and
    // would hide the real reason.
    if (r.over_limit_) {
      Fail(r, "body larger than " + std::to_string(r.limit_) + " bytes");
    } else if (code != CURLE_OK) {
      Fail(r, t.error_buffer[0] ? t.error_buffer : curl_easy_strerror(code));
    } else if (status >= 400) {
      // file:// answers 0; only HTTP has status codes.
      Fail(r, "HTTP " + std::to_string(status));
    } else {
      r.progress_ = 1.0f;
    }
    r.done_ = true;
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
    curl_easy_cleanup(t.easy);
    // Comes last because t and r refer into this entry, and erasing it may free the request too.
    transfers_.erase(it);
  }
}

void HttpClient::Cancel(const std::shared_ptr<HttpRequest>& request) {
  auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& t) { return t->request == request; });
  // A request that already finished or was refused is not in the list and keeps its result.
  if (it == transfers_.end()) return;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), (*it)->easy);
  curl_easy_cleanup((*it)->easy);
  Fail(*request, "cancelled");
  request->done_ = true;
  transfers_.erase(it);
}

}  // namespace alpenglow::engine
