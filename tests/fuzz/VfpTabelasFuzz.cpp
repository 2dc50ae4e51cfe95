// The payroll's FoxPro tables: the input is a table file, optionally followed by its memo file
// (the bytes after the table's last record and its end mark 0x1A become "t.fpt"). The table is read
// through a connection on a scratch folder and queried with the fixed shapes the payroll uses:
// every row, the sort on each column, an equality and a LIKE on each character column, and a
// single-column select; every value of every result is read as text, integer and number.
// Properties: a table or a query fails only with EDatabaseError (a value that cannot be read
// included); a value's conversion to integer or number fails only with EDatabaseError or
// EConvertError; a query never returns more rows than the table holds; rows sorted on a numeric
// column come in ascending order.
#include <algorithm>
#include <cmath>

#include "FuzzSupport.h"
#include "platform/VfpTabelas.h"

using namespace platform;

namespace {

// Every value of every row of the result, in the three readings.
void LerResultado(TVfpQuery& q, const std::vector<std::string>& colunas) {
  for (q.First(); !q.Eof(); q.Next()) {
    for (const std::string& c : colunas) {
      TVfpFieldValue v = q.FieldByName(c);
      v.IsNull();
      v.AsString();
      try {
        v.AsInteger();
      } catch (const EConvertError&) {
      }
      try {
        v.AsFloat();
      } catch (const EConvertError&) {
      }
    }
  }
}

// Runs one query text; only EDatabaseError may leave it. True when it opened.
bool Consultar(TVfpConnection& con, const std::string& sql, size_t linhasTabela, const std::vector<std::string>& colunas,
               const std::string& ordenarNumero = "") {
  TVfpQuery q(con);
  q.SetSQL(sql);
  try {
    q.Open();
  } catch (const EDatabaseError&) {
    fuzz::Exigir(!q.Active(), "a query that failed is not open");
    return false;
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    fuzz::Exigir(false, "a query fails only with EDatabaseError");
  }
  fuzz::Exigir(q.RecordCount() >= 0 && static_cast<size_t>(q.RecordCount()) <= linhasTabela,
               "a query returns no more rows than the table holds");
  try {
    LerResultado(q, colunas);
  } catch (const EDatabaseError&) {
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    fuzz::Exigir(false, "a value fails only with EDatabaseError or EConvertError");
  }
  if (!ordenarNumero.empty()) {
    // Null keys first, then ascending.
    double anterior = -INFINITY;
    bool houveValor = false;
    for (q.First(); !q.Eof(); q.Next()) {
      TVfpFieldValue v = q.FieldByName(ordenarNumero);
      if (v.IsNull()) {
        fuzz::Exigir(!houveValor, "null sort keys come first");
        continue;
      }
      double x = 0;
      try {
        x = v.AsFloat();
      } catch (const EConvertError&) {
        fuzz::Exigir(false, "a numeric sort key that did not read left the query open");
      }
      fuzz::Exigir(x >= anterior, "rows sorted on a numeric column come in ascending order");
      anterior = x;
      houveValor = true;
    }
  }
  return true;
}

bool Identificador(const std::string& nome) {
  if (nome.empty() || (nome[0] >= '0' && nome[0] <= '9')) return false;
  for (char c : nome)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string entrada = fuzz::Texto(data, size);
  static const std::string pasta = fuzz::PastaTemporaria() + "/vfp";
  static const bool criada = (ForceDirectories(pasta), true);
  (void)criada;

  // The memo file: whatever follows the records of the table.
  std::string dbf = entrada, fpt;
  if (entrada.size() >= 12) {
    const auto* u = reinterpret_cast<const unsigned char*>(entrada.data());
    const uint64_t registros = uint64_t(u[4]) | uint64_t(u[5]) << 8 | uint64_t(u[6]) << 16 | uint64_t(u[7]) << 24;
    const uint64_t fim = uint64_t(u[8] | u[9] << 8) + registros * uint64_t(u[10] | u[11] << 8) + 1;
    if (fim < entrada.size()) {
      dbf = entrada.substr(0, fim);
      fpt = entrada.substr(fim);
    }
  }
  fuzz::GravarArquivo(pasta + "/t.dbf", dbf);
  const std::string memo = pasta + "/t.fpt";
  if (fpt.empty())
    ::unlink(memo.c_str());
  else
    fuzz::GravarArquivo(memo, fpt);
  ClearVfpTableCache();

  TVfpConnection con;
  con.SetFolder(pasta);
  con.Open();

  // The table alone: what the queries will see.
  std::shared_ptr<const TVfpTable> tabela;
  try {
    tabela = TVfpTable::Load(pasta + "/t.dbf", fpt.empty() ? std::string() : memo);
  } catch (const EDatabaseError&) {
  }
  std::vector<std::string> colunas;
  std::vector<std::pair<std::string, char>> tipos;
  if (tabela) {
    for (const TVfpField& f : tabela->Fields()) {
      const int i = tabela->FindField(f.Name);
      if (i < 0 || !Identificador(f.Name)) continue;
      if (std::find(colunas.begin(), colunas.end(), f.Name) != colunas.end()) continue;
      colunas.push_back(f.Name);
      tipos.push_back({f.Name, f.Type});
      if (colunas.size() >= 12) break;
    }
  }
  const size_t linhas = tabela ? tabela->RecordCount() : 0;

  const bool abriu = Consultar(con, " select * from T ", linhas, colunas);
  fuzz::Exigir(abriu == (tabela != nullptr), "a table that loads is a table a query opens");
  if (!tabela) return 0;

  std::string primeiro;  // a value of the first row, for the equality
  for (const auto& [nome, tipo] : tipos) {
    const bool numero = tipo == 'N' || tipo == 'F' || tipo == 'I' || tipo == 'Y' || tipo == 'B';
    Consultar(con, "select * from t order by " + nome, linhas, colunas, numero ? nome : std::string());
    if (tipo == 'C' || tipo == 'M') {
      primeiro.clear();
      if (linhas > 0) {
        try {
          primeiro = tabela->AsString(0, tabela->FindField(nome));
        } catch (const EDatabaseError&) {
        }
      }
      Consultar(con, " select " + nome + " from t where " + nome + " = " + QuotedStr(primeiro) + " order by " + nome,
                linhas, {nome});
      Consultar(con, "select * from t where UPPER(" + nome + ") like " + QuotedStr("%" + UpperCaseLatin(primeiro) + "%") +
                         " and " + nome + " like '_%'",
                linhas, colunas);
    }
  }
  return 0;
}
