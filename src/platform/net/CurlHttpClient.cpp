/*
 * Sends form posts through curl's multi interface without blocking the caller. post() sets up a
 * transfer and returns an id, and a tick hook calls poll(), which moves the transfers forward,
 * collects those that ended and then runs their callbacks. Requests refused at the start wait in
 * refused_ for the same poll(), so post() itself never calls back. A transfer must leave the multi
 * handle before its easy handle is closed, and each removal path keeps that order.
 */
#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "platform/base/TickHooks.h"
#include "platform/base/Trace.h"

namespace zen {
namespace {

// curl's global setup has to happen once before other curl use, however many clients are made.
void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string schemeOf(const std::string& url) {
  auto colon = url.find("://");
  if (colon == std::string::npos) return "";
  std::string s = url.substr(0, colon);
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

}  // namespace

// State of one running request. curl holds raw pointers to this object and its error buffer, so it
// lives on the heap and stays at one address until the easy handle is closed.
struct CurlHttpClient::Transfer {
  struct EasyCloser {
    void operator()(CURL* e) const { curl_easy_cleanup(e); }
  };
  std::unique_ptr<CURL, EasyCloser> easy;
  std::function<void(const HttpReply&)> done;
  std::string body;
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  static size_t write(char* data, size_t size, size_t n, void* self) {
    auto* t = static_cast<Transfer*>(self);
    size_t bytes = size * n;
    // Checked before appending, so the stored body never exceeds the limit. The flag lets finish()
    // tell this stop from other write errors.
    if (t->body.size() + bytes > kMaxReplyBytes) {
      t->tooLarge = true;
      return 0;  // ends the transfer with a write error
    }
    t->body.append(data, bytes);
    return bytes;
  }
};

void CurlHttpClient::MultiCloser::operator()(void* m) const { curl_multi_cleanup(static_cast<CURLM*>(m)); }

CurlHttpClient::CurlHttpClient() {
  globalInit();
  multi_.reset(curl_multi_init());
  static int instances = 0;
  // The counter gives each client its own hook name, so removing one client's hook leaves the
  // others running.
  hookName_ = "zen.http." + std::to_string(++instances);
  TickHooks::add(hookName_, [this] { poll(); });
}

CurlHttpClient::~CurlHttpClient() {
  // The hook captures this, so it goes first. Requests still open are then dropped without their
  // callbacks being run.
  TickHooks::remove(hookName_);
  for (auto& [id, t] : transfers_) curl_multi_remove_handle(static_cast<CURLM*>(multi_.get()), t->easy.get());
  transfers_.clear();
}

// Judges the transfer, not the HTTP status: a 404 reply still ends with CURLE_OK and counts as
// Completed, with 404 in the reply's status.
HttpOutcome CurlHttpClient::classify(int code) {
  switch (code) {
    case CURLE_OK:
      return HttpOutcome::Completed;
    case CURLE_UNSUPPORTED_PROTOCOL:  // e.g. a redirect to a scheme other than http(s)
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
      return HttpOutcome::SecurityError;
    default:
      return HttpOutcome::TransportError;
  }
}

HttpRequestId CurlHttpClient::post(const HttpRequest& request, std::function<void(const HttpReply&)> done) {
  HttpRequestId id = nextId_++;
  std::string scheme = schemeOf(request.url);
  if (scheme != "http" && scheme != "https") {
    HttpReply r;
    r.outcome = HttpOutcome::SecurityError;
    r.errorText = "refused address (only http and https): " + request.url;
    // Queued rather than reported here, so the caller has the id before its callback runs and can
    // still cancel it.
    refused_.push_back({id, {std::move(done), std::move(r)}});
    return id;
  }
  auto t = std::make_unique<Transfer>();
  t->easy.reset(curl_easy_init());
  t->done = std::move(done);
  CURL* e = t->easy.get();
  std::string body = UrlCodec::encodeForm(request.fields);
  // The lower bound matters because curl doesn't read 0 as an immediate timeout: 0 seconds becomes
  // 1 ms and 2.5 becomes 2500. The upper bound keeps the product within a 32-bit long.
  long timeoutMs = long(std::clamp(request.timeoutSeconds, 0.001, 3600.0) * 1000.0);
  curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(e, CURLOPT_POST, 1L);
  // The size must be set before the copy, as it tells curl how many bytes to take. The copy is
  // needed because body is gone when post() returns, while the sending happens in poll().
  curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, long(body.size()));
  curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // The check in post() sees only the first address, so redirects need their own limit on schemes.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // Keeps curl from using signals for timeouts, which would affect the whole process.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_USERAGENT, "Zenfall/" ZEN_APP_VERSION);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::write);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  // The id travels inside the pointer value itself, and poll() casts it back to find the transfer.
  curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(id));
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_.get()), e) != CURLM_OK) {
    HttpReply r;
    r.errorText = "cannot start the request";
    // The callback is moved out here, because t and its easy handle are destroyed on return.
    refused_.push_back({id, {std::move(t->done), std::move(r)}});
    return id;
  }
  transfers_[id] = std::move(t);
  return id;
}

void CurlHttpClient::cancel(HttpRequestId id) {
  auto it = transfers_.find(id);
  if (it != transfers_.end()) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_.get()), it->second->easy.get());
    transfers_.erase(it);
  }
  // A request refused in post() is not in transfers_, so it is looked for here as well.
  std::erase_if(refused_, [id](const auto& r) { return r.first == id; });
}

// Builds the reply and moves it with the callback into out. It calls nothing itself, so poll() can
// finish its changes to transfers_ first.
void CurlHttpClient::finish(Transfer& t, int code,
                            std::vector<std::pair<std::function<void(const HttpReply&)>, HttpReply>>& out) {
  HttpReply r;
  r.outcome = classify(code);
  if (code == CURLE_UNSUPPORTED_PROTOCOL) {
    // curl gives the same code for a redirect to a refused scheme and for a reply that is not
    // HTTP at all (HTTP/0.9, garbage); only the redirect, which arrives as a 3xx, is a refusal.
    long status = 0;
    curl_easy_getinfo(t.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status < 300 || status > 399) r.outcome = HttpOutcome::TransportError;
  }
  // Tested before the curl code, which would only report a general write error.
  if (t.tooLarge) {
    r.outcome = HttpOutcome::TransportError;
    r.errorText = "reply larger than " + std::to_string(kMaxReplyBytes) + " bytes";
  } else if (code != CURLE_OK) {
    // curl doesn't fill the buffer for every error, so the standard text for the code stands in
    // when it is empty.
    r.errorText = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(CURLcode(code));
  }
  // A failed transfer delivers neither a status nor the part of the body that had arrived.
  if (r.outcome == HttpOutcome::Completed) {
    long status = 0;
    curl_easy_getinfo(t.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    r.status = int32_t(status);
    r.body = std::move(t.body);
    r.variables = UrlCodec::decodeForm(r.body);
  }
  out.emplace_back(std::move(t.done), std::move(r));
}

void CurlHttpClient::poll() {
  std::vector<std::pair<std::function<void(const HttpReply&)>, HttpReply>> finished;
  // Taken out before any callback runs, so a request refused during a callback waits for the next
  // poll().
  for (auto& [id, r] : refused_) finished.push_back(std::move(r));
  refused_.clear();
  if (!transfers_.empty()) {
    CURLM* m = static_cast<CURLM*>(multi_.get());
    int running = 0;
    // Does only the work that is ready now and doesn't wait for the network.
    curl_multi_perform(m, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      void* priv = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
      auto it = transfers_.find(reinterpret_cast<HttpRequestId>(priv));
      // Read before the handle is removed, because msg is no longer valid after that.
      int code = msg->data.result;
      curl_multi_remove_handle(m, msg->easy_handle);
      if (it == transfers_.end()) continue;
      finish(*it->second, code, finished);
      // Closes the easy handle, which is allowed now that it has left the multi handle; the
      // callback is already in finished.
      transfers_.erase(it);
    }
  }
  // Callbacks run last: they may post new requests or cancel others.
  for (auto& [done, reply] : finished) {
    if (reply.outcome != HttpOutcome::Completed) Trace::line("http: " + reply.errorText);
    if (done) done(reply);
  }
}

}  // namespace zen
