// The reader of "S1005.ini": the employer's establishments into VetorTS1005.
#include <cmath>

#include "payroll/Folha.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US1005.h"
#include "platform/FormatSettings.h"
#include "platform/Formatting.h"
#include "platform/StrUtils.h"
#include "platform/SysUtils.h"

namespace {

using folhaini::Campo;
using folhaini::trBarraParaHifen;
using folhaini::trComoEsta;
using folhaini::trSemBrancos;

// The accident-insurance rate 1, 2 or 3 (also written as a decimal: "2,00", "3.0") as the ordinal
// "0", "1" or "2"; an empty value gives "0". Any other rate is an error: a wrong rate is never sent.
std::string AliqRatParaOrdinal(std::string_view Valor) {
  const std::string s = folhaini::SemBrancos(Valor);
  if (s.empty()) return "0";
  int n = 0;
  if (!folhaini::TextoInteiro(s, n)) {
    std::string d = s;
    for (char& c : d)
      if (c == '.') c = ',';
    double v = 0;
    TFormatSettings fs = platform::BrazilianFormatSettings();
    fs.ThousandSeparator = '\0';
    // A whole number far outside the codes (or infinite) is refused here, before it is made an int.
    if (!TryStrToFloat(d, v, fs) || v != std::floor(v) || !(std::fabs(v) < 1e9))
      throw Exception("alíquota RAT não aceita (aceitas: 1, 2, 3)");
    n = static_cast<int>(v);
  }
  return folhaini::CodigoParaOrdinal(IntToStr(n), {1, 2, 3}, "0");
}

// The process types 1 to 4 as the ordinals "0" to "3"; empty stays empty.
std::string TpProcParaOrdinal(std::string_view Valor) { return folhaini::CodigoParaOrdinal(Valor, {1, 2, 3, 4}, ""); }

}  // namespace

int TFolha::LerIniS1005(const std::string& Caminho) {
  folhaini::TEsquemaIni<TS1005> esquema;
  esquema.Ordem = folhaini::osLinhaAtual;
  esquema.Raiz = "[evtTabEstab]";
  esquema.GruposLidosUmaVez = {"[INFOENTEDUC"};
  esquema.Campos = {
      {"[evtTabEstab]", "ID", [this](TS1005& r, std::string_view) { r.id = ProximoIdEvento(); }},
      Campo("[evtTabEstab]", "Sequencial", &TS1005::Sequencial),
      Campo("[evtTabEstab]", "ModoLancamento", &TS1005::ModoLancamento, trSemBrancos),
      Campo("[ideEvento]", "Tpamb", &TS1005::TpAmb, trSemBrancos),
      Campo("[ideEvento]", "ProcEmi", &TS1005::ProcEmi, trSemBrancos),
      Campo("[ideEvento]", "VerProc", &TS1005::VerProc, trSemBrancos),
      Campo("[ideEmpregador]", "TpInsc", &TS1005::EmpregadorTpInsc, trSemBrancos),
      Campo("[ideEmpregador]", "NrInsc", &TS1005::NrInsc, trSemBrancos),
      Campo("[ideEstab]", "TpInsc", &TS1005::IdeEstabTpInsc, trSemBrancos),
      Campo("[ideEstab]", "nrInsc", &TS1005::IdeEstabNrInsc, trSemBrancos),
      {"[ideEstab]", "IniValid",
       [](TS1005& r, std::string_view v) { r.IdeEstabIniValid = folhaini::BarraParaHifen(folhaini::SemBrancos(v)); }},
      {"[ideEstab]", "FimValid",
       [](TS1005& r, std::string_view v) { r.IdeEstabFimValid = folhaini::BarraParaHifen(folhaini::SemBrancos(v)); }},
      Campo("[dadosEstab]", "cnaePrep", &TS1005::DadosEstabcnaePrep, trSemBrancos),
      {"[AliqGilrat]", "AliqRat", [](TS1005& r, std::string_view v) { r.aliqGilratAliqRat = AliqRatParaOrdinal(v); }},
      Campo("[AliqGilrat]", "Fap", &TS1005::aliqGilratFap),
      Campo("[AliqGilrat]", "AliqRatAjust", &TS1005::aliqGilratAliqRatAjust),
      {"[procAdmJudRat]", "tpProc", [](TS1005& r, std::string_view v) { r.ProcAdmJudRattpProc = TpProcParaOrdinal(v); }},
      Campo("[procAdmJudRat]", "nrProc", &TS1005::ProcAdmJudRatnrProc),
      Campo("[procAdmJudRat]", "codSusp", &TS1005::ProcAdmJudRatcodSusp),
      {"[procAdmJudFap]", "tpProc", [](TS1005& r, std::string_view v) { r.ProcAdmJudFaptpProc = TpProcParaOrdinal(v); }},
      Campo("[procAdmJudFap]", "nrProc", &TS1005::ProcAdmJudFapnrProc),
      Campo("[procAdmJudFap]", "codSusp", &TS1005::ProcAdmJudFapcodSusp),
      Campo("[infoCaepf]", "tpCaepf", &TS1005::infoCaepftpCaepf),
      Campo("[infoObra]", "indSubstPatrObra", &TS1005::infoObraindSubstPatrObra),
      Campo("[InfoTrab]", "regPt", &TS1005::infoTrabregPt),
      Campo("[infoApr]", "contApr", &TS1005::infoAprcontApr, trSemBrancos),
      Campo("[infoApr]", "nrProcJud", &TS1005::infoAprnrProcJud, trSemBrancos),
      Campo("[infoApr]", "contEntEd", &TS1005::contEntEd),
      Campo("[infoEntEduc01]", "NrInsc", &TS1005::infoEntEducNrInsc),
      Campo("[infoPCD]", "contPCD", &TS1005::infoPCDcontPCD),
      Campo("[infoPCD]", "nrProcJud", &TS1005::infoPCDnrProcJud),
      Campo("[novaValidade]", "IniValid", &TS1005::NovaValidadeIniValid, trBarraParaHifen),
      Campo("[novaValidade]", "FimValid", &TS1005::NovaValidadeFimValid, trBarraParaHifen),
  };
  const int n = folhaini::LerArquivoIniVetor(FJanela, Caminho, esquema, VetorTS1005);
  // The FAP process group is sent whole or not at all.
  for (auto& r : VetorTS1005)
    if (r->ProcAdmJudFaptpProc.empty() || r->ProcAdmJudFapnrProc.empty() || r->ProcAdmJudFapcodSusp.empty())
      r->ProcAdmJudFaptpProc.clear(), r->ProcAdmJudFapnrProc.clear(), r->ProcAdmJudFapcodSusp.clear();
  return n;
}
