#pragma once
// The send of one HTTPS request on a worker thread of its own, for the facade's thread mode
// (TDFeSSL::TimeOutPorThread). The thread has its own transport, made by the facade's factory on the
// caller's thread, takes the facade's send lock around its request, and keeps the answer, the
// failure text and the two codes for the caller.
//
// Lifetime: the object owns the thread. Destroying it while the send still runs aborts the send and
// waits for the thread to end, so no thread outlives the Enviar call that made it (the facade and
// its send lock are never released under a running thread).
//
// This file also holds the two send entry points TDFeSSL::Enviar and TDFeSSLHttpClass::Enviar.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "framework/VAZaZIdSSL.h"

// Makes a transport of the facade's current kind, configured from the same facade.
using TDFeSSLHttpClassOf = std::function<std::unique_ptr<TDFeSSLHttpClass>(TDFeSSL*)>;

class TDFeSendThread {
public:
  // Raises "TDFeSendThread, parâmetros inválidos" without a facade, a content or a URL; the thread
  // starts at once.
  TDFeSendThread(TDFeSSL* ADFeSSL, const TDFeSSLHttpClassOf& SSLHttpClass, const std::string& AConteudoXML,
                 const std::string& AURL, const std::string& ASoapAction, const std::string& AMimeType,
                 const std::string& AAuthorizationHeader = "");
  ~TDFeSendThread();
  TDFeSendThread(const TDFeSendThread&) = delete;
  TDFeSendThread& operator=(const TDFeSendThread&) = delete;

  // The send has ended (answer, failure or abort).
  bool Done() const;
  // Waits until Done or the moment; true when Done.
  bool WaitUntil(std::chrono::steady_clock::time_point ALimite);
  // Stops a running send (its transport's Abortar) and waits for the thread to end.
  void Abort();

  std::string Response() const;
  std::string ExceptMessage() const;
  int HTTPResultCode() const;
  int InternalErrorCode() const;

private:
  void Execute();

  TDFeSSL* FDFeSSL;
  std::unique_ptr<TDFeSSLHttpClass> FSSLHttp;
  std::string FConteudoXML, FURL, FSoapAction, FMimeType, FAuthorizationHeader;

  mutable std::mutex FEstado;
  std::condition_variable FTerminou;
  bool FDone = false;
  std::string FResponse, FExceptMessage;
  int FHTTPResultCode = 0, FInternalErrorCode = 0;
  std::atomic<bool> FAbortado{false};
  std::thread FThread;
};
