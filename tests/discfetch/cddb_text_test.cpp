// The texts sent to a CDDB server and the reading of its answers, without any connection.
#include <gtest/gtest.h>

#include <algorithm>

#include "discfetch/cddb_answer.h"
#include "discfetch/cddb_request.h"

namespace orv::discfetch {
namespace {

CddbSite Site(const std::string& host, int port) {
  CddbSite site;
  site.host = host;
  site.port = port;
  return site;
}

TEST(CddbRequest, DirectRequestsCarryPathCommandHelloAndTheHostLine) {
  EXPECT_EQ(FormatHello(HelloWord("jean paul"), HelloWord("pc-salon"), "Orvella", "6.4.0", 5),
            "hello=jean_paul+pc_salon+Orvella+6.4.0&proto=5");
  EXPECT_EQ(
      FormatRequest(Site("cddb.example", 8880), "cmd=stat", "hello=a+b+c+d&proto=5", {}),
      "GET /~cddb/cddb.cgi?cmd=stat&hello=a+b+c+d&proto=5 HTTP/1.0\r\nHost: cddb.example:8880\r\n"
      "\r\n");
  EXPECT_EQ(FormatRequest(Site("cddb.example", 80), "cmd=stat", "h", {}),
            "GET /~cddb/cddb.cgi?cmd=stat&h HTTP/1.0\r\nHost: cddb.example\r\n\r\n");
}

TEST(CddbRequest, ProxyRequestsNameTheServerAndAuthenticateOnlyWithAUser) {
  ProxySettings proxy{"proxy.lan", 3128, "", "secret"};
  EXPECT_EQ(FormatRequest(Site("cddb.example", 80), "cmd=sites", "H", proxy),
            "GET http://cddb.example/~cddb/cddb.cgi?cmd=sites&H HTTP/1.0\r\n"
            "Host: cddb.example\r\n\r\n");
  proxy.user = "Aladdin";
  proxy.password = "open sesame";
  // Another port than 80 is kept, or the proxy would reach the wrong server.
  EXPECT_EQ(FormatRequest(Site("cddb.example", 8880), "cmd=sites", "H", proxy),
            "GET http://cddb.example:8880/~cddb/cddb.cgi?cmd=sites&H HTTP/1.0\r\n"
            "Proxy-Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n"
            "Host: cddb.example:8880\r\n\r\n");
  EXPECT_EQ(Base64(""), "");
  EXPECT_EQ(Base64("a"), "YQ==");
  EXPECT_EQ(Base64("ab"), "YWI=");
  EXPECT_EQ(Base64("\xff\xfe\xfd"), "//79");
}

TEST(CddbReception, MultiLineAnswersEndAtALoneDotWithCrLfOrLf) {
  const std::string header = "HTTP/1.0 200 OK\r\n\r\n";
  EXPECT_FALSE(CompleteAnswerLength(header + "210 OK\r\nline\r\n", false));
  EXPECT_EQ(CompleteAnswerLength(header + "210 OK\r\nline\r\n.\r\n", false), header.size() + 12)
      << "cut where the terminator, with the last line's CR LF, begins";
  EXPECT_EQ(CompleteAnswerLength("HTTP/1.0 200 OK\n\n210 OK\nline\n.\n", false), 28u);
  // A dot inside a line is no terminator.
  EXPECT_FALSE(CompleteAnswerLength(header + "210 OK\r\nv1.2\r\n", false));
}

TEST(CddbReception, SingleLineAnswersAreJudgedOnlyOnceTheStatusLineIsIn) {
  const std::string header = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n";
  EXPECT_FALSE(CompleteAnswerLength(header, true)) << "the header alone is not an answer";
  EXPECT_FALSE(CompleteAnswerLength(header + "20", true));
  EXPECT_FALSE(CompleteAnswerLength(header + "202 No match", true));
  EXPECT_TRUE(CompleteAnswerLength(header + "202 No match\r\n", true));
  EXPECT_TRUE(CompleteAnswerLength(header + "200 rock 0501a302 A / B\n", true));
  EXPECT_FALSE(CompleteAnswerLength(header + "211 close matches\r\nrock 1 x\r\n", true));
}

// The client's reception, fed as recv cuts it, must end where the whole-text rule says.
TEST(CddbReception, PiecesOfAnySizeEndWhereTheWholeTextDoes) {
  const std::string answers[][2] = {
      {"HTTP/1.0 200 OK\r\n\r\n210 OK\r\nline\r\n.\r\ntrailing", ""},
      {"HTTP/1.0 200 OK\n\n211 close\nrock 1 A\n.\n", ""},
      {"HTTP/1.0 200 OK\r\n\r\n202 No match\r\nrest", "single"},
      {"HTTP/1.0 200 OK\r\n\r\n211 close\r\nrock 1 A\r\n.\r\n", "single"},
  };
  for (const auto& [text, mode] : answers) {
    const bool singleLine = !mode.empty();
    for (size_t piece : {size_t{1}, size_t{2}, size_t{3}, size_t{5}, text.size()}) {
      AnswerReception reception(singleLine);
      size_t fed = 0;
      while (fed < text.size() && reception.Current() == AnswerReception::State::kIncomplete) {
        reception.Add(std::string_view(text).substr(fed, piece));
        fed += std::min(piece, text.size() - fed);
      }
      ASSERT_EQ(reception.Current(), AnswerReception::State::kComplete) << text << piece;
      EXPECT_EQ(reception.Text().size(), CompleteAnswerLength(text.substr(0, fed), singleLine))
          << text << " in pieces of " << piece;
    }
  }
}

TEST(CddbReception, AnAnswerThatWouldPassTheCapIsRefused) {
  AnswerReception reception(false);
  const std::string block(64 * 1024, 'x');
  for (size_t fed = 0; fed + block.size() <= kMaxAnswerBytes; fed += block.size()) {
    ASSERT_EQ(reception.Add(block), AnswerReception::State::kIncomplete);
  }
  EXPECT_EQ(reception.Add("y"), AnswerReception::State::kTooLarge);
  EXPECT_EQ(reception.Text().size(), kMaxAnswerBytes) << "the refused piece is not kept";
  EXPECT_EQ(reception.Add("\n.\n"), AnswerReception::State::kTooLarge) << "and stays refused";
}

TEST(CddbAnswer, BodyStartsAfterTheFirstEmptyLine) {
  EXPECT_EQ(AnswerBody("HTTP/1.0 200 OK\r\nA: b\r\n\r\n210 x"), "210 x");
  EXPECT_EQ(AnswerBody("HTTP/1.0 200 OK\nA: b\n\n210 x"), "210 x");
  EXPECT_FALSE(AnswerBody("210 no header at all"));
  EXPECT_EQ(StatusCode("21"), -1);
  EXPECT_EQ(StatusCode("x10 garbage"), -1);
}

TEST(CddbAnswer, SitesKeepHttpLinesWithWellFormedCoordinates) {
  std::vector<CddbSite> sites(1);
  ASSERT_TRUE(
      ParseSites("210 OK\r\n"
                 "a.example http 80 /~cddb/cddb.cgi N048.51 E002.21 Paris, France\r\n"
                 "b.example cddbp 888 - N048.51 E002.21 skipped\r\n"
                 "c.example HTTP 8080 /cgi S033.52 W151.13   Sydney\r\n"
                 "d.example http 80 /cgi N48.51 E002.21 short latitude\r\n"
                 "e.example http 80 /cgi X048.51 E002.21 bad hemisphere\r\n"
                 "f.example http 80 /cgi\r\n",
                 sites));
  ASSERT_EQ(sites.size(), 2u);
  EXPECT_EQ(sites[0].host, "a.example");
  EXPECT_EQ(sites[0].latitudeMinutes, 48 * 60 + 51);
  EXPECT_EQ(sites[0].description, "Paris, France");
  EXPECT_EQ(sites[1].port, 8080);
  EXPECT_EQ(sites[1].path, "/cgi");
  EXPECT_EQ(sites[1].north, 0);
  EXPECT_EQ(sites[1].east, 0);
  EXPECT_EQ(sites[1].longitudeMinutes, 151 * 60 + 13);
  EXPECT_EQ(sites[1].description, "Sydney");
  EXPECT_TRUE(ParseSites("210 OK\r\n", sites)) << "an empty list still succeeds";
  EXPECT_TRUE(sites.empty());
  EXPECT_FALSE(ParseSites("500 broken\r\n", sites));
}

TEST(CddbAnswer, StatusReadsValuesAndSectionsAndStopsAtAMalformedLine) {
  ServerStatus status;
  ASSERT_TRUE(
      ParseStatus("210 OK\r\nServer status:\r\n    current proto: 5\r\n"
                  "    max proto: 6\r\n    gets: yes\r\n    Database entries: 42\r\n"
                  "    Database entries by category:\r\n        rock: 30\r\n"
                  "        jazz: 12\r\n    Pending File transmissions:\r\n"
                  "        server1: 3\r\n    strip ext: maybe\r\n    max users: 9\r\n",
                  status));
  EXPECT_EQ(status.currentProto, 5);
  EXPECT_EQ(status.maxProto, 6);
  EXPECT_TRUE(status.gets);
  EXPECT_EQ(status.databaseEntries, 42);
  ASSERT_EQ(status.categoryCounts.size(), 2u);
  EXPECT_EQ(status.categoryCounts[1], (std::pair<std::string, int32_t>("jazz", 12)));
  ASSERT_EQ(status.pendingTransmissions.size(), 1u);
  EXPECT_EQ(status.maxUsers, 0) << "parsing ended at the malformed yes/no value";
  EXPECT_FALSE(ParseStatus("401 no\r\n", status));
}

TEST(CddbAnswer, QueryMatchesFollowTheCode) {
  std::vector<QueryMatch> matches;
  ASSERT_TRUE(ParseQuery("200 rock 0501a302 Noir Désir / Tostaky\r\n", matches));
  ASSERT_EQ(matches.size(), 1u);
  EXPECT_EQ(matches[0].cddbCategory, "rock");
  EXPECT_EQ(matches[0].discId, 0x0501a302u);
  EXPECT_EQ(matches[0].matchArtist, EntryTextToUser("Noir Désir"));
  EXPECT_EQ(matches[0].matchTitle, "Tostaky");

  ASSERT_TRUE(
      ParseQuery("211 close matches\r\nrock 1 A / B\r\njazz 2 Untitled\r\nbad\r\n"
                 "misc 3 C/D\r\n",
                 matches));
  ASSERT_EQ(matches.size(), 3u);
  EXPECT_EQ(matches[1].cddbCategory, "jazz");
  EXPECT_EQ(matches[1].matchArtist, "");
  EXPECT_EQ(matches[1].matchTitle, "Untitled");
  EXPECT_EQ(matches[2].matchTitle, "D");

  EXPECT_FALSE(ParseQuery("202 No match\r\n", matches));
  EXPECT_FALSE(ParseQuery("403 Database entry is corrupt\r\n", matches));
  EXPECT_FALSE(ParseQuery("200 rock\r\n", matches));
  EXPECT_FALSE(ParseQuery("211 none\r\nrock zz9 no id\r\n", matches));
  // A category that would change the read request is no category.
  EXPECT_FALSE(ParseQuery("211 x\r\nro\x01ck 1 A\r\nrock&cmd=stat 2 B\r\n", matches));
  EXPECT_TRUE(matches.empty());
}

TEST(CddbAnswer, LatinOneAndUtf8TextsReachTheUserCodePage) {
  std::vector<QueryMatch> matches;
  ASSERT_TRUE(ParseQuery("200 rock 1 Zo\xe9 / Caf\xe9\r\n", matches));
  EXPECT_EQ(matches[0].matchArtist, EntryTextToUser("Zo\xe9"));
  EXPECT_EQ(EntryTextToUser("Caf\xe9"), EntryTextToUser("Caf\xc3\xa9"));
}

}  // namespace
}  // namespace orv::discfetch
