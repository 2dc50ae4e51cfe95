/*
 * Opens the payroll's three table folders from what the window shows and answers two lookups on
 * the reference tables. ConectarBanco must have opened the connections before a lookup can read.
 * The city lookup uses a query of its own, while the event lookup reuses the member qryEventos, so
 * each call replaces that query's previous result.
 */
#include "payroll/assembly/BancoFolha.h"

#include <algorithm>

#include "platform/FileUtils.h"
#include "platform/StrUtils.h"

namespace {

std::string ComBarras(std::string texto) {
  std::replace(texto.begin(), texto.end(), '\\', '/');
  return texto;
}

}  // namespace

bool TBancoFolha::ConectarBanco(IJanelaFolha& janela) {
  const std::string empresas = Trim(ComBarras(janela.Texto("edCamEMpresas")));
  const std::string codigo = ComBarras(janela.Texto("edCodEmpresa"));
  // Every connection is closed first, so one that is not reopened never stays open on the
  // previous companies folder.
  adConexao.Close();
  adConexCid.Close();
  adTabelas.Close();
  adConexao.SetFolder(platform::JoinPath(empresas, codigo + "/"));
  adConexCid.SetFolder(platform::JoinPath(empresas, "TAB/ESOCIAL/"));
  adTabelas.SetFolder(platform::JoinPath(empresas, "TAB/"));
  try {
    // The order matters: the first failure skips the opens after it, and adConexao comes first
    // because the result depends on it alone.
    adConexao.Open();
    adConexCid.Open();
    adTabelas.Open();
  } catch (const std::exception& e) {
    janela.AdicionarLog(std::string("Erro: ") + e.what());
    janela.MostrarMensagem(std::string("ERRO AO CONECTAR NO BANCO\n") + e.what());
  }
  // Still true when adConexCid or adTabelas failed after adConexao opened, even though the error
  // message was shown.
  return adConexao.Connected();
}

int TBancoFolha::LerCodigoCidade(const std::string& uf, const std::string& cidade) {
  platform::TVfpQuery qry(adConexCid);
  qry.Close();
  // Both sides are compared in upper case, so " sp " is searched as 'SP'.
  qry.SetSQL(" select * from codcid        where UPPER(uf) = " + QuotedStr(platform::UpperCaseLatin(Trim(uf))) +
             "   and UPPER(cidade) = " + QuotedStr(platform::UpperCaseLatin(Trim(cidade))));
  qry.Open();
  if (qry.RecordCount() <= 0) return 0;
  return static_cast<int>(qry.FieldByName("codigo").AsInteger());
}

std::string TBancoFolha::LerSinalEvento(const std::string& codigo) {
  std::optional<std::string> sinal = SinalEvento(codigo);
  if (!sinal) throw Exception("Código de evento " + QuotedStr(codigo) + " não encontrado na tabela evento");
  return *sinal;
}

std::optional<std::string> TBancoFolha::SinalEvento(const std::string& codigo) {
  qryEventos.Close();
  qryEventos.SetSQL(" select * from evento where codigo = " + QuotedStr(codigo));
  qryEventos.Open();
  if (qryEventos.RecordCount() <= 0) return std::nullopt;
  // A pd of "P" gives "+"; any other value, an empty one included, gives "-".
  return qryEventos.FieldByName("pd").AsString() == "P" ? "+" : "-";
}
