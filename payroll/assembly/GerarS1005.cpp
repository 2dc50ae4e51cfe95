// The S-1005 builder: each establishment record of VetorTS1005 into one establishment event.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1005.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US1005.h"
#include "platform/StrUtils.h"

namespace {

using namespace folhaconstrutor;

// The establishment's inscription kind as the payroll writes it: 1 CNPJ, 2 CPF, 3 CAEPF, 4 CNO.
// Any other number is refused: an establishment is never sent under a kind the payroll did not
// mean.
tpTpInsc TpInscEstabelecimento(std::string_view Texto) {
  const int64_t codigo = Inteiro("[ideEstab] TpInsc", Texto);
  if (codigo < 1 || codigo > 4) ErroCampo("[ideEstab] TpInsc", Texto, "tipo de inscrição fora da tabela (1 a 4)");
  return static_cast<tpTpInsc>(codigo - 1);
}

// The reader stores the payroll's process kinds 1 to 4 as the ordinals 0 to 3.
tpTpProc TpProcesso(std::string_view Campo, std::string_view Texto) { return OrdinalDoArquivo<tpTpProc>(Campo, Texto, 4); }

// contPCD by its code (0, 1, 2, 9): the number read, then the code list of the component.
tpContPCD ContPCD(std::string_view Texto) {
  const int64_t codigo = Inteiro("[infoPCD] contPCD", Texto);
  bool ok = false;
  const tpContPCD valor = StrToContPCD(ok, IntToStr(codigo));
  if (!ok) ErroCampo("[infoPCD] contPCD", Texto, "código fora da tabela (0, 1, 2, 9)");
  return valor;
}

bool Em2xFolha(TFolha& Folha) {
  return Folha.Leiaute() != veS01_00_00;
}

void PreencherS1005(TFolha& Folha, TEvtTabEstab& ev, const TS1005& r, int Sequencial) {
  if (Informado(r.id)) ev.Id = r.id;
  ev.Sequencial = Sequencial;
  PreencherIdentificacao(Folha, ev.ideEvento, ev.ideEmpregador, r.VerProc, Informado(r.EmpregadorTpInsc));
  if (Informado(r.ModoLancamento)) ev.ModoLancamento = ModoLancamento(r.ModoLancamento);

  TIdeEstab& ide = ev.infoEstab.IdeEstab;
  if (!Informado(r.IdeEstabTpInsc)) ErroCampo("[ideEstab] TpInsc", r.IdeEstabTpInsc, "tipo de inscrição do estabelecimento não informado");
  ide.tpInsc = TpInscEstabelecimento(r.IdeEstabTpInsc);
  if (!TpInscEstabNoLeiaute(Folha.Leiaute(), ide.tpInsc))
    TpInscForaDoS10("[ideEstab] TpInsc", Trim(r.IdeEstabTpInsc), "ideEstab/tpInsc", {1, 3, 4});
  if (Informado(r.IdeEstabNrInsc)) ide.nrInsc = r.IdeEstabNrInsc;
  if (Informado(r.IdeEstabIniValid)) ide.iniValid = r.IdeEstabIniValid;
  if (Informado(r.IdeEstabFimValid)) ide.fimValid = r.IdeEstabFimValid;

  // dadosEstab is reached only for a value: an untouched group stays out of the event.
  if (Informado(r.DadosEstabcnaePrep)) ev.infoEstab.DadosEstab().cnaePrep = r.DadosEstabcnaePrep;
  // The rate and the FAP by the rules the INI reader follows too (FaltaNaAliqRat, FapExigido): 2.x
  // always sends the rate; S-1.0 a rate only with the process that grants it, and the FAP of a
  // legal entity's construction site always. An exclusion sends no data.
  const bool dados = ModoLancamento(r.ModoLancamento) != mlExclusao;
  if (Informado(r.aliqGilratAliqRat)) {
    ev.infoEstab.DadosEstab().aliqGilrat.AliqRat = Ordinal<tpAliqRat>("[AliqGilrat] AliqRat", r.aliqGilratAliqRat, 3);
    ev.infoEstab.DadosEstab().aliqGilrat.AliqRatDada = true;
  } else if (dados && Em2xFolha(Folha)) {
    ErroCampo("[AliqGilrat] AliqRat", r.aliqGilratAliqRat,
              "alíquota RAT não informada (exigida no leiaute " + NomeLeiaute(Folha.Leiaute()) + ")");
  }
  if (dados) {
    const TFaltaAliqRat falta = FaltaNaAliqRat(Folha.Leiaute(), Informado(r.aliqGilratAliqRat), Informado(r.ProcAdmJudRatnrProc));
    if (falta == farAliquota)
      ErroCampo("[AliqGilrat] AliqRat", r.aliqGilratAliqRat,
                "alíquota RAT não informada (exigida no leiaute " + NomeLeiaute(Folha.Leiaute()) +
                    " com o processo da alíquota, procAdmJudRat)");
    if (falta == farProcesso)
      ErroCampo("[procAdmJudRat] nrProc", r.ProcAdmJudRatnrProc,
                "processo da alíquota RAT não informado: no leiaute " + NomeLeiaute(Folha.Leiaute()) +
                    " a alíquota [AliqGilrat] AliqRat " + CodigoDaFaixa<1, 3>(r.aliqGilratAliqRat) +
                    " só vai com o processo que a concede (deverá haver informações de processo em procAdmJudRat)");
    if (!Informado(r.aliqGilratFap) && FapExigido(Folha.Leiaute(), ev.ideEmpregador.TpInsc, ide.tpInsc))
      ErroCampo("[AliqGilrat] Fap", r.aliqGilratFap,
                "FAP não informado (exigido no leiaute " + NomeLeiaute(Folha.Leiaute()) +
                    " para a obra de construção civil, [ideEstab] TpInsc 4, de pessoa jurídica)");
  }
  // The FAP is a legal entity's (FapRecusado; elsewhere the writer names it in the Log).
  if (dados && Informado(r.aliqGilratFap) && FapRecusado(Folha.Leiaute(), ev.ideEmpregador.TpInsc))
    ErroCampo("[AliqGilrat] Fap", r.aliqGilratFap,
              "FAP informado por empregador sem CNPJ (tipo de inscrição " + TpInscToStr(ev.ideEmpregador.TpInsc) +
                  "): no leiaute " + NomeLeiaute(Folha.Leiaute()) + " o FAP é exclusivo de pessoa jurídica");
  if (Informado(r.aliqGilratFap)) {
    ev.infoEstab.DadosEstab().aliqGilrat.Fap = Decimal("[AliqGilrat] Fap", r.aliqGilratFap);
    ev.infoEstab.DadosEstab().aliqGilrat.FapDado = true;
  }
  if (Informado(r.aliqGilratAliqRatAjust)) {
    ev.infoEstab.DadosEstab().aliqGilrat.AliqRatAjust = Decimal("[AliqGilrat] AliqRatAjust", r.aliqGilratAliqRatAjust);
    ev.infoEstab.DadosEstab().aliqGilrat.AliqRatAjustDado = true;
  }

  if (Informado(r.ProcAdmJudRattpProc))
    ev.infoEstab.DadosEstab().aliqGilrat.ProcAdmJudRat().tpProc =
        TpProcesso("[procAdmJudRat] tpProc", r.ProcAdmJudRattpProc);
  if (Informado(r.ProcAdmJudRatnrProc))
    ev.infoEstab.DadosEstab().aliqGilrat.ProcAdmJudRat().nrProc = r.ProcAdmJudRatnrProc;
  if (Informado(r.ProcAdmJudRatcodSusp))
    ev.infoEstab.DadosEstab().aliqGilrat.ProcAdmJudRat().codSusp = r.ProcAdmJudRatcodSusp;
  // A rate's process given without its kind: the kind is never assumed.
  if (!Informado(r.ProcAdmJudRattpProc) && ev.infoEstab.dadosEstabInst() &&
      ev.infoEstab.DadosEstab().aliqGilrat.procAdmJudRatInst())
    ErroCampo("[procAdmJudRat] tpProc", r.ProcAdmJudRattpProc, "tipo do processo não informado");

  // The FAP process: kind, number and suspension code together. One given without another is
  // refused naming the missing key, never dropped.
  if (Informado(r.ProcAdmJudFaptpProc) || Informado(r.ProcAdmJudFapnrProc) || Informado(r.ProcAdmJudFapcodSusp)) {
    if (!Informado(r.ProcAdmJudFaptpProc))
      ErroCampo("[procAdmJudFap] tpProc", r.ProcAdmJudFaptpProc, "tipo do processo do FAP não informado");
    if (!Informado(r.ProcAdmJudFapnrProc))
      ErroCampo("[procAdmJudFap] nrProc", r.ProcAdmJudFapnrProc, "número do processo do FAP não informado");
    if (!Informado(r.ProcAdmJudFapcodSusp))
      ErroCampo("[procAdmJudFap] codSusp", r.ProcAdmJudFapcodSusp, "código da suspensão do FAP não informado");
    TProcAdmJudFap& fap = ev.infoEstab.DadosEstab().aliqGilrat.ProcAdmJudFap();
    fap.tpProc = TpProcesso("[procAdmJudFap] tpProc", r.ProcAdmJudFaptpProc);
    fap.nrProc = r.ProcAdmJudFapnrProc;
    fap.codSusp = r.ProcAdmJudFapcodSusp;
  }

  // The CAEPF's kind and the work's substitution belong to those kinds of establishment
  // (InfoCaepfRecusado, InfoObraRecusado, the INI reader's rules too).
  const auto doTipo = [&](const char* Campo, const std::string& Texto, bool Recusado, const char* Tipo) {
    if (dados && Informado(Texto) && Recusado)
      ErroCampo(Campo, Texto,
                std::string("no leiaute ") + NomeLeiaute(Folha.Leiaute()) + " só cabe a um estabelecimento " + Tipo +
                    ", e [ideEstab] TpInsc é " + ValorCitado(r.IdeEstabTpInsc));
  };
  doTipo("[infoCaepf] tpCaepf", r.infoCaepftpCaepf, InfoCaepfRecusado(Folha.Leiaute(), ide.tpInsc), "CAEPF ([ideEstab] TpInsc 3)");
  doTipo("[infoObra] indSubstPatrObra", r.infoObraindSubstPatrObra, InfoObraRecusado(Folha.Leiaute(), ide.tpInsc),
         "CNO ([ideEstab] TpInsc 4)");
  if (dados && !Informado(r.infoCaepftpCaepf) && InfoCaepfExigido(Folha.Leiaute(), ide.tpInsc))
    ErroCampo("[infoCaepf] tpCaepf", r.infoCaepftpCaepf,
              std::string(kValorNaoInformado) + "; " + ExigidoPeloCodigo("[ideEstab] TpInsc", r.IdeEstabTpInsc));
  if (Informado(r.infoCaepftpCaepf))
    ev.infoEstab.DadosEstab().infoCaepf().tpCaepf = Ordinal<tpCaepf>("[infoCaepf] tpCaepf", r.infoCaepftpCaepf, 4);
  if (Informado(r.infoObraindSubstPatrObra))
    ev.infoEstab.DadosEstab().infoObra().indSubstPatrObra =
        Ordinal<tpIndSubstPatronalObra>("[infoObra] indSubstPatrObra", r.infoObraindSubstPatrObra, 3);
  if (Informado(r.infoTrabregPt))
    ev.infoEstab.DadosEstab().infoTrab.regPt = Ordinal<tpRegPt>("[InfoTrab] regPt", r.infoTrabregPt, 7);
  if (Informado(r.infoAprcontApr))
    ev.infoEstab.DadosEstab().infoTrab.infoApr().contApr = Ordinal<tpContApr>("[infoApr] contApr", r.infoAprcontApr, 3);
  if (Informado(r.infoAprnrProcJud)) ev.infoEstab.DadosEstab().infoTrab.infoApr().nrProcJud = r.infoAprnrProcJud;
  if (Informado(r.infoEntEducNrInsc))
    ev.infoEstab.DadosEstab().infoTrab.infoApr().infoEntEduc.New()->nrInsc = r.infoEntEducNrInsc;
  // The disabled workers' quota: 2.x requires its kind (contPCD) wherever the group goes; S-1.0 has no
  // such element and requires the process number instead. A group given in part is refused naming the
  // key it lacks, never sent with a kind nobody stated.
  {
    const bool em2x = Folha.Leiaute() < veS01_00_00;
    if (em2x)
      ExigirChavesDoGrupo({{"[infoPCD] contPCD", &r.infoPCDcontPCD, true}, {"[infoPCD] nrProcJud", &r.infoPCDnrProcJud, false}});
  }
  if (Informado(r.infoPCDcontPCD)) ev.infoEstab.DadosEstab().infoTrab.infoPCD().contPCD = ContPCD(r.infoPCDcontPCD);
  if (Informado(r.infoPCDnrProcJud)) ev.infoEstab.DadosEstab().infoTrab.infoPCD().nrProcJud = r.infoPCDnrProcJud;

  if (Informado(r.NovaValidadeIniValid)) ev.infoEstab.NovaValidade().IniValid = r.NovaValidadeIniValid;
  if (Informado(r.NovaValidadeFimValid)) ev.infoEstab.NovaValidade().FimValid = r.NovaValidadeFimValid;
}

}  // namespace

void TFolha::GerarS1005() {
  GerarDeRegistros(*this, "S1005", *FJanela.Componente().Eventos()->Iniciais()->S1005(), VetorTS1005,
                   [](TFolha& f, TS1005CollectionItem& item, const TS1005& r, int n) { PreencherS1005(f, *item.evtTabEstab(), r, n); });
}
