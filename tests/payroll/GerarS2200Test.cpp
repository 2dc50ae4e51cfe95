// The S-2200 builder: every mapping row of a complete record, then one table per conversion rule
// (copy, upper case, integer, ordinal, date, yes/no and the rules of their own), the job lookup in
// fptabfun and the error path.
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2200.h"
#include "payroll/records/US2200.h"
#include "platform/FileUtils.h"
#include "platform/FormatSettings.h"
#include "platform/StrUtils.h"
#include "tests/payroll/AdmissaoTestSupport.h"
#include "tests/payroll/EventoGeradoTestSupport.h"

namespace {

using folhatest::AdmissaoTeste;

// Every property of the record, with the values its reader stores (codes already as ordinals).
void Completo(TS2200& r) {
  r.cadIni = "1";
  r.sequencial = "77";
  r.IdeEventoindRetif = "1";
  r.IdeEventoNrRecibo = "1.2.0000000000012345678";
  r.IdeEventoProcEmi = "0";
  r.IdeEventoVerProc = "Folha 3.2";
  r.CpfTrab = "52998224725";
  r.NisTrab = "12345678901";
  r.NmTrab = "João da Conceição";
  r.Sexo = "M";
  r.RacaCor = "1";
  r.EstCiv = "2";
  r.GrauInstr = "07";
  r.IndPriEmpr = "N";
  r.nmSoc = "Joana";
  r.NascimentoDtNascto = "01/02/1980";
  r.NascimentocodMunic = "3550308";
  r.Nascimentouf = "SP";
  r.NascimentoPaisNascto = "105";
  r.NascimentoPaisNac = "106";
  r.NascimentoNmMae = "MariadaSilva";
  r.NascimentoNmPai = "JoséSouza";
  r.CTPSNrCtps = "123456";
  r.CTPSSerieCtps = "001";
  r.CTPSUfCtps = "SP";
  r.RICNrRic = "RIC77";
  r.RICOrgaoEmissor = "SSP RIC";
  r.RICDtExped = "01/01/2001";
  r.RGNrRg = "12.345.678-9";
  r.RGOrgaoEmissor = "SSPSP";
  r.RGDtExped = "01/02/2003";
  r.RNENrRne = "RNE1";
  r.RNEOrgaoEmissor = "DPF";
  r.RNEDtExped = "03/03/2003";
  r.OCNrOc = "OC9";
  r.OCOrgaoEmissor = "CREA";
  r.OCDtExped = "04/04/2004";
  r.OCDtValid = "05/05/2025";
  r.CNHnrRegCnh = "CNH123";
  r.CNHDtExped = "06/06/2006";
  r.CNHufCnh = "rj";
  r.CNHDtValid = "08/08/2028";
  r.CNHdtPriHab = "07/07/2000";
  r.CNHcategoriaCnh = "AB";
  r.BrasilTpLograd = "R";
  r.BrasilDscLograd = "Rua Ávila";
  r.BrasilNrLograd = "100";
  r.BrasilComplemento = "Apto 1";
  r.BrasilBairro = "Centro";
  r.BrasilCep = "01001000";
  r.BrasilcodMunic = "3550309";
  r.Brasiluf = "mg";
  r.ExteriorPaisResid = "600";
  r.ExteriorDscLograd = "Main St";
  r.ExteriorNrLograd = "200";
  r.ExteriorComplemento = "Suite 2";
  r.ExteriorBairro = "Downtown";
  r.ExteriorNmCid = "Lisboa";
  r.ExteriorCodPostal = "1000-1";
  r.TrabEstrangeiroDtChegada = "09/09/2009";
  r.TrabEstrangeiroClassTrabEstrang = "3";
  r.TrabEstrangeiroCasadoBr = "S";
  r.TrabEstrangeiroFilhosBr = "N";
  r.InfoDeficienciaDefFisica = "S";
  r.InfoDeficienciaDefVisual = "N";
  r.InfoDeficienciaDefAuditiva = "s";
  r.InfoDeficienciaDefMental = "n";
  r.InfoDeficienciaDefIntelectual = "0";
  r.InfoDeficienciaReabReadap = "1";
  r.InfoDeficienciainfoCota = "N";
  r.InfoDeficienciaobservacao = "Obs deficiência";
  r.AposentadoriaTrabAposent = "S";
  r.ContatoFonePrinc = "11999998888";
  r.ContatoFoneAlternat = "1133334444";
  r.ContatoEmailPrinc = "princ@x.com";
  r.ContatoEmailAlternat = "alt@x.com";
  r.Matricula = "MAT2";
  r.TpRegTrab = "1";
  r.TpRegPrev = "1";
  r.NrRecInfPrelim = "REC3";
  r.DtAdm = "15/03/2019";
  r.TpAdmissao = "5";
  r.IndAdmissao = "2";
  r.TpRegJor = "1";
  r.NatAtividade = "2";
  r.dtBase = "05";
  r.cnpjSindCategProf = "11222333000262";
  r.FGTSOpcFGTS = "0";
  r.FGTSDtOpcFGTS = "14/02/2014";
  r.hipLeg = "2";
  r.justContr = "Substituição";
  r.tpinclContr = "3";
  r.IdeTomadorServTpInsc = "1";
  r.IdeTomadorServNrInsc = "11222333000181";
  r.IdeTomadorServideEstabVincTpInsc = "3";
  r.IdeTomadorServideEstabVincNrInsc = "11444777000161";
  r.CpfTrabSubst = "22233366638";
  r.aprendTpInsc = "9";
  r.aprendNrInsc = "33444555000166";
  r.InfoEstatutarioIndProvim = "1";
  r.InfoEstatutarioTpProv = "2";
  r.InfoEstatutarioDtNomeacao = "16/04/2016";
  r.InfoEstatutarioDtPosse = "17/04/2016";
  r.InfoEstatutarioDtExercicio = "18/04/2016";
  r.InfoEstatutariotpPlanRP = "1";
  r.InfoEstatutarionrProcJud = "PROC2";
  r.CodCargo = "12";
  r.CodFuncao = "FUNC 2";
  r.CodCateg = "103";
  r.codCarreira = "CAR 9";
  r.dtIngrCarr = "11/11/2011";
  r.RemuneracaoVrSalFx = "1500.50";
  r.RemuneracaoUndSalFixo = "4";
  r.RemuneracaoDscSalVar = "Comissão";
  r.DuracaoTpContr = "2";
  r.DuracaodtTerm = "19/05/2019";
  r.LocalTrabGeralTpInsc = "2";
  r.LocalTrabGeralNrInsc = "11222333000181";
  r.LocalTrabGeralDescComp = "Matriz";
  r.LocalTrabDomTpLograd = "AV";
  r.LocalTrabDomDscLograd = "Avenida Conceição";
  r.LocalTrabDomNrLograd = "300";
  r.LocalTrabDomComplemento = "Casa";
  r.LocalTrabDomBairro = "Jardim";
  r.LocalTrabDomCep = "02002000";
  r.LocalTrabDomCodMunic = "3304557";
  r.LocalTrabDomUf = "rj";
  r.HorContratualQtdHrsSem = "44";
  r.HorContratualTpJornada = "7";
  r.HorContratualDscTpJorn = "Jornada comum";
  r.HorContratualdscJorn = "Segunda a sexta";
  r.HorContratualhorNoturno = "N";
  r.HorContratualtmpParc = "3";
  r.CnpjSindTrab = "11222333000343";
  r.AlvaraJudicialnrProcJud = "PROC 1";
  r.observacao = "Observação geral";
  r.SucessaoVinccnpjEmpregAnt = "11222333000100";
  r.SucessaoVincMatricAnt = "MAT0";
  r.SucessaoVincdtTransf = "12/12/2012";
  r.SucessaoVincobservacao = "Obs sucessão";
  r.transfDomcpfSubstituido = "11144477735";
  r.transfDomMatricAnt = "MAT1";
  r.transfDomdtTransf = "13/01/2013";
  r.AfastamentoDtIniAfast = "10/10/2020";
  r.AfastamentocodMotAfast = "22";
  r.DesligamentoDtDeslig = "20/06/2020";
  r.AdicionarDependentes(0, "2", "Ana Conceição", "01/02/2010", "12345678901", "S", "N", "N", "");
  r.AdicionarDependentes(0, "10", "", "02/03/2012", "", "n", "s", "1", "");
  r.AdicionarHorario(0, "1", "A1", "HORARIO01");
  r.AdicionarHorario(0, "7", "B2", "HORARIO02");
}

class ConstrucaoS2200 : public AdmissaoTeste {
protected:
  ConstrucaoS2200() {
    janela.SetMarcado("cbS2200", true);
    folha.PastaImportacao = "/exp";
  }
  TS2200& Novo() {
    folha.VetorTS2200.push_back(NovoRegistroFolha<TS2200>());
    return *folha.VetorTS2200.back();
  }
  // A new record with only what the layouts always send and the file must state: the race, the
  // category, the regimes, the initial-registration flag, the FGTS option and the union of a CLT
  // worker, the workday regime and the activity, the journey and part-time kinds, the admission
  // indicator and the contract kind.
  TS2200& Minimo() {
    TS2200& r = Novo();
    r.RacaCor = "1";
    r.CodCateg = "101";
    r.TpRegTrab = "1";
    r.TpRegPrev = "1";
    r.cadIni = "0";
    r.cnpjSindCategProf = "11222333000262";
    r.TpAdmissao = "0";
    r.TpRegJor = "0";
    r.NatAtividade = "1";
    r.FGTSOpcFGTS = "0";
    r.HorContratualTpJornada = "0";
    r.HorContratualtmpParc = "0";
    r.IndAdmissao = "1";
    r.DuracaoTpContr = "1";
    r.RemuneracaoVrSalFx = "1000";  // required of a worker under the labour laws not dismissed
    r.RemuneracaoUndSalFixo = "5";
    return r;
  }
  TS2200Collection& Lista() { return *janela.Componente().Eventos()->NaoPeriodicos()->S2200(); }
  TEvtAdmissao& Evento(int i) { return *Lista()[i]->EvtAdmissao(); }
  std::string Mensagem() const { return janela.Mensagens.empty() ? "" : janela.Mensagens.back(); }
  // One complete record changed by Ajustar; its event, or nullptr when the error path ran (its
  // message is then Mensagem()).
  // In S-1.0 the complete record is taken as that layout admits it: an apprentice (its category
  // 103) admitted afresh, without the temporary work, the domestic worker's address and the
  // predecessor's bond its category and kind of admission forbid there.
  TEvtAdmissao* Um(const std::function<void(TS2200&)>& Ajustar) {
    folha.VetorTS2200.clear();
    Completo(Novo());
    if (janela.Componente().Configuracoes()->Geral()->VersaoDF == veS01_00_00) {
      TS2200& r = *folha.VetorTS2200.back();
      r.hipLeg = r.justContr = r.tpinclContr = "";
      r.LocalTrabDomTpLograd = r.LocalTrabDomDscLograd = r.LocalTrabDomNrLograd = r.LocalTrabDomComplemento = "";
      r.LocalTrabDomBairro = r.LocalTrabDomCep = r.LocalTrabDomCodMunic = r.LocalTrabDomUf = "";
      r.SucessaoVinccnpjEmpregAnt = r.SucessaoVincMatricAnt = r.SucessaoVincdtTransf = r.SucessaoVincobservacao = "";
    }
    Ajustar(*folha.VetorTS2200.back());
    janela.Mensagens.clear();
    folha.GerarEventosSelecionados();
    return Lista().Count() == 1 ? &Evento(0) : nullptr;
  }
  // Expects the error path for the one record, with the field and value in its message.
  void EsperarErro(const std::function<void(TS2200&)>& Ajustar, const std::string& Trecho) {
    EXPECT_EQ(Um(Ajustar), nullptr);
    ASSERT_FALSE(janela.Mensagens.empty());
    EXPECT_EQ(Mensagem().rfind("Erro Arquivo S2200.ini: GerarS2200, registro 1: ", 0), 0u) << Mensagem();
    EXPECT_NE(Mensagem().find(Trecho), std::string::npos) << Mensagem();
  }
};

TEST_F(ConstrucaoS2200, EveryMappingRowOfACompleteRecord) {
  janela.SetIndice("cbTEmpregador", 2);
  TEvtAdmissao* ev = Um([](TS2200&) {});
  ASSERT_NE(ev, nullptr) << Mensagem();
  EXPECT_TRUE(janela.Mensagens.empty());
  const TEvtAdmissao& e = *ev;
  EXPECT_EQ(e.Id, "");
  EXPECT_EQ(e.Sequencial, 0);
  EXPECT_EQ(e.IdeEvento.ProcEmi, peAplicEmpregador);
  EXPECT_EQ(e.IdeEvento.indRetif, ireRetificacao);
  EXPECT_EQ(e.IdeEvento.NrRecibo, "1.2.0000000000012345678");
  EXPECT_EQ(e.IdeEvento.VerProc, "Folha3.2");
  EXPECT_EQ(e.IdeEmpregador.TpInsc, tiCPF);
  EXPECT_EQ(e.IdeEmpregador.NrInsc, "12345678000190");

  const TTrabalhador& t = e.Trabalhador;
  EXPECT_EQ(t.CpfTrab, "52998224725");
  EXPECT_EQ(t.NisTrab, "12345678901");
  EXPECT_EQ(t.NmTrab, "João da Conceição");
  EXPECT_EQ(t.Sexo, "M");
  EXPECT_EQ(t.RacaCor, 1);
  EXPECT_EQ(t.EstCiv, 2);
  EXPECT_EQ(t.GrauInstr, "07");
  EXPECT_EQ(t.IndPriEmpr, snfNao);
  EXPECT_EQ(t.nmSoc, "Joana");
  EXPECT_EQ(t.Nascimento.dtNascto, EncodeDate(1980, 2, 1));
  EXPECT_EQ(t.Nascimento.codMunic, 3550308);
  EXPECT_EQ(t.Nascimento.UF, "SP");
  EXPECT_EQ(t.Nascimento.PaisNascto, "105");
  EXPECT_EQ(t.Nascimento.PaisNac, "106");
  EXPECT_EQ(t.Nascimento.NmMae, "MariadaSilva");
  EXPECT_EQ(t.Nascimento.NmPai, "JoséSouza");
  const TDocumentos& d = t.Documentos;
  EXPECT_EQ(d.CTPS.NrCtps, "123456");
  EXPECT_EQ(d.CTPS.SerieCtps, "001");
  EXPECT_EQ(d.CTPS.UfCtps, "SP");
  EXPECT_EQ(d.RIC.NrRic, "RIC77");
  EXPECT_EQ(d.RIC.OrgaoEmissor, "SSP RIC");
  EXPECT_EQ(d.RIC.DtExped, EncodeDate(2001, 1, 1));
  EXPECT_EQ(d.RG.NrRg, "12.345.678-9");
  EXPECT_EQ(d.RG.OrgaoEmissor, "SSPSP");
  EXPECT_EQ(d.RG.DtExped, EncodeDate(2003, 2, 1));
  EXPECT_EQ(d.RNE.NrRne, "RNE1");
  EXPECT_EQ(d.RNE.OrgaoEmissor, "DPF");
  EXPECT_EQ(d.RNE.DtExped, EncodeDate(2003, 3, 3));
  EXPECT_EQ(d.OC.NrOc, "OC9");
  EXPECT_EQ(d.OC.OrgaoEmissor, "CREA");
  EXPECT_EQ(d.OC.DtExped, EncodeDate(2004, 4, 4));
  EXPECT_EQ(d.OC.DtValid, EncodeDate(2025, 5, 5));
  EXPECT_EQ(d.CNH.nrRegCnh, "CNH123");
  EXPECT_EQ(d.CNH.DtExped, EncodeDate(2006, 6, 6));
  EXPECT_EQ(d.CNH.ufCnh, "RJ");
  EXPECT_EQ(d.CNH.DtValid, EncodeDate(2028, 8, 8));
  EXPECT_EQ(d.CNH.dtPriHab, EncodeDate(2000, 7, 7));
  EXPECT_EQ(d.CNH.categoriaCnh, cnAB);
  const TBrasil& b = t.Endereco.Brasil;
  EXPECT_EQ(b.TpLograd, "R");
  EXPECT_EQ(b.DscLograd, "Rua Ávila");
  EXPECT_EQ(b.NrLograd, "100");
  EXPECT_EQ(b.Complemento, "Apto 1");
  EXPECT_EQ(b.Bairro, "Centro");
  EXPECT_EQ(b.Cep, "01001000");
  EXPECT_EQ(b.CodMunic, 3550309);
  EXPECT_EQ(b.UF, "MG");
  const TExterior& x = t.Endereco.Exterior;
  EXPECT_EQ(x.PaisResid, "600");
  EXPECT_EQ(x.DscLograd, "Main St");
  EXPECT_EQ(x.NrLograd, "200");
  EXPECT_EQ(x.Complemento, "Suite 2");
  EXPECT_EQ(x.Bairro, "Downtown");
  EXPECT_EQ(x.NmCid, "Lisboa");
  EXPECT_EQ(x.CodPostal, "1000-1");
  EXPECT_FALSE(t.ExtrangeiroSN);
  EXPECT_EQ(t.TrabEstrangeiro.DtChegada, EncodeDate(2009, 9, 9));
  EXPECT_EQ(t.TrabEstrangeiro.ClassTrabEstrang, ctAsilado);  // the layout's code 3
  EXPECT_EQ(t.TrabEstrangeiro.CasadoBr, "S");
  EXPECT_EQ(t.TrabEstrangeiro.FilhosBr, "N");
  const TInfoDeficiencia& def = t.InfoDeficiencia;
  EXPECT_EQ(def.DefFisica, tpSim);
  EXPECT_EQ(def.DefVisual, tpNao);
  EXPECT_EQ(def.DefAuditiva, tpSim);
  EXPECT_EQ(def.DefMental, tpNao);
  EXPECT_EQ(def.DefIntelectual, tpSim);
  EXPECT_EQ(def.ReabReadap, tpNao);
  EXPECT_EQ(def.infoCota, snfNao);
  EXPECT_EQ(def.Observacao, "Obs deficiência");
  ASSERT_EQ(t.Dependente.Count(), 2);
  const TDependenteCollectionItem& d0 = *t.Dependente[0];
  const TDependenteCollectionItem& d1 = *t.Dependente[1];
  EXPECT_EQ(d0.tpDep, tdFilhoOuEnteado);
  EXPECT_EQ(d0.nmDep, "Ana Conceição");
  EXPECT_EQ(d0.dtNascto, EncodeDate(2010, 2, 1));
  EXPECT_EQ(d0.cpfDep, "12345678901");
  EXPECT_EQ(d0.depIRRF, tpSim);
  EXPECT_EQ(d0.depSF, tpNao);
  EXPECT_EQ(d0.incTrab, tpNao);
  EXPECT_EQ(d0.sexoDep, "");
  EXPECT_EQ(d1.tpDep, tdAgregadoOutros);
  EXPECT_EQ(d1.nmDep, "");
  EXPECT_EQ(d1.cpfDep, "");
  EXPECT_EQ(d1.depIRRF, tpNao);
  EXPECT_EQ(d1.depSF, tpSim);
  EXPECT_EQ(d1.incTrab, tpNao);
  EXPECT_EQ(t.Aposentadoria.TrabAposent, tpSim);
  EXPECT_EQ(t.Contato.FonePrinc, "11999998888");
  EXPECT_EQ(t.Contato.FoneAlternat, "1133334444");
  EXPECT_EQ(t.Contato.EmailPrinc, "princ@x.com");
  EXPECT_EQ(t.Contato.EmailAlternat, "alt@x.com");

  const TVinculo& v = e.Vinculo;
  EXPECT_EQ(v.matricula, "MAT2");
  EXPECT_EQ(v.tpRegTrab, trCLT);
  EXPECT_EQ(v.tpRegPrev, rpRPPS);
  EXPECT_EQ(v.nrRecInfPrelim, "REC3");
  EXPECT_EQ(v.cadIni, tpNao);
  const TInfoCeletista& c = v.infoRegimeTrab.InfoCeletista;
  EXPECT_EQ(c.DtAdm, EncodeDate(2019, 3, 15));
  EXPECT_EQ(c.TpAdmissao, taMudancaDeCPF);
  EXPECT_EQ(c.IndAdmissao, iaDecorrenteDecisaoJudicial);
  EXPECT_EQ(c.TpRegJor, rjAtividadeExtEspecificadaIncisoIArt62CLT);
  EXPECT_EQ(c.NatAtividade, navRural);
  EXPECT_EQ(c.dtBase, 5);
  EXPECT_EQ(c.cnpjSindCategProf, "11222333000262");
  EXPECT_EQ(c.FGTS.OpcFGTS, ofOptante);
  EXPECT_EQ(c.FGTS.DtOpcFGTS, EncodeDate(2014, 2, 14));
  const TTrabTemporario& tmp = c.TrabTemporario;
  EXPECT_EQ(tmp.hipLeg, 2);
  EXPECT_EQ(tmp.justContr, "Substituição");
  EXPECT_EQ(tmp.tpinclContr, icContratacaoSuperior3Meses);
  EXPECT_EQ(tmp.IdeTomadorServ.TpInsc, tiCNPJ);
  EXPECT_EQ(tmp.IdeTomadorServ.NrInsc, "11222333000181");
  EXPECT_EQ(tmp.IdeTomadorServ.ideEstabVinc.TpInsc, tiCAEPF);
  EXPECT_EQ(tmp.IdeTomadorServ.ideEstabVinc.NrInsc, "11444777000161");
  ASSERT_EQ(tmp.IdeTrabSubstituido.Count(), 1);
  EXPECT_EQ(tmp.IdeTrabSubstituido[0]->CpfTrabSubst, "22233366638");
  EXPECT_EQ(c.aprend.TpInsc, tiCPF);  // the employer kind's, not the file's "9"
  EXPECT_EQ(c.aprend.NrInsc, "33444555000166");
  // The statutory group is not mapped: each of its values is named in the Log, with the reason.
  const TInfoEstatutario& est = v.infoRegimeTrab.InfoEstatutario;
  EXPECT_EQ(est.dtNomeacao, 0);
  EXPECT_EQ(est.dtExercicio, 0);
  EXPECT_EQ(est.infoDecJud.nrProcJud, "");
  const std::string motivo =
      ": não será enviado; o leiaute admite um só regime de trabalho, e foi enviado o celetista, [infoCeletista].";
  for (const char* linha :
       {"S-2200: [infoEstatutario] IndProvim, valor \"1\"", "S-2200: [infoEstatutario] TpProv, valor \"2\"",
        "S-2200: [infoEstatutario] DtNomeacao, valor \"16/04/2016\"",
        "S-2200: [infoEstatutario] DtPosse, valor \"17/04/2016\"",
        "S-2200: [infoEstatutario] DtExercicio, valor \"18/04/2016\"", "S-2200: [infoEstatutario] tpPlanRP, valor \"1\"",
        "S-2200: [infoEstatutario] nrProcJud, valor \"PROC2\""})
    EXPECT_EQ(std::count(janela.Log.begin(), janela.Log.end(), linha + motivo), 1) << linha;

  const TInfoContrato& k = v.infoContrato;
  EXPECT_EQ(k.nmCargo, "ANALISTA");
  EXPECT_EQ(k.CBOCargo, "252105");
  EXPECT_EQ(k.CodCargo, "");
  EXPECT_EQ(k.nmFuncao, "");
  EXPECT_EQ(k.CBOFuncao, "");
  EXPECT_EQ(k.CodFuncao, "FUNC 2");
  EXPECT_EQ(k.CodCateg, 103);
  EXPECT_EQ(k.codCarreira, "CAR9");
  EXPECT_EQ(k.dtIngrCarr, EncodeDate(2011, 11, 11));
  EXPECT_DOUBLE_EQ(k.Remuneracao.VrSalFx, 1500.5);
  EXPECT_EQ(k.Remuneracao.UndSalFixo, sfPorMes);
  EXPECT_EQ(k.Remuneracao.DscSalVar, "Comissão");
  EXPECT_EQ(k.Duracao.TpContr, PrazoDeterminadoVincOcDeUmFato);
  EXPECT_EQ(k.Duracao.dtTerm, EncodeDate(2019, 5, 19));
  EXPECT_EQ(k.LocalTrabalho.LocalTrabGeral.TpInsc, tiCAEPF);
  EXPECT_EQ(k.LocalTrabalho.LocalTrabGeral.NrInsc, "11222333000181");
  EXPECT_EQ(k.LocalTrabalho.LocalTrabGeral.DescComp, "Matriz");
  const TLocalTrabDom& dom = k.LocalTrabalho.LocalTrabDom;
  EXPECT_EQ(dom.TpLograd, "AV");
  EXPECT_EQ(dom.DscLograd, "Avenida Conceição");
  EXPECT_EQ(dom.NrLograd, "300");
  EXPECT_EQ(dom.Complemento, "Casa");
  EXPECT_EQ(dom.Bairro, "Jardim");
  EXPECT_EQ(dom.Cep, "02002000");
  EXPECT_EQ(dom.CodMunic, 3304557);
  EXPECT_EQ(dom.Uf, "RJ");
  const THorContratual& h = k.HorContratual;
  EXPECT_DOUBLE_EQ(h.qtdHrsSem, 44);
  EXPECT_EQ(h.tpJornada, tjDemaisTiposJornada);
  EXPECT_EQ(h.dscTpJorn, "Jornada comum");
  EXPECT_EQ(h.tmpParc, tpLimitado26HorasSemanais);
  EXPECT_EQ(h.horNoturno, snfNao);
  EXPECT_EQ(h.dscJorn, "");  // S-1.0's alone (DescriptionOfTheWorkingDayOnlyInS10)
  ASSERT_EQ(h.horario.Count(), 2);
  EXPECT_EQ(h.horario[0]->Dia, diTercaFeira);
  EXPECT_EQ(h.horario[0]->CodHorContrat, "A1");
  EXPECT_EQ(h.horario[1]->Dia, diDiaVariavel);
  EXPECT_EQ(h.horario[1]->CodHorContrat, "B2");
  ASSERT_EQ(k.FiliacaoSindical.Count(), 1);
  EXPECT_EQ(k.FiliacaoSindical[0]->CnpjSindTrab, "11222333000343");
  EXPECT_EQ(k.AlvaraJudicial.NrProcJud, "PROC 1");
  ASSERT_EQ(k.observacoes.Count(), 1);
  EXPECT_EQ(k.observacoes[0]->observacao, "Observação geral");

  EXPECT_EQ(v.sucessaoVinc.cnpjEmpregAnt(), "11222333000100");
  EXPECT_EQ(v.sucessaoVinc.matricAnt, "MAT0");
  EXPECT_EQ(v.sucessaoVinc.dtTransf, EncodeDate(2012, 12, 12));
  EXPECT_EQ(v.sucessaoVinc.observacao, "Obs sucessão");
  EXPECT_EQ(v.transfDom.cpfSubstituido, "11144477735");
  EXPECT_EQ(v.transfDom.matricAnt, "MAT1");
  EXPECT_EQ(v.transfDom.dtTransf, EncodeDate(2013, 1, 13));
  EXPECT_EQ(v.afastamento.DtIniAfast, EncodeDate(2020, 10, 10));
  EXPECT_EQ(v.afastamento.codMotAfast, mtvParticipacaoCNPS);
  EXPECT_EQ(v.desligamento.DtDeslig, EncodeDate(2020, 6, 20));

  EXPECT_EQ(janela.Compactados, std::vector<std::string>{"/exp/S2200.ini"});
  EXPECT_EQ(janela.Paineis[4], "S2200.ini: 0 - de - 0");
  // The record keeps its texts.
  const TS2200& r = *folha.VetorTS2200[0];
  EXPECT_EQ(r.IdeEventoVerProc, "Folha 3.2");
  EXPECT_EQ(r.codCarreira, "CAR 9");
  EXPECT_EQ(r.RemuneracaoVrSalFx, "1500.50");
  EXPECT_EQ(r.sequencial, "77");
}

TEST_F(ConstrucaoS2200, AnEmptyRecordLeavesTheEventAsCreated) {
  // Only what the layout always sends and the file must state is given.
  Minimo();
  folha.GerarEventosSelecionados();
  ASSERT_EQ(Lista().Count(), 1) << Mensagem();
  EXPECT_TRUE(janela.Mensagens.empty());  // no job lookup, no CBO box
  const TEvtAdmissao& e = Evento(0);
  EXPECT_EQ(e.IdeEvento.VerProc, "1.0");
  EXPECT_EQ(e.IdeEvento.indRetif, ireOriginal);
  EXPECT_EQ(e.Trabalhador.CpfTrab, "");
  EXPECT_EQ(e.Trabalhador.RacaCor, 1);
  EXPECT_EQ(e.Trabalhador.Nascimento.dtNascto, 0);
  EXPECT_EQ(e.Trabalhador.Documentos.CNH.categoriaCnh, cnA);
  EXPECT_EQ(e.Trabalhador.Dependente.Count(), 0);
  // A file that says nothing states no disability and no retirement, and leaves the first job out.
  const TInfoDeficiencia& def = e.Trabalhador.InfoDeficiencia;
  for (tpSimNao f : {def.DefFisica, def.DefVisual, def.DefAuditiva, def.DefMental, def.DefIntelectual,
                     def.ReabReadap, e.Trabalhador.Aposentadoria.TrabAposent})
    EXPECT_EQ(f, tpNao);
  EXPECT_EQ(def.infoCota, snfNada);  // not stated: not sent
  EXPECT_EQ(e.Trabalhador.IndPriEmpr, snfNada);
  const TVinculo& v = e.Vinculo;
  EXPECT_EQ(v.cadIni, tpSim);
  EXPECT_EQ(v.infoRegimeTrab.InfoCeletista.DtAdm, 0);
  EXPECT_EQ(v.infoRegimeTrab.InfoCeletista.TrabTemporario.hipLeg, 0);
  EXPECT_EQ(v.infoRegimeTrab.InfoCeletista.TrabTemporario.IdeTrabSubstituido.Count(), 0);
  EXPECT_EQ(v.infoContrato.nmCargo, "");
  EXPECT_EQ(v.infoContrato.CodCateg, 101);
  EXPECT_EQ(v.infoContrato.HorContratual.horNoturno, snfNada);
  EXPECT_EQ(v.infoContrato.HorContratual.horario.Count(), 0);
  EXPECT_EQ(v.infoContrato.FiliacaoSindical.Count(), 0);
  EXPECT_EQ(v.infoContrato.observacoes.Count(), 0);
  EXPECT_EQ(v.afastamento.DtIniAfast, 0);
}

TEST_F(ConstrucaoS2200, EveryRecordIsNumberedWithoutIdAndTheRecordsStayAsRead) {
  for (const char* versao : {" 2 . 5 ", "", "3.0"}) {
    TS2200& r = Minimo();
    r.sequencial = "9";
    r.IdeEventoVerProc = versao;
  }
  folha.VetorTS2200[1]->CpfTrab = "";  // no CPF test
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    folha.GerarEventosSelecionados();
    ASSERT_EQ(Lista().Count(), 3) << Mensagem();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Evento(i).Sequencial, i);
      EXPECT_EQ(Evento(i).Id, "");
      EXPECT_EQ(folha.VetorTS2200[i]->sequencial, "9");
    }
    EXPECT_EQ(Evento(0).IdeEvento.VerProc, "2.5");
    EXPECT_EQ(Evento(1).IdeEvento.VerProc, "1.0");
    EXPECT_EQ(Evento(2).IdeEvento.VerProc, "3.0");
  }
  EXPECT_EQ(folha.VetorTS2200[0]->IdeEventoVerProc, " 2 . 5 ");
  EXPECT_EQ(janela.Compactados, (std::vector<std::string>{"/exp/S2200.ini", "/exp/S2200.ini"}));
}

TEST_F(ConstrucaoS2200, AnEmptyArrayAddsNoEventButItsFileEntry) {
  folha.GerarEventosSelecionados();
  EXPECT_EQ(Lista().Count(), 0);
  EXPECT_EQ(janela.Compactados, std::vector<std::string>{"/exp/S2200.ini"});
}

// ---- One table per rule ---------------------------------------------------------------------------

using FSetar = std::function<void(TS2200&, const std::string&)>;

// A row of the mapping: its field as the error names it, how the test sets it and reads it back.
template <class T>
struct Linha {
  const char* campo;
  FSetar setar;
  std::function<T(const TEvtAdmissao&)> ler;
};

#define CAMPO(propriedade) [](TS2200& r, const std::string& v) { r.propriedade = v; }
#define DEPENDENTE(propriedade) [](TS2200& r, const std::string& v) { r.ListaDependentes[0]->propriedade = v; }

// An optional yes/no the builder always informs, as the yes/no rows compare it.
tpSimNao Informado(tpSimNaoFacultativo v) {
  EXPECT_NE(v, snfNada);
  return v == snfSim ? tpSim : tpNao;
}

TEST_F(ConstrucaoS2200, YesNoRows) {
  const Linha<tpSimNao> linhas[] = {
      {"[trabalhador] IndPriEmpr", CAMPO(IndPriEmpr), [](const TEvtAdmissao& e) { return Informado(e.Trabalhador.IndPriEmpr); }},
      {"[infoDeficiencia] DefFisica", CAMPO(InfoDeficienciaDefFisica),
       [](const TEvtAdmissao& e) { return e.Trabalhador.InfoDeficiencia.DefFisica; }},
      {"[infoDeficiencia] DefVisual", CAMPO(InfoDeficienciaDefVisual),
       [](const TEvtAdmissao& e) { return e.Trabalhador.InfoDeficiencia.DefVisual; }},
      {"[infoDeficiencia] DefAuditiva", CAMPO(InfoDeficienciaDefAuditiva),
       [](const TEvtAdmissao& e) { return e.Trabalhador.InfoDeficiencia.DefAuditiva; }},
      {"[infoDeficiencia] DefMental", CAMPO(InfoDeficienciaDefMental),
       [](const TEvtAdmissao& e) { return e.Trabalhador.InfoDeficiencia.DefMental; }},
      {"[infoDeficiencia] DefIntelectual", CAMPO(InfoDeficienciaDefIntelectual),
       [](const TEvtAdmissao& e) { return e.Trabalhador.InfoDeficiencia.DefIntelectual; }},
      {"[infoDeficiencia] ReabReadap", CAMPO(InfoDeficienciaReabReadap),
       [](const TEvtAdmissao& e) { return e.Trabalhador.InfoDeficiencia.ReabReadap; }},
      {"[infoDeficiencia] infoCota", CAMPO(InfoDeficienciainfoCota),
       [](const TEvtAdmissao& e) { return Informado(e.Trabalhador.InfoDeficiencia.infoCota); }},
      {"[dependente01] depIRRF", DEPENDENTE(depIRRF),
       [](const TEvtAdmissao& e) { return e.Trabalhador.Dependente[0]->depIRRF; }},
      {"[dependente01] depSF", DEPENDENTE(depSF), [](const TEvtAdmissao& e) { return e.Trabalhador.Dependente[0]->depSF; }},
      {"[dependente01] incTrab", DEPENDENTE(incTrab),
       [](const TEvtAdmissao& e) { return e.Trabalhador.Dependente[0]->incTrab; }},
  };
  const struct {
    const char* texto;
    tpSimNao valor;
  } valores[] = {{"S", tpSim}, {"s", tpSim}, {"N", tpNao}, {"n", tpNao}, {"0", tpSim}, {"1", tpNao}};
  for (const auto& l : linhas) {
    SCOPED_TRACE(l.campo);
    for (const auto& v : valores) {
      SCOPED_TRACE(v.texto);
      TEvtAdmissao* e = Um([&](TS2200& r) { l.setar(r, v.texto); });
      ASSERT_NE(e, nullptr) << Mensagem();
      EXPECT_EQ(l.ler(*e), v.valor);
    }
    EsperarErro([&](TS2200& r) { l.setar(r, "X"); }, std::string("campo ") + l.campo + ", valor \"X\"");
    EsperarErro([&](TS2200& r) { l.setar(r, "2"); }, std::string("campo ") + l.campo + ", valor \"2\"");
  }
  // A dependant's flags are required; the worker's are "no" when the file is silent.
  EsperarErro([](TS2200& r) { r.ListaDependentes[0]->depIRRF = ""; }, "campo [dependente01] depIRRF, valor \"\"");
  EsperarErro([](TS2200& r) { r.ListaDependentes[1]->incTrab = ""; }, "campo [dependente02] incTrab, valor \"\"");
  // A worker with a disability states every flag: one left out is refused naming it, never "no".
  EsperarErro([](TS2200& r) { r.InfoDeficienciaDefFisica = ""; },
              "campo [infoDeficiencia] DefFisica, valor \"\": valor não informado");
}

// The description of the working day exists in S-1.0 only: there it is sent; for a 2.x layout it is
// named in the Log as the file writes it, and not sent.
// S-1.0: the category decides the apprentice's employer (103 only), the temporary work (106 only),
// the employer's establishment (all but 104) and the domestic or temporary worker's address (104,
// 106); the kind of admission decides the predecessor's bond. The INI road's rules, each key named as
// the file writes it, the codes by the file's own. 2.x sets none of them (the complete record, an
// apprentice with all of these groups, is built there: EveryMappingRowOfACompleteRecord).
TEST_F(ConstrucaoS2200, InS10TheCategoryAndTheKindOfAdmissionDecideTheGroups) {
  janela.Componente().Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  const auto endereco = [](TS2200& r) {
    r.LocalTrabDomDscLograd = "Avenida Conceição";
    r.LocalTrabDomNrLograd = "300";
    r.LocalTrabDomCep = "02002000";
    r.LocalTrabDomCodMunic = "3304557";
    r.LocalTrabDomUf = "rj";
  };
  // An apprentice admitted afresh: the complete record as Um takes it in S-1.0.
  const auto aprendiz = [](TS2200& r) { r.TpAdmissao = "0"; };  // the file's kind 1
  TEvtAdmissao* e = Um(aprendiz);
  ASSERT_NE(e, nullptr) << Mensagem();
  EXPECT_EQ(e->Vinculo.infoRegimeTrab.InfoCeletista.aprend.NrInsc, "33444555000166");
  // A temporary worker (dismissed: the address is then optional), with its address.
  e = Um([&](TS2200& r) {
    aprendiz(r);
    r.aprendTpInsc = r.aprendNrInsc = "";
    r.CodCateg = "106";
    r.hipLeg = "2";
    r.justContr = "Substituição";
    endereco(r);
  });
  ASSERT_NE(e, nullptr) << Mensagem();
  EXPECT_EQ(e->Vinculo.infoRegimeTrab.InfoCeletista.TrabTemporario.hipLeg, 2);
  EXPECT_EQ(e->Vinculo.infoContrato.LocalTrabalho.LocalTrabDom.DscLograd, "Avenida Conceição");
  // A domestic worker not dismissed: the address alone.
  const auto domestico = [&](TS2200& r) {
    aprendiz(r);
    r.aprendTpInsc = r.aprendNrInsc = "";
    r.CodCateg = "104";
    r.DesligamentoDtDeslig = "";
    r.LocalTrabGeralTpInsc = r.LocalTrabGeralNrInsc = r.LocalTrabGeralDescComp = "";
    endereco(r);
  };
  e = Um(domestico);
  ASSERT_NE(e, nullptr) << Mensagem();
  EXPECT_EQ(e->Vinculo.infoContrato.LocalTrabalho.LocalTrabGeral.NrInsc, "");
  EXPECT_EQ(e->Vinculo.infoContrato.LocalTrabalho.LocalTrabDom.Cep, "02002000");

  const auto mais = [](std::function<void(TS2200&)> a, std::function<void(TS2200&)> b) {
    return [a, b](TS2200& r) {
      a(r);
      b(r);
    };
  };
  const struct {
    std::function<void(TS2200&)> ajustar;
    std::string erro;
  } recusas[] = {
      {mais(aprendiz, [](TS2200& r) { r.CodCateg = "101"; }),
       "campo [aprend] NrInsc, valor \"33444555000166\": informado com [infoContrato] CodCateg \"101\", que não o "
       "admite no leiaute S-1.0"},
      {mais(aprendiz, [](TS2200& r) {
         r.aprendTpInsc = r.aprendNrInsc = "";
         r.CodCateg = "1";  // the file's 101
         r.hipLeg = "2";
       }),
       "campo [trabTemporario] hipLeg, valor \"2\": informado com [infoContrato] CodCateg \"1\", que não o admite "
       "no leiaute S-1.0"},
      {mais(aprendiz, [](TS2200& r) { r.LocalTrabDomDscLograd = "Rua A"; }),
       "campo [localTrabDom] DscLograd, valor \"Rua A\": informado com [infoContrato] CodCateg \"103\", que não o "
       "admite no leiaute S-1.0"},
      {mais(domestico, [](TS2200& r) { r.LocalTrabDomDscLograd = r.LocalTrabDomNrLograd = r.LocalTrabDomCep =
                                           r.LocalTrabDomCodMunic = r.LocalTrabDomUf = ""; }),
       "campo [localTrabDom] DscLograd, valor \"\": valor não informado; o leiaute o exige com [infoContrato] "
       "CodCateg \"104\""},
      {mais(domestico, [](TS2200& r) { r.LocalTrabGeralNrInsc = "11222333000181"; }),
       "campo [LocalTrabGeral] NrInsc, valor \"11222333000181\": informado com [infoContrato] CodCateg \"104\", que "
       "não o admite no leiaute S-1.0"},
      {mais(aprendiz, [](TS2200& r) {
         r.DesligamentoDtDeslig = r.LocalTrabGeralNrInsc = r.LocalTrabGeralTpInsc = r.LocalTrabGeralDescComp = "";
       }),
       "campo [LocalTrabGeral] NrInsc, valor \"\": valor não informado; o leiaute o exige com [infoContrato] "
       "CodCateg \"103\""},
      {mais(aprendiz, [](TS2200& r) { r.TpAdmissao = "1"; }),
       "campo [sucessaoVinc] cnpjEmpregAnt, valor \"\": valor não informado; o leiaute o exige com [infoCeletista] "
       "TpAdmissao \"2\""},
      {mais(aprendiz, [](TS2200& r) {
         r.SucessaoVinccnpjEmpregAnt = "11222333000100";
         r.SucessaoVincdtTransf = "12/12/2012";
       }),
       "campo [sucessaoVinc] cnpjEmpregAnt, valor \"11222333000100\": informado com [infoCeletista] TpAdmissao "
       "\"1\", que não o admite no leiaute S-1.0"},
  };
  for (const auto& k : recusas) {
    SCOPED_TRACE(k.erro);
    EsperarErro(k.ajustar, k.erro);
  }
}

TEST_F(ConstrucaoS2200, DescriptionOfTheWorkingDayOnlyInS10) {
  for (TVersaoeSocial v : {ve02_05_00, veS01_00_00}) {
    SCOPED_TRACE(v == veS01_00_00 ? "S-1.0" : "2.05.00");
    janela.Componente().Configuracoes()->Geral()->VersaoDF = v;
    janela.Log.clear();
    TEvtAdmissao* e = Um([](TS2200&) {});
    ASSERT_NE(e, nullptr) << Mensagem();
    EXPECT_EQ(e->Vinculo.infoContrato.HorContratual.dscJorn, v == veS01_00_00 ? "Segunda a sexta" : "");
    const std::string linha = "S-2200: [HorContratual] dscJornada não cabe no leiaute 2.05.00 e não será enviado.";
    EXPECT_EQ(std::count(janela.Log.begin(), janela.Log.end(), linha), v == veS01_00_00 ? 0 : 1);
  }
}

// 2.x describes the kind of journey of kind 9 alone: the payroll's description given with another
// kind is not sent, and the Log names it (the INI reader refuses the same text naming both keys).
TEST_F(ConstrucaoS2200, A2xJourneyDescriptionOfAnotherKindIsNamedInTheLog) {
  janela.Componente().Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  for (const auto& [ordinal, escrito] : {std::pair<std::string, bool>{"7", true}, {"1", false}}) {
    SCOPED_TRACE(ordinal);
    TEvtAdmissao* e = Um([o = ordinal](TS2200& r) { r.HorContratualTpJornada = o; });
    ASSERT_NE(e, nullptr) << Mensagem();
    ASSERT_TRUE(e->GerarXML());
    EXPECT_EQ(e->XML().find("<dscTpJorn>Jornada comum</dscTpJorn>") != std::string::npos, escrito) << e->XML();
    EXPECT_EQ(e->AlertasLeiaute().Text().find(
                  "S-2200: dscTpJorn só cabe ao tipo de jornada 9 (tpJornada 2) e não será enviado") != std::string::npos,
              !escrito)
        << e->AlertasLeiaute().Text();
  }
}

// A record whose disability flags are all N: the group is not sent, and the Log names it with the
// keys given; infoCota S then states a quota S-1.0 refuses ("Somente pode ser informado [S] se pelo
// menos um dos campos ... [S]"), which 2.x does not check.
TEST_F(ConstrucaoS2200, DisabilityFlagsAllNoAreNamedInTheLogAndAQuotaWithoutOneRefusedInS10) {
  const auto semDeficiencia = [](const char* cota) {
    return [cota](TS2200& r) {
      r.InfoDeficienciaDefFisica = r.InfoDeficienciaDefVisual = r.InfoDeficienciaDefAuditiva = "N";
      r.InfoDeficienciaDefMental = r.InfoDeficienciaDefIntelectual = r.InfoDeficienciaReabReadap = "N";
      r.InfoDeficienciainfoCota = cota;
    };
  };
  for (TVersaoeSocial v : {ve02_05_00, veS01_00_00})
    for (const char* cota : {"N", "S"}) {
      SCOPED_TRACE(std::string(v == veS01_00_00 ? "S-1.0 " : "2.05.00 ") + cota);
      janela.Componente().Configuracoes()->Geral()->VersaoDF = v;
      if (v == veS01_00_00 && std::string(cota) == "S") {
        EsperarErro(semDeficiencia(cota), "campo [infoDeficiencia] infoCota, valor \"S\": S com todas as deficiências e "
                                          "ReabReadap N: o leiaute S-1.0 não o admite");
        continue;
      }
      TEvtAdmissao* e = Um(semDeficiencia(cota));
      ASSERT_NE(e, nullptr) << Mensagem();
      ASSERT_TRUE(e->GerarXML());
      EXPECT_EQ(e->XML().find("<infoDeficiencia>"), std::string::npos);
      EXPECT_NE(e->AlertasLeiaute().Text().find("S-2200: infoDeficiencia sem deficiência informada (defFisica, defVisual, "
                                                "defAuditiva, defMental, defIntelectual, reabReadap, infoCota, observacao)"),
                std::string::npos)
          << e->AlertasLeiaute().Text();
    }
  // A record without the section: nothing to name.
  janela.Componente().Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  TEvtAdmissao* e = Um([](TS2200& r) {
    r.InfoDeficienciaDefFisica = r.InfoDeficienciaDefVisual = r.InfoDeficienciaDefAuditiva = "";
    r.InfoDeficienciaDefMental = r.InfoDeficienciaDefIntelectual = r.InfoDeficienciaReabReadap = "";
    r.InfoDeficienciainfoCota = r.InfoDeficienciaobservacao = "";
  });
  ASSERT_NE(e, nullptr) << Mensagem();
  ASSERT_TRUE(e->GerarXML());
  EXPECT_EQ(e->AlertasLeiaute().Text().find("infoDeficiencia"), std::string::npos);
}

// The marital status and the base month may be left out (empty or 0: no element); a code of their
// list is sent; any other value is refused naming it, never dropped.
TEST_F(ConstrucaoS2200, MaritalStatusAndBaseMonthOptionalCodes) {
  struct {
    const char* campo;
    std::function<void(TS2200&, const std::string&)> setar;
    std::function<int(const TEvtAdmissao&)> ler;
    int ultimo;
  } linhas[] = {
      {"[trabalhador] EstCiv", [](TS2200& r, const std::string& v) { r.EstCiv = v; },
       [](const TEvtAdmissao& e) { return e.Trabalhador.EstCiv; }, 5},
      {"[infoCeletista] dtBase", [](TS2200& r, const std::string& v) { r.dtBase = v; },
       [](const TEvtAdmissao& e) { return e.Vinculo.infoRegimeTrab.InfoCeletista.dtBase; }, 12},
  };
  for (const auto& l : linhas) {
    SCOPED_TRACE(l.campo);
    for (const auto& [valor, esperado] : std::vector<std::pair<std::string, int>>{{"", 0}, {"0", 0}, {"1", 1}, {" 3", 3},
                                                                                  {std::to_string(l.ultimo), l.ultimo}}) {
      TEvtAdmissao* e = Um([&, valor = valor](TS2200& r) { l.setar(r, valor); });
      ASSERT_NE(e, nullptr) << valor << ": " << Mensagem();
      EXPECT_EQ(l.ler(*e), esperado) << valor;
    }
    for (const std::string& fora : {std::to_string(l.ultimo + 1), std::string("-1"), std::string("X")})
      EsperarErro([&](TS2200& r) { l.setar(r, fora); }, std::string("campo ") + l.campo + ", valor \"" + fora + "\": código fora da tabela");
  }
}

TEST_F(ConstrucaoS2200, IntegerRows) {
  const Linha<int> linhas[] = {
      {"[trabalhador] RacaCor", CAMPO(RacaCor), [](const TEvtAdmissao& e) { return e.Trabalhador.RacaCor; }},
      {"[Nascimento] codMunic", CAMPO(NascimentocodMunic),
       [](const TEvtAdmissao& e) { return e.Trabalhador.Nascimento.codMunic; }},
      {"[enderecoBrasil] codMunic", CAMPO(BrasilcodMunic),
       [](const TEvtAdmissao& e) { return e.Trabalhador.Endereco.Brasil.CodMunic; }},
      {"hipLeg", CAMPO(hipLeg),
       [](const TEvtAdmissao& e) { return e.Vinculo.infoRegimeTrab.InfoCeletista.TrabTemporario.hipLeg; }},
      {"[infoContrato] CodCateg", CAMPO(CodCateg), [](const TEvtAdmissao& e) { return e.Vinculo.infoContrato.CodCateg; }},
      {"[localTrabDom] CodMunic", CAMPO(LocalTrabDomCodMunic),
       [](const TEvtAdmissao& e) { return e.Vinculo.infoContrato.LocalTrabalho.LocalTrabDom.CodMunic; }},
  };
  for (const auto& l : linhas) {
    SCOPED_TRACE(l.campo);
    TEvtAdmissao* e = Um([&](TS2200& r) { l.setar(r, " 042"); });
    ASSERT_NE(e, nullptr) << Mensagem();
    EXPECT_EQ(l.ler(*e), 42);
    EsperarErro([&](TS2200& r) { l.setar(r, "4x"); }, std::string("campo ") + l.campo + ", valor \"4x\"");
    EsperarErro([&](TS2200& r) { l.setar(r, "99999999999"); }, "número fora do limite");
  }
  // The payroll writes the first category (101) as 1.
  for (const auto& [texto, categoria] : {std::pair{"1", 101}, {"001", 101}, {"103", 103}, {"901", 901}}) {
    SCOPED_TRACE(texto);
    TEvtAdmissao* e = Um([&, texto = texto](TS2200& r) { r.CodCateg = texto; });
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Vinculo.infoContrato.CodCateg, categoria);
  }
}

// Ordinal rows: the last value of the enumeration passes, the next number is a clear error.
TEST_F(ConstrucaoS2200, OrdinalRows) {
  const Linha<int> linhas[] = {
      {"[ideEvento] indRetif", CAMPO(IdeEventoindRetif), [](const TEvtAdmissao& e) { return +e.IdeEvento.indRetif; }},
      {"[vinculo] TpRegPrev", CAMPO(TpRegPrev), [](const TEvtAdmissao& e) { return +e.Vinculo.tpRegPrev; }},
      {"[vinculo] cadIni", CAMPO(cadIni), [](const TEvtAdmissao& e) { return +e.Vinculo.cadIni; }},
      {"[infoCeletista] TpAdmissao", CAMPO(TpAdmissao),
       [](const TEvtAdmissao& e) { return +e.Vinculo.infoRegimeTrab.InfoCeletista.TpAdmissao; }},
      {"[infoCeletista] IndAdmissao", CAMPO(IndAdmissao),
       [](const TEvtAdmissao& e) { return +e.Vinculo.infoRegimeTrab.InfoCeletista.IndAdmissao; }},
      {"[infoCeletista] TpRegJor", CAMPO(TpRegJor),
       [](const TEvtAdmissao& e) { return +e.Vinculo.infoRegimeTrab.InfoCeletista.TpRegJor; }},
      {"[infoCeletista] NatAtividade", CAMPO(NatAtividade),
       [](const TEvtAdmissao& e) { return +e.Vinculo.infoRegimeTrab.InfoCeletista.NatAtividade; }},
      {"[FGTS] OpcFGTS", CAMPO(FGTSOpcFGTS),
       [](const TEvtAdmissao& e) { return +e.Vinculo.infoRegimeTrab.InfoCeletista.FGTS.OpcFGTS; }},
      {"tpinclContr", CAMPO(tpinclContr),
       [](const TEvtAdmissao& e) { return +e.Vinculo.infoRegimeTrab.InfoCeletista.TrabTemporario.tpinclContr; }},
      {"[remuneracao] UndSalFixo", CAMPO(RemuneracaoUndSalFixo),
       [](const TEvtAdmissao& e) { return +e.Vinculo.infoContrato.Remuneracao.UndSalFixo; }},
      {"[duracao] TpContr", CAMPO(DuracaoTpContr),
       [](const TEvtAdmissao& e) { return +e.Vinculo.infoContrato.Duracao.TpContr; }},
      {"[LocalTrabGeral] TpInsc", CAMPO(LocalTrabGeralTpInsc),
       [](const TEvtAdmissao& e) { return +e.Vinculo.infoContrato.LocalTrabalho.LocalTrabGeral.TpInsc; }},
      {"[HorContratual] TpJornada", CAMPO(HorContratualTpJornada),
       [](const TEvtAdmissao& e) { return +e.Vinculo.infoContrato.HorContratual.tpJornada; }},
      {"[HorContratual] tmpParc", CAMPO(HorContratualtmpParc),
       [](const TEvtAdmissao& e) { return +e.Vinculo.infoContrato.HorContratual.tmpParc; }},
      {"[Afastamento] codMotAfast", CAMPO(AfastamentocodMotAfast),
       [](const TEvtAdmissao& e) { return +e.Vinculo.afastamento.codMotAfast; }},
      {"[dependente01] tpDep", DEPENDENTE(tpDep), [](const TEvtAdmissao& e) { return +e.Trabalhador.Dependente[0]->tpDep; }},
      {"[horario01] dia", [](TS2200& r, const std::string& v) { r.ListaHorarios[0]->Dia = v; },
       [](const TEvtAdmissao& e) { return +e.Vinculo.infoContrato.HorContratual.horario[0]->Dia; }},
  };
  const int ultimos[] = {ireRetificacao,
                         rpRPPE,
                         tpNao,
                         taMudancaDeCPF,
                         iaDecorrenteDecisaoJudicial,
                         rjTeletrabalhoPrevistoIncisoIIIArt62CLT,
                         navRural,
                         ofNaoOptante,
                         icContratacaoSuperior3Meses,
                         sfNaoaplicavel,
                         PrazoDeterminadoVincOcDeUmFato,
                         tiCNO,  // the file's codes 1 to 4
                         tjDemaisTiposJornada,
                         tpLimitado26HorasSemanais,
                         mtvInatividadetrabalhadorAvulso90Dias,  // the 30th reason: the file's list
                         tdAgregadoOutros,
                         diDiaVariavel};
  static_assert(std::size(linhas) == std::size(ultimos));
  for (size_t i = 0; i < std::size(linhas); ++i) {
    const auto& l = linhas[i];
    SCOPED_TRACE(l.campo);
    // The DtAdm of the complete record is after the initial registration: cadIni stays as read.
    for (int valor : {0, ultimos[i]}) {
      TEvtAdmissao* e = Um([&](TS2200& r) { l.setar(r, IntToStr(valor)); });
      ASSERT_NE(e, nullptr) << Mensagem();
      EXPECT_EQ(l.ler(*e), valor);
    }
    const std::string depois = IntToStr(ultimos[i] + 1);
    // The admission kind's ordinal beyond the 2.x list, and the day's beyond the layouts' days (the
    // reader stores the file's days 1 to 11), are named by the file's code (the ordinal plus one).
    const std::string campo = l.campo;
    const std::string mostrado =
        campo == "[infoCeletista] TpAdmissao" || campo == "[horario01] dia" ? IntToStr(ultimos[i] + 2) : depois;
    EsperarErro([&](TS2200& r) { l.setar(r, depois); }, "campo " + campo + ", valor \"" + mostrado + "\"");
    // The yes/no letter is asked for as the file writes it.
    EsperarErro([&](TS2200& r) { l.setar(r, "-1"); },
                campo == "[vinculo] cadIni" ? "esperado S ou N" : "código fora da tabela");
  }
}

// A leave states its reason: a start without one is an error of the record, never a work accident.
TEST_F(ConstrucaoS2200, ALeaveWithoutItsReasonIsAnError) {
  EsperarErro([](TS2200& r) { r.AfastamentocodMotAfast = ""; },
              "campo [Afastamento] codMotAfast, valor \"\": valor não informado");
  TEvtAdmissao* semAfastamento = Um([](TS2200& r) { r.AfastamentoDtIniAfast = r.AfastamentocodMotAfast = ""; });
  ASSERT_NE(semAfastamento, nullptr) << Mensagem();
  EXPECT_EQ(semAfastamento->Vinculo.afastamento.DtIniAfast, 0);
}

TEST_F(ConstrucaoS2200, DateRows) {
  const Linha<TDateTime> linhas[] = {
      {"[Nascimento] DtNascto", CAMPO(NascimentoDtNascto),
       [](const TEvtAdmissao& e) { return e.Trabalhador.Nascimento.dtNascto; }},
      {"[RIC] DtExped", CAMPO(RICDtExped), [](const TEvtAdmissao& e) { return e.Trabalhador.Documentos.RIC.DtExped; }},
      {"[RG] DtExped", CAMPO(RGDtExped), [](const TEvtAdmissao& e) { return e.Trabalhador.Documentos.RG.DtExped; }},
      {"[RNE] DtExped", CAMPO(RNEDtExped), [](const TEvtAdmissao& e) { return e.Trabalhador.Documentos.RNE.DtExped; }},
      {"[OC] DtExped", CAMPO(OCDtExped), [](const TEvtAdmissao& e) { return e.Trabalhador.Documentos.OC.DtExped; }},
      {"[OC] DtValid", CAMPO(OCDtValid), [](const TEvtAdmissao& e) { return e.Trabalhador.Documentos.OC.DtValid; }},
      {"[CNH] DtExped", CAMPO(CNHDtExped), [](const TEvtAdmissao& e) { return e.Trabalhador.Documentos.CNH.DtExped; }},
      {"[CNH] DtValid", CAMPO(CNHDtValid), [](const TEvtAdmissao& e) { return e.Trabalhador.Documentos.CNH.DtValid; }},
      {"[CNH] dtPriHab", CAMPO(CNHdtPriHab), [](const TEvtAdmissao& e) { return e.Trabalhador.Documentos.CNH.dtPriHab; }},
      {"[trabEstrangeiro] DtChegada", CAMPO(TrabEstrangeiroDtChegada),
       [](const TEvtAdmissao& e) { return e.Trabalhador.TrabEstrangeiro.DtChegada; }},
      {"[dependente01] DtNascto", DEPENDENTE(DtNascto),
       [](const TEvtAdmissao& e) { return e.Trabalhador.Dependente[0]->dtNascto; }},
      {"[infoCeletista] DtAdm", CAMPO(DtAdm),
       [](const TEvtAdmissao& e) { return e.Vinculo.infoRegimeTrab.InfoCeletista.DtAdm; }},
      {"[FGTS] DtOpcFGTS", CAMPO(FGTSDtOpcFGTS),
       [](const TEvtAdmissao& e) { return e.Vinculo.infoRegimeTrab.InfoCeletista.FGTS.DtOpcFGTS; }},
      {"[infoContrato] dtIngrCarr", CAMPO(dtIngrCarr), [](const TEvtAdmissao& e) { return e.Vinculo.infoContrato.dtIngrCarr; }},
      {"[duracao] dtTerm", CAMPO(DuracaodtTerm), [](const TEvtAdmissao& e) { return e.Vinculo.infoContrato.Duracao.dtTerm; }},
      {"[sucessaoVinc] dtTransf", CAMPO(SucessaoVincdtTransf),
       [](const TEvtAdmissao& e) { return e.Vinculo.sucessaoVinc.dtTransf; }},
      {"[transfDom] dtTransf", CAMPO(transfDomdtTransf), [](const TEvtAdmissao& e) { return e.Vinculo.transfDom.dtTransf; }},
      {"[Afastamento] DtIniAfast", CAMPO(AfastamentoDtIniAfast),
       [](const TEvtAdmissao& e) { return e.Vinculo.afastamento.DtIniAfast; }},
      {"[desligamento] DtDeslig", CAMPO(DesligamentoDtDeslig),
       [](const TEvtAdmissao& e) { return e.Vinculo.desligamento.DtDeslig; }},
  };
  for (const auto& l : linhas) {
    SCOPED_TRACE(l.campo);
    TEvtAdmissao* e = Um([&](TS2200& r) { l.setar(r, "31/12/2019"); });
    ASSERT_NE(e, nullptr) << Mensagem();
    EXPECT_EQ(l.ler(*e), EncodeDate(2019, 12, 31));
    // Never the build's date for a date that does not exist.
    EsperarErro([&](TS2200& r) { l.setar(r, "31/02/2018"); }, std::string("campo ") + l.campo + ", valor \"31/02/2018\"");
  }
  // A dependant's birth date is required.
  EsperarErro([](TS2200& r) { r.ListaDependentes[1]->DtNascto = ""; }, "campo [dependente02] DtNascto, valor \"\"");
}

// What the layout requires, and the key that identifies a group of documents or places, is never
// assumed nor dropped with its group: the record is refused naming the key.
TEST_F(ConstrucaoS2200, RequiredKeysAndTheKeysOfTheirGroupsAreNeverAssumed) {
  janela.Componente().Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  const struct {
    std::function<void(TS2200&)> ajustar;
    const char* erro;
  } casos[] = {
      {[](TS2200& r) { r.RacaCor = ""; }, "campo [trabalhador] RacaCor, valor \"\": raça/cor não informada"},
      {[](TS2200& r) { r.CodCateg = ""; }, "campo [infoContrato] CodCateg, valor \"\": categoria do trabalhador não informada"},
      {[](TS2200& r) { r.TpRegTrab = ""; }, "campo [vinculo] TpRegTrab, valor \"\": regime trabalhista não informado"},
      {[](TS2200& r) { r.TpRegPrev = ""; }, "campo [vinculo] TpRegPrev, valor \"\": regime previdenciário não informado"},
      {[](TS2200& r) { r.FGTSOpcFGTS = ""; }, "campo [FGTS] OpcFGTS, valor \"\": opção pelo FGTS não informada"},
      {[](TS2200& r) { r.BrasilcodMunic = ""; },
       "campo [enderecoBrasil] codMunic, valor \"\": município do endereço não informado"},
      {[](TS2200& r) { r.CTPSNrCtps = ""; }, "campo [CTPS] NrCtps, valor \"\": valor não informado"},
      {[](TS2200& r) { r.RGNrRg = ""; }, "campo [RG] NrRg, valor \"\": valor não informado"},
      {[](TS2200& r) { r.CNHnrRegCnh = ""; }, "campo [CNH] nrRegCnh, valor \"\": valor não informado"},
      {[](TS2200& r) { r.LocalTrabGeralTpInsc = ""; }, "campo [LocalTrabGeral] TpInsc, valor \"\""},
      {[](TS2200& r) { r.LocalTrabGeralNrInsc = ""; }, "campo [LocalTrabGeral] NrInsc, valor \"\""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.erro);
    EsperarErro(c.ajustar, c.erro);
  }
  // A group not given at all is no error: it is left out.
  TEvtAdmissao* e = Um([](TS2200& r) {
    r.CTPSNrCtps = r.CTPSSerieCtps = r.CTPSUfCtps = "";
    r.RGNrRg = r.RGOrgaoEmissor = r.RGDtExped = "";
  });
  ASSERT_NE(e, nullptr) << Mensagem();
  EXPECT_EQ(e->Trabalhador.Documentos.CTPS.NrCtps, "");
  EXPECT_EQ(e->Trabalhador.Documentos.RG.NrRg, "");
}

// Per layout: a key whose element the layout requires, missing from the record, is the error naming it
// (the builder's own, or the writer's required element); one the layout makes optional is left out of
// the document, never written as a value the file did not give.
TEST_F(ConstrucaoS2200, EachLayoutRequiresItsKeysAndLeavesOutItsOptionalOnes) {
  const TVersaoeSocial ambos[] = {ve02_05_00, veS01_00_00};
  const struct {
    std::vector<TVersaoeSocial> versoes;
    std::function<void(TS2200&)> ajustar;
    const char* erro;
  } casos[] = {
      {{ve02_05_00, veS01_00_00}, [](TS2200& r) { r.cadIni = ""; },
       "campo [vinculo] cadIni, valor \"\": indicativo de carga inicial não informado"},
      {{ve02_05_00, veS01_00_00}, [](TS2200& r) { r.cnpjSindCategProf = ""; },
       "campo [infoCeletista] cnpjSindCategProf, valor \"\": CNPJ do sindicato da categoria profissional não informado"},
      {{ve02_05_00, veS01_00_00}, [](TS2200& r) { r.TpRegJor = ""; },
       "campo [infoCeletista] TpRegJor, valor \"\": regime de jornada não informado"},
      {{ve02_05_00, veS01_00_00},
       [](TS2200& r) {
         r.TpRegJor = "0";
         r.HorContratualTpJornada = "";
       },
       "campo [HorContratual] TpJornada, valor \"\": tipo de jornada não informado"},
      {{veS01_00_00},
       [](TS2200& r) {
         r.TpRegJor = "0";
         r.HorContratualdscJorn = "";
       },
       "campo [HorContratual] dscJornada, valor \"\": a descrição da jornada é obrigatória no leiaute S-1.0"},
      {{veS01_00_00}, [](TS2200& r) { r.CodCargo = ""; },
       "campo [infoContrato] CodCargo, valor \"\": código do cargo não informado: o leiaute S-1.0 exige o nome do cargo"},
      {{veS01_00_00}, [](TS2200& r) { r.CodCargo = "99"; },
       "campo [infoContrato] CodCargo, valor \"99\": cargo não encontrado na tabela de cargos (fptabfun)"},
  };
  for (const auto& c : casos)
    for (TVersaoeSocial v : c.versoes) {
      SCOPED_TRACE(std::string(c.erro) + (v == veS01_00_00 ? " S-1.0" : " 2.05.00"));
      janela.Componente().Configuracoes()->Geral()->VersaoDF = v;
      EsperarErro(c.ajustar, c.erro);
    }

  // The writer's required elements, checked for the records of a file the last import listed: the
  // kind of street is required in 2.05.00 only. (An undetermined-term contract, and the dependants
  // named: nothing else is missing for the writer.)
  folha.ArquivosListados["S2200.INI"] = "S2200.ini";
  auto semTpLograd = [](TS2200& r) {
    r.IndPriEmpr = r.BrasilTpLograd = "";
    r.DuracaoTpContr = "0";
    for (auto& d : r.ListaDependentes) d->nmDep = "Dependente";
  };
  janela.Componente().Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  EsperarErro(semTpLograd, "campo [enderecoBrasil] TpLograd: valor não informado no arquivo; o leiaute 2.05.00 exige o elemento");
  for (TVersaoeSocial v : ambos) {
    SCOPED_TRACE(v == veS01_00_00 ? "S-1.0" : "2.05.00");
    janela.Componente().Configuracoes()->Geral()->VersaoDF = v;
    // The first job, optional: not stated, not sent (2.05.00 sends it with cadIni N only).
    TEvtAdmissao* e = Um(semTpLograd);
    ASSERT_EQ(v == veS01_00_00, e != nullptr) << Mensagem();
    if (!e) continue;
    ASSERT_TRUE(e->GerarXML());
    EXPECT_EQ(e->Trabalhador.IndPriEmpr, snfNada);
    EXPECT_EQ(folhatest::Valor(e->XML(), "evtAdmissao", "trabalhador/endereco/brasil/tpLograd"), "");  // optional in S-1.0
    EXPECT_EQ(folhatest::Valor(e->XML(), "evtAdmissao", "trabalhador/endereco/brasil/dscLograd"), "Rua Avila");
    EXPECT_EQ(e->XML().find("<indPriEmpr>"), std::string::npos);
  }
  folha.ArquivosListados.clear();
  janela.Componente().Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  TEvtAdmissao* e = Um([](TS2200& r) { r.IndPriEmpr = ""; });
  ASSERT_NE(e, nullptr) << Mensagem();
  ASSERT_TRUE(e->GerarXML());
  EXPECT_EQ(folhatest::Valor(e->XML(), "evtAdmissao", "vinculo/cadIni"), "N");
  EXPECT_EQ(e->XML().find("<indPriEmpr>"), std::string::npos);
  e = Um([](TS2200& r) { r.IndPriEmpr = "S"; });
  ASSERT_NE(e, nullptr) << Mensagem();
  ASSERT_TRUE(e->GerarXML());
  EXPECT_EQ(folhatest::Valor(e->XML(), "evtAdmissao", "trabalhador/indPriEmpr"), "S");
  // 2.05.00 sends neither the job's name nor its CBO: a code of no row is named to the user and the
  // event is built.
  e = Um([](TS2200& r) { r.CodCargo = "99"; });
  ASSERT_NE(e, nullptr) << Mensagem();
  EXPECT_EQ(janela.Mensagens, std::vector<std::string>{"Arquivo S2200.ini: campo [infoContrato] CodCargo, valor \"99\": cargo "
                                                       "não encontrado na tabela de cargos (fptabfun)\rCBONO VAZIO\rFAVOR "
                                                       "INFORMAR O MESMO"});
}

TEST_F(ConstrucaoS2200, OwnRules) {
  // Night work as the file states it, in any case; nothing stated sends nothing; another text is refused.
  for (const auto& [texto, valor] : {std::pair{"", snfNada}, {"N", snfNao}, {"n", snfNao}, {"S", snfSim}, {"s", snfSim}}) {
    SCOPED_TRACE(texto);
    TEvtAdmissao* e = Um([&, texto = texto](TS2200& r) { r.HorContratualhorNoturno = texto; });
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Vinculo.infoContrato.HorContratual.horNoturno, valor);
  }
  EsperarErro([](TS2200& r) { r.HorContratualhorNoturno = "x"; }, "campo [HorContratual] horNoturno, valor \"x\": esperado S ou N");
  // Retirement: "S" only.
  for (const auto& [texto, valor] :
       {std::pair{"S", tpSim}, {"s", tpSim}, {"0", tpNao}, {"N", tpNao}, {"x", tpNao}, {"", tpNao}}) {
    SCOPED_TRACE(texto);
    TEvtAdmissao* e = Um([&, texto = texto](TS2200& r) { r.AposentadoriaTrabAposent = texto; });
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Trabalhador.Aposentadoria.TrabAposent, valor);
  }
  // The nine driving-licence categories in any case; another one is an error, and so is none for a
  // licence that has its number.
  const char* categorias[] = {"a", "B", "c", "D", "e", "Ab", "AC", "ad", "AE"};
  for (int i = 0; i <= cnAE; ++i) {
    TEvtAdmissao* e = Um([&](TS2200& r) { r.CNHcategoriaCnh = categorias[i]; });
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Trabalhador.Documentos.CNH.categoriaCnh, static_cast<tpCnh>(i)) << categorias[i];
  }
  EsperarErro([](TS2200& r) { r.CNHcategoriaCnh = "F"; }, "campo [CNH] categoriaCnh, valor \"F\"");
  EsperarErro([](TS2200& r) { r.CNHcategoriaCnh = ""; }, "campo [CNH] categoriaCnh, valor \"\": valor não informado");

  // Upper-case rows.
  TEvtAdmissao* e = Um([](TS2200& r) { r.CNHufCnh = r.Brasiluf = r.LocalTrabDomUf = "sç"; });
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Trabalhador.Documentos.CNH.ufCnh, "Sç");
  EXPECT_EQ(e->Trabalhador.Endereco.Brasil.UF, "Sç");
  EXPECT_EQ(e->Vinculo.infoContrato.LocalTrabalho.LocalTrabDom.Uf, "Sç");

  e = Um([](TS2200& r) { r.codCarreira = " C A R 9 "; });
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Vinculo.infoContrato.codCarreira, "CAR9");
}

TEST_F(ConstrucaoS2200, AdmissionDateAndInitialRegistration) {
  const struct {
    const char* dtAdm;
    const char* cadIni;
    TDateTime data;
    tpSimNao esperado;
  } casos[] = {
      {"15-09-2018", "1", EncodeDate(2018, 9, 15), tpSim},     // before 1 October 2018: initial registration
      {" 30 - 09 - 2018 ", "1", EncodeDate(2018, 9, 30), tpSim},
      {"01/10/2018", "1", EncodeDate(2018, 10, 1), tpNao},     // from the limit on: as read
      {"02/10/2018", "1", EncodeDate(2018, 10, 2), tpNao},
      {"02/10/2018", "0", EncodeDate(2018, 10, 2), tpSim},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dtAdm);
    TEvtAdmissao* e = Um([&](TS2200& r) {
      r.DtAdm = c.dtAdm;
      r.cadIni = c.cadIni;
    });
    ASSERT_NE(e, nullptr) << Mensagem();
    EXPECT_EQ(e->Vinculo.infoRegimeTrab.InfoCeletista.DtAdm, c.data);
    EXPECT_EQ(e->Vinculo.cadIni, c.esperado);
    EXPECT_EQ(folha.VetorTS2200[0]->DtAdm, c.dtAdm);  // the record keeps its text
  }
  EsperarErro([](TS2200& r) { r.DtAdm = "31/02/2018"; }, "campo [infoCeletista] DtAdm, valor \"31/02/2018\"");

  // The limit is 1 October 2018 whatever the regional date order.
  TFormatSettings us = platform::BrazilianFormatSettings();
  us.ShortDateFormat = "mm/dd/yyyy";
  platform::ScopedFormatSettings regional(us);
  folha.VetorTS2200.clear();
  for (const char* dtAdm : {"09/15/2018", "10/02/2018"}) {
    TS2200& r = Minimo();
    r.DtAdm = dtAdm;
    r.cadIni = "1";
  }
  folha.GerarEventosSelecionados();
  ASSERT_EQ(Lista().Count(), 2) << Mensagem();
  EXPECT_EQ(Evento(0).Vinculo.cadIni, tpSim);
  EXPECT_EQ(Evento(1).Vinculo.cadIni, tpNao);
  EXPECT_EQ(Evento(1).Vinculo.infoRegimeTrab.InfoCeletista.DtAdm, EncodeDate(2018, 10, 2));
}

TEST_F(ConstrucaoS2200, PayWorkingHoursAndJourney) {
  // The fixed pay: "." read as the decimal separator; its unit and description only with it, and a
  // unit given without it is refused naming the pay.
  TEvtAdmissao* e = Um([](TS2200& r) { r.RemuneracaoVrSalFx = "1,5"; });
  ASSERT_NE(e, nullptr);
  EXPECT_DOUBLE_EQ(e->Vinculo.infoContrato.Remuneracao.VrSalFx, 1.5);
  EsperarErro([](TS2200& r) { r.RemuneracaoVrSalFx = ""; },
              "campo [remuneracao] VrSalFx, valor \"\": valor não informado");
  // A record that gives no remuneration, or no term: refused naming the salary or the kind of
  // contract where the group is required (2.x always; S-1.0 for a worker under the labour laws not
  // dismissed), left out where S-1.0 lets it go.
  for (bool termo : {false, true}) {
    SCOPED_TRACE(termo ? "duracao" : "remuneracao");
    const auto semRemuneracao = [termo](TS2200& r) {
      if (termo)
        r.DuracaoTpContr = r.DuracaodtTerm = "";
      else
        r.RemuneracaoVrSalFx = r.RemuneracaoUndSalFixo = r.RemuneracaoDscSalVar = "";
    };
    const struct {
      TVersaoeSocial versao;
      std::string tpRegTrab, dtDeslig;
      bool exigida;
    } casos[] = {
        {ve02_05_00, "1", "", true},   {ve02_05_00, "2", "20/06/2020", true}, {veS01_00_00, "1", "", true},
        {veS01_00_00, "1", "20/06/2020", false},
    };
    for (const auto& k : casos) {
      janela.Componente().Configuracoes()->Geral()->VersaoDF = k.versao;
      const auto ajustar = [&](TS2200& r) {
        semRemuneracao(r);
        r.TpRegTrab = k.tpRegTrab;
        r.DesligamentoDtDeslig = k.dtDeslig;
      };
      if (k.exigida) {
        // S-1.0 names what requires the group: the regime and the dismissal left out.
        const std::string porque =
            k.versao == veS01_00_00 ? "; o leiaute o exige com [vinculo] TpRegTrab \"1\" sem [desligamento] DtDeslig" : "";
        EsperarErro(ajustar, (termo ? "campo [duracao] TpContr, valor \"\": tipo de contrato não informado"
                                    : "campo [remuneracao] VrSalFx, valor \"\": valor não informado") +
                                 porque);
        continue;
      }
      e = Um(ajustar);
      ASSERT_NE(e, nullptr) << Mensagem();
      EXPECT_TRUE(termo ? e->Vinculo.infoContrato.Duracao.Omitido : e->Vinculo.infoContrato.Remuneracao.Omitido)
          << &k - casos;
      EXPECT_FALSE(termo ? e->Vinculo.infoContrato.Remuneracao.Omitido : e->Vinculo.infoContrato.Duracao.Omitido);
    }
    janela.Componente().Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  }
  // A servant (TpRegTrab 2) has neither group in S-1.0: either given, refused naming it and
  // TpRegTrab. None given, the admission is still refused: S-1.0 requires the servant's statutory
  // group ("infoEstatutario: O (se tpRegTrab = [2])"), which the payroll's admission does not send.
  {
    janela.Componente().Configuracoes()->Geral()->VersaoDF = veS01_00_00;
    const auto servidor = [](TS2200& r) {
      r.TpRegTrab = "2";
      r.RemuneracaoVrSalFx = r.RemuneracaoUndSalFixo = r.RemuneracaoDscSalVar = "";
      r.DuracaoTpContr = r.DuracaodtTerm = "";
    };
    EsperarErro(servidor, "campo [vinculo] TpRegTrab, valor \"2\": o leiaute S-1.0 exige de um servidor o grupo "
                          "infoEstatutario, que a admissão da folha não envia");
    EsperarErro(
        [&](TS2200& r) {
          servidor(r);
          r.RemuneracaoVrSalFx = "1500,00";
        },
        "campo [remuneracao] VrSalFx, valor \"1500,00\": remuneração informada com [vinculo] TpRegTrab 2, que não a "
        "admite no leiaute S-1.0");
    EsperarErro(
        [&](TS2200& r) {
          servidor(r);
          r.DuracaoTpContr = "1";  // the reader's ordinal of the file's 2
        },
        "campo [duracao] TpContr, valor \"2\": duração do contrato informada com [vinculo] TpRegTrab 2, que não a "
        "admite no leiaute S-1.0");
    janela.Componente().Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  }
  // A description given without the salary is never dropped.
  EsperarErro([](TS2200& r) { r.RemuneracaoVrSalFx = r.RemuneracaoUndSalFixo = ""; },
              "campo [remuneracao] VrSalFx, valor \"\": valor não informado");
  e = Um([](TS2200& r) { r.RemuneracaoDscSalVar = ""; });
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Vinculo.infoContrato.Remuneracao.DscSalVar, "");
  EsperarErro([](TS2200& r) { r.RemuneracaoUndSalFixo = ""; }, "campo [remuneracao] UndSalFixo, valor \"\"");
  EsperarErro([](TS2200& r) { r.RemuneracaoVrSalFx = "1.234,56"; }, "campo [remuneracao] VrSalFx, valor \"1.234,56\"");

  // Weekly hours as the regional settings write them, "." never taken for the decimal separator.
  e = Um([](TS2200& r) { r.HorContratualQtdHrsSem = "44,5"; });
  ASSERT_NE(e, nullptr);
  EXPECT_DOUBLE_EQ(e->Vinculo.infoContrato.HorContratual.qtdHrsSem, 44.5);
  EsperarErro([](TS2200& r) { r.HorContratualQtdHrsSem = "44.5"; }, "campo [HorContratual] QtdHrsSem, valor \"44.5\"");

  // The activity's nature goes with the journey regime, and is then required; the regime is required
  // in the CLT group: missing, it is never the first regime with the activity unset.
  EsperarErro([](TS2200& r) { r.NatAtividade = ""; }, "campo [infoCeletista] NatAtividade, valor \"\"");
  EsperarErro([](TS2200& r) {
    r.TpRegJor = "";
    r.NatAtividade = "2";
  }, "campo [infoCeletista] TpRegJor, valor \"\": regime de jornada não informado");
}

TEST_F(ConstrucaoS2200, RegimeTemporaryWorkAndApprentice) {
  // The regime is the eSocial code.
  for (const auto& [texto, valor] : {std::pair{"1", trCLT}, {"2", trEstatutario}}) {
    TEvtAdmissao* e = Um([&, texto = texto](TS2200& r) { r.TpRegTrab = texto; });
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Vinculo.tpRegTrab, valor);
  }
  EsperarErro([](TS2200& r) { r.TpRegTrab = "0"; }, "campo [vinculo] TpRegTrab, valor \"0\"");
  EsperarErro([](TS2200& r) { r.TpRegTrab = "7"; }, "campo [vinculo] TpRegTrab, valor \"7\"");

  // Temporary work: the file's own service taker; what it leaves empty stays empty.
  TEvtAdmissao* e = Um([](TS2200& r) {
    r.IdeTomadorServTpInsc = "2";
    r.IdeTomadorServideEstabVincTpInsc = "";
    r.IdeTomadorServideEstabVincNrInsc = "";
    r.CpfTrabSubst = "";
  });
  ASSERT_NE(e, nullptr);
  const TTrabTemporario& t = e->Vinculo.infoRegimeTrab.InfoCeletista.TrabTemporario;
  EXPECT_EQ(t.IdeTomadorServ.TpInsc, tiCPF);
  EXPECT_EQ(t.IdeTomadorServ.NrInsc, "11222333000181");
  EXPECT_EQ(t.IdeTomadorServ.ideEstabVinc.NrInsc, "");
  EXPECT_EQ(t.IdeTrabSubstituido.Count(), 0);
  EsperarErro([](TS2200& r) { r.IdeTomadorServTpInsc = "9"; }, "campo [ideTomadorServ] TpInsc, valor \"9\"");
  EsperarErro([](TS2200& r) { r.IdeTomadorServideEstabVincTpInsc = "A"; }, "campo [ideEstabVinc] TpInsc, valor \"A\"");
  // Without the legal hypothesis nothing of the service taker is read.
  e = Um([](TS2200& r) {
    r.hipLeg = "";
    r.IdeTomadorServTpInsc = "9";
  });
  ASSERT_NE(e, nullptr) << Mensagem();
  const TTrabTemporario& sem = e->Vinculo.infoRegimeTrab.InfoCeletista.TrabTemporario;
  EXPECT_EQ(sem.hipLeg, 0);
  EXPECT_EQ(sem.IdeTomadorServ.NrInsc, "");
  EXPECT_EQ(sem.IdeTomadorServ.ideEstabVinc.NrInsc, "");
  EXPECT_EQ(sem.IdeTrabSubstituido.Count(), 0);
  EXPECT_EQ(sem.justContr, "Substituição");

  // The apprentice's entity goes with its kind and number: one left out is refused naming it.
  janela.SetIndice("cbTEmpregador", 2);
  EsperarErro([](TS2200& r) { r.aprendTpInsc = ""; }, "campo [aprend] TpInsc, valor \"\": valor não informado");
}

TEST_F(ConstrucaoS2200, ListsAddAnItemPerEntry) {
  TEvtAdmissao* e = Um([](TS2200& r) {
    r.ListaDependentes.clear();
    r.ListaHorarios.clear();
    r.CnpjSindTrab = "";
    r.observacao = "";
  });
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Trabalhador.Dependente.Count(), 0);
  EXPECT_EQ(e->Vinculo.infoContrato.HorContratual.horario.Count(), 0);
  EXPECT_EQ(e->Vinculo.infoContrato.FiliacaoSindical.Count(), 0);
  EXPECT_EQ(e->Vinculo.infoContrato.observacoes.Count(), 0);
  // An empty type leaves the dependant's type as created.
  e = Um([](TS2200& r) { r.ListaDependentes[0]->tpDep = ""; });
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Trabalhador.Dependente[0]->tpDep, tdConjuge);
  // A day is required.
  EsperarErro([](TS2200& r) { r.ListaHorarios[1]->Dia = ""; }, "campo [horario02] dia, valor \"\"");
}

// ---- The job lookup -------------------------------------------------------------------------------

TEST_F(ConstrucaoS2200, JobLookupTakesTheRowOfTheCode) {
  const struct {
    const char* codigo;
    const char* sql;
    const char* nome;
    const char* cbo;
  } casos[] = {
      {"12", " select * from fptabfun where codigo like '%12%'", "ANALISTA", "252105"},  // not 112 nor 120
      {"120", " select * from fptabfun where codigo like '%120%'", "GERENTE", "142105"},
      {"112", " select * from fptabfun where codigo like '%112%'", "AUXILIAR ADMINISTRATIVO", "411010"},
      {"13", " select * from fptabfun where codigo like '%13%'", "TECNICO", "313105"},  // "0013"
      {"O'1", " select * from fptabfun where codigo like '%O''1%'", "COM APOSTROFO", "111111"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    TEvtAdmissao* e = Um([&](TS2200& r) { r.CodCargo = c.codigo; });
    ASSERT_NE(e, nullptr) << Mensagem();
    EXPECT_TRUE(janela.Mensagens.empty());
    EXPECT_EQ(folha.Banco.qryFuncao.SQL(), c.sql);
    EXPECT_EQ(e->Vinculo.infoContrato.nmCargo, c.nome);
    EXPECT_EQ(e->Vinculo.infoContrato.CBOCargo, c.cbo);
    EXPECT_EQ(e->Vinculo.infoContrato.CodCargo, "");  // the code itself is not sent
  }
}

TEST_F(ConstrucaoS2200, AJobWithoutCboAsksForItOncePerRecordAndTheEventsStay) {
  for (const char* codigo : {"14", "99", "12"}) {
    Completo(Novo());
    folha.VetorTS2200.back()->CodCargo = codigo;
  }
  folha.GerarEventosSelecionados();
  ASSERT_EQ(Lista().Count(), 3);
  // A code of no row names itself (2.05.00 builds the event: it sends neither name nor CBO).
  EXPECT_EQ(janela.Mensagens, (std::vector<std::string>{"CBONO VAZIO\rFAVOR INFORMAR O MESMO",
                                                        "Arquivo S2200.ini: campo [infoContrato] CodCargo, valor \"99\": "
                                                        "cargo não encontrado na tabela de cargos (fptabfun)\rCBONO VAZIO\r"
                                                        "FAVOR INFORMAR O MESMO"}));
  EXPECT_EQ(Evento(0).Vinculo.infoContrato.nmCargo, "SEM CBO");
  EXPECT_EQ(Evento(0).Vinculo.infoContrato.CBOCargo, "");
  EXPECT_EQ(Evento(1).Vinculo.infoContrato.nmCargo, "");  // no row
  EXPECT_EQ(Evento(1).Vinculo.infoContrato.CBOCargo, "");
  EXPECT_EQ(Evento(2).Vinculo.infoContrato.CBOCargo, "252105");
}

TEST_F(ConstrucaoS2200, MostraSqlInTheProgramFolderShowsEveryQueryFirst) {
  for (bool pasta : {false, true}) {
    SCOPED_TRACE(pasta);
    const std::string nome = dir.File(pasta ? "MostraSql.TXT" : "mostrasql.txt");
    if (pasta)
      platform::ForceDirectories(nome);
    else
      testing_support::WriteFile(nome, "");
    TEvtAdmissao* e = Um([](TS2200& r) { r.CodCargo = "14"; });
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(janela.Mensagens, (std::vector<std::string>{" select * from fptabfun where codigo like '%14%'\r\n",
                                                          "CBONO VAZIO\rFAVOR INFORMAR O MESMO"}));
    platform::DeleteTree(nome);
  }
}

TEST_F(ConstrucaoS2200, AFailingJobQueryTakesTheErrorPath) {
  platform::DeleteTree(empresas + "TAB/fptabfun.dbf");
  EsperarErro([](TS2200&) {}, "fptabfun");
  // Without a job code there is no query.
  EXPECT_NE(Um([](TS2200& r) { r.CodCargo = ""; }), nullptr) << Mensagem();
}

TEST_F(ConstrucaoS2200, AnErrorEndsTheBuildAtItsRecordAndTheNextBuilderRuns) {
  for (int i = 0; i < 3; ++i) Completo(Novo());
  folha.VetorTS2200[1]->TpRegTrab = "7";
  bool seguinte = false;
  for (TConstrutorFolha& l : folha.Construtores)
    if (l.Caixa == "cbS2206") l.Construtor = [&](TFolha&) { seguinte = true; };
  janela.SetMarcado("cbS2206", true);
  folha.GerarEventosSelecionados();
  ASSERT_EQ(Lista().Count(), 1);  // the failing record's event is removed, the third is not built
  ASSERT_EQ(janela.Mensagens.size(), 1u);
  EXPECT_EQ(Mensagem(), "Erro Arquivo S2200.ini: GerarS2200, registro 2: campo [vinculo] TpRegTrab, valor \"7\": "
                        "código fora da tabela");
  const auto arquivos = TFolha::ListarArquivosPasta(dir.File("ArquivosEnviados"));
  ASSERT_EQ(arquivos.size(), 1u);
  EXPECT_EQ(arquivos[0].rfind("Gerar S2200_", 0), 0u);
  EXPECT_TRUE(seguinte);
}

}  // namespace

#undef CAMPO
#undef DEPENDENTE
