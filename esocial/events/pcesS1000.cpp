#include "esocial/events/pcesS1000.h"

#include "esocial/pcesLeitorIni.h"
#include "framework/ZIDiUtil.h"

namespace {

constexpr const char* kEventoS1000 = "evtInfoEmpregador";
constexpr int kMaximoSoftwareHouse = 99;

}  // namespace

bool FatoDePJEscrito(tpTpInsc TpInscEmpregador) { return TpInscEmpregador == tiCNPJ; }

bool FatoDePJRecusado(TVersaoeSocial Versao, tpTpInsc TpInscEmpregador) {
  return Versao == veS01_00_00 && !FatoDePJEscrito(TpInscEmpregador);
}

bool EmpregadorOrgaoPublico(TEmpregador TipoEmpregador) {
  switch (TipoEmpregador) {
    case teOrgaoPublico:
    case teOrgaoPublicoExecutivoFederal:
    case teOrgaoPublicoLegislativoFederal:
    case teOrgaoPublicoJudiciarioFederal:
    case teOrgaoPublicoAutonomoFederal:
      return true;
    default:
      return false;
  }
}

bool OpcaoCPEscrita(TVersaoeSocial Versao, tpClassTrib ClassTrib) {
  switch (Versao) {
    case ve02_05_00: return ClassTrib == ct07 || ClassTrib == ct08 || ClassTrib == ct21;
    case veS01_00_00: return ClassTrib == ct07 || ClassTrib == ct21;
    default: return false;
  }
}

bool PorteEscrito(TVersaoeSocial Versao, tpClassTrib ClassTrib) {
  return Versao == veS01_00_00 && ClassTrib != ct21 && ClassTrib != ct22;
}

TevtInfoEmpregador::TevtInfoEmpregador(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TevtInfoEmpregador::~TevtInfoEmpregador() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TevtInfoEmpregador::GerarXML() {
  return GerarXMLEvento(kEventoS1000, ideEmpregador.NrInsc, [&] {
    GerarIdeEvento(ideEvento);
    GerarIdeEmpregador(ideEmpregador);

    Gerador.wGrupo("infoEmpregador");
    GerarInicioModoLancamento(ModoLancamento);
    GerarIdePeriodo(infoEmpregador.idePeriodo, "idePeriodo");
    if (ModoLancamento != mlExclusao) GerarInfoCadastro();
    if (ModoLancamento == mlAlteracao && infoEmpregador.novaValidadeInst())
      GerarIdePeriodo(infoEmpregador.novaValidade(), "novaValidade");
    GerarFimModoLancamento(ModoLancamento);
    Gerador.wGrupo("/infoEmpregador");
  });
}

void TevtInfoEmpregador::GerarInfoCadastro() {
  TInfoCadastro& ic = infoEmpregador.infoCadastro();
  const bool v2x = Layout2x(VersaoDF);
  const bool cnpj = FatoDePJEscrito(ideEmpregador.TpInsc);

  if (!cnpj) {
    // A legal entity's facts given for another employer: left out, and named in the Log.
    const std::string motivo = "só cabe a um empregador com CNPJ (tpInsc 1)";
    if (v2x && !ic.NatJurid.empty()) AlertarDadoSemEfeito("natJurid", motivo);
    if (ic.IndCoopInformado()) AlertarDadoSemEfeito("indCoop", motivo);
    if (ic.IndConstrInformado()) AlertarDadoSemEfeito("indConstr", motivo);
    if (v2x && ic.IndEntEd != snfNada) AlertarDadoSemEfeito("indEntEd", motivo);
  }
  Gerador.wGrupo("infoCadastro");
  if (v2x) Gerador.wCampo(tcStr, "", "nmRazao", 1, 100, 1, ic.NmRazao);
  Gerador.wCampo(tcStr, "", "classTrib", 2, 2, 1, ClassTribToStr(ic.ClassTrib));
  if (cnpj && v2x) Gerador.wCampo(tcStr, "", "natJurid", 4, 4, 0, ic.NatJurid);
  if (cnpj && ic.IndCoopInformado()) Gerador.wCampo(tcStr, "", "indCoop", 1, 1, 0, IndCoopToStr(ic.IndCoop));
  if (cnpj && ic.IndConstrInformado())
    Gerador.wCampo(tcStr, "", "indConstr", 1, 1, 0, IndConstrToStr(ic.IndConstr));
  Gerador.wCampo(tcStr, "", "indDesFolha", 1, 1, 1, IndDesFolhaToStr(ic.IndDesFolha));
  if (OpcaoCPEscrita(VersaoDF, ic.ClassTrib) && ic.IndOpcCP != icpNenhum)
    Gerador.wCampo(tcStr, "", "indOpcCP", 1, 1, 0, IndOpcCPToStr(ic.IndOpcCP));
  // The consortium of producers (08) has the option in 2.05.00 but not in S-1.0: left out there.
  // Without the element the layout reads the option for the commercialisation ("1", the value a new
  // object holds): only the option for the payroll ("2") is a fact lost, and named.
  else if (VersaoDF == veS01_00_00 && ic.ClassTrib == ct08 && ic.IndOpcCP == icpFolhaPagamento)
    AlertarDadoSemEfeito("indOpcCP", "só cabe a classTrib 07 e 21 no leiaute S-1.0");
  // indPorte exists in the S-1.0 schema only (the 2.05.00 schema refuses it); only "S" is written.
  if (PorteEscrito(VersaoDF, ic.ClassTrib) && ic.IndPorte == tpSim)
    Gerador.wCampo(tcStr, "", "indPorte", 1, 1, 0, SimNaoToStr(ic.IndPorte));
  Gerador.wCampo(tcStr, "", "indOptRegEletron", 1, 1, 1, IndOptRegEletronToStr(ic.IndOptRegEletron));
  if (v2x) {
    if (cnpj) Gerador.wCampo(tcStr, "", "indEntEd", 0, 1, 0, SimNaoFacultativoToStr(ic.IndEntEd));
    // Required by every 2.x layout: one not given is written empty, with its alert.
    Gerador.wCampo(tcStr, "", "indEtt", 1, 1, 1, SimNaoFacultativoToStr(ic.IndEtt));
    Gerador.wCampo(tcStr, "", "nrRegEtt", 0, 30, 0, ic.nrRegEtt);
  } else if (!ic.cnpjEFR.empty()) {
    // S-1.0 places cnpjEFR right after indOptRegEletron, before dadosIsencao.
    Gerador.wCampo(tcStr, "", "cnpjEFR", 14, 14, 0, ic.cnpjEFR);
  }
  if (ic.dadosIsencaoInst()) GerarDadosIsencao(ic.DadosIsencao());
  // Every 2.x layout requires the contact group: a contact without a name is written with its
  // name empty (and its alert), never left out.
  if (v2x) GerarContatoEmpregador(ic.Contato);
  // A public body always declares its group: a missing SIAFI number (required inside it) is then
  // reported by the schema check instead of the group being left out without a word.
  const bool orgaoPublico = EmpregadorOrgaoPublico(Configuracoes().Geral()->TipoEmpregador);
  if (v2x && ic.infoOpInst() && orgaoPublico) GerarInfoOP(ic.InfoOp);
  // A company or a person filled with a public body's data (the INI reader refuses it; a builder
  // may fill it): named, never dropped without a word.
  if (v2x && ic.infoOpInst() && !orgaoPublico) {
    const char* motivo = "só cabe a um órgão público, e o tipo de empregador configurado não é um";
    if (!ic.InfoOp.nrSiafi.empty()) AlertarDadoSemEfeito("nrSiafi", motivo);
    if (ic.InfoOp.infoEFR.Informado || !ic.InfoOp.infoEFR.cnpjEFR.empty()) AlertarDadoSemEfeito("infoEFR", motivo);
    if (!ic.InfoOp.infoEnte.nmEnte.empty()) AlertarDadoSemEfeito("infoEnte", motivo);
  }
  if (!v2x && ic.infoOpInst()) {
    if (!ic.InfoOp.nrSiafi.empty()) AlertarDadoSemLugar("nrSiafi");
    if (ic.InfoOp.infoEFR.Informado || !ic.InfoOp.infoEFR.cnpjEFR.empty()) AlertarDadoSemLugar("infoEFR");
    if (!ic.InfoOp.infoEnte.nmEnte.empty()) AlertarDadoSemLugar("infoEnte");
  }
  if (ic.infoOrgInternacionalInst()) {
    Gerador.wGrupo("infoOrgInternacional");
    Gerador.wCampo(tcStr, "", "indAcordoIsenMulta", 1, 1, 1,
                   IndAcordoIsencaoMultaToStr(ic.InfoOrgInternacional().IndAcordoIsenMulta));
    Gerador.wGrupo("/infoOrgInternacional");
  }
  GerarSoftwareHouse(ic.SoftwareHouse);
  if (v2x) GerarInfoComplementares(ic.InfoComplementares);
  Gerador.wGrupo("/infoCadastro");
}

void TevtInfoEmpregador::GerarDadosIsencao(const TDadosIsencao& d) {
  Gerador.wGrupo("dadosIsencao");
  Gerador.wCampo(tcStr, "", "ideMinLei", 1, 70, 1, d.IdeMinLei);
  Gerador.wCampo(tcStr, "", "nrCertif", 1, 40, 1, d.NrCertif);
  Gerador.wCampo(tcDat, "", "dtEmisCertif", 10, 10, 1, Variant::DataHora(d.DtEmisCertif));
  Gerador.wCampo(tcDat, "", "dtVencCertif", 10, 10, 1, Variant::DataHora(d.DtVencCertif));
  Gerador.wCampo(tcStr, "", "nrProtRenov", 0, 40, 0, d.NrProtRenov);
  Gerador.wCampo(tcDat, "", "dtProtRenov", 10, 10, 0, Variant::DataHora(d.DtProtRenov));
  Gerador.wCampo(tcDat, "", "dtDou", 10, 10, 0, Variant::DataHora(d.DtDou));
  Gerador.wCampo(tcStr, "", "pagDou", 1, 5, 0, d.PagDou);
  Gerador.wGrupo("/dadosIsencao");
}

void TevtInfoEmpregador::GerarContatoEmpregador(const TContato& c) {
  Gerador.wGrupo("contato");
  Gerador.wCampo(tcStr, "", "nmCtt", 1, 70, 1, c.NmCtt);
  Gerador.wCampo(tcStr, "", "cpfCtt", 11, 11, 1, c.CpfCtt);
  Gerador.wCampo(tcStr, "", "foneFixo", 1, 13, 0, c.FoneFixo);
  Gerador.wCampo(tcStr, "", "foneCel", 1, 13, 0, c.FoneCel);
  Gerador.wCampo(tcStr, "", "email", 1, 60, 0, c.Email);
  Gerador.wGrupo("/contato");
}

void TevtInfoEmpregador::GerarInfoOP(const TInfoOP& op) {
  Gerador.wGrupo("infoOP");
  Gerador.wCampo(tcStr, "", "nrSiafi", 1, 6, 1, op.nrSiafi);
  // Written when given: ideEFR "S" (the body is its own federative entity) needs no CNPJ.
  if (op.InfoEFRInst() && (op.infoEFR.Informado || !op.infoEFR.cnpjEFR.empty())) {
    Gerador.wGrupo("infoEFR");
    Gerador.wCampo(tcStr, "", "ideEFR", 1, 1, 1, SimNaoToStr(op.infoEFR.ideEFR));
    Gerador.wCampo(tcStr, "", "cnpjEFR", 14, 14, 0, op.infoEFR.cnpjEFR);
    Gerador.wGrupo("/infoEFR");
  }
  if (op.InfoEnteInst() && !op.infoEnte.nmEnte.empty()) {
    const TInfoEnte& e = op.infoEnte;
    Gerador.wGrupo("infoEnte");
    Gerador.wCampo(tcStr, "", "nmEnte", 1, 100, 1, e.nmEnte);
    Gerador.wCampo(tcStr, "", "uf", 2, 2, 1, e.uf);
    Gerador.wCampo(tcInt, "", "codMunic", 7, 7, 0, static_cast<long long>(e.codMunic));
    Gerador.wCampo(tcStr, "", "indRPPS", 1, 1, 1, SimNaoToStr(e.indRPPS));
    Gerador.wCampo(tcInt, "", "subteto", 1, 1, 1, IdeSubtetoToStr(e.subteto));
    Gerador.wCampo(tcDe2, "", "vrSubteto", 1, 14, 1, e.vrSubteto);
    Gerador.wGrupo("/infoEnte");
  }
  Gerador.wGrupo("/infoOP");
}

void TevtInfoEmpregador::GerarSoftwareHouse(const TSoftwareHouseCollection& lista) {
  // S-1.0 has no software houses: the ones given are named in the Log as not sent.
  if (!Layout2x(VersaoDF)) {
    if (lista.Count() > 0) AlertarDadoSemLugar("softwareHouse");
    return;
  }
  for (const TSoftwareHouseCollectionItem* s : lista) {
    Gerador.wGrupo("softwareHouse");
    Gerador.wCampo(tcStr, "", "cnpjSoftHouse", 14, 14, 1, s->CnpjSoftHouse);
    Gerador.wCampo(tcStr, "", "nmRazao", 1, 100, 1, s->NmRazao);
    Gerador.wCampo(tcStr, "", "nmCont", 1, 70, 1, s->NmCont);
    Gerador.wCampo(tcStr, "", "telefone", 1, 13, 1, s->Telefone);
    Gerador.wCampo(tcStr, "", "email", 1, 60, 0, s->email);
    Gerador.wGrupo("/softwareHouse");
  }
  if (lista.Count() > kMaximoSoftwareHouse)
    Gerador.wAlerta("", "softwareHouse", "Lista de Software House",
                    ConverterTextoNativo("Número de ocorrências maior que o máximo permitido - Máximo 99"));
}

void TevtInfoEmpregador::GerarInfoComplementares(pcesS1000::TInfoComplementares& ic) {
  Gerador.wGrupo("infoComplementares");
  if (ic.situacaoPJInst()) {
    Gerador.wGrupo("situacaoPJ");
    Gerador.wCampo(tcStr, "", "indSitPJ", 1, 1, 1, IndSitPJToStr(ic.SituacaoPJ().IndSitPJ));
    Gerador.wGrupo("/situacaoPJ");
  }
  if (ic.situacaoPFInst()) {
    Gerador.wGrupo("situacaoPF");
    Gerador.wCampo(tcStr, "", "indSitPF", 1, 1, 1, IndSitPFToStr(ic.SituacaoPF().IndSitPF));
    Gerador.wGrupo("/situacaoPF");
  }
  Gerador.wGrupo("/infoComplementares");
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TevtInfoEmpregador::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1000, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ModoLancamento = ini.ModoLancamento();
    ini.LerIdeEvento(ideEvento);
    ini.LerIdeEmpregador(ideEmpregador, Configuracoes().Geral()->TipoEmpregador);
    ini.LerIdePeriodo("idePeriodo", infoEmpregador.idePeriodo);
    if (ModoLancamento == mlExclusao) return;

    TInfoCadastro& ic = infoEmpregador.infoCadastro();
    std::string_view sec = "infoCadastro";
    const bool v2x = Layout2x(Configuracoes().Geral()->VersaoDF);
    // The S-1.0 infoCadastro has no name, legal nature, educational or temporary-work entity flags,
    // contact, software houses nor complementary information: there their keys and sections are
    // not read, and the account of the text names each one given as not sent.
    if (v2x) ic.NmRazao = ini.TextoObrigatorio(sec, "nmRazao");  // 2.x writes the name, required
    // Required by every layout: no tax classification, payroll relief or electronic registration
    // is assumed.
    ic.ClassTrib = ini.CodigoObrigatorio(sec, "classTrib", StrToClassTrib);
    if (v2x) ic.NatJurid = ini.Texto(sec, "natJurid");
    // S-1.0 requires both of a legal entity ("exclusivo e obrigatório para PJ"): neither a
    // cooperative nor a building company is assumed. Elsewhere optional: a missing key declares
    // neither. A natural person has no place for them (the writer leaves them out).
    const bool pjS10 = Configuracoes().Geral()->VersaoDF == veS01_00_00 && ideEmpregador.TpInsc == tiCNPJ;
    if (FatoDePJRecusado(Configuracoes().Geral()->VersaoDF, ideEmpregador.TpInsc))
      for (const char* chave : {"indCoop", "indConstr"})
        if (!ini.Texto(sec, chave).empty())
          ini.DependenteSemLugarEm(sec, chave, "ideEmpregador", "tpInsc", TpInscToStr(ideEmpregador.TpInsc));
    ic.IndCoop = pjS10                              ? ini.CodigoObrigatorio(sec, "indCoop", StrToIndCoop)
                 : ini.Texto(sec, "indCoop").empty() ? TInfoCadastro::IndCoopNaoInformado
                                                     : ini.Codigo(sec, "indCoop", "", StrToIndCoop);
    ic.IndConstr = pjS10                                ? ini.CodigoObrigatorio(sec, "indConstr", StrToIndConstr)
                   : ini.Texto(sec, "indConstr").empty() ? TInfoCadastro::IndConstrNaoInformado
                                                         : ini.Codigo(sec, "indConstr", "", StrToIndConstr);
    ic.IndDesFolha = ini.CodigoObrigatorio(sec, "indDesFolha", StrToIndDesFolha);
    // The rural producer's option exists from 2.05.00 on (2.04.x does not read it), for the classes
    // that take it only (OpcaoCPEscrita). Given for another class the event is the same without it:
    // the key is not read, and the account names it with the class given. Optional: a missing key
    // is no option (icpNenhum, not written).
    const TVersaoeSocial versao = Configuracoes().Geral()->VersaoDF;
    const std::string classeDada = " (classTrib informado \"" + ini.Texto(sec, "classTrib") + "\")";
    if (versao == ve02_05_00 || versao == veS01_00_00) {
      if (OpcaoCPEscrita(versao, ic.ClassTrib)) {
        ic.IndOpcCP = ini.Codigo(sec, "indOpcCP", "", StrToIndOpcCP);
      } else {
        ic.IndOpcCP = icpNenhum;
        ini.NaoEnviado(sec, "indOpcCP",
                       (v2x ? std::string("o leiaute 2.05.00 só o envia para classTrib 07, 08 e 21")
                            : std::string("o leiaute S-1.0 só o admite para classTrib 07 e 21 (\"Não preencher se "
                                          "classTrib for diferente de [07, 21]\")")) +
                           classeDada);
      }
    }
    // No key declares a micro or small company, an educational entity nor a temporary-work company:
    // missing, indPorte and indEntEd are not informed; indEtt, required by the 2.x layouts, is an
    // error there. indPorte is an element of S-1.0 only (2.x does not read it), where only "S" is
    // written ("N" is its absence, read as such), and "Não preencher se {classTrib} = [21, 22]":
    // an "S" given for those classes is not sent, and the account names it with the class.
    if (!v2x) {
      ic.IndPorte = ini.Codigo(sec, "indPorte", "N", StrToSimNao);
      if (ic.IndPorte == tpSim && !PorteEscrito(versao, ic.ClassTrib)) {
        ic.IndPorte = tpNao;
        ini.NaoEnviado(sec, "indPorte",
                       "o leiaute S-1.0 não o admite para classTrib 21 e 22 (\"Não preencher se classTrib = [21, 22]\")" +
                           classeDada);
      }
    }
    ic.IndOptRegEletron = ini.CodigoObrigatorio(sec, "indOptRegEletron", StrToIndOptRegEletron);
    if (v2x) {
      ic.IndEntEd = ini.Codigo(sec, "indEntEd", "", StrToSimNaoFacultativo);
      ic.IndEtt = ini.CodigoObrigatorio(sec, "indEtt", StrToSimNaoFacultativo);
      ic.nrRegEtt = ini.Texto(sec, "nrRegEtt");
    }
    // The federative entity's CNPJ under infoCadastro is S-1.0's (2.x has it in infoOP/infoEFR).
    if (!v2x) ic.cnpjEFR = ini.Texto(sec, "cnpjEFR");

    // The exemption is given by any value of its section; its law, certificate and dates are then
    // required.
    sec = "dadosIsencao";
    if (ini.SecaoComValor(sec)) {
      TDadosIsencao& d = ic.DadosIsencao();
      d.IdeMinLei = ini.TextoObrigatorio(sec, "ideMinLei");
      d.NrCertif = ini.TextoObrigatorio(sec, "nrCertif");
      d.DtEmisCertif = ini.DataObrigatoria(sec, "dtEmisCertif");
      d.DtVencCertif = ini.DataObrigatoria(sec, "dtVencCertif");
      d.NrProtRenov = ini.Texto(sec, "nrProtRenov");
      d.DtProtRenov = ini.Data(sec, "dtProtRenov");
      d.DtDou = ini.Data(sec, "dtDou");
      d.PagDou = ini.Texto(sec, "pagDou");
    }

    // 2.x requires the contact person, with name and CPF.
    sec = "contato";
    if (v2x) {
      ic.Contato.NmCtt = ini.TextoObrigatorio(sec, "nmCtt");
      ic.Contato.CpfCtt = ini.TextoObrigatorio(sec, "cpfCtt");
      ic.Contato.FoneFixo = ini.Texto(sec, "foneFixo");
      ic.Contato.FoneCel = ini.Texto(sec, "foneCel");
      ic.Contato.Email = ini.Texto(sec, "email");
    }

    // The public body's entity and its federative entity are read whether or not the SIAFI number
    // is given: 2.x requires the number beside them; S-1.0 has no place for any of them (the writer
    // tells it).
    const bool s10 = Configuracoes().Geral()->VersaoDF == veS01_00_00;
    // Only 2.x writes the group, and only for a public body: its keys are required there alone.
    const bool opEscrito = !s10 && EmpregadorOrgaoPublico(Configuracoes().Geral()->TipoEmpregador);
    TInfoOP& op = ic.InfoOp;
    // The group is a public body's, which the settings tell and no text carries: given by a company
    // or a person it is refused, never read and left out.
    if (!s10 && !opEscrito)
      for (const char* grupo : {"infoOP", "infoEFR", "infoEnte"})
        ini.GrupoDeOutroEmpregador(grupo, "o grupo infoOP (\"Informações relativas a Órgãos Públicos\") e os grupos "
                                          "nele são de um órgão público, e o tipo de empregador configurado não é um "
                                          "órgão público");
    op.nrSiafi = ini.Texto("infoOP", "nrSiafi");
    // Each group is given by any value of its section (by now only where 2.x writes it, or in S-1.0,
    // which tells it as not sent); where it is written its first key is then required, never the
    // group dropped with what it gave.
    sec = "infoEFR";
    if (ini.SecaoComValor(sec)) {
      op.infoEFR.Informado = true;
      op.infoEFR.ideEFR = ini.CodigoObrigatorioSe(opEscrito, sec, "ideEFR", StrToSimNao);
      op.infoEFR.cnpjEFR = ini.Texto(sec, "cnpjEFR");
    }
    sec = "infoEnte";
    if (ini.SecaoComValor(sec)) {
      TInfoEnte& e = op.infoEnte;
      e.nmEnte = ini.TextoObrigatorioSe(opEscrito, sec, "nmEnte");
      e.uf = ini.TextoObrigatorioSe(opEscrito, sec, "uf");
      e.codMunic = ini.Inteiro(sec, "codMunic", 0);
      // Both required in the group: neither an own pension regime nor a branch is assumed.
      e.indRPPS = ini.CodigoObrigatorioSe(opEscrito, sec, "indRPPS", StrToSimNao);
      e.subteto = ini.CodigoObrigatorioSe(opEscrito, sec, "subteto", StrToIdeSubteto);
      e.vrSubteto = ini.DecimalObrigatorioSe(opEscrito, sec, "vrSubteto");
    }
    // Every public body declares its SIAFI number in 2.x (infoOP, required there of a public body):
    // without it the group would go with an empty number, and the schema would refuse it in English.
    if (opEscrito && op.nrSiafi.empty() && !ini.Explorando())
      ini.ChaveExigidaDoEmpregador("infoOP", "nrSiafi", "2.x o exige de um órgão público no grupo infoOP");

    sec = "infoOrgInternacional";
    if (!ini.Texto(sec, "indAcordoIsenMulta").empty())
      ic.InfoOrgInternacional().IndAcordoIsenMulta =
          ini.Codigo(sec, "indAcordoIsenMulta", "0", StrToIndAcordoIsencaoMulta);

    ini.ParaCadaSecaoNumerada("softwareHouse", 2, "cnpjSoftHouse",
                              [&](const std::string& secao, const std::string& cnpj) {
                                TSoftwareHouseCollectionItem* s = ic.SoftwareHouse.New();
                                s->CnpjSoftHouse = cnpj;
                                // Written by 2.x only, where each is required.
                                s->NmRazao = ini.TextoObrigatorioSe(v2x, secao, "nmRazao");
                                s->NmCont = ini.TextoObrigatorioSe(v2x, secao, "nmCont");
                                s->Telefone = ini.TextoObrigatorioSe(v2x, secao, "telefone");
                                s->email = ini.Texto(secao, "email");
                              },
                              TLeitorIniEvento::FimSe(v2x), TLeitorIniEvento::gsNenhum);

    sec = "infoComplementares";
    if (v2x && !ini.Texto(sec, "indSitPJ").empty())
      ic.InfoComplementares.SituacaoPJ().IndSitPJ = ini.Codigo(sec, "indSitPJ", "0", StrToIndSitPJ);
    if (v2x && !ini.Texto(sec, "indSitPF").empty())
      ic.InfoComplementares.SituacaoPF().IndSitPF = ini.Codigo(sec, "indSitPF", "0", StrToIndSitPF);

    if (ModoLancamento == mlAlteracao && ini.SecaoComValor("novaValidade"))
      ini.LerIdePeriodo("novaValidade", infoEmpregador.novaValidade());
  });
}
