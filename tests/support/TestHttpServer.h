#pragma once
// A local HTTPS (or plain HTTP) test server and a small CONNECT proxy, run inside the test program.
//
// The server binds 127.0.0.1 on a port the system chooses, by default demands a client certificate
// issued by the test CA (testpki::TestPki::Shared().Ca()), serves every connection on a thread of
// its own (one request per connection, "Connection: close"), records every request, and stops by
// itself after ServerOptions::lifetimeMs (or when the object goes away). Answers come from a
// handler; the default one (EchoHandler) echoes the request as JSON and takes its instructions
// from the request target:
//
//   path segments (any order, anywhere in the path)
//     /status/<code>   answer with that status (default 200)
//     /delay/<ms>      wait that long before answering (cut short when the server stops)
//     /trickle/<ms>    write the body in 10 pieces, waiting that long before each one
//     /redirect/<n>    n > 0: 302 to the relative location "<n-1>"; n = 0: the echo
//     /loop            302 to the relative location "loop", for ever
//     /drop            close the connection without an answer
//   query parameters (percent-encoded)
//     status=<code>, delay=<ms>   as the path segments (they do not survive a redirection)
//     location=<url>   a Location header
//     body=<text>      this body instead of the echo
//     type=<type>      Content-Type of the answer (default "application/json" for the echo)
//
// The echo: {"method":..., "target":..., "version":..., "headers":[[name, value], ...],
//            "body":..., "clientCert":<subject of the client certificate or "">}
//
// A later handler (an eSocial peer that checks SOAP actions and bodies against the WSDLs) plugs
// in through ServerOptions::handler and may call EchoHandler for what it does not handle.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/TestPki.h"

typedef struct ssl_ctx_st SSL_CTX;

namespace testhttp {

struct Header {
  std::string name;
  std::string value;
};

struct Request {
  std::string method;
  std::string target;  // as on the request line
  std::string path;    // target up to "?"
  std::string query;   // after "?", undecoded
  std::string version;
  std::vector<Header> headers;  // in the order received
  std::string body;             // decoded when chunked
  std::string clientCertSubject;
  int connection = 0;  // number of the connection it came on (1, 2, ...)

  // First value of the header (name without case), "" when absent.
  std::string HeaderValue(std::string_view name) const;
  int HeaderCount(std::string_view name) const;
  // Decoded value of a query parameter, "" when absent.
  std::string QueryParam(std::string_view name) const;
};

struct Response {
  int status = 200;
  std::string reason;  // default: the usual phrase for the status
  std::vector<Header> headers;
  std::string body;
  int delayMs = 0;
  int pieceDelayMs = 0;  // > 0: the body goes out in 10 pieces, each after this wait
  bool dropConnection = false;
  // >= 0: the head announces the whole body, but only this many bytes of it go out before the
  // connection is closed (an answer cut short).
  long cutBodyAfter = -1;
};

using Handler = std::function<Response(const Request&)>;

std::string EchoJson(const Request& req);
Response EchoHandler(const Request& req);
std::string JsonString(std::string_view text);  // a JSON string literal with its quotes
std::string PercentEncode(std::string_view text);

struct ServerOptions {
  bool tls = true;
  bool requireClientCert = true;
  // Roots that client certificates must chain to (PEM); default: the test CA.
  std::vector<std::string> clientCaPem;
  // Server identity (PEM); default: ServerIdentity().
  std::string certPem;
  std::string keyPem;
  int minTlsVersion = 0;  // TLS1_2_VERSION, ...; 0: the library's default
  int maxTlsVersion = 0;
  int lifetimeMs = 120000;
  Handler handler;  // default: EchoHandler
};

// Certificate for 127.0.0.1 and "localhost" issued by the test CA (made once per program).
const testpki::Cert& ServerIdentity();
// The test CA as a PEM file (written once per program, removed at exit).
const std::string& TestCaFile();

// What the server and the proxy share: a socket listening on 127.0.0.1 (port chosen by the system),
// one thread per connection, and a stop that cuts the connections in progress and waits for them.
class LoopbackListener {
public:
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  int Port() const { return port_; }
  int Connections() const { return connections_.load(); }
  void Stop();

protected:
  LoopbackListener();  // binds and listens
  // A derived class calls Stop in its own destructor: its Serve must not outlive it.
  virtual ~LoopbackListener();

  // Takes connections for lifetimeMs (then none more); each one runs Serve(fd, number) on a thread
  // of its own, numbered 1, 2, ...
  void StartAccepting(int lifetimeMs);
  virtual void Serve(int fd, int number) = 0;
  // Closes a connection's socket and forgets it (call with mutex_ held).
  void CloseLocked(int fd);
  bool WaitFor(int ms);  // false when the listener stopped meanwhile

  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::set<int> openFds_;

private:
  void AcceptLoop(int lifetimeMs);

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<int> connections_{0};
  std::condition_variable cv_;
  std::vector<std::thread> workers_;
  std::thread acceptor_;
};

class TestHttpServer : public LoopbackListener {
public:
  explicit TestHttpServer(ServerOptions options = {});
  ~TestHttpServer() override;

  std::string BaseUrl() const;                        // "https://127.0.0.1:<port>"
  std::string Url(const std::string& target) const;  // BaseUrl() + target
  std::vector<Request> Requests() const;
  int FailedHandshakes() const { return failedHandshakes_.load(); }
  // The server counts a refused handshake on its own thread, which may still be at it when the
  // client has already seen the refusal (TLS 1.3 checks the client's certificate after the client
  // has finished): waits until at least atLeast were counted, or timeoutMs passed, and gives the count.
  int WaitForFailedHandshakes(int atLeast, int timeoutMs = 5000) const;

private:
  void Serve(int fd, int number) override;

  ServerOptions options_;
  SSL_CTX* ctx_ = nullptr;
  std::atomic<int> failedHandshakes_{0};
  std::vector<Request> requests_;
};

// A proxy that only tunnels "CONNECT 127.0.0.1:<port>" (or localhost) and refuses anything else;
// with credentials set, it answers 407 until "Proxy-Authorization: Basic ..." matches them.
class TestConnectProxy : public LoopbackListener {
public:
  explicit TestConnectProxy(std::string user = "", std::string password = "", int lifetimeMs = 120000);
  ~TestConnectProxy() override;

  std::vector<std::string> Targets() const;  // "host:port" of every tunnel opened

private:
  void Serve(int fd, int number) override;

  std::string expectedAuth_;
  int lifetimeMs_;
  std::vector<std::string> targets_;
};

// A port on 127.0.0.1 where nothing listens (taken from the system, then released).
int PortaFechada();

// Sets an environment variable for the scope and restores the former value.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const char* value);  // value null: unset
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
  std::string name_;
  bool had_ = false;
  std::string old_;
};

}  // namespace testhttp
