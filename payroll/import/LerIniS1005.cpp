// The reader of "S1005.ini": the employer's establishments into VetorTS1005.
#include "payroll/Folha.h"
#include "payroll/import/CodigosIni.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US1005.h"
#include "payroll/records/UUtil.h"
#include "platform/StrUtils.h"
#include "platform/SysUtils.h"

namespace {

using folhaini::Campo;
using folhaini::trBarraParaHifen;
using folhaini::trComoEsta;
using folhaini::trSemBrancos;

// The accident-insurance rate (blanks removed): a value that is no integer ("2,5", "3.0") counts by its
// first character; then 1, 2 and 3 give the ordinals "0", "1" and "2". An empty value states no rate
// and stays empty (the builder refuses it where the layout requires the rate); anything else is
// refused, since it would be sent as a rate the file never stated.
std::string AliqRatParaOrdinal(std::string_view Valor) {
  const std::string s = folhaini::SemBrancos(Valor);
  if (s.empty()) return "";
  if (auto o = folhaini::OrdinalDaFaixa(VariantEhInteiro(Variant(s)) ? s : s.substr(0, 1), 1, 3)) return *o;
  throw EConvertError(folhaini::ValorCitado(Valor, '\'') + " não é uma alíquota RAT (aceitos: 1, 2, 3)");
}

// The process types 1 to 4 as the ordinals "0" to "3"; any other value as read.
std::string TpProcParaOrdinal(std::string_view Valor) { return folhaini::FaixaOuComoEsta(Valor, 1, 4); }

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
  // The FAP process is kept as read: the builder refuses one without its kind, number or suspension.
  return folhaini::LerArquivoIniVetor(FJanela, Caminho, esquema, VetorTS1005);
}
