// The CDDB client against the loopback fake server: exact request texts and the reception of
// answers however they arrive. Server faults are in network_faults_test.cpp.
#include "discfetch/cddb_client.h"

#include <gtest/gtest.h>

#include "discfetch/disc_id.h"
#include "tests/discfetch/entry_text.h"
#include "tests/discfetch/fake_cddb_server.h"
#include "tests/discfetch/test_client.h"

namespace orv::discfetch {
namespace {

using testing::Answer;
using testing::Delivery;
using testing::EntryText;
using testing::FakeCddbServer;

using testing::TestClient;
const platform::DiscToc& kToc = testing::kTestToc;
constexpr uint32_t kDiscId = testing::kTestDiscId;

class CddbClientTest : public ::testing::Test {
 protected:
  CddbClientTest() {
    client_.SetClient("Orvella", "6.4.0");
    client_.SetTimeout(300);
    site_.host = "127.0.0.1";
    site_.port = server_.Port();
    server_.AddEntry("rock", EntryText("0501a302", "Noir / Tostaky", {"Un", "Deux"}));
  }

  bool Query() { return client_.QueryDisc(site_, kDiscId, kToc, matches_); }
  bool Read() { return client_.ReadEntry(site_, "rock", kDiscId, entry_); }
  std::string Host() const { return "127.0.0.1:" + std::to_string(server_.Port()); }

  FakeCddbServer server_;
  TestClient client_;
  CddbSite site_;
  std::vector<QueryMatch> matches_;
  DiscEntry entry_;
};

TEST_F(CddbClientTest, QueryAndReadSendTheExactRequestsAndParseTheEntry) {
  ASSERT_TRUE(Query());
  ASSERT_EQ(matches_.size(), 1u);
  EXPECT_EQ(matches_[0].cddbCategory, "rock");
  ASSERT_TRUE(Read());
  EXPECT_EQ(entry_.discTitle, "Tostaky");
  EXPECT_EQ(entry_.trackTitles.size(), 2u);
  const std::vector<std::string> requests = server_.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0],
            "GET /~cddb/cddb.cgi?cmd=cddb+query+0501a302+2+150+15787+421&hello=jean_paul+"
            "pc_salon+Orvella+6.4.0&proto=6 HTTP/1.0\r\nHost: " +
                Host() + "\r\n\r\n");
  EXPECT_EQ(requests[1],
            "GET /~cddb/cddb.cgi?cmd=cddb+read+rock+0501a302&hello=jean_paul+pc_salon+"
            "Orvella+6.4.0&proto=6 HTTP/1.0\r\nHost: " +
                Host() + "\r\n\r\n");
}

TEST_F(CddbClientTest, SitesAndStatusAreFetched) {
  std::vector<CddbSite> sites;
  ASSERT_TRUE(client_.GetSites("127.0.0.1", "/~cddb/cddb.cgi", server_.Port(), sites));
  ASSERT_EQ(sites.size(), 1u);
  EXPECT_EQ(sites[0].port, server_.Port());
  ServerStatus status;
  ASSERT_TRUE(client_.GetStatus(site_, status));
  EXPECT_EQ(status.maxProto, 6);
  EXPECT_EQ(testing::CommandOf(server_.Requests()[0]), "sites");
}

TEST_F(CddbClientTest, ProxyRequestsKeepTheServerPortAndAuthenticate) {
  // The fake server stands for the proxy too: it answers whatever names it.
  client_.SetProxy({"127.0.0.1", server_.Port(), "Aladdin", "open sesame"});
  site_.host = "cddb.example";
  site_.port = 8880;
  ASSERT_TRUE(Query());
  EXPECT_EQ(server_.Requests()[0],
            "GET http://cddb.example:8880/~cddb/cddb.cgi?cmd=cddb+query+0501a302+2+150+15787+"
            "421&hello=jean_paul+pc_salon+Orvella+6.4.0&proto=6 HTTP/1.0\r\n"
            "Proxy-Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n"
            "Host: cddb.example:8880\r\n\r\n");
}

TEST_F(CddbClientTest, AnswersArriveHoweverTheyAreSent) {
  for (Delivery delivery : {Delivery::kDrip, Delivery::kLfOnly, Delivery::kHeaderFirst}) {
    server_.SetDelivery(delivery);
    EXPECT_TRUE(Query()) << static_cast<int>(delivery);
    EXPECT_TRUE(Read()) << static_cast<int>(delivery);
    EXPECT_EQ(entry_.trackTitles.size(), 2u);
  }
}

TEST_F(CddbClientTest, LongAnswersInManyPiecesAreReceivedWhole) {
  std::vector<std::string> titles;
  for (int i = 0; i < 99; ++i) titles.push_back("Titre " + std::string(80, 'a' + i % 26));
  server_.AddEntry("rock", EntryText("0501a302", "Long / Disc", titles));
  server_.SetDelivery(Delivery::kHeaderFirst);
  ASSERT_TRUE(Read());
  EXPECT_EQ(entry_.trackTitles.size(), 99u);
  EXPECT_EQ(entry_.trackTitles[98].size(), 86u);
}

TEST_F(CddbClientTest, NoMatchAndOtherCodesFailTheQuery) {
  server_.Script("query", {{"202 No match\r\n"},
                           {"211 close\r\nrock 1 A / B\r\njazz 2 C\r\nmisc 3 D / E\r\n.\r\n"},
                           {"500 Internal error\r\n"},
                           {"\x01\x02garbage without lines"}});
  EXPECT_FALSE(Query());
  EXPECT_EQ(client_.LastError(), CddbError::kNoMatch) << "no match is an answer";
  ASSERT_TRUE(Query());
  ASSERT_EQ(matches_.size(), 3u);
  EXPECT_EQ(matches_[2].matchArtist, "D");
  EXPECT_FALSE(Query());
  EXPECT_EQ(client_.LastError(), CddbError::kRefused);
  EXPECT_EQ(client_.ServerLine(), "500 Internal error");
  EXPECT_FALSE(Query()) << "garbage never completes: the server closes";
}

TEST_F(CddbClientTest, ReadFailsOnRefusalsAndBrokenEntries) {
  server_.Script("read", {{"401 rock 0501a302 No such CD entry in database.\r\n"},
                          {"210 rock 0501a302 entry follows\r\nDTITLE=half an entry\r\n.\r\n"},
                          {"210 rock 0501a302\r\n.\r\n"}});
  EXPECT_FALSE(Read());
  EXPECT_FALSE(Read());
  EXPECT_FALSE(Read());
  EXPECT_TRUE(Read());
  EXPECT_EQ(entry_.discId, kDiscId);
}

}  // namespace
}  // namespace orv::discfetch
