#pragma once
// The settings of the eSocial component: the framework's settings with the general group and the
// file group in their eSocial forms.
//  - TGeralConfeSocial adds the layout version of the events written (VersaoDF), the employer's
//    and the transmitter's inscription numbers and the employer kind;
//  - TArquivosConfeSocial adds the base folder of the generated event files (PatheSocial);
//  - TConfiguracoeseSocial names the INI section of the eSocial keys ("eSocial") and the program
//    resource that holds the service table ("VIVuzEvodudEzozirir").
// The eSocial keys are written after the keys of the framework group, in the section SessaoIni:
//   Geral:    "VersaoDF" (ordinal), "IdTransmissor", "IdEmpregador", "TipoEmpregador" (ordinal)
//   Arquivos: "EmissaoPatheSocial" (1/0), "PatheSocial"
// Reading keeps the value in force for a missing key, and for an ordinal outside its enumeration.
//
// Creation is two-phase (platform/Components.h): the public constructor builds a complete object;
// a descendant replacing a group factory uses the protected DuasFases constructor and calls
// Inicializar() itself, then the eSocial defaults with InicializarESocial().
#include <memory>
#include <string>

#include "esocial/pcesConversaoeSocial.h"
#include "framework/VAZaZIdConfiguracoes.h"
#include "platform/IniFiles.h"
#include "platform/SysUtils.h"

class TGeralConfeSocial : public TGeralConf {
public:
  explicit TGeralConfeSocial(TConfiguracoes* AConfiguracoes);
  std::string NomeClasse() const override { return "TGeralConfeSocial"; }

  using TGeralConf::Assign;
  // The framework group's copy, then VersaoDF, IdTransmissor, IdEmpregador and TipoEmpregador.
  void Assign(const TGeralConfeSocial& DeGeralConf);
  void GravarIni(TMemIniFile& AIni) const override;
  void LerIni(const TMemIniFile& AIni) override;

  TVersaoeSocial VersaoDF = ve02_04_01;  // layout version of the events written
  std::string IdEmpregador;              // the employer's CNPJ or CPF (digits)
  std::string IdTransmissor;             // the transmitter's CNPJ or CPF (digits)
  TEmpregador TipoEmpregador = tePessoaJuridica;
};

class TArquivosConfeSocial : public TArquivosConf {
public:
  explicit TArquivosConfeSocial(TConfiguracoes* AConfiguracoes);
  std::string NomeClasse() const override { return "TArquivosConfeSocial"; }

  using TArquivosConf::Assign;
  // The framework group's copy, then EmissaoPatheSocial and PatheSocial.
  void Assign(const TArquivosConfeSocial& DeArquivosConf);
  void GravarIni(TMemIniFile& AIni) const override;
  void LerIni(const TMemIniFile& AIni) override;

  // The folder of the saved event files: GetPath with the base PatheSocial (PathSalvar when empty),
  // the literal "eSocial", the CNPJ, the date and the model "eSocial", as the separation switches
  // ask; created when missing.
  std::string GetPatheSocial(TDateTime Data, const std::string& CNPJ);
  // With SalvarNaPastaeSocial, the eSocial folder of now without a CNPJ (GetPatheSocial(0, ""),
  // the certificate's CNPJ with the CNPJ switch), derived from the base folders at each call, so
  // that every run saves into one level of each switch's folder; PathSalvar when that folder
  // cannot be had (a certificate that cannot be loaded). Without it, PathSalvar.
  std::string PastaArquivos() override;

  bool EmissaoPatheSocial = false;  // kept and saved; nothing reads it
  std::string PatheSocial;          // base folder of the generated event files
  bool SalvarNaPastaeSocial = false;  // the component's own files go into the eSocial folder
};

class TConfiguracoeseSocial : public TConfiguracoes {
public:
  // SessaoIni "eSocial", WebServices.ResourceName "VIVuzEvodudEzozirir".
  explicit TConfiguracoeseSocial(TComponent* AOwner);
  std::string NomeClasse() const override { return "TConfiguracoeseSocial"; }

  TGeralConfeSocial* Geral() const { return static_cast<TGeralConfeSocial*>(TConfiguracoes::Geral()); }
  TArquivosConfeSocial* Arquivos() const { return static_cast<TArquivosConfeSocial*>(TConfiguracoes::Arquivos()); }

  using TConfiguracoes::Assign;
  // Geral (eSocial copy), WebServices, Certificados, Arquivos (eSocial copy); RespTec is not copied.
  void Assign(const TConfiguracoeseSocial& DeConfiguracoes);

protected:
  TConfiguracoeseSocial(TComponent* AOwner, TDuasFases);
  // The eSocial defaults of the settings object; run after Inicializar().
  void InicializarESocial();

  std::unique_ptr<TGeralConf> CreateGeralConf() override;
  std::unique_ptr<TArquivosConf> CreateArquivosConf() override;
};
