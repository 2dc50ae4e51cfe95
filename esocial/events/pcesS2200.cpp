#include "esocial/events/pcesS2200.h"

#include <cmath>

#include "esocial/pcesLeitorIni.h"

namespace {

constexpr const char* kEventoS2200 = "evtAdmissao";

// The kinds of admission of the 2.x layouts: code 7 exists in S-1.0 only.
tpTpAdmissao TpAdmissao2x(bool& ok, std::string_view s) {
  const tpTpAdmissao t = StrToTpAdmissao(ok, s);
  if (t == taTransfEmpresaSucedidaInapta) ok = false;
  return t;
}

}  // namespace

TEvtAdmissao::TEvtAdmissao(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtAdmissao::~TEvtAdmissao() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtAdmissao::GerarXML() {
  return GerarXMLEvento(kEventoS2200, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento2(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);
    GerarTrabalhador(Trabalhador, Vinculo.cadIni, "trabalhador", 2, 0);
    GerarVinculo(Vinculo, 2);
  });
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtAdmissao::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS2200, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerCabecalhoNaoPeriodico(*this, IdeEvento, IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    TLeitorIniEvento::TOpcoesTrabalhador opcoes;
    opcoes.IndPriEmpr = true;
    opcoes.Aposentadoria = true;
    opcoes.Em2x = Configuracoes().Geral()->VersaoDF != veS01_00_00;
    opcoes.InfoCotaObrigatoria = opcoes.Em2x;
    opcoes.NisTrabObrigatorio = opcoes.Em2x;  // the 2.x admission requires the worker's NIS
    ini.LerTrabalhador(Trabalhador, opcoes);

    std::string_view sec = "vinculo";
    TVinculo& v = Vinculo;
    v.matricula = ini.TextoObrigatorio(sec, "matricula");
    // Required: neither regime is assumed.
    v.tpRegTrab = ini.CodigoObrigatorio(sec, "tpRegTrab", StrToTpRegTrab);
    v.tpRegPrev = ini.CodigoObrigatorio(sec, "tpRegPrev", StrToTpRegPrev);
    // The receipt of the preliminary admission is 2.x's: given in S-1.0, named as not read.
    if (opcoes.Em2x) v.nrRecInfPrelim = ini.Texto(sec, "nrRecInfPrelim");
    v.cadIni = ini.CodigoObrigatorio(sec, "cadIni", StrToSimNao);  // required: an initial load is never assumed
    // The first employment is written for an admission alone, never in an initial load: given there,
    // it is named as not sent.
    if (opcoes.Em2x && v.cadIni == tpSim && Trabalhador.IndPriEmpr != snfNada) {
      ini.NaoEnviado(opcoes.Secao, "indPriEmpr",
                     "a carga inicial (cadIni \"S\" da seção [vinculo]) não informa o primeiro emprego");
      Trabalhador.IndPriEmpr = snfNada;
    }
    // S-1.0 writes the group of the labour regime stated, and only it: the other one given is
    // refused naming tpRegTrab, and the stated one missing is its first required key's error.
    const TVersaoeSocial versao = Configuracoes().Geral()->VersaoDF;
    ini.GrupoPeloCodigo("infoCeletista", "dtAdm", InfoCeletistaExigencia(versao, v.tpRegTrab), "vinculo", "tpRegTrab");
    ini.GrupoPeloCodigo("infoEstatutario", "tpProv", InfoEstatutarioExigencia(versao, v.tpRegTrab), "vinculo",
                        "tpRegTrab");
    // 2.x: the regime is the schema's choice of infoCeletista or infoEstatutario, each written by the
    // key that decides it (the union's CNPJ; the appointment, or the exercise from 2.05.00 on): both
    // decided are refused naming both, never written for the schema to refuse; one decided is read
    // alone, the other side's values named as not sent.
    const int regimes = ini.Escolher(TLeitorIniEvento::esRegimeAdmissao);
    const bool celetista = (regimes & TLeitorIniEvento::ladoA) && ini.SecaoComValor("infoCeletista");
    const bool estatutario = (regimes & TLeitorIniEvento::ladoB) && ini.SecaoComValor("infoEstatutario");

    // The labour regime is read when its section gives any value; it is written with its union's
    // CNPJ, required: the regime is never dropped, nor the other one taken, for a key missing.
    TInfoCeletista& clt = v.infoRegimeTrab.InfoCeletista;
    sec = "infoCeletista";
    if (celetista) {
      clt.DtAdm = ini.DataObrigatoria(sec, "dtAdm");
      // Required: neither the kind of admission nor the workday regime nor the activity is assumed.
      clt.TpAdmissao = ini.CodigoObrigatorio(sec, "tpAdmissao", opcoes.Em2x ? TpAdmissao2x : StrToTpAdmissao);
      clt.IndAdmissao = ini.CodigoObrigatorio(sec, "indAdmissao", StrToTpIndAdmissao);
      clt.TpRegJor = ini.CodigoObrigatorio(sec, "tpRegJor", StrToTpRegJor);
      clt.NatAtividade = ini.CodigoObrigatorio(sec, "natAtividade", StrToNatAtividade);
      // The base month: missing or 0 none, 1 to 12 written, any other value refused.
      clt.dtBase = ini.Inteiro32(sec, "dtBase", 0);
      if (clt.dtBase < 0 || clt.dtBase > 12) ini.ValorInvalido(sec, "dtBase", ini.Texto(sec, "dtBase"));
      clt.cnpjSindCategProf = ini.TextoObrigatorio(sec, "cnpjSindCategProf");
      sec = "FGTS";
      // Required in 2.x (the option is never assumed); S-1.0 has no such element.
      if (opcoes.Em2x) clt.FGTS.OpcFGTS = ini.CodigoObrigatorio(sec, "opcFGTS", StrToOpcFGTS);
      clt.FGTS.DtOpcFGTS = ini.Data(sec, "dtOpcFGTS");
    }

    // The temporary work, read when its section gives any value: its required keys are then required.
    TTrabTemporario& temp = clt.TrabTemporario;
    sec = "trabTemporario";
    const bool temporario = ini.SecaoComValor(sec);
    if (temporario) {
      temp.hipLeg = ini.Inteiro32Obrigatorio(sec, "hipLeg");
      temp.justContr = ini.TextoObrigatorio(sec, "justContr");
      // The kind of contract is 2.x's, required there; never assumed. Given in S-1.0, named as not read.
      if (opcoes.Em2x) temp.tpinclContr = ini.CodigoObrigatorio(sec, "tpinclContr", StrToInclContr);
      sec = "ideTomadorServ";
      // The service taker is 2.x data: its number and kind are required there, never assumed.
      temp.IdeTomadorServ.NrInsc = ini.TextoObrigatorioSe(opcoes.Em2x, sec, "nrInsc");
      temp.IdeTomadorServ.TpInsc = opcoes.Em2x ? ini.TipoInscricao(sec, "tpInsc", temp.IdeTomadorServ.NrInsc, false)
                                               : ini.Codigo(sec, "tpInsc", "", StrToTpInsc);
      // The establishment and the workers replaced lie in the temporary work's group, read with it
      // alone: given without it, they are refused naming [trabTemporario] (never dropped).
      sec = "ideEstabVinc";
      // Read when it gives a value (S-1.0 writes it in every temporary work): its number and kind
      // are then required, the kind never taken from the number.
      if (ini.SecaoComValor(sec) || !opcoes.Em2x) {
        TIdeEstabVinc& e = temp.IdeTomadorServ.ideEstabVinc;
        e.NrInsc = ini.TextoObrigatorio(sec, "nrInsc");
        e.TpInsc = ini.TipoInscricao(sec, "tpInsc", e.NrInsc, false);
      }
      ini.ParaCadaSecaoNumerada("ideTrabSubstituido", 1, "cpfTrabSubst", [&](const std::string&, const std::string& cpf) {
        temp.IdeTrabSubstituido.New()->CpfTrabSubst = cpf;
      }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
    }
    sec = "aprend";
    // Read when it gives a value: its number and kind are then required (no kind assumed, the
    // number not dropped).
    if (ini.SecaoComValor(sec)) {
      clt.aprend.NrInsc = ini.TextoObrigatorio(sec, "nrInsc");
      clt.aprend.TpInsc = ini.TipoInscricao(sec, "tpInsc", clt.aprend.NrInsc, false);
    }

    // Read when the section gives any value, whatever key it holds: S-1.0 has no indProvim, and a
    // statutory bond given without it must not be lost; a template of empty keys states nothing.
    // Required where written: indProvim (2.x), the appointment, possession and exercise dates (2.x)
    // or the exercise date (S-1.0).
    sec = "infoEstatutario";
    if (estatutario) {
      TInfoEstatutario& e = v.infoRegimeTrab.InfoEstatutario;
      e.indProvim = ini.CodigoObrigatorioSe(opcoes.Em2x, sec, "indProvim", StrToIndProvim);
      e.tpProv = ini.CodigoObrigatorio(sec, "tpProv", StrToTpProv);  // required: no kind of appointment assumed
      e.dtNomeacao = ini.DataObrigatoriaSe(opcoes.Em2x, sec, "dtNomeacao");
      e.dtPosse = ini.DataObrigatoriaSe(opcoes.Em2x, sec, "dtPosse");
      e.dtExercicio = ini.DataObrigatoria(sec, "dtExercicio");
      // S-1.0: the plan is required of a servant under an own pension regime (tpRegPrev 2), where "0"
      // answers it (no segregation of the mass); elsewhere it is written when given, and a "0" there
      // states none, as in 2.x, where it is optional.
      if (!opcoes.Em2x) {
        e.tpPlanRPInformado = v.tpRegPrev == rpRPPS || ini.Dado(sec, "tpPlanRP");
        if (e.tpPlanRPInformado) e.tpPlanRP = ini.CodigoObrigatorio(sec, "tpPlanRP", StrToPlanRP);
      } else {
        e.tpPlanRP = ini.Codigo(sec, "tpPlanRP", "0", StrToPlanRP);  // optional: not written when missing
      }
      e.infoDecJud.nrProcJud = ini.Texto(sec, "nrProcJud");
      e.indTetoRGPS = ini.Codigo(sec, "indTetoRGPS", "", StrToSimNaoFacultativo);
      e.indAbonoPerm = ini.Codigo(sec, "indAbonoPerm", "", StrToSimNaoFacultativo);
      // The allowance's start is written with the allowance indicator: given without it, that
      // key's error.
      e.dtIniAbono = ini.Data(sec, "dtIniAbono");
      if (!opcoes.Em2x && e.indAbonoPerm == snfNada && !ini.Texto(sec, "dtIniAbono").empty() && !ini.Explorando())
        ini.ChaveAusente(sec, "indAbonoPerm");
    }

    // The termination, read first: the layout's demands of the working hours and of the remuneration
    // depend on it.
    sec = "desligamento";
    if (!ini.Texto(sec, "dtDeslig").empty()) v.desligamento.DtDeslig = ini.Data(sec, "dtDeslig");
    const bool desligado = std::trunc(v.desligamento.DtDeslig) > 0;
    // S-1.0 requires the remuneration and the term of the contract of a worker under the labour laws
    // (tpRegTrab 1) while the text gives no termination ("O (se tpRegTrab = [1] e se grupo desligamento
    // não estiver preenchido)"; "F (nos demais casos)"; "N (se tpRegTrab = [2])").
    const bool gruposExigidos = v.tpRegTrab == trCLT && !desligado;
    // A servant has neither there ("N"): given, they are refused naming tpRegTrab, never sent.
    if (!opcoes.Em2x && v.tpRegTrab == trEstatutario)
      for (const char* secao : {"remuneracao", "duracao"})
        if (ini.SecaoComValor(secao))
          ini.DependenteSemLugarEm(secao, ini.PrimeiraChaveComValor(secao), "vinculo", "tpRegTrab",
                                   ini.Texto("vinculo", "tpRegTrab"));
    // The working hours by the writer's rule (HorContratualEnviado), the termination included.
    ini.LerContrato(v.infoContrato, true, clt, v.desligamento.DtDeslig, gruposExigidos);
    // The apprentice's contracting employer, by the category (S-1.0: an apprentice's only).
    ini.GrupoPeloCodigo("aprend", "nrInsc", AprendExigencia(versao, v.infoContrato.CodCateg), "infoContrato",
                        "codCateg");
    // The temporary work, by the category (S-1.0: a temporary worker's, required while not dismissed).
    ini.GrupoPeloCodigo("trabTemporario", "hipLeg",
                        TrabTemporarioExigencia(versao, v.infoContrato.CodCateg, true, desligado), "infoContrato",
                        "codCateg");

    // The succession of the bond, by the kind of admission or appointment: given where the layout
    // has no place for it, refused naming that kind; required where the kind is a succession.
    const TExigenciaGrupo sucessao =
        SucessaoVincExigencia(versao, celetista ? TpAdmissaoToStr(clt.TpAdmissao) : "",
                              estatutario ? TpProvToStr(v.infoRegimeTrab.InfoEstatutario.tpProv) : "");
    ini.GrupoPeloCodigo("sucessaoVinc", "cnpjEmpregAnt", sucessao,
                        estatutario && !celetista ? "infoEstatutario" : "infoCeletista",
                        estatutario && !celetista ? "tpProv" : "tpAdmissao");

    // The groups below are read when their section gives any value; their required keys are then
    // required (never dropped for the first key missing).
    sec = "sucessaoVinc";
    if (ini.SecaoComValor(sec)) {
      pcesCommon::TSucessaoVinc& s = v.sucessaoVinc;
      s.cnpjEmpregAnt() = ini.TextoObrigatorio(sec, "cnpjEmpregAnt");
      // No kind in 2.04.x (a CNPJ: a kind given there is named as not read); from 2.05.00 on
      // required, never assumed.
      if (versao != ve02_04_01 && versao != ve02_04_02)
        s.tpInscAnt() = ini.TipoInscricao(sec, "tpInscAnt", s.cnpjEmpregAnt(), false);
      s.matricAnt = ini.Texto(sec, "matricAnt");
      s.dtTransf = ini.DataObrigatoria(sec, "dtTransf");
      s.observacao = ini.Texto(sec, "observacao");
    }
    sec = "transfDom";
    if (ini.SecaoComValor(sec)) {
      v.transfDom.cpfSubstituido = ini.TextoObrigatorio(sec, "cpfSubstituido");
      v.transfDom.matricAnt = ini.Texto(sec, "matricAnt");
      v.transfDom.dtTransf = ini.DataObrigatoria(sec, "dtTransf");
    }
    sec = "afastamento";
    if (ini.SecaoComValor(sec)) {
      v.afastamento.DtIniAfast = ini.DataObrigatoria(sec, "dtIniAfast");
      v.afastamento.codMotAfast = ini.CodigoObrigatorio(sec, "codMotAfast", StrToMotivosAfastamento);
    }
  });
}
