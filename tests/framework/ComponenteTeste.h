#pragma once
// A document component for the tests of the component base and its settings: it replaces the
// settings factory (and through it the certificate group), the model name, the namespace and the
// service-to-schema mapping, the way the eSocial component does, using the two-phase creation.
#include <memory>
#include <string>

#include "framework/VAZaZId.h"
#include "framework/VAZaZIdConfiguracoes.h"

namespace componente_teste {

// Shows the key of the password held in memory.
class TCertificadosConfTeste : public TCertificadosConf {
public:
  using TCertificadosConf::TCertificadosConf;
  using TCertificadosConf::ChaveSenha;
};

class TConfiguracoesTeste : public TConfiguracoes {
public:
  explicit TConfiguracoesTeste(TComponent* AOwner) : TConfiguracoes(AOwner, DuasFases) {
    Inicializar();
    SessaoIni = "Teste";
  }
  TCertificadosConfTeste* CertificadosTeste() const { return static_cast<TCertificadosConfTeste*>(Certificados()); }

protected:
  std::unique_ptr<TCertificadosConf> CreateCertificadosConf() override {
    return std::make_unique<TCertificadosConfTeste>(this);
  }
};

class TComponenteTeste : public TVAZaZId {
public:
  explicit TComponenteTeste(TComponent* AOwner = nullptr) : TVAZaZId(AOwner, DuasFases) { Inicializar(); }
  std::string NomeClasse() const override { return "TComponenteTeste"; }

  TConfiguracoesTeste* ConfiguracoesTeste() const { return static_cast<TConfiguracoesTeste*>(Configuracoes()); }

  std::string GetNomeModeloDFe() const override { return "NFe"; }
  std::string GetNameSpaceURI() const override { return "http://exemplo.test/servicos"; }
  std::string NomeServicoToNomeSchema(const std::string& NomeServico) const override {
    return NomeServico == "Autorizacao" ? SchemaDaAutorizacao : std::string();
  }

  std::string SchemaDaAutorizacao;  // empty: the service has no schema

protected:
  std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override {
    return std::make_unique<TConfiguracoesTeste>(this);
  }
};

}  // namespace componente_teste
