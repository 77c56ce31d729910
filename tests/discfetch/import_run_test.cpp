// The import run in the test process: discs from images, looked up on the fake server, the
// items and results call by call, retries and message 55, the queue across runs, the proxy.
#include <gtest/gtest.h>

#include "tests/discfetch/entry_text.h"
#include "tests/discfetch/run_fixture.h"

namespace orv::discfetch {
namespace {

using testing::Delivery;
using testing::EntryText;
using testing::EvenTracks;
using testing::Produced;
using testing::WorkedExampleTracks;

// Identifiers of the discs the tests insert.
using testing::kExampleId;
constexpr const char* kElevenId = "a10a9d0b";  // EvenTracks(11, 247)
constexpr const char* kThreeId = "1e02d603";   // EvenTracks(3, 242)

std::vector<int32_t> Results(const std::vector<Produced>& produced) {
  std::vector<int32_t> results;
  for (const Produced& p : produced) results.push_back(p.result);
  return results;
}

class ImportRun : public testing::RunTest {
 protected:
  std::vector<std::string> ElevenTitles() {
    std::vector<std::string> titles;
    for (int i = 1; i <= 11; ++i) titles.push_back("Titre " + std::to_string(i));
    return titles;
  }
};

TEST_F(ImportRun, OneItemPerDiscWithTheSecondDiscUnknown) {
  Insert({{"a", WorkedExampleTracks()}, {"b", EvenTracks(3, 242)}, {"c", EvenTracks(11, 247)}});
  server_.AddEntry("rock", EntryText(kExampleId, "Noir / Tostaky", {"Un", "Deux"}));
  server_.AddEntry("jazz", EntryText(kElevenId, "Onze / Titres", ElevenTitles()));
  Answer("dialog 130 press 3002 press 3002 press 3002 ok\n");
  int32_t count = 0;
  const std::vector<Produced> produced = Run(nullptr, &count);
  EXPECT_EQ(count, 3);
  ASSERT_EQ(Results(produced), (std::vector<int32_t>{1, 0, 1}));
  EXPECT_EQ(produced[0].title, "Tostaky");
  EXPECT_EQ(produced[0].kind, 2);
  EXPECT_EQ(produced[1].kind, 0);
  EXPECT_EQ(produced[2].chap, 11);

  // Every request of the run, in order: sites from the default server, stat, then per disc.
  std::vector<std::string> commands;
  for (const std::string& request : server_.Requests()) {
    commands.push_back(testing::CommandOf(request));
  }
  EXPECT_EQ(commands,
            (std::vector<std::string>{"sites", "stat", "query", "read", "query", "query", "read"}))
      << "the unknown disc is asked once: asking again brings the same answer";
  const std::string hello = "&hello=";
  const std::string query = server_.Requests()[2];
  EXPECT_EQ(query.substr(0, query.find(hello)),
            "GET /~cddb/cddb.cgi?cmd=cddb+query+0501a302+2+150+15787+421");
  EXPECT_NE(query.find("+Orvella+6.4.0&proto=6 HTTP/1.0\r\nHost: "), std::string::npos);
  EXPECT_EQ(server_.Requests()[0].substr(0, 33), "GET /~cddb/cddb.cgi?cmd=sites&hel");
}

TEST_F(ImportRun, CreateNotFoundNamesTheUnknownDiscByItsPlace) {
  SetOptions({{"CreateNotFound", 1}, {"NbAttempt", 1}});
  Insert({{"a", WorkedExampleTracks()}, {"b", EvenTracks(3, 242)}});
  server_.AddEntry("rock", EntryText(kExampleId, "Noir / Tostaky", {"Un", "Deux"}));
  Answer("dialog 130 press 3002 press 3002 ok\n");
  const std::vector<Produced> produced = Run();
  ASSERT_EQ(Results(produced), (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(produced[1].title, "CD 002");
  EXPECT_EQ(produced[1].chap, 3);
  EXPECT_EQ(produced[1].comment,
            "CD 002 - Piste 01 (00:04:02)\\nCD 002 - Piste 02 (00:04:02)\\n"
            "CD 002 - Piste 03 (00:04:02)\\n");
}

TEST_F(ImportRun, OneItemPerTitleGivesAHeadingTheTitlesAndAClosingCall) {
  SetOptions({{"CreateTitles", 1}});
  Insert({{"c", EvenTracks(11, 247)}});
  server_.AddEntry("jazz", EntryText(kElevenId, "Onze / Titres", ElevenTitles()));
  Answer("dialog 130 press 3002 ok\n");
  int32_t count = 0;
  const std::vector<Produced> produced = Run(nullptr, &count);
  EXPECT_EQ(count, 13);
  ASSERT_EQ(produced.size(), 13u);
  EXPECT_EQ(produced[0].kind, 64);
  EXPECT_EQ(produced[0].title, "Titres");
  EXPECT_EQ(produced[0].level, 0);
  EXPECT_EQ(produced[1].title, "01 - Titre 1");
  EXPECT_EQ(produced[11].title, "11 - Titre 11");
  EXPECT_EQ(produced[11].kind, 2);
  EXPECT_STREQ(produced[11].length.c_str(), "00:04:07");
  EXPECT_EQ(produced[12].result, 0);
}

TEST_F(ImportRun, OneItemPerTitleOfAnUnknownDisc) {
  SetOptions({{"CreateTitles", 1}, {"CreateNotFound", 1}, {"NbAttempt", 1}});
  Insert({{"b", EvenTracks(3, 242)}});
  Answer("dialog 130 press 3002 ok\n");
  const std::vector<Produced> produced = Run();
  ASSERT_EQ(Results(produced), (std::vector<int32_t>{1, 1, 1, 1, 0}));
  EXPECT_EQ(produced[0].title, "CD 001");
  EXPECT_EQ(produced[0].kind, 64);
  EXPECT_EQ(produced[3].title, "CD 001 - Piste 03");
  EXPECT_EQ(produced[3].kind, 2);
}

TEST_F(ImportRun, MoreTitlesThanTracksDoNotEatTheNextDiscsCalls) {
  SetOptions({{"CreateTitles", 1}});
  Insert({{"a", WorkedExampleTracks()}, {"b", EvenTracks(3, 242)}});
  server_.AddEntry("rock", EntryText(kExampleId, "Noir / Tostaky", {"Un", "Deux", "Bonus", "X"}));
  server_.AddEntry("rock", EntryText(kThreeId, "Trois / Pistes", {"A", "B", "C"}));
  Answer("dialog 130 press 3002 press 3002 ok\n");
  int32_t count = 0;
  const std::vector<Produced> produced = Run(nullptr, &count);
  EXPECT_EQ(count, 2 + 3 + 4) << "the count stays the table's";
  // Heading, four titles, closing call; heading, three titles, closing call.
  ASSERT_EQ(produced.size(), 11u);
  EXPECT_EQ(produced[4].title, "04 - X");
  EXPECT_EQ(produced[4].length, "00:05:00") << "beyond the table: the average length";
  EXPECT_EQ(produced[9].title, "03 - C");
}

TEST_F(ImportRun, RetryThenIgnoreAtMessage55SkipsTheDiscWhichStaysQueued) {
  SetOptions({{"NbAttempt", 2}});
  Insert({{"a", WorkedExampleTracks()}, {"b", EvenTracks(3, 242)}});
  server_.AddEntry("rock", EntryText(kExampleId, "Noir / Tostaky", {"Un", "Deux"}));
  server_.AddEntry("rock", EntryText(kThreeId, "Trois / Pistes", {"A", "B", "C"}));
  const testing::Answer refused{"401 rock x No such CD entry in database.\r\n"};
  server_.Script("read", {refused, refused, refused, refused});
  Answer("dialog 130 press 3002 press 3002 ok\nmsgbox retry\nmsgbox ignore\n");
  std::vector<Produced> produced = Run();
  ASSERT_EQ(Results(produced), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(produced[1].title, "Pistes");
  EXPECT_EQ(server_.RequestCount("read"), 5u);
  ASSERT_EQ(filter_.Queue().Size(), 1u) << "only the imported disc left the queue";

  // The next run finds the skipped disc still queued, and imports it alone.
  Answer("dialog 130 ok\n");
  produced = Run();
  ASSERT_EQ(Results(produced), (std::vector<int32_t>{1}));
  EXPECT_EQ(produced[0].title, "Tostaky");
  EXPECT_EQ(filter_.Queue().Size(), 0u);
}

TEST_F(ImportRun, AbortEndsTheRunAndKeepsTheDiscsNotReached) {
  SetOptions({{"NbAttempt", 1}});
  Insert({{"b", EvenTracks(3, 242)}, {"a", WorkedExampleTracks()}});
  server_.AddEntry("rock", EntryText(kExampleId, "Noir / Tostaky", {"Un", "Deux"}));
  server_.AddEntry("rock", EntryText(kThreeId, "Trois / Pistes", {"A", "B", "C"}));
  server_.Script("read", {{"", Delivery::kStall}});
  Answer("dialog 130 press 3002 press 3002 ok\nmsgbox abort\n");
  EXPECT_TRUE(Run().empty());
  EXPECT_EQ(filter_.Queue().Size(), 2u);
}

TEST_F(ImportRun, ZeroAttemptsStillAskOnceAndSkipAFailedReadSilently) {
  SetOptions({{"NbAttempt", 0}});
  Insert({{"a", WorkedExampleTracks()}});
  server_.AddEntry("rock", EntryText(kExampleId, "Noir / Tostaky", {"Un", "Deux"}));
  server_.Script("read", {{"500 broken\r\n"}});
  Answer("dialog 130 press 3002 ok\n");  // no msgbox line: message 55 must not show
  EXPECT_EQ(Results(Run()), (std::vector<int32_t>{0}));
  EXPECT_EQ(server_.RequestCount("query"), 1u);
  EXPECT_EQ(server_.RequestCount("read"), 1u);
}

TEST_F(ImportRun, ThroughTheProxyWithAndWithoutAUser) {
  // The fake server plays the proxy; the configured server is on another port.
  SetProxy("127.0.0.1", server_.Port(), "", "ignored");
  SetOptions({{"cddbport", 8880}});
  Insert({{"a", WorkedExampleTracks()}});
  server_.AddEntry("rock", EntryText(kExampleId, "Noir / Tostaky", {"Un", "Deux"}));
  Answer("dialog 130 press 3002 ok\n");
  ASSERT_EQ(Results(Run()), (std::vector<int32_t>{1}));
  std::vector<std::string> requests = server_.Requests();
  ASSERT_EQ(requests.size(), 4u);
  const std::string self = server_.Address();
  EXPECT_EQ(requests[0].substr(0, requests[0].find("?")), "GET http://" + self + "/~cddb/cddb.cgi");
  EXPECT_EQ(requests[2].substr(0, requests[2].find("?")),
            "GET http://127.0.0.1:8880/~cddb/cddb.cgi");
  EXPECT_NE(requests[2].find(" HTTP/1.0\r\nHost: 127.0.0.1:8880\r\n\r\n"), std::string::npos);
  EXPECT_EQ(requests[2].find("Proxy-Authorization"), std::string::npos);

  SetProxy("127.0.0.1", server_.Port(), "zoé", "mot de passe");
  Answer("dialog 130 ok\n");
  filter_.Queue().Add(0x0501a302, {{0, 2, 0}, {3, 30, 37}, {7, 1, 12}});
  ASSERT_EQ(Results(Run()), (std::vector<int32_t>{1}));
  requests = server_.Requests();
  EXPECT_NE(requests.back().find("\r\nProxy-Authorization: Basic em/DqTptb3QgZGUgcGFzc2U=\r\n"
                                 "Host: 127.0.0.1:8880\r\n\r\n"),
            std::string::npos)
      << requests.back();
}

TEST_F(ImportRun, NoDriveShowsMessage50AndOpenFails) {
  // No images and (on a build machine) no drive.
  if (!platform::ListCdDrives().empty()) GTEST_SKIP() << "this machine has a CD drive";
  Answer("msgbox ok\n");
  int32_t opened = -1;
  EXPECT_TRUE(Run(&opened).empty());
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(ImportRun, CancelledOrEmptyAcquisitionStartsNoRun) {
  Insert({{"a", WorkedExampleTracks()}});
  int32_t opened = -1;
  Answer("dialog 130 ok\n");
  Run(&opened);
  EXPECT_EQ(opened, 0) << "OK with nothing queued";
  Answer("dialog 130 press 3002 cancel\n");
  Run(&opened);
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(filter_.Queue().Size(), 1u) << "the queue keeps the disc for the next time";
}

}  // namespace
}  // namespace orv::discfetch
