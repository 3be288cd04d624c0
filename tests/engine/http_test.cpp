/*
 * Drives HttpClient through file URLs, so a request runs from start to finish without a network.
 * The transfer tests name a file in a temporary folder, start a Get and then poll, since nothing
 * is finished when Get returns. Refused and cancelled requests need no polling, because their
 * failure can be read at once.
 */
#include "engine/http_client.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_folder.h"

namespace alpenglow::engine {
namespace {

// Polls like the game does, once a "frame", until the request is done.
void PollUntilDone(HttpClient& http, const HttpRequest& r) {
  // The frame limit turns a request that never finishes into a failed check in the caller instead
  // of a hang.
  for (int frame = 0; frame < 10000 && !r.done(); ++frame) http.Poll();
}

std::string FileUrl(const std::filesystem::path& p) { return "file://" + std::filesystem::absolute(p).string(); }

TEST(HttpClient, ReadsAFileUrl) {
  alpenglow::testing::TempFolder folder;
  std::string bank(70000, 'x');
  bank[0] = 'A';
  std::ofstream(folder.File("Bgm01.acb"), std::ios::binary) << bank;
  HttpClient http;
  auto r = http.Get(FileUrl(folder.File("Bgm01.acb")));
  EXPECT_FALSE(r->done());
  EXPECT_EQ(http.active(), 1u);
  PollUntilDone(http, *r);
  // Stops the test here on failure, since body()[0] below would read past an empty body.
  ASSERT_TRUE(r->succeeded()) << r->error();
  EXPECT_EQ(r->body().size(), bank.size());
  EXPECT_EQ(r->body()[0], 'A');
  EXPECT_FLOAT_EQ(r->progress(), 1.0f);
  EXPECT_EQ(http.active(), 0u);
}

TEST(HttpClient, MissingFileFailsWithText) {
  alpenglow::testing::TempFolder folder;
  HttpClient http;
  auto r = http.Get(FileUrl(folder.File("missing.acb")));
  PollUntilDone(http, *r);
  EXPECT_TRUE(r->failed());
  EXPECT_FALSE(r->error().empty());
  EXPECT_TRUE(r->body().empty());
}

TEST(HttpClient, RefusesOtherSchemes) {
  HttpClient http;
  for (const char* url : {"ftp://example.invalid/a", "gopher://x", "no scheme", ""}) {
    auto r = http.Get(url);
    EXPECT_TRUE(r->failed()) << url;
    EXPECT_NE(r->error().find("unsupported"), std::string::npos);
  }
  EXPECT_EQ(http.active(), 0u);
}

TEST(HttpClient, OversizedBodiesFailAndKeepNothing) {
  alpenglow::testing::TempFolder folder;
  std::ofstream(folder.File("big.bin"), std::ios::binary) << std::string(5000, 'z');
  // The limit of 1000 bytes is below the 5000 in the file, so the request has to fail partway or
  // before it starts.
  HttpClient http(1000);
  auto r = http.Get(FileUrl(folder.File("big.bin")));
  PollUntilDone(http, *r);
  EXPECT_TRUE(r->failed());
  EXPECT_TRUE(r->body().empty());
}

TEST(HttpClient, CancelledRequestsReadAsFailed) {
  alpenglow::testing::TempFolder folder;
  std::ofstream(folder.File("a.bin"), std::ios::binary) << "abc";
  HttpClient http;
  auto r = http.Get(FileUrl(folder.File("a.bin")));
  http.Cancel(r);
  EXPECT_TRUE(r->failed());
  EXPECT_EQ(r->error(), "cancelled");
  EXPECT_EQ(http.active(), 0u);
}

}  // namespace
}  // namespace alpenglow::engine
