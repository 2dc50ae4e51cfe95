// The reader of "S1000.ini": the employer record RegistroTS1000.
#include "esocial/ROZodIvavuv.h"
#include "framework/VAZaZIdSSL.h"
#include "framework/ZIDiUtil.h"
#include "payroll/Folha.h"
#include "payroll/import/CodigosIni.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US1000.h"
#include "payroll/records/UUtil.h"
#include "platform/StrUtils.h"

namespace {

using folhaini::Campo;
using folhaini::SemBrancos;
using folhaini::trBarraParaHifen;
using folhaini::trSemBrancos;


}  // namespace

// Reads the one employer record from an INI file and replaces RegistroTS1000 with it. A table ties
// sections and keys to members of TS1000, as plain copies or as handlers that may ask the
// certificate for a value; the handlers run while PercorrerArquivoIni walks the file. The values
// gather in a local record, which is moved into RegistroTS1000 after the walk, and
// RegistroTS1000Lido is set last. An exception that leaves the walk therefore keeps the earlier
// record and flag.
int TFolha::LerIniS1000(const std::string& Caminho) {
  // Done before the read, so that a record exists even when the read fails. The flag
  // RegistroTS1000Lido is not set here, which tells this new record from one filled by a file.
  if (!RegistroTS1000) RegistroTS1000.Criar();
  // Without a "/" in the path, find_last_of gives npos and npos + 1 wraps to 0, so the whole text
  // is kept; "ini/S1000.ini" gives "S1000.ini".
  const std::string arquivo = Caminho.substr(Caminho.find_last_of('/') + 1);
  IJanelaFolha& janela = FJanela;

  // A value taken from the component's certificate. When the certificate cannot give it, the
  // file's value stays and a notice goes to memoLog (these values are never sent).
  auto doCertificado = [&](std::string& destino, const char* chave, const auto& obter) {
    try {
      // obter runs before the assignment, so when it throws, destino still holds what the caller
      // put there. Callers must store the file's value first.
      destino = obter(*janela.Componente().SSL());
    } catch (const std::exception& e) {
      janela.AdicionarLog(arquivo + ": " + chave + " mantido como no arquivo; certificado indisponível: " + e.what());
    }
  };
  // The issue and expiry dates of the exemption certificate: the file's value when it reads as
  // ddmmyyyy with "-", else the date from the certificate.
  auto dataCertificado = [&](std::string& destino, std::string_view valor, const char* chave, int anos) {
    const std::string lido = SemBrancos(valor);
    destino = DataSemSeparadorValida(lido, "-") ? lido : std::string();
    if (!destino.empty()) return;
    // The rejected text goes back before the certificate is asked, because doCertificado keeps
    // whatever destino holds when it fails; without this the file's value would be lost.
    destino = lido;
    doCertificado(destino, chave, [&](TDFeSSL& ssl) {
      const TDateTime venc = ssl.CertDataVenc();
      // Both dates derive from the expiry date: anos 0 takes it as it is, and -3 puts the issue
      // date three years earlier, so an expiry of 10 May 2026 gives 10 May 2023.
      return FormatarData(anos == 0 ? venc : SomaAnos(venc, anos));
    });
  };

  folhaini::TEsquemaIni<TS1000> esquema;
  esquema.Ordem = folhaini::osLinhaAtual;
  // The text has no number and no closing bracket: it is the stem of a numbered group, of which
  // the table maps [softwareHouse01] alone.
  esquema.GruposLidosUmaVez = {"[SOFTWAREHOUSE"};
  // Several handlers capture locals of this call by reference, so the table must not outlive it. A
  // key may be spelled unlike its member, as DtProtRev is for dtProtRenov.
  esquema.Campos = {
      Campo("[evtInfoEmpregador]", "id", &TS1000::evtInfoEmpregadorId),
      Campo("[evtInfoEmpregador]", "Sequencial", &TS1000::Sequencial),
      Campo("[evtInfoEmpregador]", "ModoLancamento", &TS1000::modoLancamento),
      Campo("[ideEvento]", "Tpamb", &TS1000::tpAmb, trSemBrancos),
      Campo("[ideEvento]", "ProcEmi", &TS1000::procEmi, trSemBrancos),
      Campo("[ideEvento]", "VerProc", &TS1000::verProc, trSemBrancos),
      Campo("[ideEmpregador]", "TpInsc", &TS1000::tpInsc, trSemBrancos),
      Campo("[ideEmpregador]", "NrInsc", &TS1000::nrInsc, trSemBrancos),
      Campo("[idePeriodo]", "IniValid", &TS1000::iniValid, trBarraParaHifen),
      Campo("[idePeriodo]", "FimValid", &TS1000::fimValid, trBarraParaHifen),
      {"[infoCadastro]", "nMrazao",
       [&](TS1000& r, std::string_view v) {
         // The file's first company name wins.
         if (r.nmRazao.empty()) r.nmRazao = std::string(v);
         else janela.AdicionarLog(arquivo + ": nMrazao repetido ignorado: " + std::string(v));
       }},
      Campo("[infoCadastro]", "ClassTrib", &TS1000::classTrib),
      Campo("[infoCadastro]", "NatJurid", &TS1000::natJurid),
      Campo("[infoCadastro]", "IndCoop", &TS1000::indCoop),
      Campo("[infoCadastro]", "Indconstr", &TS1000::indConstr),
      Campo("[infoCadastro]", "IndDesFolha", &TS1000::indDesFolha),
      Campo("[infoCadastro]", "IndoPtRegEletron", &TS1000::indOptRegEletron),
      Campo("[infoCadastro]", "MultTabRubricas", &TS1000::multTabRubricas),
      {"[infoCadastro]", "IndEntEd", [](TS1000& r, std::string_view v) { r.indEntEd = folhaini::SimNaoOuComoEsta(v); }},
      {"[infoCadastro]", "IndEtt", [](TS1000& r, std::string_view v) { r.indEtt = folhaini::SimNaoOuComoEsta(v); }},
      Campo("[infoCadastro]", "nrRegEtt", &TS1000::nrRegEtt),
      {"[dadosIsencao]", "ideMinLei",
       [&](TS1000& r, std::string_view v) {
         r.ideMinLei = std::string(v);
         // Asked even when the file gave a value: the certificate's answer wins, and the line
         // above only provides the fallback.
         doCertificado(r.ideMinLei, "ideMinLei", [](TDFeSSL& ssl) { return ssl.CertCertificadora(); });
       }},
      {"[dadosIsencao]", "nrCertif",
       [&](TS1000& r, std::string_view v) {
         r.nrCertif = std::string(v);
         // Here the file wins, and the certificate is asked only when the key was read with an
         // empty value.
         if (r.nrCertif.empty())
           doCertificado(r.nrCertif, "nrCertif", [](TDFeSSL& ssl) { return ssl.CertNumeroSerie(); });
       }},
      {"[dadosIsencao]", "DtEmisCertif",
       [&](TS1000& r, std::string_view v) { dataCertificado(r.dtEmisCertif, v, "DtEmisCertif", -3); }},
      {"[dadosIsencao]", "DtVencCertif",
       [&](TS1000& r, std::string_view v) { dataCertificado(r.dtVencCertif, v, "DtVencCertif", 0); }},
      Campo("[dadosIsencao]", "nrProtRenov", &TS1000::nrProtRenov),
      Campo("[dadosIsencao]", "DtProtRev", &TS1000::dtProtRenov),
      Campo("[dadosIsencao]", "DtDou", &TS1000::dtDou),
      Campo("[dadosIsencao]", "PagDou", &TS1000::pagDou),
      Campo("[contato]", "NmCtt", &TS1000::nmCtt),
      Campo("[contato]", "cpfCtt", &TS1000::cpfCtt),
      Campo("[contato]", "foneFixo", &TS1000::foneFixo),
      Campo("[contato]", "foneCel", &TS1000::foneCel),
      Campo("[contato]", "Email", &TS1000::email),
      Campo("[infoOP]", "NrSiafi", &TS1000::nrSiafi),
      Campo("[infoEFR]", "ideEFR", &TS1000::ideEFR),
      Campo("[infoEFR]", "cnpjEFR", &TS1000::cnpjEFR),
      Campo("[infoEnte]", "NmEnte", &TS1000::nmEnte),
      Campo("[infoEnte]", "UF", &TS1000::uf),
      Campo("[infoEnte]", "IndRPPS", &TS1000::indRPPS),
      Campo("[infoEnte]", "subTeto", &TS1000::subteto),
      Campo("[infoEnte]", "VrsubTeto", &TS1000::vrSubteto),
      Campo("[IndAcordoIsenMulta]", "IndAcordoIsenMulta", &TS1000::indAcordoIsenMulta),
      Campo("[softwareHouse01]", "cnpjSoftHouse", &TS1000::cnpjSoftHouse),
      Campo("[softwareHouse01]", "nmRazao", &TS1000::nmRazaoSoftHouse),
      Campo("[softwareHouse01]", "nmCont", &TS1000::nmContSoftHouse),
      Campo("[softwareHouse01]", "telefone", &TS1000::telefoneSoftHouse),
      Campo("[softwareHouse01]", "email", &TS1000::emailSoftHouse),
      Campo("[infoComplementares]", "IndSitPJ", &TS1000::indSitPJ),
      Campo("[infoComplementares]", "IndSitPF", &TS1000::indSitPF),
      Campo("[novaValidade]", "iniValid", &TS1000::NovaValidadeiniValid, trBarraParaHifen),
      Campo("[novaValidade]", "fimValid", &TS1000::NovaValidadefimValid, trBarraParaHifen),
  };

  // The values go into a new record that replaces RegistroTS1000 only when the whole file was read.
  TRegistroUnico<TS1000> lido;
  lido.Criar();
  // The callback ignores its argument and returns the same record each time, so repeated sections
  // do not start a new one. It dereferences lido, which must have been created by then.
  folhaini::PercorrerArquivoIni(janela, Caminho, esquema, [&](bool) -> TS1000& { return *lido; }, [] {});
  RegistroTS1000 = std::move(lido);
  RegistroTS1000Lido = true;
  return 1;
}
