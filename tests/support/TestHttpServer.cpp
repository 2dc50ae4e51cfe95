/*
 * Runs loopback servers inside the test program so that client code meets real sockets: an HTTP or
 * HTTPS server that records and answers requests, and a CONNECT proxy that tunnels to local ports.
 * The shared listener accepts on one thread and hands each connection to the derived Serve on
 * another. In the HTTP server, bytes go through a channel into a parsed request, then to the
 * handler, whose response is written before the socket closes. mutex_ guards the open sockets, the
 * worker list, the recorded requests and the tunnel targets. A derived class finishes its set-up
 * before StartAccepting and calls Stop before its members go away.
 */
#include "support/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace testhttp {
namespace {

// Limit on the bytes gathered while looking for the end of a head (1 MiB). It is tested before a
// read, so the buffer can pass it by up to one read of 16384 bytes.
constexpr size_t kMaxHead = 1 << 20;

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Folds ASCII letters only, so the result does not depend on the locale. ReadRequest also uses it
// to compare the value "chunked".
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// Takes a carriage return off the end but not off the start; a text of blanks alone gives "".
std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return std::string(s.substr(b, e - b));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes a query value: "a%20b+c" gives "a b c". A "%" without two hex digits after it stays as
// it is, so "%zz" and a final "%4" come out unchanged.
std::string PercentDecode(std::string_view s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
      r += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
      // The loop's own increment takes the third character of the escape.
      i += 2;
    } else if (s[i] == '+') {
      r += ' ';
    } else {
      r += s[i];
    }
  }
  return r;
}

// Phrase for the status line when the response brings none; a status outside the list gets the
// neutral "Status".
const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 407: return "Proxy Authentication Required";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

// Opens the listening socket and gives its port back through the parameter. Throws when no socket
// can be made or bound, closing the descriptor first in the second case.
int ListenLoopback(int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("test server: socket");
  int one = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one, so test programs can run side by side; getsockname
  // below then tells which it was.
  addr.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 64) != 0) {
    ::close(fd);
    throw std::runtime_error("test server: bind/listen on 127.0.0.1");
  }
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

// Bounds a single blocking receive or send. A peer that falls silent then shows up as a failed
// read or write, and the worker thread can end.
void SetTimeouts(int fd, int seconds) {
  timeval tv{};
  tv.tv_sec = seconds;
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// A byte channel over a socket, with or without TLS.
struct Channel {
  int fd = -1;
  SSL* ssl = nullptr;

  // An orderly close, an error and a timeout all come back as -1: the callers treat each of them
  // as a broken connection.
  long Read(char* buf, size_t n) {
    if (ssl) {
      int r = SSL_read(ssl, buf, static_cast<int>(n));
      return r > 0 ? r : -1;
    }
    ssize_t r = ::recv(fd, buf, n, 0);
    return r > 0 ? static_cast<long>(r) : -1;
  }
  // Loops because one send may take only part of the data. False means that the connection failed,
  // perhaps after some bytes had gone out; empty data is a success.
  bool WriteAll(std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
      long r;
      if (ssl) {
        int w = SSL_write(ssl, data.data() + done, static_cast<int>(data.size() - done));
        r = w > 0 ? w : -1;
      } else {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of SIGPIPE. SSL_write
        // offers no such flag, which is why the listener also ignores the signal.
        ssize_t w = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        r = w > 0 ? static_cast<long>(w) : -1;
      }
      if (r <= 0) return false;
      done += static_cast<size_t>(r);
    }
    return true;
  }
};

// Reads up to the end of a request head; data then holds the head, the blank line and whatever
// came after them. False on a broken connection or an oversized head.
bool ReadHead(Channel& ch, std::string& data) {
  char buf[16384];
  // The search covers the whole buffer, not just the new bytes, since the blank line may be split
  // between two reads.
  while (data.find("\r\n\r\n") == std::string::npos) {
    if (data.size() > kMaxHead) return false;
    long n = ch.Read(buf, sizeof buf);
    if (n <= 0) return false;
    data.append(buf, static_cast<size_t>(n));
  }
  return true;
}

// The request line and the header lines of a head (without its blank line); false when the request
// line is not "<method> <target> <version>".
bool ParseHead(const std::string& head, Request& req) {
  size_t lineEnd = head.find("\r\n");
  std::string requestLine = head.substr(0, lineEnd);
  // The target lies between the first and the last space, so "GET /a b HTTP/1.1" gives the target
  // "/a b". With a single space both searches find the same one and the line is refused.
  size_t s1 = requestLine.find(' ');
  size_t s2 = requestLine.rfind(' ');
  if (s1 == std::string::npos || s2 == s1) return false;
  req.method = requestLine.substr(0, s1);
  req.target = requestLine.substr(s1 + 1, s2 - s1 - 1);
  req.version = requestLine.substr(s2 + 1);
  size_t q = req.target.find('?');
  // Without a "?" q is npos and the path is the whole target. "/status/404?type=x" gives the path
  // "/status/404" and the query "type=x".
  req.path = req.target.substr(0, q);
  req.query = q == std::string::npos ? "" : req.target.substr(q + 1);

  // A head made of the request line alone has no line end, and the header loop is then skipped.
  size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
  while (pos < head.size()) {
    size_t e = head.find("\r\n", pos);
    if (e == std::string::npos) e = head.size();
    std::string line = head.substr(pos, e - pos);
    size_t colon = line.find(':');
    if (colon != std::string::npos) req.headers.push_back({line.substr(0, colon), Trim(line.substr(colon + 1))});
    pos = e + 2;
  }
  return true;
}

// Reads one request (head and body); false on a broken or oversized request.
bool ReadRequest(Channel& ch, Request& req) {
  std::string data;
  if (!ReadHead(ch, data)) return false;
  const size_t headEnd = data.find("\r\n\r\n");
  // A read may have gone past the blank line; those bytes already belong to the body and must be
  // used before reading more.
  std::string rest = data.substr(headEnd + 4);
  if (!ParseHead(data.substr(0, headEnd), req)) return false;

  char buf[16384];
  // Each round takes a size line in hex, then that many bytes and their line end. For
  // "4\r\nabcd\r\n0\r\n\r\n" the first round reads 4, keeps "abcd" and erases six bytes; the
  // second reads 0, waits for the closing line end and leaves the loop.
  if (SameName(req.HeaderValue("Transfer-Encoding"), "chunked")) {
    std::string decoded;
    for (;;) {
      size_t e;
      while ((e = rest.find("\r\n")) == std::string::npos) {
        long n = ch.Read(buf, sizeof buf);
        if (n <= 0) return false;
        rest.append(buf, static_cast<size_t>(n));
      }
      // strtoul stops at the first character that is not a hex digit, so a chunk extension after
      // ";" is ignored.
      size_t size = std::strtoul(rest.substr(0, e).c_str(), nullptr, 16);
      rest.erase(0, e + 2);
      // The two extra bytes are the line end after the chunk data; it has to be there before the
      // erase below, or it would be taken for the next size line.
      while (rest.size() < size + 2) {
        long n = ch.Read(buf, sizeof buf);
        if (n <= 0) return false;
        rest.append(buf, static_cast<size_t>(n));
      }
      if (size == 0) break;
      decoded += rest.substr(0, size);
      rest.erase(0, size + 2);
    }
    req.body = decoded;
    return true;
  }

  // An absent Content-Length reads as "" and so as 0: the request then has an empty body and
  // nothing more is read.
  size_t length = std::strtoul(req.HeaderValue("Content-Length").c_str(), nullptr, 10);
  while (rest.size() < length) {
    long n = ch.Read(buf, sizeof buf);
    if (n <= 0) return false;
    rest.append(buf, static_cast<size_t>(n));
  }
  // Bytes beyond the announced length are dropped, as a connection serves one request.
  req.body = rest.substr(0, length);
  return true;
}

// Gives "" for plain HTTP and for a client that sent no certificate. The get1 call hands over a
// reference of its own, hence the X509_free; a long subject is cut to fit the buffer.
std::string SubjectOf(SSL* ssl) {
  if (!ssl) return "";
  X509* peer = SSL_get1_peer_certificate(ssl);
  if (!peer) return "";
  char buf[512] = {0};
  X509_NAME_oneline(X509_get_subject_name(peer), buf, sizeof buf);
  X509_free(peer);
  return buf;
}

// Null when the text holds no readable certificate; otherwise the caller owns the result and frees
// it. The BIO reads straight from pem, so it is freed before returning.
X509* PemCert(const std::string& pem) {
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  X509* c = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  return c;
}

EVP_PKEY* PemKey(const std::string& pem) {
  BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
  EVP_PKEY* k = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  return k;
}

// Builds the TLS settings that the connections share; the caller frees the context. Throws when
// the identity cannot be loaded.
SSL_CTX* MakeServerContext(const ServerOptions& o) {
  SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
  if (!ctx) throw std::runtime_error("test server: SSL_CTX_new");
  const testpki::Cert& id = ServerIdentity();
  // Certificate and key fall back to the default separately, so a caller with its own identity
  // must give both: a key that does not match the certificate is refused below.
  std::string certPem = o.certPem.empty() ? id.CertPem() : o.certPem;
  std::string keyPem = o.keyPem.empty() ? id.KeyPem() : o.keyPem;
  X509* cert = PemCert(certPem);
  EVP_PKEY* key = PemKey(keyPem);
  // The certificate goes in first, so that loading the key checks the pair. The context keeps its
  // own references, which allows both objects to be freed right after, and freeing a null one does
  // nothing.
  bool ok = cert && key && SSL_CTX_use_certificate(ctx, cert) == 1 && SSL_CTX_use_PrivateKey(ctx, key) == 1;
  X509_free(cert);
  EVP_PKEY_free(key);
  if (!ok) {
    SSL_CTX_free(ctx);
    throw std::runtime_error("test server: server identity");
  }
  if (o.minTlsVersion) SSL_CTX_set_min_proto_version(ctx, o.minTlsVersion);
  if (o.maxTlsVersion) SSL_CTX_set_max_proto_version(ctx, o.maxTlsVersion);
  if (o.requireClientCert) {
    X509_STORE* store = SSL_CTX_get_cert_store(ctx);
    std::vector<std::string> roots = o.clientCaPem;
    if (roots.empty()) roots.push_back(testpki::TestPki::Shared().Ca().CertPem());
    for (const auto& pem : roots) {
      X509* ca = PemCert(pem);
      if (ca) {
        // The store is what client certificates are verified against; the client CA list is only
        // sent to the client, to help it choose a certificate. Each root goes into both.
        X509_STORE_add_cert(store, ca);
        SSL_CTX_add_client_CA(ctx, ca);
        X509_free(ca);
      }
    }
    // SSL_VERIFY_PEER alone would let in a client that sends no certificate; the second flag makes
    // that handshake fail.
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
  }
  return ctx;
}

// Looks for the first segment with that name. When a value is wanted it is the segment after it,
// and a name at the very end counts as absent: "/status" alone leaves the status at 200.
bool HasSegment(const std::vector<std::string>& segs, const char* name, std::string* value) {
  for (size_t i = 0; i < segs.size(); ++i) {
    if (segs[i] == name) {
      if (value) {
        if (i + 1 >= segs.size()) return false;
        *value = segs[i + 1];
      }
      return true;
    }
  }
  return false;
}

// Sized for groups of three bytes turned into four characters, plus the terminating zero that
// EVP_EncodeBlock writes. Four bytes need 4 * 2 + 1 = 9; the call returns 8 and the resize drops
// the zero.
std::string Base64(const std::string& s) {
  std::string out(4 * ((s.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(s.data()), static_cast<int>(s.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

}  // namespace

// ---- Request ------------------------------------------------------------------------------------

std::string Request::HeaderValue(std::string_view name) const {
  for (const auto& h : headers)
    if (SameName(h.name, name)) return h.value;
  return "";
}

// Tells an absent header from an empty one, and shows repeated ones, which HeaderValue cannot.
int Request::HeaderCount(std::string_view name) const {
  int n = 0;
  for (const auto& h : headers)
    if (SameName(h.name, name)) ++n;
  return n;
}

std::string Request::QueryParam(std::string_view name) const {
  size_t pos = 0;
  // With "status=404&body=a%20b" and the name "body", the first part ends at 10 and does not
  // match; the second starts at 11, has its "=" at 4 and gives "a b". The name is compared
  // undecoded, and a parameter without "=" gives "", the same as an absent one.
  while (pos <= query.size()) {
    size_t e = query.find('&', pos);
    if (e == std::string::npos) e = query.size();
    std::string_view part = std::string_view(query).substr(pos, e - pos);
    size_t eq = part.find('=');
    if (part.substr(0, eq) == name) return eq == std::string_view::npos ? "" : PercentDecode(part.substr(eq + 1));
    pos = e + 1;
  }
  return "";
}

// ---- echo ---------------------------------------------------------------------------------------

std::string JsonString(std::string_view text) {
  std::string r = "\"";
  for (char c : text) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
    // character; as unsigned it is copied unchanged.
    unsigned char u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': r += "\\\""; break;
      case '\\': r += "\\\\"; break;
      case '\n': r += "\\n"; break;
      case '\r': r += "\\r"; break;
      case '\t': r += "\\t"; break;
      default:
        if (u < 0x20) {
          // Room for the six characters of the escape and the terminating zero.
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", u);
          r += buf;
        } else {
          r += c;
        }
    }
  }
  r += "\"";
  return r;
}

// Leaves letters, digits and "-_.~" alone and escapes each other byte, so PercentDecode gives the
// text back. A space becomes "%20", "+" becomes "%2B", and the byte 0xC3 gives digits 12 and 3, so
// "%C3".
std::string PercentEncode(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string r;
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      r += c;
    } else {
      r += '%';
      r += kHex[u >> 4];
      r += kHex[u & 15];
    }
  }
  return r;
}

// Headers go out as an array of pairs rather than as an object, which keeps their order and
// repeated names visible to the test.
std::string EchoJson(const Request& req) {
  std::string r = "{\"method\":" + JsonString(req.method) + ",\"target\":" + JsonString(req.target) +
                   ",\"version\":" + JsonString(req.version) + ",\"headers\":[";
  for (size_t i = 0; i < req.headers.size(); ++i) {
    if (i) r += ",";
    r += "[" + JsonString(req.headers[i].name) + "," + JsonString(req.headers[i].value) + "]";
  }
  r += "],\"body\":" + JsonString(req.body) + ",\"clientCert\":" + JsonString(req.clientCertSubject) + "}";
  return r;
}

// Applies the instructions in a fixed order, later ones winning: path segments first, with a
// redirection replacing a status, then the query parameters.
Response EchoHandler(const Request& req) {
  Response resp;
  std::vector<std::string> segs;
  size_t pos = 0;
  while (pos < req.path.size()) {
    size_t e = req.path.find('/', pos);
    if (e == std::string::npos) e = req.path.size();
    // Empty pieces are skipped, so leading, doubled and trailing slashes make no segments.
    if (e > pos) segs.push_back(req.path.substr(pos, e - pos));
    pos = e + 1;
  }

  std::string v;
  if (HasSegment(segs, "status", &v)) resp.status = std::atoi(v.c_str());
  if (HasSegment(segs, "delay", &v)) resp.delayMs = std::atoi(v.c_str());
  if (HasSegment(segs, "drop", nullptr)) resp.dropConnection = true;
  if (HasSegment(segs, "trickle", &v)) resp.pieceDelayMs = std::atoi(v.c_str());
  if (HasSegment(segs, "redirect", &v)) {
    int n = std::atoi(v.c_str());
    if (n > 0) {
      resp.status = 302;
      // A relative location replaces the last segment: from "/redirect/2" the client goes to
      // "/redirect/1", then to "/redirect/0", where n is 0 and the echo is answered.
      resp.headers.push_back({"Location", std::to_string(n - 1)});
    }
  }
  if (HasSegment(segs, "loop", nullptr)) {
    resp.status = 302;
    resp.headers.push_back({"Location", "loop"});
  }
  if (!req.QueryParam("status").empty()) resp.status = std::atoi(req.QueryParam("status").c_str());
  if (!req.QueryParam("delay").empty()) resp.delayMs = std::atoi(req.QueryParam("delay").c_str());
  std::string location = req.QueryParam("location");
  // Adds the header without touching the status; a redirection to that address also needs a status
  // such as 302.
  if (!location.empty()) resp.headers.push_back({"Location", location});

  std::string type = req.QueryParam("type");
  // Looks at the raw query because QueryParam gives "" for both an absent and an empty parameter:
  // "body=" asks for an empty body, not for the echo.
  if (req.query.find("body=") != std::string::npos) {
    resp.body = req.QueryParam("body");
    resp.headers.push_back({"Content-Type", type.empty() ? "text/plain; charset=utf-8" : type});
  } else {
    resp.body = EchoJson(req);
    resp.headers.push_back({"Content-Type", type.empty() ? "application/json" : type});
  }
  return resp;
}

// ---- identity -----------------------------------------------------------------------------------

const testpki::Cert& ServerIdentity() {
  static std::mutex m;
  static std::unique_ptr<testpki::Cert> cert;
  std::lock_guard<std::mutex> lock(m);
  if (!cert) {
    testpki::CertSpec pedido;
    pedido.commonName = "127.0.0.1";
    pedido.organization = "Servidor de Teste";
    // A client connecting by number checks the address entries, one using "localhost" the DNS
    // names; both forms of URL therefore pass the host check.
    pedido.ipAddresses = {"127.0.0.1"};
    pedido.dnsNames = {"localhost"};
    pedido.serverAuth = true;
    pedido.clientAuth = false;
    cert = std::make_unique<testpki::Cert>(testpki::TestPki::Shared().Issue(pedido));
  }
  return *cert;
}

const std::string& TestCaFile() {
  // Declared before path, so the folder exists when the file is written and is destroyed after
  // path at exit.
  static testpki::ScratchDir dir;
  static const std::string path = dir.Write("ca-teste.pem", testpki::TestPki::Shared().Ca().CertPem());
  return path;
}

// ---- listener -----------------------------------------------------------------------------------

LoopbackListener::LoopbackListener() {
  // A client that goes away while an answer is written must not end the test program.
  ::signal(SIGPIPE, SIG_IGN);
  // The port is known and connections can queue from here on, even before StartAccepting runs.
  listenFd_ = ListenLoopback(port_);
}

LoopbackListener::~LoopbackListener() { Stop(); }

// To be called once, and from the derived constructor: Serve is pure virtual here, so no
// connection may reach it before the derived object is ready.
void LoopbackListener::StartAccepting(int lifetimeMs) {
  acceptor_ = std::thread([this, lifetimeMs] { AcceptLoop(lifetimeMs); });
}

// A sleep that Stop can interrupt: true when the whole time passed, false when the listener is
// stopping and the caller should give up.
bool LoopbackListener::WaitFor(int ms) {
  std::unique_lock<std::mutex> lock(mutex_);
  return !cv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stop_.load(); });
}

// Both steps happen under the lock because the system may reuse the number as soon as it is
// closed. Erasing later could remove a new connection's entry, and Stop could shut down the wrong
// socket.
void LoopbackListener::CloseLocked(int fd) {
  openFds_.erase(fd);
  ::close(fd);
}

// May be called again, as the base destructor does after a derived one: by then there is no thread
// left to join and the listening socket is already marked closed.
void LoopbackListener::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    // Shutdown wakes a worker blocked on its socket but leaves the descriptor open; the worker
    // closes it itself through CloseLocked.
    for (int fd : openFds_) ::shutdown(fd, SHUT_RDWR);
  }
  cv_.notify_all();
  // The acceptor ends first, so no worker can be added after the list is taken below.
  if (acceptor_.joinable()) acceptor_.join();
  std::vector<std::thread> workers;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The threads are moved out so that they can be joined without the lock, which each worker
    // needs to close its socket; joining with it held would block for ever.
    workers.swap(workers_);
  }
  for (auto& t : workers) t.join();
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    listenFd_ = -1;
  }
}

void LoopbackListener::AcceptLoop(int lifetimeMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(lifetimeMs);
  while (!stop_.load() && std::chrono::steady_clock::now() < end) {
    pollfd p{listenFd_, POLLIN, 0};
    // The short wait lets the loop notice a stop or the end of its lifetime within about 50 ms,
    // even when no client comes.
    if (::poll(&p, 1, 50) <= 0) continue;
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    int number = ++connections_;
    std::lock_guard<std::mutex> lock(mutex_);
    // Stop may have walked openFds_ between the accept and this lock; a connection added now would
    // miss its shutdown, so it is closed here instead.
    if (stop_.load()) {
      ::close(fd);
      break;
    }
    // Registered before its thread starts, so the worker's own removal cannot come first.
    openFds_.insert(fd);
    workers_.emplace_back([this, fd, number] { Serve(fd, number); });
  }
  // Past its lifetime the listener takes no connection; the ones in progress end on their own.
  stop_ = true;
  cv_.notify_all();
}

// ---- server -------------------------------------------------------------------------------------

TestHttpServer::TestHttpServer(ServerOptions options) : options_(std::move(options)) {
  if (!options_.handler) options_.handler = EchoHandler;
  if (options_.tls) ctx_ = MakeServerContext(options_);
  // Last, since workers read options_ and ctx_ without a lock: both must be complete before a
  // connection is taken and stay unchanged afterwards.
  StartAccepting(options_.lifetimeMs);
}

TestHttpServer::~TestHttpServer() {
  // Joins the workers while ctx_, options_ and requests_ still exist; the base destructor would do
  // it too late, after this class's members are gone.
  Stop();
  if (ctx_) SSL_CTX_free(ctx_);
}

std::string TestHttpServer::BaseUrl() const {
  return std::string(options_.tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(Port());
}

std::string TestHttpServer::Url(const std::string& target) const { return BaseUrl() + target; }

// Returns a copy, so a test can read it while workers go on adding requests.
std::vector<Request> TestHttpServer::Requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

// Gives the count reached even when the time runs out first, so the caller compares it with what
// it expected.
int TestHttpServer::WaitForFailedHandshakes(int atLeast, int timeoutMs) const {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (failedHandshakes_.load() < atLeast && std::chrono::steady_clock::now() < limit)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return failedHandshakes_.load();
}

void TestHttpServer::Serve(int fd, int number) {
  // Set before the handshake, so that a client which connects and then says nothing cannot hold
  // the thread for good.
  SetTimeouts(fd, 10);
  Channel ch;
  ch.fd = fd;
  if (ctx_) {
    ch.ssl = SSL_new(ctx_);
    SSL_set_fd(ch.ssl, fd);
    // A refused handshake adds to failedHandshakes_ and leaves no entry in requests_, though the
    // connection keeps its number.
    if (SSL_accept(ch.ssl) != 1) {
      ERR_clear_error();
      ++failedHandshakes_;
      SSL_free(ch.ssl);
      ch.ssl = nullptr;
      std::lock_guard<std::mutex> lock(mutex_);
      CloseLocked(fd);
      return;
    }
  }

  Request req;
  req.connection = number;
  if (ReadRequest(ch, req)) {
    req.clientCertSubject = SubjectOf(ch.ssl);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Recorded before the handler runs, so a test sees the request even when the answer is
      // delayed, dropped or cut short.
      requests_.push_back(req);
    }
    // Runs without the lock and on the connection's own thread: a handler that keeps state must
    // guard it, since several calls may overlap.
    Response resp = options_.handler(req);
    // The wait is capped at the server's lifetime, and a stop during it means that no answer is
    // written.
    bool alive = resp.delayMs <= 0 || WaitFor(std::min(resp.delayMs, options_.lifetimeMs));
    if (alive && !resp.dropConnection) {
      std::string out = "HTTP/1.1 " + std::to_string(resp.status) + " " +
                        (resp.reason.empty() ? Reason(resp.status) : resp.reason) + "\r\n";
      // These statuses carry neither a body nor a Content-Length. A HEAD request still gets the
      // length, but not the bytes.
      const bool noBody = resp.status == 204 || resp.status == 304 || (resp.status >= 100 && resp.status < 200);
      for (const auto& h : resp.headers) out += h.name + ": " + h.value + "\r\n";
      if (!noBody) out += "Content-Length: " + std::to_string(resp.body.size()) + "\r\n";
      out += "Connection: close\r\n\r\n";
      const bool withBody = !noBody && req.method != "HEAD";
      if (withBody && resp.pieceDelayMs > 0) {
        bool ok = ch.WriteAll(out);
        // Rounded up, so there are never more than ten pieces: 95 bytes give nine pieces of 10 and
        // one of 5, and 25 bytes give eight of 3 and one of 1.
        const size_t piece = (resp.body.size() + 9) / 10;
        for (size_t pos = 0; ok && pos < resp.body.size(); pos += piece)
          ok = WaitFor(resp.pieceDelayMs) && ch.WriteAll(std::string_view(resp.body).substr(pos, piece));
      } else {
        if (withBody)
          out += resp.cutBodyAfter >= 0 ? resp.body.substr(0, static_cast<size_t>(resp.cutBodyAfter)) : resp.body;
        ch.WriteAll(out);
      }
    }
  }
  if (ch.ssl) {
    // Tells the client that the TLS stream ends here, before the socket goes. Errors left by a
    // broken connection are cleared from this thread's queue.
    SSL_shutdown(ch.ssl);
    SSL_free(ch.ssl);
    ERR_clear_error();
  }
  std::lock_guard<std::mutex> lock(mutex_);
  CloseLocked(fd);
}

// ---- CONNECT proxy ------------------------------------------------------------------------------

TestConnectProxy::TestConnectProxy(std::string user, std::string password, int lifetimeMs)
    : lifetimeMs_(lifetimeMs) {
  // An empty user means no authentication, whatever the password. Otherwise the exact header value
  // is prepared once and compared as text for each connection.
  if (!user.empty()) expectedAuth_ = "Basic " + Base64(user + ":" + password);
  StartAccepting(lifetimeMs_);
}

TestConnectProxy::~TestConnectProxy() { Stop(); }

std::vector<std::string> TestConnectProxy::Targets() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return targets_;
}

void TestConnectProxy::Serve(int fd, int) {
  SetTimeouts(fd, 10);
  Channel client;
  client.fd = fd;
  // Ends the connection on every path out of Serve; other is the socket to the target, or -1 when
  // there is none.
  auto finish = [&](int other) {
    std::lock_guard<std::mutex> lock(mutex_);
    CloseLocked(fd);
    if (other >= 0) CloseLocked(other);
  };

  std::string head;
  Request req;
  if (!ReadHead(client, head) || !ParseHead(head.substr(0, head.find("\r\n\r\n")), req)) return finish(-1);

  auto answer = [&](const char* status) {
    // The 407 answer also names the scheme, which a client needs in order to try again with
    // credentials. The connection closes after it, so the retry comes on a new one.
    client.WriteAll(std::string("HTTP/1.1 ") + status + "\r\nContent-Length: 0\r\nConnection: close\r\n" +
                    (std::strncmp(status, "407", 3) == 0 ? "Proxy-Authenticate: Basic realm=\"teste\"\r\n" : "") +
                    "\r\n");
  };
  if (req.method != "CONNECT") {
    answer("405 Method Not Allowed");
    return finish(-1);
  }
  if (!expectedAuth_.empty() && req.HeaderValue("Proxy-Authorization") != expectedAuth_) {
    answer("407 Proxy Authentication Required");
    return finish(-1);
  }
  size_t colon = req.target.rfind(':');
  std::string host = req.target.substr(0, colon);
  // A target without a colon gives port 0, which the range test below refuses.
  int port = colon == std::string::npos ? 0 : std::atoi(req.target.c_str() + colon + 1);
  // Tunnels lead only to this machine.
  if ((host != "127.0.0.1" && host != "localhost") || port <= 0 || port > 65535) {
    answer("403 Forbidden");
    return finish(-1);
  }
  int up = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  if (up < 0 || ::connect(up, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    if (up >= 0) ::close(up);
    answer("502 Bad Gateway");
    return finish(-1);
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Listed like the client's socket, so that Stop shuts down both sides of the tunnel. The
    // target is noted only once the connection to it has succeeded.
    openFds_.insert(up);
    targets_.push_back(req.target);
  }
  answer("200 Connection established");

  // Anything the client sent after the head goes on first.
  std::string extra = head.substr(head.find("\r\n\r\n") + 4);
  if (!extra.empty()) ::send(up, extra.data(), extra.size(), MSG_NOSIGNAL);

  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(lifetimeMs_);
  char buf[16384];
  pollfd fds[2] = {{fd, POLLIN, 0}, {up, POLLIN, 0}};
  while (!stop_.load() && std::chrono::steady_clock::now() < end) {
    // Waits on both sides at once; the 100 ms limit lets the loop check for a stop while the
    // tunnel is idle.
    int r = ::poll(fds, 2, 100);
    if (r < 0) break;
    if (r == 0) continue;
    bool closed = false;
    for (int i = 0; i < 2 && !closed; ++i) {
      if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) {
        ssize_t n = ::recv(fds[i].fd, buf, sizeof buf, 0);
        // What arrives on one side goes unchanged to the other, 1 - i, so TLS runs end to end
        // through the tunnel. A close, an error or a short send on either side ends both
        // directions.
        if (n <= 0 || ::send(fds[1 - i].fd, buf, static_cast<size_t>(n), MSG_NOSIGNAL) != n) closed = true;
      }
    }
    if (closed) break;
  }
  finish(up);
}

// Takes a port that was free a moment ago and closes it without accepting anything, so a
// connection attempt is refused for as long as no other program binds it.
int PortaFechada() {
  int port = 0;
  int fd = ListenLoopback(port);
  ::close(fd);
  return port;
}

// ---- environment --------------------------------------------------------------------------------

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  const char* old = std::getenv(name);
  // Kept apart from the value, so that a variable which was set but empty is restored as empty and
  // not removed.
  had_ = old != nullptr;
  // Copied at once, because the text getenv points to may change when the variable is set below.
  if (had_) old_ = old;
  if (value)
    ::setenv(name, value, 1);
  else
    ::unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
  if (had_)
    ::setenv(name_.c_str(), old_.c_str(), 1);
  else
    ::unsetenv(name_.c_str());
}

}  // namespace testhttp
