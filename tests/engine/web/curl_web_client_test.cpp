/*
 * Sends real requests through the curl client to a scripted server and checks the answers, the
 * redirects and the ways to fail. Answers arrive by callback while the client is polled, and Fetch
 * turns that into a plain return value.
 */
#include "engine/web/curl_web_client.h"

#include <gmock/gmock.h>

#include "support/servers.h"

namespace loramel {
namespace {

using testing::IsEmpty;

class CurlWebClientTest : public testing::Test, public Owner {
 protected:
  WebResponse Fetch(WebRequest request) {
    std::optional<WebResponse> answer;
    web.Send(*this, std::move(request), [&](const WebResponse& response) { answer = response; });
    AwaitAnswers([&] { web.Poll(); });
    // The callback copied the response. Had it never run, this would throw and fail the test.
    return answer.value();
  }

  ScriptedServer server;
  CurlWebClient web;
};

TEST_F(CurlWebClientTest, PostsAFormThatSurvivesTheTrip) {
  // The values hold the characters that separate or escape form fields, so unescaped ones would
  // split or change them.
  const WebFields form = {{"id", "a&b=c d+é"}, {"data", R"({"x":"100%"})"}};
  server.SetAnswer({.body = "thanks"});
  EXPECT_EQ(Fetch({.url = server.Url(), .isPost = true, .body = EncodeForm(form)}).body, "thanks");
  EXPECT_EQ(DecodeForm(server.Requests().at(0).body), form);
}

TEST_F(CurlWebClientTest, FollowsARedirectOnlyWithoutHeaders) {
  ScriptedServer elsewhere;
  server.SetAnswer({.redirect = elsewhere.Url()});
  EXPECT_FALSE(Fetch({.url = server.Url(), .headers = {{"X-API-KEY", "secret"}}}).Succeeded());
  // The second server must not be asked at all, or it could receive the key in the header.
  EXPECT_THAT(elsewhere.Requests(), IsEmpty());
  EXPECT_TRUE(Fetch({.url = server.Url()}).Succeeded());
}

TEST_F(CurlWebClientTest, FailsForOtherProtocolsAndAfterTheTimeOut) {
  EXPECT_THAT(Fetch({.url = "file:///etc/hostname"}).body, IsEmpty());
  server.SetAnswer({.stallSeconds = 0.5f});
  // Status 0 means that no answer came in time.
  EXPECT_EQ(Fetch({.url = server.Url(), .timeoutSeconds = 0.05f}).status, 0);
}

TEST_F(CurlWebClientTest, AbandonsARequestWithItsOwner) {
  Scope scope;
  web.Send(scope, {.url = server.Url()}, [](const WebResponse&) { ADD_FAILURE(); });
  scope.CancelAll();
  web.Poll();
  EXPECT_FALSE(web.IsBusy());
}

}  // namespace
}  // namespace loramel
