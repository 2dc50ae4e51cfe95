/*
 * Loads, reads, unloads and picks a certificate through the Windows back end while keeping a
 * second handle on it. Both loading overrides let the base class do the work and then copy
 * FpCertContext into FCertificado. LerInfoCertificadoCarregado needs that handle: it reads the
 * certificate data, hands over the PIN and builds the memory store around the same context.
 * DescarregarCertificado drops the base state, the handle and the store together.
 */
#include "framework/VAZaZIdCapicom.h"

#include <openssl/asn1.h>
#include <openssl/err.h>
#include <openssl/objects.h>
#include <openssl/x509v3.h>

#include "framework/ZIDiUtil.h"

TDFeCapicom::~TDFeCapicom() {
  try {
    // An exception leaving a destructor would end the program, so whatever unloading raises is
    // dropped here.
    TDFeCapicom::DescarregarCertificado();
  } catch (...) {
  }
}

void TDFeCapicom::CarregarCertificadoDeDadosPFX() {
  TDFeWinCrypt::CarregarCertificadoDeDadosPFX();
  FCertificado = FpCertContext;
}

void TDFeCapicom::CarregarCertificadoDeNumeroSerie() {
  TDFeWinCrypt::CarregarCertificadoDeNumeroSerie();
  FCertificado = FpCertContext;
}

std::string TDFeCapicom::CNPJDasExtensoes(X509* Cert) {
  int critica = -1;
  auto* nomes = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(Cert, NID_subject_alt_name, &critica, nullptr));
  ERR_clear_error();
  if (!nomes) return "";
  std::string cnpj;
  ASN1_OBJECT* alvo = OBJ_txt2obj("2.16.76.1.3.3", 1);
  // The search stops at the first matching name that yields digits; a match without digits lets it
  // go on.
  for (int i = 0; i < sk_GENERAL_NAME_num(nomes) && cnpj.empty(); ++i) {
    GENERAL_NAME* g = sk_GENERAL_NAME_value(nomes, i);
    if (g->type != GEN_OTHERNAME || OBJ_cmp(g->d.otherName->type_id, alvo) != 0 || !g->d.otherName->value) continue;
    // The digits of the value's encoded bytes (type and length bytes are no digits).
    unsigned char* der = nullptr;
    int n = i2d_ASN1_TYPE(g->d.otherName->value, &der);
    if (n > 0) cnpj = SomenteDigitos(std::string_view(reinterpret_cast<char*>(der), static_cast<size_t>(n)));
    OPENSSL_free(der);
  }
  ASN1_OBJECT_free(alvo);
  GENERAL_NAMES_free(nomes);
  ERR_clear_error();
  return cnpj;
}

void TDFeCapicom::LerInfoCertificadoCarregado() {
  if (!FCertificado) throw EVAZaZIdException("Certificado Digital não Carregado!");
  LerDadosCertificado(*FCertificado, FDadosCertificado, true);
  CertificadoLido = true;
  // There is no PIN dialog here: the token of an A3 certificate takes the facade's password.
  EntregarPINSeNecessario();
  // Reading the data again keeps the store already built; only unloading clears it.
  if (!FCertStoreMem) {
    auto store = TCertStore::CriarMemoria("VOZoRaded");
    store->Adicionar(FCertificado);
    FCertStoreMem = std::move(store);
  }
}

void TDFeCapicom::DescarregarCertificado() {
  TDFeWinCrypt::DescarregarCertificado();
  FCertificado.reset();
  FCertStoreMem.reset();
}

std::string TDFeCapicom::SelecionarCertificado() {
  auto store = AbrirStoreSistema();
  TListaCertificados lista;
  ListarStore(*store, lista);
  TSeletorCertificado seletor = SeletorCertificado();
  if (!seletor) throw EVAZaZIdException("Nenhum seletor de certificados disponível");
  int escolha = seletor("Certificado(s) Digital(is) disponível(is)",
                        "Selecione o Certificado Digital para uso no aplicativo", lista);
  // An index outside the list, such as -1, counts as no choice: the facade's serial number stays
  // as it was.
  if (escolha < 0 || escolha >= lista.Count()) return "";
  FpDFeSSL->SetNumeroSerie(lista.GetObject(escolha)->NumeroSerie);
  CarregarCertificado();
  return FDadosCertificado.NumeroSerie;
}
