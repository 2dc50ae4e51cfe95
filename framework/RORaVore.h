#pragma once
// The mail component that a document component can send documents with. The program attaches
// none; this is only the face a mail component shows to TVAZaZId::EnviarEmail, which calls these
// operations in a fixed order (clear, address, subject, bodies, attachments, copies, reply-to,
// send).
#include <istream>
#include <string>

#include "platform/Components.h"

class TRORaVore : public TComponent {
public:
  using TComponent::TComponent;
  std::string NomeClasse() const override { return "TRORaVore"; }

  virtual void Clear() = 0;
  virtual void AddAddress(const std::string& Endereco) = 0;
  virtual void SetSubject(const std::string& Assunto) = 0;
  virtual void SetBody(const std::string& Texto) = 0;
  virtual void SetAltBody(const std::string& Texto) = 0;
  virtual void ClearAttachments() = 0;
  virtual void AddAttachment(std::istream& Dados, const std::string& NomeArquivo) = 0;
  virtual void AddAttachment(const std::string& Arquivo) = 0;
  virtual void AddCC(const std::string& Endereco) = 0;
  virtual void AddReplyTo(const std::string& Endereco) = 0;
  virtual void Send() = 0;
};
