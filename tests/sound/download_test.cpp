// The music download against a real HTTP server on the loopback address: what is stored, what
// is registered and what is fetched again, for a clean download and for every way one can fail.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "download_fixture.h"
#include "engine/http_client.h"

namespace alpenglow {
namespace {

using testing::DownloadFixture;

// Steps the pass once a "frame" as the load window does, until it ends.
void RunPass(engine::HttpClient& http, LoadExternalMusicData& l) {
  // The 20 s limit turns a pass that never ends into a failed test instead of a hung run. The
  // stalling server never hangs up on its own, so there the client has to give up within this
  // time. The steady clock keeps the limit immune to changes of the system time.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < until) {
    // The transfers advance only while this loop polls them; a false from Step ends the pass.
    http.Poll();
    if (!l.Step()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // This failure is not fatal, so the caller's own expectations still run and show the state it
  // got stuck in.
  ADD_FAILURE() << "the pass did not end";
}

// Runs one whole download pass and returns when it has ended or timed out. The loader is a
// singleton shared by the tests, so it is reset first to drop the error flag and counts of the
// pass before.
void Download(engine::HttpClient& http) {
  LoadExternalMusicData& l = LoadExternalMusicData::Inst();
  l.Reset();
  l.LoadExternalBGM(http);
  RunPass(http, l);
}

// The server's list grows over the whole test, so counts add up over passes: three for a first
// download, four after a retry of one bank.
std::vector<std::string> Requested(DownloadFixture& f) { return f.server.requests(); }

TEST(MusicDownload, ACleanDownloadStoresRegistersAndIsFoundAgainOnTheNextStart) {
  DownloadFixture f("clean");
  engine::HttpClient http;
  LoadExternalMusicData& l = LoadExternalMusicData::Inst();
  Download(http);
  EXPECT_FALSE(l.IsError);
  EXPECT_TRUE(l.IsLoaded());
  EXPECT_EQ(l.MountedCount, 3);
  // Files are expected in name order, while the requests below come in the order of the bank list,
  // Woods1 first.
  EXPECT_EQ(f.Files(), (std::vector<std::string>{"GameData/music_Fuji1.bank", "GameData/music_Stella1.bank",
                                                 "GameData/music_Woods1.bank"}));
  EXPECT_TRUE(SoundManager::Inst().audio().HasCue("Fuji1"));
  EXPECT_EQ(Requested(f), (std::vector<std::string>{"/korvelin/music_Woods1.bank", "/korvelin/music_Fuji1.bank",
                                                    "/korvelin/music_Stella1.bank"}));
  // The next start mounts all three from storage and asks the server nothing.
  BGMPlayer::Inst().Clear();
  // With the player cleared and the loader reset, what is registered below can only come from this
  // mount.
  l.Reset();
  l.MountExternalBGM();
  RunPass(http, l);
  EXPECT_TRUE(l.IsMountEnd());
  EXPECT_TRUE(l.IsLoaded());
  EXPECT_TRUE(BGMPlayer::Inst().IsRegistered("music_Stella1.bank"));
  EXPECT_EQ(Requested(f).size(), 3u);
}

TEST(MusicDownload, AServerErrorSkipsThatBankAndARetryFetchesOnlyIt) {
  DownloadFixture f("404");
  f.server.Status(f.list.banks[1].name, 404);
  engine::HttpClient http;
  LoadExternalMusicData& l = LoadExternalMusicData::Inst();
  Download(http);
  EXPECT_TRUE(l.IsError);
  EXPECT_FALSE(l.IsLoaded());
  EXPECT_EQ(l.MountedCount, 2);
  EXPECT_TRUE(std::filesystem::exists(f.Stored(0)));
  EXPECT_FALSE(std::filesystem::exists(f.Stored(1)));
  EXPECT_TRUE(std::filesystem::exists(f.Stored(2)));
  EXPECT_EQ(Requested(f).size(), 3u);  // the third was still fetched after the error
  // Replaces the 404 rule, as the server keeps one rule per path.
  f.server.Serve(f.list.banks[1].name, f.banks[1]);
  Download(http);
  EXPECT_FALSE(l.IsError);
  EXPECT_TRUE(l.IsLoaded());
  // 3 + 1 = 4: the two banks already stored are not asked for again. Fatal, because back() below
  // needs a list that is not empty.
  ASSERT_EQ(Requested(f).size(), 4u);
  EXPECT_EQ(Requested(f).back(), "/korvelin/" + f.list.banks[1].name);
}

// Each case spoils only the first bank, so the other two must still mount (2 of 3). The right
// bytes are then served at the same path, and a second pass has to complete the set.
TEST(MusicDownload, EveryBrokenTransferIsRefusedStoresNothingAndCanBeRetried) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; they get the fixture
    // as an argument, since each case builds its own.
    void (*set)(DownloadFixture&);
  };
  const Case cases[] = {
      {"a server that stalls half way", [](DownloadFixture& f) { f.server.Stall(f.list.banks[0].name, f.banks[0]); }},
      {"a body cut short", [](DownloadFixture& f) { f.server.Truncate(f.list.banks[0].name, f.banks[0]); }},
      {"bytes that do not match the SHA-256",
       [](DownloadFixture& f) {
         std::vector<uint8_t> wrong = f.banks[0];
         // One byte is inverted and the size stays the same, so a check of the length alone would
         // let it through.
         wrong[wrong.size() / 2] ^= 0xff;
         f.server.Serve(f.list.banks[0].name, wrong);
       }},
      {"a body larger than the list says",
       [](DownloadFixture& f) {
         std::vector<uint8_t> more = f.banks[0];
         // The server announces the length it really sends, so the response is consistent in
         // itself and is only wrong against the list.
         more.resize(more.size() + 100000, 7);
         f.server.Serve(f.list.banks[0].name, more);
       }},
      {"a server error", [](DownloadFixture& f) { f.server.Status(f.list.banks[0].name, 500); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DownloadFixture f("broken");
    c.set(f);
    engine::HttpClient http;
    LoadExternalMusicData& l = LoadExternalMusicData::Inst();
    Download(http);
    EXPECT_TRUE(l.IsError);
    EXPECT_EQ(l.MountedCount, 2);
    EXPECT_FALSE(BGMPlayer::Inst().IsRegistered(f.list.banks[0].name));
    // Nothing of it was kept, not even a partial file.
    EXPECT_EQ(f.Files(), (std::vector<std::string>{"GameData/music_Fuji1.bank", "GameData/music_Stella1.bank"}));
    f.server.Serve(f.list.banks[0].name, f.banks[0]);
    Download(http);
    EXPECT_FALSE(l.IsError);
    EXPECT_TRUE(l.IsLoaded());
  }
}

TEST(MusicDownload, ADamagedStoredBankIsNotMountedAndIsFetchedAgain) {
  DownloadFixture f("damaged");
  engine::HttpClient http;
  Download(http);
  ASSERT_TRUE(LoadExternalMusicData::Inst().IsLoaded());
  {
    std::vector<uint8_t> bytes = f.banks[2];
    bytes[10] ^= 1;  // same size, other bytes
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the mount reads it.
    std::ofstream(f.Stored(2), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                       static_cast<std::streamsize>(bytes.size()));
  }
  BGMPlayer::Inst().Clear();
  LoadExternalMusicData& l = LoadExternalMusicData::Inst();
  l.Reset();
  // Mounting gets no HTTP client, so the damaged bank just stays out: 2 of 3. The download further
  // down is what replaces it.
  l.MountExternalBGM();
  RunPass(http, l);
  EXPECT_EQ(l.MountedCount, 2);
  EXPECT_FALSE(BGMPlayer::Inst().IsRegistered(f.list.banks[2].name));
  Download(http);
  EXPECT_TRUE(l.IsLoaded());
  EXPECT_EQ(Requested(f).back(), "/korvelin/" + f.list.banks[2].name);
}

TEST(MusicDownload, NamesThatWouldLeaveTheGameDataFolderAreRefusedUnasked) {
  DownloadFixture f("hostile");
  BankList hostile;
  // Four ways out: a parent step, an absolute path, a climb from inside a subfolder, and a
  // backslash as separator.
  for (const char* name : {"../escape.bank", "/tmp/alpenglow-absolute.bank", "a/../../b.bank", "back\\slash.bank"}) {
    // Size and hash are those of a real bank and the server offers its bytes, so the name is the
    // only reason left to refuse an entry.
    hostile.banks.push_back({name, f.banks[0].size(), f.list.banks[0].sha256});
    f.server.Serve(name, f.banks[0]);
  }
  LoadExternalMusicData::Inst().SetBankList(hostile);
  engine::HttpClient http;
  Download(http);
  EXPECT_TRUE(LoadExternalMusicData::Inst().IsError);
  EXPECT_EQ(LoadExternalMusicData::Inst().MountedCount, 0);
  EXPECT_TRUE(Requested(f).empty());
  EXPECT_TRUE(f.Files().empty());
  // Where "../escape.bank" would land when resolved from GameData: one level up, in the fixture's
  // folder.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(f.folder()) / "escape.bank"));
  EXPECT_FALSE(std::filesystem::exists("/tmp/alpenglow-absolute.bank"));
}

}  // namespace
}  // namespace alpenglow
