// The reader of "S1299.ini": the closings of the periodic events into VetorTS1299 (counted; the
// closing builder takes its data from the payroll tables).
#include "payroll/Folha.h"
#include "payroll/import/CodigosIni.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US1299.h"
#include "platform/SysUtils.h"

int TFolha::LerIniS1299(const std::string& Caminho) {
  using folhaini::Campo;
  using folhaini::trSemBrancos;
  using R = TS1299;
  folhaini::TEsquemaIni<R> esquema;
  esquema.Raiz = "[evtFechaEvPer]";
  auto flag = [](std::string R::*p) {
    // Blanks removed; "N" (any case) gives "1", "S" gives "0", anything else stays.
    return [p](R& r, std::string_view v) { r.*p = folhaini::SimNaoOuComoEsta(folhaini::SemBrancos(v)); };
  };
  esquema.Campos = {
      Campo("[evtFechaEvPer]", "sequencial", &R::Sequencial),
      // 1 (monthly) and 2 (annual), sent as read; another integer is kept as read and an empty value
      // stays empty, for the builder to refuse (0 would read as an ordinal and is refused here); a
      // value that is no integer raises.
      {"[ideEvento]", "indApuracao",
       [](R& r, std::string_view v) {
         const std::string s = folhaini::SemBrancos(v);
         if (!s.empty()) folhaini::InteiroDoCodigo(s);
         r.indApuracao = s.empty() ? s : folhaini::FaixaOuComoEsta(s, 1, 2);
       }},
      {"[ideEvento]", "perApur",
       [](R& r, std::string_view v) { r.perApur = folhaini::BarraParaHifen(folhaini::SemBrancos(v)); }},
      Campo("[ideEvento]", "TpAmb", &R::tpAmb),
      Campo("[ideEvento]", "ProcEmi", &R::procEmi),
      Campo("[ideEvento]", "VerProc", &R::verProc),
      Campo("[ideEmpregador]", "TpInsc", &R::tpInsc),
      Campo("[ideEmpregador]", "NrInsc", &R::nrInsc),
      Campo("[ideRespInf]", "nmResp", &R::nmResp, trSemBrancos),
      Campo("[ideRespInf]", "cpfResp", &R::cpfResp, trSemBrancos),
      Campo("[ideRespInf]", "telefone", &R::telefone, trSemBrancos),
      Campo("[ideRespInf]", "email", &R::email, trSemBrancos),
      {"[infoFech]", "evtRemun", flag(&R::evtRemun)},
      {"[infoFech]", "evtPgtos", flag(&R::evtPgtos)},
      {"[infoFech]", "evtAqProd", flag(&R::evtAqProd)},
      {"[infoFech]", "evtComProd", flag(&R::evtComProd)},
      {"[infoFech]", "evtContratAvNP", flag(&R::evtContratAvNP)},
      {"[infoFech]", "evtInfoComplPer", flag(&R::evtInfoComplPer)},
      Campo("[infoFech]", "compSemMovto", &R::compSemMovto, trSemBrancos),
  };
  return folhaini::LerArquivoIniVetor(FJanela, Caminho, esquema, VetorTS1299);
}
