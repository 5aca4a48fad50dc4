/*
 * Runs the HTTP client against a real server on the loopback address. Send blocks until the
 * response is there, while Start returns a handle that Await polls. A response with an HTTP status
 * counts as an answer even if it is a failure; the error text is for requests that got none, such
 * as those timed out, cancelled or refused.
 */
#include "platform/http/http_client.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include "support/loopback_server.h"

using testing::HasSubstr;

namespace {

class HttpClientTest : public testing::Test {
 protected:
  static WebResponse Await(const PendingRequest& request) {
    while (!request.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request.Response();
  }

  // Members are destroyed in reverse order, so the client goes before the server it talks to.
  LoopbackServer server;
  HttpClient http;
};

// Key and certificate are created by the member initialisers, before the constructor body fills
// them in.
struct SelfSignedCertificate {
  SelfSignedCertificate() {
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the names, the dates and the public key set
    // above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
  }

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), &EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), &X509_free};
};

}  // namespace

TEST_F(HttpClientTest, APostCarriesItsBodyAndHeaders) {
  server.Answer(201, "stored");
  const WebResponse response =
      http.Send({server.Url("/log"), "POST", {{"Game-Id", "crystal"}}, "{\"a\":1}"});
  EXPECT_TRUE(response.Succeeded());
  EXPECT_EQ(response.body, "stored");

  const LoopbackServer::Request request = server.Requests().at(0);
  EXPECT_EQ(request.method + request.path + request.body, "POST/log{\"a\":1}");
  EXPECT_EQ(request.headers.at("Game-Id"), "crystal");
}

TEST_F(HttpClientTest, AFailureStatusIsAnAnswerButNoSuccess) {
  server.Answer(500, "oops");
  const WebResponse response = Await(*http.Start({server.Url()}));
  EXPECT_FALSE(response.Succeeded());
  EXPECT_EQ(response.status, 500);
  EXPECT_EQ(response.body, "oops");
  EXPECT_EQ(response.error, "");
}

TEST_F(HttpClientTest, OnlyAGetFollowsARedirect) {
  server.AnswerWith([](const LoopbackServer::Request& request) {
    if (request.path == "/new") return LoopbackServer::Reply();
    return LoopbackServer::Reply{302, "", {{"Location", "/new"}}};
  });
  EXPECT_EQ(http.Send({server.Url("/old")}).status, 200);
  // The POST gets the 302 itself back instead of being sent on to /new.
  EXPECT_EQ(http.Send({server.Url("/old"), "POST"}).status, 302);
}

TEST_F(HttpClientTest, UnsafeRequestsAndHugeAnswersFail) {
  EXPECT_EQ(http.Send({"file:///etc/passwd"}).body, "");
  // The line break inside the value would otherwise smuggle in a second header, "C: d".
  EXPECT_NE(http.Send({server.Url(), "GET", {{"A", "b\r\nC: d"}}}).error, "");
  EXPECT_TRUE(server.Requests().empty());

  // 9 << 20 is 9 MiB, more than the client accepts in one answer.
  server.Answer(200, std::string(9 << 20, 'x'));
  EXPECT_FALSE(http.Send({server.Url()}).Succeeded());
}

TEST_F(HttpClientTest, AHangingServerEndsInATimeOutOrACancellation) {
  server.Hold();
  const auto cancelled = http.Start({server.Url()});
  auto abandoned = http.Start({server.Url()});
  // Both requests have to be in flight first, so that what follows acts on running transfers and
  // not on waiting ones.
  ASSERT_TRUE(server.WaitForRequests(2));
  EXPECT_THAT(http.Send({.url = server.Url(), .timeout = 0.05}).error, HasSubstr("Timeout"));

  // Dropping one handle must leave the other request running, which the next line checks before
  // Close ends it.
  abandoned.reset();
  EXPECT_FALSE(cancelled->IsDone());
  http.Close();
  EXPECT_EQ(Await(*cancelled).error, "Cancelled");
  // Close is final: a request made afterwards fails at once, though the server is still holding
  // its answers.
  EXPECT_EQ(http.Send({server.Url()}).error, "Cancelled");
  server.Release();
}

TEST_F(HttpClientTest, AServerWithAnUntrustedCertificateIsRefused) {
  const SelfSignedCertificate identity;
  httplib::SSLServer impostor(identity.certificate.get(), identity.key.get());
  const int port = impostor.bind_to_any_port("127.0.0.1");
  const std::jthread serving([&] { impostor.listen_after_bind(); });
  EXPECT_THAT(http.Send({"https://127.0.0.1:" + std::to_string(port)}).error,
              HasSubstr("certificate"));
  // Without this, listen_after_bind would not return and the jthread would wait for it forever in
  // its destructor.
  impostor.stop();
}
