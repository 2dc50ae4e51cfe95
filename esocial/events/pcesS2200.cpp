#include "esocial/events/pcesS2200.h"

#include "esocial/pcesLeitorIni.h"

namespace {

constexpr const char* kEvento = "evtAdmissao";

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
  return GerarXMLEvento(kEvento, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento2(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);
    GerarTrabalhador(Trabalhador, Vinculo.cadIni, "trabalhador", 2, 0);
    GerarVinculo(Vinculo, 2);
  });
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtAdmissao::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEvento, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerCabecalhoNaoPeriodico(*this, IdeEvento, IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    TLeitorIniEvento::TOpcoesTrabalhador opcoes;
    opcoes.IndPriEmpr = true;
    opcoes.Aposentadoria = true;
    opcoes.Em2x = Configuracoes().Geral()->VersaoDF != veS01_00_00;
    opcoes.InfoCotaObrigatoria = opcoes.Em2x;
    ini.LerTrabalhador(Trabalhador, opcoes);

    std::string_view sec = "vinculo";
    TVinculo& v = Vinculo;
    v.matricula = ini.Texto(sec, "matricula");
    // Required: neither regime is assumed.
    v.tpRegTrab = ini.CodigoObrigatorio(sec, "tpRegTrab", StrToTpRegTrab);
    v.tpRegPrev = ini.CodigoObrigatorio(sec, "tpRegPrev", StrToTpRegPrev);
    v.nrRecInfPrelim = ini.Texto(sec, "nrRecInfPrelim");
    v.cadIni = ini.CodigoObrigatorio(sec, "cadIni", StrToSimNao);  // required: an initial load is never assumed

    TInfoCeletista& clt = v.infoRegimeTrab.InfoCeletista;
    sec = "infoCeletista";
    if (!ini.Texto(sec, "dtAdm").empty()) {
      clt.DtAdm = ini.Data(sec, "dtAdm");
      // Required: neither the kind of admission nor the workday regime nor the activity is assumed.
      clt.TpAdmissao = ini.CodigoObrigatorio(sec, "tpAdmissao", opcoes.Em2x ? TpAdmissao2x : StrToTpAdmissao);
      clt.IndAdmissao = ini.CodigoObrigatorio(sec, "indAdmissao", StrToTpIndAdmissao);
      clt.TpRegJor = ini.CodigoObrigatorio(sec, "tpRegJor", StrToTpRegJor);
      clt.NatAtividade = ini.CodigoObrigatorio(sec, "natAtividade", StrToNatAtividade);
      clt.dtBase = ini.Inteiro32(sec, "dtBase", 0);
      clt.cnpjSindCategProf = ini.Texto(sec, "cnpjSindCategProf");
      sec = "FGTS";
      // Required in 2.x (the option is never assumed); S-1.0 has no such element.
      if (opcoes.Em2x) clt.FGTS.OpcFGTS = ini.CodigoObrigatorio(sec, "opcFGTS", StrToOpcFGTS);
      clt.FGTS.DtOpcFGTS = ini.Data(sec, "dtOpcFGTS");
    }

    TTrabTemporario& temp = clt.TrabTemporario;
    sec = "trabTemporario";
    if (!ini.Texto(sec, "hipLeg").empty()) {
      temp.hipLeg = ini.Inteiro32(sec, "hipLeg", 1);
      temp.justContr = ini.Texto(sec, "justContr");
      temp.tpinclContr = ini.Codigo(sec, "tpinclContr", "", StrToInclContr);
      sec = "ideTomadorServ";
      temp.IdeTomadorServ.NrInsc = ini.Texto(sec, "nrInsc");
      // The service taker is 2.x data: its kind is required there, never assumed.
      temp.IdeTomadorServ.TpInsc = opcoes.Em2x ? ini.TipoInscricao(sec, "tpInsc", temp.IdeTomadorServ.NrInsc, false)
                                               : ini.Codigo(sec, "tpInsc", "", StrToTpInsc);
    }
    sec = "ideEstabVinc";
    // Read when it gives its number or its kind: the kind of a number alone follows from it.
    if (!ini.Texto(sec, "tpInsc").empty() || !ini.Texto(sec, "nrInsc").empty()) {
      TIdeEstabVinc& e = temp.IdeTomadorServ.ideEstabVinc;
      e.NrInsc = ini.Texto(sec, "nrInsc");
      e.TpInsc = ini.TipoInscricao(sec, "tpInsc", e.NrInsc, true);  // a company or a person
    }
    ini.ParaCadaSecaoNumerada("ideTrabSubstituido", 1, "cpfTrabSubst", [&](const std::string&, const std::string& cpf) {
      temp.IdeTrabSubstituido.New()->CpfTrabSubst = cpf;
    });
    sec = "aprend";
    // Read when it gives its number or its kind; a number without its kind is the required-key error
    // (no kind assumed, the number not dropped).
    if (!ini.Texto(sec, "tpInsc").empty() || !ini.Texto(sec, "nrInsc").empty()) {
      clt.aprend.NrInsc = ini.Texto(sec, "nrInsc");
      clt.aprend.TpInsc = ini.TipoInscricao(sec, "tpInsc", clt.aprend.NrInsc, false);
    }

    // Read when the section is present, whatever key it holds: S-1.0 has no indProvim, and a
    // statutory bond given without it must not be lost. Required where written: indProvim (2.x)
    // and the date the group is written by (dtNomeacao in 2.x, dtExercicio in S-1.0).
    sec = "infoEstatutario";
    if (ini.ExisteSecao(sec)) {
      TInfoEstatutario& e = v.infoRegimeTrab.InfoEstatutario;
      e.indProvim = ini.CodigoObrigatorioSe(opcoes.Em2x, sec, "indProvim", StrToIndProvim);
      e.tpProv = ini.CodigoObrigatorio(sec, "tpProv", StrToTpProv);  // required: no kind of appointment assumed
      e.dtNomeacao = ini.Data(sec, "dtNomeacao");
      e.dtPosse = ini.Data(sec, "dtPosse");
      ini.TextoObrigatorioSe(opcoes.Em2x, sec, "dtNomeacao");
      ini.TextoObrigatorioSe(!opcoes.Em2x, sec, "dtExercicio");
      e.dtExercicio = ini.Data(sec, "dtExercicio");
      e.tpPlanRP = ini.Codigo(sec, "tpPlanRP", "0", StrToPlanRP);  // optional: not written when missing
      e.infoDecJud.nrProcJud = ini.Texto(sec, "nrProcJud");
      e.indTetoRGPS = ini.Codigo(sec, "indTetoRGPS", "", StrToSimNaoFacultativo);
      e.indAbonoPerm = ini.Codigo(sec, "indAbonoPerm", "", StrToSimNaoFacultativo);
      e.dtIniAbono = ini.Data(sec, "dtIniAbono");
    }

    ini.LerContrato(v.infoContrato, true, false);

    sec = "sucessaoVinc";
    if (!ini.Texto(sec, "cnpjEmpregAnt").empty()) {
      pcesCommon::TSucessaoVinc& s = v.sucessaoVinc;
      s.cnpjEmpregAnt() = ini.Texto(sec, "cnpjEmpregAnt");
      // No kind in 2.04.x (a CNPJ); from 2.05.00 on required, never assumed.
      const TVersaoeSocial versao = Configuracoes().Geral()->VersaoDF;
      s.tpInscAnt() = versao != ve02_04_01 && versao != ve02_04_02
                          ? ini.TipoInscricao(sec, "tpInscAnt", s.cnpjEmpregAnt(), false)
                          : ini.Codigo(sec, "tpInscAnt", "", StrToTpInsc);
      s.matricAnt = ini.Texto(sec, "matricAnt");
      s.dtTransf = ini.Data(sec, "dtTransf");
      s.observacao = ini.Texto(sec, "observacao");
    }
    sec = "transfDom";
    if (!ini.Texto(sec, "cpfSubstituido").empty()) {
      v.transfDom.cpfSubstituido = ini.Texto(sec, "cpfSubstituido");
      v.transfDom.matricAnt = ini.Texto(sec, "matricAnt");
      v.transfDom.dtTransf = ini.Data(sec, "dtTransf");
    }
    sec = "afastamento";
    if (!ini.Texto(sec, "dtIniAfast").empty()) {
      v.afastamento.DtIniAfast = ini.Data(sec, "dtIniAfast");
      v.afastamento.codMotAfast = ini.CodigoObrigatorio(sec, "codMotAfast", StrToMotivosAfastamento);
    }
    sec = "desligamento";
    if (!ini.Texto(sec, "dtDeslig").empty()) v.desligamento.DtDeslig = ini.Data(sec, "dtDeslig");
  });
}
