// The reader of "S2200.ini" on the payroll's own export (Windows-1252, CR LF).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "payroll/records/US2200.h"
#include "support/SchemaOficial.h"
#include "tests/esocial/SchemaEventoSupport.h"
#include "tests/payroll/NaoPeriodicosTestSupport.h"

namespace {

using folhatest::Fixture;

// The yes/no flags among the keys of a numbered group of the admission (Elemento: the group's
// element): the keys whose element admits S and N alone in every layout that has the group, as the
// official schemas (2.05.00 and S-1.0) say.
std::set<std::string> FlagsSimNaoDaAdmissao(const std::string& Elemento, const std::vector<std::string>& Chaves) {
  std::map<std::string, bool> simNao;  // each key found: whether every element of it admits S and N alone
  for (TVersaoeSocial v : {ve02_05_00, veS01_00_00}) {
    const esocialtest::SchemaEvento esquema(std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + testing_support::PastaOficial(v),
                                            "evtAdmissao");
    for (const std::string& chave : Chaves)
      for (const std::string& onde : esquema.OndeHa(chave, true)) {
        const std::vector<std::string> passos = esocialtest::Partes(onde, '/');
        if (passos.size() < 2 || passos[passos.size() - 2] != Elemento) continue;
        for (const auto& caminho : esquema.Caminhos(passos)) {
          const auto tipo = esquema.TipoSimplesDe(caminho.back().elemento);
          const bool sn = tipo.valores.empty() ? tipo.padroes == std::vector<std::string>{"[N|S]"}
                                               : std::set<std::string>(tipo.valores.begin(), tipo.valores.end()) ==
                                                     std::set<std::string>{"N", "S"};
          const auto [i, novo] = simNao.emplace(chave, sn);
          if (!novo) i->second = i->second && sn;
        }
      }
  }
  std::set<std::string> r;
  for (const auto& [chave, sn] : simNao)
    if (sn) r.insert(chave);
  return r;
}

class LeituraS2200 : public folhatest::LeitorTeste {
protected:
  // One admission: the root, then the text.
  std::string Um(const std::string& texto) { return Ini("S2200.ini", "[evtAdmissao]\nsequencial=1\n" + texto); }
  const TS2200& R(size_t i = 0) { return *folha.VetorTS2200.at(i); }

  // One key under its section, and the text stored for it.
  struct CasoChave {
    const char* texto;
    std::string TS2200::*propriedade;
    const char* esperado;
  };
  void ConferirChaves(std::initializer_list<CasoChave> casos) {
    for (const auto& c : casos) {
      ASSERT_EQ(folha.LerIniS2200(Um(c.texto)), 1) << c.texto;
      EXPECT_EQ(R().*c.propriedade, c.esperado) << c.texto;
    }
  }

  // One key under its section (the key on line 4) that stops the reading: the error names file,
  // line and section, and holds the text given.
  struct CasoErro {
    const char* texto;
    const char* nomeado;
  };
  void ConferirErros(std::initializer_list<CasoErro> casos) {
    for (const auto& c : casos) {
      const std::string erro = Erro([&] { folha.LerIniS2200(Um(c.texto)); });
      EXPECT_NE(erro.find("S2200.ini, linha 4, seção "), std::string::npos) << c.texto << ": " << erro;
      EXPECT_NE(erro.find(c.nomeado), std::string::npos) << c.texto << ": " << erro;
    }
  }
};

TEST_F(LeituraS2200, EveryPropertyHoldsItsKeysValueAfterItsTreatment) {
  ASSERT_EQ(folha.LerIniS2200(Fixture("S2200.ini")), 2);
  using T = TS2200;
  const struct {
    size_t registro;
    std::string T::*propriedade;
    const char* esperado;
  } casos[] = {
      {0, &T::sequencial, "11"},
      {0, &T::IdeEventoindRetif, "1"},
      {0, &T::IdeEventoNrRecibo, "1.2.3456"},
      {0, &T::IdeEventoProcEmi, "0"},
      {0, &T::IdeEventoVerProc, "Folha 3.2"},
      {0, &T::ModoLancamento, "inclusao"},
      {0, &T::IdeEmpregadorTpInsc, "1"},
      {0, &T::IdeEmpregadorNrInsc, "12345678"},
      {0, &T::CpfTrab, "52998224725"},
      {0, &T::NisTrab, "12345678901"},
      {0, &T::NmTrab, "João da Conceição"},
      {0, &T::Sexo, "M"},
      {0, &T::RacaCor, "1"},
      {0, &T::EstCiv, "2"},
      {0, &T::GrauInstr, "07"},
      {0, &T::IndPriEmpr, "N"},
      {0, &T::nmSoc, "Joana"},
      {0, &T::NascimentoDtNascto, "1980-02-01"},
      {0, &T::NascimentocodMunic, "3550308"},
      {0, &T::Nascimentouf, "SP"},
      {0, &T::NascimentoPaisNascto, "105"},
      {0, &T::NascimentoPaisNac, "105"},
      {0, &T::NascimentoNmMae, "Maria da Silva"},
      {0, &T::NascimentoNmPai, "José Souza"},
      {0, &T::CTPSNrCtps, "123456"},
      {0, &T::CTPSSerieCtps, "001"},
      {0, &T::CTPSUfCtps, "SP"},
      {0, &T::RICDtExped, "01-01-2001"},
      {0, &T::RICNrRic, "RIC77"},
      {0, &T::RICOrgaoEmissor, "SSP RIC"},
      {0, &T::RGDtExped, "01/02/2003"},
      {0, &T::RGNrRg, "12.345.678-9"},
      {0, &T::RGOrgaoEmissor, "SSPSP"},
      {0, &T::RNEDtExped, "03-03-2003"},
      {0, &T::RNENrRne, "RNE1"},
      {0, &T::RNEOrgaoEmissor, "DPF"},
      {0, &T::OCDtExped, "04-04-2004"},
      {0, &T::OCDtValid, "05-05-2025"},
      {0, &T::OCNrOc, "OC9"},
      {0, &T::OCOrgaoEmissor, "CREA"},
      {0, &T::CNHcategoriaCnh, "AB"},
      {0, &T::CNHDtExped, "06-06-2006"},
      {0, &T::CNHdtPriHab, "07-07-2000"},
      {0, &T::CNHDtValid, "08-08-2028"},
      {0, &T::CNHnrRegCnh, "CNH123"},
      {0, &T::CNHufCnh, "RJ"},
      {0, &T::BrasilBairro, "Centro"},
      {0, &T::BrasilCep, "01001000"},
      {0, &T::BrasilcodMunic, "3550309"},
      {0, &T::BrasilComplemento, "Apto 1"},
      {0, &T::BrasilDscLograd, "Rua Ávila"},
      {0, &T::BrasilNrLograd, "100"},
      {0, &T::BrasilTpLograd, "R"},
      {0, &T::Brasiluf, "MG"},
      {0, &T::ExteriorBairro, "Downtown"},
      {0, &T::ExteriorCodPostal, "1000-1"},
      {0, &T::ExteriorComplemento, "Suite 2"},
      {0, &T::ExteriorDscLograd, "Main St"},
      {0, &T::ExteriorNmCid, "Lisboa"},
      {0, &T::ExteriorNrLograd, "200"},
      {0, &T::ExteriorPaisResid, "600"},
      {0, &T::TrabEstrangeiroCasadoBr, "S"},
      {0, &T::TrabEstrangeiroClassTrabEstrang, "3"},
      {0, &T::TrabEstrangeiroDtChegada, "09-09-2009"},
      {0, &T::TrabEstrangeiroFilhosBr, "N"},
      {0, &T::InfoDeficienciaDefAuditiva, "N1"},
      {0, &T::InfoDeficienciaDefFisica, "N2"},
      {0, &T::InfoDeficienciaDefIntelectual, "N3"},
      {0, &T::InfoDeficienciaDefMental, "N4"},
      {0, &T::InfoDeficienciaDefVisual, "N5"},
      {0, &T::InfoDeficienciainfoCota, "N6"},
      {0, &T::InfoDeficienciaobservacao, "Obs deficiência"},
      {0, &T::InfoDeficienciaReabReadap, "N7"},
      {0, &T::AposentadoriaTrabAposent, "N"},
      {0, &T::AfastamentocodMotAfast, "22"},
      {0, &T::AfastamentoDtIniAfast, "10-10-2010"},
      {0, &T::ContatoEmailAlternat, "alt@x.com"},
      {0, &T::ContatoEmailPrinc, "princ@x.com"},
      {0, &T::ContatoFoneAlternat, "1133334444"},
      {0, &T::ContatoFonePrinc, "11999998888"},
      {0, &T::CodCargo, "CARGO 1"},
      {0, &T::codCarreira, "CAR9"},
      {0, &T::CodCateg, "101"},
      {0, &T::CodFuncao, "FUNC 2"},
      {0, &T::dtIngrCarr, "11-11-2011"},
      {0, &T::IdeTomadorServNrInsc, "11222333000181"},
      {0, &T::IdeTomadorServTpInsc, "1"},
      {0, &T::IdeTomadorServideEstabVincNrInsc, "11444777000161"},
      {0, &T::IdeTomadorServideEstabVincTpInsc, "2"},
      {0, &T::observacao, "Observação geral"},
      {0, &T::SucessaoVinccnpjEmpregAnt, "11222333000100"},
      {0, &T::SucessaoVincdtTransf, "12-12-2012"},
      {0, &T::SucessaoVincMatricAnt, "MAT0"},
      {0, &T::SucessaoVincobservacao, "Obs sucessão"},
      {0, &T::transfDomcpfSubstituido, "11144477735"},
      {0, &T::transfDomdtTransf, "13-01-2013"},
      {0, &T::transfDomMatricAnt, "MAT1"},
      {0, &T::AlvaraJudicialnrProcJud, "PROC 1"},
      {0, &T::FGTSDtOpcFGTS, "14/02/2014"},
      {0, &T::FGTSOpcFGTS, "0"},
      {0, &T::TpRegPrev, "1"},
      {0, &T::TpRegTrab, "1"},
      {0, &T::Matricula, "MAT2"},
      {0, &T::NrRecInfPrelim, "REC3"},
      {0, &T::cadIni, "1"},
      {0, &T::IndAdmissao, "2"},
      {0, &T::DtAdm, "15-03-2015"},
      {0, &T::TpAdmissao, "5"},
      {0, &T::TpRegJor, "1"},
      {0, &T::NatAtividade, "1"},
      {0, &T::dtBase, "05"},
      {0, &T::cnpjSindCategProf, "11222333000262"},
      {0, &T::CnpjSindTrab, "11222333000343"},
      {0, &T::CpfTrabSubst, "22233366638"},
      {0, &T::aprendNrInsc, "33444555000166"},
      {0, &T::aprendTpInsc, "1"},
      {0, &T::InfoEstatutarioIndProvim, "1"},
      {0, &T::InfoEstatutarioTpProv, "2"},
      {0, &T::InfoEstatutarioDtNomeacao, "16-04-2016"},
      {0, &T::InfoEstatutarioDtPosse, "17-04-2016"},
      {0, &T::InfoEstatutarioDtExercicio, "18-04-2016"},
      {0, &T::InfoEstatutariotpPlanRP, "1"},
      {0, &T::InfoEstatutarionrProcJud, "PROC 2"},
      {0, &T::LocalTrabGeralDescComp, "Matriz"},
      {0, &T::LocalTrabGeralNrInsc, "11222333000181"},
      {0, &T::LocalTrabGeralTpInsc, "2"},
      {0, &T::LocalTrabDomTpLograd, "AV"},
      {0, &T::LocalTrabDomDscLograd, "Avenida Conceição"},
      {0, &T::LocalTrabDomNrLograd, "300"},
      {0, &T::LocalTrabDomComplemento, "Casa"},
      {0, &T::LocalTrabDomBairro, "Jardim"},
      {0, &T::LocalTrabDomCep, "02002000"},
      {0, &T::LocalTrabDomCodMunic, "3304557"},
      {0, &T::LocalTrabDomUf, "RJ"},
      {0, &T::HorContratualQtdHrsSem, "44"},
      {0, &T::HorContratualTpJornada, "7"},
      {0, &T::HorContratualDscTpJorn, "Jornada comum"},
      {0, &T::HorContratualtmpParc, "1"},
      {0, &T::HorContratualhorNoturno, "S"},
      {0, &T::HorContratualdscJorn, "Segunda a sexta"},
      {0, &T::DuracaodtTerm, "19-05-2019"},
      {0, &T::DuracaoTpContr, "1"},
      {0, &T::RemuneracaoDscSalVar, "Comissão"},
      {0, &T::RemuneracaoUndSalFixo, "4"},
      {0, &T::RemuneracaoVrSalFx, "1.234,56"},
      {0, &T::DesligamentoDtDeslig, "20/06/2020"},
      // Never read from the file.
      {0, &T::IdeEventoTpAmb, ""},
      {0, &T::hipLeg, ""},
      {0, &T::justContr, ""},
      {0, &T::tpinclContr, ""},
      {0, &T::HorContratual, ""},
      // The second admission holds only its own values.
      {1, &T::sequencial, "12"},
      {1, &T::IdeEventoindRetif, "0"},
      {1, &T::IdeEventoProcEmi, "1"},
      {1, &T::NmTrab, "Conceição Souza"},
      {1, &T::HorContratualtmpParc, "3"},
      {1, &T::CpfTrab, ""},
      {1, &T::NascimentoPaisNascto, ""},
  };
  for (const auto& c : casos) EXPECT_EQ(R(c.registro).*c.propriedade, c.esperado) << "registro " << c.registro << ": " << c.esperado;
  EXPECT_TRUE(janela.Log.empty()) << janela.Log.front();

  // Dependants and schedules in file order, each carrying its record's index.
  ASSERT_EQ(R(0).ListaDependentes.size(), 2u);
  const US2200::TSDependentes& d0 = *R(0).ListaDependentes[0];
  EXPECT_EQ(d0.tpDep, "2");
  EXPECT_EQ(d0.nmDep, "Ana Conceição");
  EXPECT_EQ(d0.DtNascto, "01/02/2010");
  EXPECT_EQ(d0.cpfDep, "12345678901");
  EXPECT_EQ(d0.depIRRF, "S");
  EXPECT_EQ(d0.depSF, "N");
  EXPECT_EQ(d0.incTrab, "N");
  const US2200::TSDependentes& d1 = *R(0).ListaDependentes[1];
  EXPECT_EQ(d1.tpDep, "10");
  EXPECT_EQ(d1.DtNascto, "02/03/2012");
  EXPECT_EQ(d1.incTrab, "S");
  ASSERT_EQ(R(0).ListaHorarios.size(), 2u);
  EXPECT_EQ(R(0).ListaHorarios[0]->Dia, "1");
  EXPECT_EQ(R(0).ListaHorarios[0]->codHorContrat, "A1");
  EXPECT_EQ(R(0).ListaHorarios[0]->HorarioSemana, "HORARIO01");
  EXPECT_EQ(R(0).ListaHorarios[1]->Dia, "7");
  EXPECT_EQ(R(0).ListaHorarios[1]->HorarioSemana, "HORARIO02");
  ASSERT_EQ(R(1).ListaDependentes.size(), 1u);
  EXPECT_EQ(R(1).ListaDependentes[0]->cpfDep, "11144477735");
  ASSERT_EQ(R(1).ListaHorarios.size(), 1u);
  EXPECT_EQ(R(1).ListaHorarios[0]->HorarioSemana, "HORARIO01");
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(R(i).tpCodigoTS2200, static_cast<int>(i));
    for (const auto& d : R(i).ListaDependentes) EXPECT_EQ(d->tpCodigoTS2200, static_cast<int>(i));
    for (const auto& h : R(i).ListaHorarios) EXPECT_EQ(h->tpCodigoTS2200, static_cast<int>(i));
    EXPECT_EQ(R(i).Dependentes, nullptr);
    EXPECT_EQ(R(i).Horarios, nullptr);
  }
}

// One key under its section: the value stored.
TEST_F(LeituraS2200, CodesBecomeTheComponentsOrdinals) {
  using T = TS2200;
  ConferirChaves({
      {"[Afastamento]\ncodMotAfast=1", &T::AfastamentocodMotAfast, "0"},
      {"[Afastamento]\ncodMotAfast=30", &T::AfastamentocodMotAfast, "29"},
      {"[Afastamento]\ncodMotAfast=01", &T::AfastamentocodMotAfast, "0"},
      {"[Afastamento]\ncodMotAfast=", &T::AfastamentocodMotAfast, ""},
      {"[infoCeletista]\nTpAdmissao=1", &T::TpAdmissao, "0"},
      {"[infoCeletista]\nTpAdmissao=", &T::TpAdmissao, ""},
      {"[infoCeletista]\nTpAdmissao=  ", &T::TpAdmissao, ""},
      {"[infoCeletista]\nTpAdmissao=7", &T::TpAdmissao, "6"},
      {"[HorContratual]\nTpJornada=1", &T::HorContratualTpJornada, "0"},
      {"[HorContratual]\nTpJornada=7", &T::HorContratualTpJornada, "6"},
      {"[HorContratual]\nTpJornada=", &T::HorContratualTpJornada, ""},
      // Empty: the builder refuses it where the working hours are sent.
      {"[HorContratual]\ntmpParc=", &T::HorContratualtmpParc, ""},
      {"[HorContratual]\ntmpParc=1", &T::HorContratualtmpParc, "0"},
      {"[ideEvento]\nProcEmi=01", &T::IdeEventoProcEmi, "0"},
      {"[ideEvento]\nProcEmi=3", &T::IdeEventoProcEmi, "3"},
      {"[ideEvento]\nindRetif=01", &T::IdeEventoindRetif, "0"},
      {"[ideEvento]\nindRetif= 2 ", &T::IdeEventoindRetif, "1"},
      {"[IDEEVENTO]\nINDRETIF=2", &T::IdeEventoindRetif, "1"},
      {"[RG]\nDtExped=  /  /    ", &T::RGDtExped, ""},
      {"[RG]\nDtExped=", &T::RGDtExped, ""},
      {"[vinculo]\ncadIni=S", &T::cadIni, "0"},
      {"[remuneracao]\nUndSalFixo=7", &T::RemuneracaoUndSalFixo, "6"},
      {"[duracao]\nTpContr=3", &T::DuracaoTpContr, "2"},
      {"[Nascimento]\nPaisNac=", &T::NascimentoPaisNac, "105"},
  });
}

// Codes outside a key's list are stored as the reader's table says, without a message: kept as read,
// for the builder to refuse naming them. A real eSocial code the component carries (TpAdmissao 6, TpJornada 9) keeps its
// code. A leave reason outside the list is stored as read while the record gives no leave start.
TEST_F(LeituraS2200, ValuesOutsideTheListsAreStoredAsTheTableSays) {
  using T = TS2200;
  ConferirChaves({
      {"[ideEvento]\nindRetif=3", &T::IdeEventoindRetif, "3"},
      {"[FGTS]\nOpcFGTS=3", &T::FGTSOpcFGTS, "3"},
      {"[vinculo]\nTpRegPrev=4", &T::TpRegPrev, "4"},
      {"[vinculo]\ncadIni=X", &T::cadIni, "X"},
      {"[infoCeletista]\nIndAdmissao=4", &T::IndAdmissao, "4"},
      {"[infoCeletista]\nTpAdmissao=6", &T::TpAdmissao, "5"},
      {"[infoCeletista]\nTpRegJor=5", &T::TpRegJor, "5"},
      {"[LocalTrabGeral]\nTpInsc=5", &T::LocalTrabGeralTpInsc, "5"},
      {"[HorContratual]\nTpJornada=8", &T::HorContratualTpJornada, "8"},
      {"[HorContratual]\nTpJornada=9", &T::HorContratualTpJornada, "7"},
      {"[HorContratual]\ntmpParc=0", &T::HorContratualtmpParc, "0"},
      {"[HorContratual]\ntmpParc=5", &T::HorContratualtmpParc, "5"},
      {"[HorContratual]\ndtmpParc=0", &T::HorContratualtmpParc, "0"},
      {"[HorContratual]\ndtmpParc=5", &T::HorContratualtmpParc, "5"},
      {"[HorContratual]\ntmpParc=4", &T::HorContratualtmpParc, "3"},
      {"[duracao]\nTpContr=4", &T::DuracaoTpContr, "4"},
      {"[duracao]\nTpContr=8", &T::DuracaoTpContr, "8"},
      {"[remuneracao]\nUndSalFixo=8", &T::RemuneracaoUndSalFixo, "8"},
      {"[Afastamento]\ncodMotAfast=31", &T::AfastamentocodMotAfast, "31"},
      {"[Afastamento]\ncodMotAfast=0", &T::AfastamentocodMotAfast, "0"},
      {"[RG]\nDtExped=31/02/2003", &T::RGDtExped, ""},
      {"[RG]\nDtExped=31-12-2003", &T::RGDtExped, "31/12/2003"},
  });
  EXPECT_TRUE(janela.Log.empty());

  // In the groups: a kind of dependant 12 or 13 and a day 13 or 12 are integers outside the list
  // (0, which would read as the first code, is refused: see below).
  ASSERT_EQ(folha.LerIniS2200(Um("[dependente01]\ntpDep=12\nnmDep=A\ncpfDep=1\nincTrab=N\n"
                                 "[dependente02]\ntpDep=13\nnmDep=B\ncpfDep=2\nincTrab=N\n"
                                 "[horario01]\ndia=13\ncodHorContrat=A\n[horario02]\ndia=11\ncodHorContrat=B\n"
                                 "[horario03]\ndia=12\ncodHorContrat=C\n")),
            1);
  ASSERT_EQ(R().ListaDependentes.size(), 2u);
  EXPECT_EQ(R().ListaDependentes[0]->tpDep, "12");
  EXPECT_EQ(R().ListaDependentes[1]->tpDep, "13");
  ASSERT_EQ(R().ListaHorarios.size(), 3u);
  EXPECT_EQ(R().ListaHorarios[0]->Dia, "13");
  EXPECT_EQ(R().ListaHorarios[1]->Dia, "10");
  EXPECT_EQ(R().ListaHorarios[2]->Dia, "12");
}

// What still stops the import: a value that must be an integer and is none. The error names file,
// line, section, key and value.
TEST_F(LeituraS2200, ValuesThatMustBeIntegersAreImportErrors) {
  ConferirErros({
      {"[ideEvento]\nProcEmi=x", "chave ProcEmi, valor \"x\": 'x' is not a valid integer value"},
      {"[ideEvento]\nProcEmi=", "chave ProcEmi, valor \"\": '' is not a valid integer value"},
      {"[infoCeletista]\nTpRegJor=A", "chave TpRegJor, valor \"A\": 'A' is not a valid integer value"},
      {"[LocalTrabGeral]\nTpInsc=", "chave TpInsc, valor \"\": '' is not a valid integer value"},
      {"[dependente01]\ntpDep=X", "chave tpDep, valor \"X\": 'X' is not a valid integer value"},
      {"[horario01]\ndia=seg", "chave dia, valor \"seg\": 'seg' is not a valid integer value"},
  });
}

// Codes that would be sent as another fact than the file states stop the import, naming file, line
// (of the code), section, key and value: an admission kind outside 1 to 7, and a leave reason outside
// 1 to 30 (or empty) in a record that gives a leave start, wherever that start stands in the record.
TEST_F(LeituraS2200, CodesThatWouldBeSentAsAnotherFactAreImportErrors) {
  ConferirErros({
      {"[infoCeletista]\nTpAdmissao=0", "seção [infoCeletista], chave TpAdmissao, valor \"0\": '0' não é um tipo de admissão (aceitos: 1 a 7)"},
      // A code kept as read that the builder would take as the list's first code.
      {"[dependente01]\ntpDep=0", "seção [dependente01], chave tpDep, valor \"0\": '0' está fora da tabela (aceitos: 1 a 11)"},
      {"[horario01]\ndia=0", "seção [horario01], chave dia, valor \"0\": '0' está fora da tabela (aceitos: 1 a 11)"},
      {"[vinculo]\nTpRegPrev=0", "seção [vinculo], chave TpRegPrev, valor \"0\": '0' está fora da tabela (aceitos: 1 a 3)"},
      {"[infoCeletista]\nTpAdmissao=8", "chave TpAdmissao, valor \"8\": '8' não é um tipo de admissão"},
      {"[infoCeletista]\nTpAdmissao=X", "chave TpAdmissao, valor \"X\": 'X' não é um tipo de admissão"},
      {"[Afastamento]\ncodMotAfast=0\nDtIniAfast=01/04/2024",
       "seção [Afastamento], chave codMotAfast, valor \"0\": motivo do afastamento fora da tabela (aceitos: 1 a 30)"},
      {"[Afastamento]\ncodMotAfast=31\nDtIniAfast=01/04/2024", "chave codMotAfast, valor \"31\": motivo do afastamento fora"},
      {"[Afastamento]\ncodMotAfast=-1\nDtIniAfast=01/04/2024", "chave codMotAfast, valor \"-1\": motivo do afastamento fora"},
      {"[Afastamento]\ncodMotAfast=A1\nDtIniAfast=01/04/2024", "chave codMotAfast, valor \"A1\": motivo do afastamento fora"},
      {"[Afastamento]\ncodMotAfast= \nDtIniAfast=01/04/2024",
       "chave codMotAfast, valor \" \": motivo do afastamento não informado para o afastamento iniciado em \"01/04/2024\""},
      // The 2.x layouts send the retirement group for "S" only: another value would go out as "not
      // retired".
      {"[Aposentadoria]\nTrabAposent=9",
       "seção [Aposentadoria], chave TrabAposent, valor \"9\": '9' não é um indicativo de aposentadoria (aceitos: S, N)"},
      {"[Aposentadoria]\nTrabAposent=0", "chave TrabAposent, valor \"0\": '0' não é um indicativo de aposentadoria"},
  });
  ConferirChaves({{"[Aposentadoria]\nTrabAposent=s", &TS2200::AposentadoriaTrabAposent, "s"},
                  {"[Aposentadoria]\nTrabAposent= N", &TS2200::AposentadoriaTrabAposent, "N"},
                  {"[Aposentadoria]\nTrabAposent= ", &TS2200::AposentadoriaTrabAposent, ""}});
  // S-1.0 has no retirement group: the value is kept as read, and not sent.
  janela.Componente().Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  ConferirChaves({{"[Aposentadoria]\nTrabAposent=9", &TS2200::AposentadoriaTrabAposent, "9"}});
  janela.Componente().Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  // The start after the reason, in a later section; the second admission of the file is the one.
  const std::string erro = Erro([&] {
    folha.LerIniS2200(Ini("S2200.ini", "[evtAdmissao]\nsequencial=1\n[Afastamento]\ncodMotAfast=0\n"
                                       "[evtAdmissao]\nsequencial=2\n[Afastamento]\ncodMotAfast=31\n"
                                       "[Contato]\nFonePrinc=1\n[Afastamento]\nDtIniAfast=01/04/2024\n"));
  });
  EXPECT_NE(erro.find("S2200.ini, linha 8, seção [Afastamento], chave codMotAfast, valor \"31\""), std::string::npos)
      << erro;
  // A later reason in the record is the one checked.
  ASSERT_EQ(folha.LerIniS2200(Um("[Afastamento]\ncodMotAfast=31\ncodMotAfast=30\nDtIniAfast=01/04/2024\n")), 1);
  EXPECT_EQ(R().AfastamentocodMotAfast, "29");
}

// Within the blanks around it, which are no part of a value.
TEST_F(LeituraS2200, TextsTheBuildersConvertAreKeptByteForByte) {
  ASSERT_EQ(folha.LerIniS2200(Um("[infoCeletista]\nDtAdm=31/02/2020\n[remuneracao]\nVrSalFx=1.234,5,6\n"
                                   "[infoContrato]\nCodCargo= X-1 \n")),
            1);
  EXPECT_EQ(R().DtAdm, "31/02/2020");
  EXPECT_EQ(R().RemuneracaoVrSalFx, "1.234,5,6");
  EXPECT_EQ(R().CodCargo, "X-1");
}

TEST_F(LeituraS2200, RootsAndUnknownKeys) {
  // A root at index 2 starts no record; an unknown or misspelled key is listed and the read goes on.
  EXPECT_EQ(folha.LerIniS2200(Ini("S2200.ini", "\n\n[evtAdmissao]\nsequencial=1\n[trabalhador]\nNmTrab =X\n"
                                                "CpfTrb=1\nNmTrab=Y\n")),
            1);
  EXPECT_EQ(R().NmTrab, "Y");
  ASSERT_EQ(janela.Log.size(), 2u);
  EXPECT_EQ(janela.Log[0], "S2200.ini, linha 6: chave não lida em [trabalhador]: NmTrab =X");
  EXPECT_EQ(janela.Log[1], "S2200.ini, linha 7: chave não lida em [trabalhador]: CpfTrb=1");
}

TEST_F(LeituraS2200, DependantGroups) {
  // Ten dependants are read; the tenth group is '[dependente010]'.
  std::string texto;
  for (int n = 1; n <= 10; ++n)
    texto += "[dependente0" + std::to_string(n) + "]\ntpDep=1\nnmDep=D" + std::to_string(n) + "\ncpfDep=" +
             std::to_string(n) + "\nincTrab=N\n";
  ASSERT_EQ(folha.LerIniS2200(Um(texto)), 1);
  ASSERT_EQ(R().ListaDependentes.size(), 10u);
  EXPECT_EQ(R().ListaDependentes[1]->nmDep, "D2");
  EXPECT_EQ(R().ListaDependentes[9]->nmDep, "D10");
  EXPECT_TRUE(janela.Log.empty());
  // A dependant without CPF (optional in every layout) is read with what was given.
  ASSERT_EQ(folha.LerIniS2200(Um("[dependente01]\ntpDep=3\nnmDep=A\ncpfDep=\ndepIRRF=S\nincTrab=N\n"
                                 "[dependente02]\ntpDep=1\nnmDep=B\nincTrab=S\n")),
            1);
  ASSERT_EQ(R().ListaDependentes.size(), 2u);
  EXPECT_EQ(R().ListaDependentes[0]->nmDep + "|" + R().ListaDependentes[0]->cpfDep + "|" +
                R().ListaDependentes[0]->depIRRF + "|" + R().ListaDependentes[0]->incTrab,
            "A||S|N");
  EXPECT_EQ(R().ListaDependentes[1]->nmDep + "|" + R().ListaDependentes[1]->cpfDep, "B|");
}

// A dependant slot's messages name the file's lines: a dependant without its kind or name stops the
// import naming the key at its line, or the slot's section line when the slot does not give the key
// (never the line of its closing key); a slot of nothing but its flags at "N" (or of empty values)
// is the unused slot, named in the Log by its section line, its section as written and the flags it
// gives, as read.
TEST_F(LeituraS2200, ADependantSlotsMessagesNameItsLines) {
  const std::string primeiro = "[dependente01]\ntpDep=1\nnmDep=A\nincTrab=N\n";  // lines 3 to 6
  const std::string fora = ": não pode ser deixado de fora";
  const struct {
    std::string texto;
    std::string erro;  // "" : read
    std::vector<std::string> log = {};
  } casos[] = {
      // tpDep given empty, or of blanks, the slot's second: its own line, its value as written.
      {primeiro + "[dependente02]\nnmDep=B\ntpDep=\ncpfDep=1\nincTrab=N\n",
       "S2200.ini, linha 9, seção [dependente02], chave tpDep, valor \"\": dependente sem tpDep" + fora},
      {primeiro + "[dependente02]\nnmDep=B\ntpDep= \t\ncpfDep=1\nincTrab=N\n",
       "S2200.ini, linha 9, seção [dependente02], chave tpDep, valor \" \\t\": dependente sem tpDep" + fora},
      // Not given: the slot's section line, the section as written.
      {primeiro + "[Dependente02]\nnmDep=B\ncpfDep=1\nincTrab=N\n",
       "S2200.ini, linha 7, seção [Dependente02]: dependente sem a chave tpDep" + fora},
      // A flag at "S" is a fact about a dependant: given alone, it is a dependant without its kind.
      {"[dependente01]\ndepIRRF=S\nincTrab=N\n", "S2200.ini, linha 3, seção [dependente01]: dependente sem a chave tpDep" + fora},
      // The name: given empty, or not given.
      {primeiro + "[dependente02]\ntpDep=3\nnmDep=\ncpfDep=1\nincTrab=N\n",
       "S2200.ini, linha 9, seção [dependente02], chave nmDep, valor \"\": dependente sem nmDep" + fora},
      {primeiro + "[dependente02]\ntpDep=3\ncpfDep=1\nincTrab=N\n",
       "S2200.ini, linha 7, seção [dependente02]: dependente sem a chave nmDep" + fora},
      // The unused slots: flags at "N" in any case and padding, other keys empty or left out; every
      // value empty.
      {primeiro + "[dependente02]\ntpDep=\nnmDep=\ndepIRRF=N\ndepSF= n\t\nincTrab=N\n"
                  "[DEPENDENTE03]\ntpDep=\nnmDep=\nDtNascto=\ncpfDep=\ndepIRRF=\ndepSF=\nincTrab=\n"
                  "[dependente04]\nincTrab=n\n",
       "",
       {"S2200.ini, linha 7: dependente sem valores não incluído em [dependente02]: depIRRF=N, depSF=n, incTrab=N",
        "S2200.ini, linha 13: dependente sem valores não incluído em [DEPENDENTE03]: depIRRF=, depSF=, incTrab=",
        "S2200.ini, linha 21: dependente sem valores não incluído em [dependente04]: incTrab=n"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    janela.Log.clear();
    const std::string erro = Erro([&] { folha.LerIniS2200(Um(c.texto)); });
    EXPECT_EQ(erro, c.erro.empty() ? "<no error>" : c.erro);
    EXPECT_EQ(janela.Log, c.log);
    if (c.erro.empty()) {
      ASSERT_EQ(R().ListaDependentes.size(), 1u);
      EXPECT_EQ(R().ListaDependentes[0]->nmDep, "A");
    }
  }
}

// The payroll writes every slot of a numbered group, those it does not use with their yes/no flags at
// "N". A slot that gives nothing but its flags at "N" (any case, blanks around), its other keys empty
// or left out, is the empty slot: no entry, the empty slot's one Log line, and the reading goes on;
// left without its closing key it is passed over as any section without values. Any other value is
// a fact of an entry, never the empty slot: a flag at "S" (or at "N" followed by a no-break space,
// which is no blank) is a dependant without its kind, refused naming tpDep; any other key at "N" is
// refused or makes an entry. The flags are found in the layouts' schemas, for every group the reader
// reads (the schedule's day and code are none).
TEST_F(LeituraS2200, ASlotGivingOnlyItsFlagsAtNoIsTheEmptySlot) {
  const struct {
    const char* secao;                // the first slot, as the payroll writes it
    const char* elemento;             // the group's element in the layouts
    std::vector<std::string> chaves;  // the reader's keys in the payroll's order, the closing one last
    const char* semValores;           // the empty slot's Log line
    bool pelaSecao;                   // it names the slot's section line and its flags, not its closing key's line
    const char* semTipo;              // the refusal of an entry that gives a flag and not its kind
    std::function<size_t(const TS2200&)> entradas;
  } grupos[] = {
      {"[dependente01]", "dependente", {"tpDep", "nmDep", "DtNascto", "cpfDep", "depIRRF", "depSF", "incTrab"},
       "dependente sem valores não incluído", true,
       ", seção [dependente01], chave tpDep, valor \"\": dependente sem tpDep: não pode ser deixado de fora",
       [](const TS2200& r) { return r.ListaDependentes.size(); }},
      {"[horario01]", "horario", {"dia", "codHorContrat"}, "horário sem valores não incluído", false, "",
       [](const TS2200& r) { return r.ListaHorarios.size(); }},
  };
  // "N" as the payroll may write it.
  const std::vector<std::string> nao = {"N", "n", " N\t", "\tn "};
  const std::vector<std::string> naoLido = {"N", "n", "N", "n"};
  for (const auto& g : grupos) {
    const std::set<std::string> flags = FlagsSimNaoDaAdmissao(g.elemento, g.chaves);
    if (std::string(g.elemento) == "dependente") {
      ASSERT_FALSE(flags.empty());
    }
    for (TVersaoeSocial versao : {ve02_05_00, veS01_00_00}) {
      janela.Componente().Configuracoes()->Geral()->VersaoDF = versao;
      const std::string fechamento = g.chaves.back();
      // The slot of defaults: each flag at "N", every other key empty (Todas), or left out but the
      // closing key; Chave and Valor: one key's value in place of its default.
      const auto slot = [&](bool Todas, const std::string& Chave = "", const std::string& Valor = "") {
        std::string t = std::string(g.secao) + "\n";
        size_t n = 0;
        for (const std::string& c : g.chaves) {
          const bool flag = flags.count(c) > 0;
          if (!flag && !Todas && c != fechamento && c != Chave) continue;
          t += c + "=" + (c == Chave ? Valor : flag ? nao[n++ % nao.size()] : std::string()) + "\n";
        }
        return t;
      };
      SCOPED_TRACE(VersaoeSocialToStr(versao) + " " + g.secao);
      for (const bool todas : {true, false}) {
        const std::string texto = slot(todas);
        janela.Log.clear();
        ASSERT_EQ(folha.LerIniS2200(Um(texto)), 1) << texto;
        EXPECT_EQ(g.entradas(R()), 0u) << texto;
        ASSERT_EQ(janela.Log.size(), 1u) << texto;
        if (g.pelaSecao) {
          std::string lidas;
          size_t n = 0;
          for (const std::string& c : g.chaves)
            if (flags.count(c)) lidas += (lidas.empty() ? "" : ", ") + c + "=" + naoLido[n++ % naoLido.size()];
          EXPECT_EQ(janela.Log[0], "S2200.ini, linha 3: " + std::string(g.semValores) + " em " + g.secao + ": " + lidas);
        } else {
          const std::string linha = std::to_string(3 + std::count(texto.begin(), texto.end(), '\n') - 1);
          EXPECT_EQ(janela.Log[0].rfind("S2200.ini, linha " + linha + ": " + g.semValores + " em " + g.secao + ": " +
                                            fechamento + "=",
                                        0),
                    0u)
              << janela.Log[0];
        }
        // Without its closing key: a section without values, passed over (one that then has no key
        // opens no group).
        const std::string semFecho = texto.substr(0, texto.rfind(fechamento + "="));
        if (semFecho.find('=') == std::string::npos) continue;
        janela.Log.clear();
        ASSERT_EQ(folha.LerIniS2200(Um(semFecho + "[Contato]\nFonePrinc=1\n")), 1) << semFecho;
        EXPECT_EQ(g.entradas(R()), 0u) << semFecho;
        ASSERT_EQ(janela.Log.size(), 1u) << semFecho;
        EXPECT_NE(janela.Log[0].find(": seção sem valores e sem a chave " + fechamento + " (terminou na linha "),
                  std::string::npos)
            << janela.Log[0];
      }
      // Any other value of any key is a fact of an entry.
      for (const std::string& c : g.chaves) {
        const bool flag = flags.count(c) > 0;
        const std::vector<std::string> outros =
            flag ? std::vector<std::string>{"S", "s", "N\u00a0"} : std::vector<std::string>{"N"};
        for (const std::string& valor : outros) {
          const std::string texto = slot(true, c, valor);
          janela.Log.clear();
          const std::string erro = Erro([&] { folha.LerIniS2200(Um(texto)); });
          for (const std::string& l : janela.Log) EXPECT_EQ(l.find(g.semValores), std::string::npos) << texto;
          if (flag && *g.semTipo) {
            EXPECT_NE(erro.find(g.semTipo), std::string::npos) << texto << ": " << erro;
          } else if (erro == "<no error>") {
            EXPECT_EQ(g.entradas(R()), 1u) << texto;
          }
        }
      }
    }
  }
}

TEST_F(LeituraS2200, ANewAdmissionStartsItsGroupsAfresh) {
  ASSERT_EQ(folha.LerIniS2200(Ini("S2200.ini",
                                  "[evtAdmissao]\nsequencial=1\n[dependente01]\ntpDep=1\nnmDep=A\ncpfDep=1\nincTrab=N\n"
                                  "[horario01]\ndia=1\ncodHorContrat=X\n"
                                  "[evtAdmissao]\nsequencial=2\n[dependente01]\ntpDep=2\nnmDep=B\ncpfDep=2\nincTrab=S\n"
                                  "[horario01]\ndia=3\ncodHorContrat=Y\n")),
            2);
  ASSERT_EQ(R(1).ListaDependentes.size(), 1u);
  EXPECT_EQ(R(1).ListaDependentes[0]->nmDep, "B");
  EXPECT_EQ(R(1).ListaDependentes[0]->tpCodigoTS2200, 1);
  ASSERT_EQ(R(1).ListaHorarios.size(), 1u);
  EXPECT_EQ(R(1).ListaHorarios[0]->HorarioSemana, "HORARIO01");
  EXPECT_EQ(R(1).ListaHorarios[0]->Dia, "2");
}

// A group out of sequence adds nothing: one memoLog line names file, line and section, its values
// never pass into the next group, and the file goes on being read.
TEST_F(LeituraS2200, GroupsOutOfSequenceAreDroppedWithAWarning) {
  const struct {
    const char* texto;
    size_t dependentes, horarios;
    std::vector<std::string> log;
  } casos[] = {
      {"[dependente02]\ntpDep=1\nnmDep=A\ncpfDep=1\nincTrab=N\n", 0, 0,
       {"S2200.ini, linha 3: seção fora de sequência ignorada (esperada [DEPENDENTE01]): [dependente02]"}},
      {"[horario01]\ndia=1\ncodHorContrat=A\n[horario03]\ndia=1\ncodHorContrat=C\n", 0, 1,
       {"S2200.ini, linha 6: seção fora de sequência ignorada (esperada [HORARIO02]): [horario03]"}},
  };
  for (const auto& c : casos) {
    janela.Log.clear();
    ASSERT_EQ(folha.LerIniS2200(Um(c.texto)), 1) << c.texto;
    EXPECT_EQ(R().ListaDependentes.size(), c.dependentes) << c.texto;
    EXPECT_EQ(R().ListaHorarios.size(), c.horarios) << c.texto;
    EXPECT_EQ(janela.Log, c.log) << c.texto;
  }
}

// A group cut before its closing key (the key that identifies it) stops the import naming file,
// line, section and that key: its values are never dropped nor lent to the next group.
TEST_F(LeituraS2200, UnclosedGroupsStopTheImportNamingTheirClosingKey) {
  const struct {
    const char* texto;
    const char* erro;
  } casos[] = {
      {"[dependente01]\ntpDep=1\nnmDep=A\n[dependente02]\ncpfDep=2\nincTrab=N\n",
       "S2200.ini, linha 4, seção [dependente01]: grupo sem a chave incTrab (terminou na linha 6)"},
      {"[horario01]\ndia=1\n",
       "S2200.ini, linha 4, seção [horario01]: grupo sem a chave codHorContrat (terminou no fim do arquivo)"},
      {"[dependente01]\ndepIRRF=S\n",
       "S2200.ini, linha 4, seção [dependente01]: grupo sem a chave incTrab (terminou no fim do arquivo)"},
  };
  for (const auto& c : casos) {
    const std::string erro = Erro([&] { folha.LerIniS2200(Um(c.texto)); });
    EXPECT_NE(erro.find(c.erro), std::string::npos) << c.texto << ": " << erro;
  }
}

TEST(RegistroS2200, AddersStoreTheirArgumentsInCallOrder) {
  TS2200 r;
  r.AdicionarHorario(3, "0", "10", "HORARIO01");
  r.AdicionarHorario(3, "", "", "");
  r.AdicionarDependentes(1, "a", "b", "c", "d", "e", "f", "g", "ignorado");
  ASSERT_EQ(r.ListaHorarios.size(), 2u);
  EXPECT_EQ(r.ListaHorarios[0]->Dia, "0");
  EXPECT_EQ(r.ListaHorarios[0]->codHorContrat, "10");
  EXPECT_EQ(r.ListaHorarios[0]->HorarioSemana, "HORARIO01");
  EXPECT_EQ(r.ListaHorarios[0]->tpCodigoTS2200, 3);
  const US2200::TSDependentes& d = *r.ListaDependentes.at(0);
  EXPECT_EQ(d.tpCodigoTS2200, 1);
  EXPECT_EQ(d.tpDep + d.nmDep + d.DtNascto + d.cpfDep + d.depIRRF + d.depSF + d.incTrab, "abcdefg");
  EXPECT_EQ(r.tpCodigoTS2200, 0);
  EXPECT_EQ(r.Dependentes, nullptr);
}

}  // namespace
