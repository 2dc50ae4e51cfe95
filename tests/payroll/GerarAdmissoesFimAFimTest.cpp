// The admissions from the payroll to the signed event: the payroll's S2190.ini and S2200.ini read by
// their readers, the worker tables for S-2300, the dispatcher, the writer and the signature; each
// event accepted by xmlsec1 and by the official schema of the layout (2.05.00 and S-1.0). And the
// contractual working hours of S-2200 and S-2206, the same on the INI road and the payroll road.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2190.h"
#include "esocial/events/pcesS2200.h"
#include "esocial/events/pcesS2206.h"
#include "esocial/events/pcesS2300.h"
#include "platform/StrUtils.h"
#include "tests/payroll/AdmissaoTestSupport.h"

namespace {

using folhatest::AdmissaoTeste;
using folhatest::Pessoa;
using folhatest::Trabalhador;

const char* const kS2190 =
    "[evtAdmPrelim]\r\n"
    "sequencial=1\r\n"
    "[ideEvento]\r\n"
    "TpAmb=2\r\n"
    "ProcEmi=1\r\n"
    "VerProc=Folha 3.2\r\n"
    "[ideEmpregador]\r\n"
    "TpInsc=1\r\n"
    "NrInsc=12345678000190\r\n"
    "[infoRegPrelim]\r\n"
    "cpfTrab=52998224725\r\n"
    "dtNascto=01/02/1980\r\n"
    "dtAdm=03/04/2024\r\n"
    "[evtAdmPrelim]\r\n"
    "sequencial=2\r\n"
    "[ideEvento]\r\n"
    "ProcEmi=1\r\n"
    "[infoRegPrelim]\r\n"
    "cpfTrab=11144477735\r\n"
    "dtNascto=28/02/1992\r\n"
    "dtAdm=04/04/2024\r\n";

// Two admissions: a complete one, with dependants and schedule, and a short one whose only dependant
// slot is unused.
const char* const kS2200 =
    "[evtAdmissao]\r\n"
    "sequencial=1\r\n"
    "[ideEvento]\r\n"
    "indRetif=1\r\n"
    "ProcEmi=1\r\n"
    "VerProc=Folha 3.2\r\n"
    "[ideEmpregador]\r\n"
    "TpInsc=1\r\n"
    "NrInsc=12345678000190\r\n"
    "[trabalhador]\r\n"
    "CpfTrab=52998224725\r\n"
    "NisTrab=12345678901\r\n"
    "NmTrab=JOAO DA CONCEICAO\r\n"
    "Sexo=M\r\n"
    "RacaCor=1\r\n"
    "EstCiv=2\r\n"
    "GrauInstr=07\r\n"
    "IndPriEmpr=N\r\n"
    "[Nascimento]\r\n"
    "DtNascto=01/02/1980\r\n"
    "codMunic=3550308\r\n"
    "uf=SP\r\n"
    "PaisNascto=105\r\n"
    "PaisNac=105\r\n"
    "NmMae=MARIA DA SILVA\r\n"
    "NmPai=JOSE DA SILVA\r\n"
    "[CTPS]\r\n"
    "NrCtps=1234567\r\n"
    "SerieCtps=00123\r\n"
    "UfCtps=SP\r\n"
    "[enderecoBrasil]\r\n"
    "TpLograd=R\r\n"
    "DscLograd=RUA DAS FLORES\r\n"
    "NrLograd=100\r\n"
    "Bairro=CENTRO\r\n"
    "Cep=01001000\r\n"
    "codMunic=3550308\r\n"
    "uf=sp\r\n"
    "[infoDeficiencia]\r\n"
    "DefFisica=S\r\n"
    "DefVisual=N\r\n"
    "DefAuditiva=N\r\n"
    "DefMental=N\r\n"
    "DefIntelectual=N\r\n"
    "ReabReadap=N\r\n"
    "infoCota=N\r\n"
    "observacao=USA CADEIRA DE RODAS\r\n"
    "[Contato]\r\n"
    "FonePrinc=11999998888\r\n"
    "EmailPrinc=joao@exemplo.com.br\r\n"
    "[infoContrato]\r\n"
    "CodCargo=12\r\n"
    "CodCateg=1\r\n"
    "[vinculo]\r\n"
    "Matricula=MAT001\r\n"
    "TpRegTrab=1\r\n"
    "TpRegPrev=1\r\n"
    "cadIni=N\r\n"
    "[infoCeletista]\r\n"
    "IndAdmissao=1\r\n"
    "DtAdm=15-03-2023\r\n"
    "TpAdmissao=1\r\n"
    "TpRegJor=1\r\n"
    "NatAtividade=1\r\n"
    "dtBase=5\r\n"
    "cnpjSindCategProf=11222333000181\r\n"
    "[FGTS]\r\n"
    "OpcFGTS=1\r\n"
    "DtOpcFGTS=15-03-2023\r\n"
    "[filiacaoSindical1]\r\n"
    "CnpjSindTrab=11222333000181\r\n"
    "[observacoes01]\r\n"
    "observacao=ADMITIDO PELA FOLHA\r\n"
    "[remuneracao]\r\n"
    "VrSalFx=2500.50\r\n"
    "UndSalFixo=5\r\n"
    "DscSalVar=\r\n"
    "[duracao]\r\n"
    "TpContr=1\r\n"
    "[LocalTrabGeral]\r\n"
    "TpInsc=1\r\n"
    "NrInsc=12345678000190\r\n"
    "[HorContratual]\r\n"
    "QtdHrsSem=44\r\n"
    "TpJornada=2\r\n"
    "tmpParc=1\r\n"
    "horNoturno=N\r\n"
    "dscJorn=SEGUNDA A SEXTA DAS 8 AS 17\r\n"
    "[horario01]\r\n"
    "dia=1\r\n"
    "codHorContrat=HOR01\r\n"
    "[dependente01]\r\n"
    "tpDep=1\r\n"
    "nmDep=ANA DA CONCEICAO\r\n"
    "DtNascto=01-02-1985\r\n"
    "cpfDep=987.654.321-00\r\n"
    "depIRRF=S\r\n"
    "depSF=N\r\n"
    "incTrab=N\r\n"
    // A dependant without CPF (optional in every layout) is sent with what was given.
    "[dependente02]\r\n"
    "tpDep=3\r\n"
    "nmDep=PEDRO DA CONCEICAO\r\n"
    "DtNascto=04-05-2015\r\n"
    "cpfDep=\r\n"
    "depIRRF=S\r\n"
    "depSF=S\r\n"
    "incTrab=N\r\n"
    "[evtAdmissao]\r\n"
    "sequencial=2\r\n"
    "[ideEvento]\r\n"
    "ProcEmi=1\r\n"
    "[trabalhador]\r\n"
    "CpfTrab=11144477735\r\n"
    "NisTrab=10987654321\r\n"
    "NmTrab=MARIA SOUZA\r\n"
    "Sexo=F\r\n"
    "RacaCor=2\r\n"
    "GrauInstr=09\r\n"
    "[Nascimento]\r\n"
    "DtNascto=28/02/1992\r\n"
    "codMunic=3509502\r\n"
    "uf=SP\r\n"
    "PaisNascto=\r\n"
    "PaisNac=105\r\n"
    "[enderecoBrasil]\r\n"
    "TpLograd=AV\r\n"
    "DscLograd=AVENIDA BRASIL\r\n"
    "NrLograd=S/N\r\n"
    "Cep=13010000\r\n"
    "codMunic=3509502\r\n"
    "uf=SP\r\n"
    "[infoContrato]\r\n"
    "CodCargo=120\r\n"
    "CodCateg=103\r\n"
    "[vinculo]\r\n"
    "Matricula=MAT002\r\n"
    "TpRegTrab=1\r\n"
    "TpRegPrev=1\r\n"
    "cadIni=N\r\n"
    "[infoCeletista]\r\n"
    "IndAdmissao=1\r\n"
    "DtAdm=01/04/2024\r\n"
    "TpAdmissao=1\r\n"
    "TpRegJor=2\r\n"
    "NatAtividade=1\r\n"
    "cnpjSindCategProf=11222333000181\r\n"
    "[FGTS]\r\n"
    "OpcFGTS=1\r\n"
    "[remuneracao]\r\n"
    "VrSalFx=1800\r\n"
    "UndSalFixo=5\r\n"
    "[duracao]\r\n"
    "TpContr=1\r\n"
    "[LocalTrabGeral]\r\n"
    "TpInsc=1\r\n"
    "NrInsc=12345678000190\r\n"
    // A dependant slot the payroll writes unused: its flags at "N", nothing else.
    "[dependente01]\r\n"
    "tpDep=\r\n"
    "nmDep=\r\n"
    "DtNascto=\r\n"
    "cpfDep=\r\n"
    "depIRRF= n\r\n"
    "depSF=N \r\n"
    "incTrab=N\r\n";

struct CasoAdmissaoFimAFim {
  TVersaoeSocial versao;
  const char* evento;  // "S2190", "S2200", "S2300"
  const char* trecho;  // in the first event's document
  const char* nome = "";  // told apart from another case of the same layout and event
};

void PrintTo(const CasoAdmissaoFimAFim& c, std::ostream* os) { *os << VersaoeSocialToStr(c.versao) << "/" << c.evento; }

class FimAFimAdmissoes : public AdmissaoTeste, public ::testing::WithParamInterface<CasoAdmissaoFimAFim> {
protected:
  // The written documents of the case's event kind, with the name of its schema file.
  std::vector<std::string> Documentos(const std::string& evento, std::string& schema) {
    TNaoPeriodicos& np = *janela.Componente().Eventos()->NaoPeriodicos();
    std::vector<std::string> r;
    if (evento == "S2190") {
      schema = "evtAdmPrelim.xsd";
      for (TS2190CollectionItem* i : *np.S2190()) r.push_back(i->EvtAdmPrelim()->XML());
    } else if (evento == "S2200") {
      schema = "evtAdmissao.xsd";
      for (TS2200CollectionItem* i : *np.S2200()) r.push_back(i->EvtAdmissao()->XML());
    } else {
      schema = "evtTSVInicio.xsd";
      for (TS2300CollectionItem* i : *np.S2300()) r.push_back(i->EvtTSVInicio()->XML());
    }
    return r;
  }
};

TEST_P(FimAFimAdmissoes, FromThePayrollToASignedValidEvent) {
  const CasoAdmissaoFimAFim c = GetParam();
  ConfigurarComponente(c.versao, tePessoaJuridica);
  janela.SetIndice("cbTEmpregador", tePessoaJuridica);

  Tabelas({Trabalhador("000001", {{"NOME", "ana sem vinculo"}, {"DIVERSO", "000000004000"}}),
           Trabalhador("000002", {{"CATEGTRAB", "721"}, {"DTNASC", "19910228"}, {"FUNCAO", "120"}})},
          {Pessoa("000001", {{"TIPOEND", "RUA"}, {"CIDADE", "São Paulo"}}),
           Pessoa("000002", {{"CPF", "52998224725"}, {"SEXO", "F"}, {"PAI", ""}})});
  Arquivo("exp", "S2190.ini", kS2190);
  const std::string pasta = Arquivo("exp", "S2200.ini", kS2200);
  janela.RespostasPasta.push_back(pasta);
  folha.btnCarregarArquivosClick();
  ASSERT_TRUE(janela.Marcado("cbS2190") && janela.Marcado("cbS2200")) << testing::PrintToString(janela.Log);
  const std::string evento = c.evento;
  for (const char* caixa : {"cbS2190", "cbS2200", "cbS2300"}) janela.SetMarcado(caixa, "cb" + evento == caixa);

  folha.GerarEventosSelecionados();
  ASSERT_TRUE(janela.Mensagens.empty()) << janela.Mensagens[0];
  TROZodIvavuv& comp = janela.Componente();
  ASSERT_EQ(comp.Eventos()->Count(), 2);
  try {
    comp.Eventos()->GerarXMLs();
  } catch (const std::exception& e) {
    FAIL() << e.what();
  }
  std::string schema;
  const std::vector<std::string> xmls = Documentos(evento, schema);
  ASSERT_EQ(xmls.size(), 2u);
  EXPECT_NE(xmls[0].find(c.trecho), std::string::npos) << xmls[0];
  for (size_t i = 0; i < xmls.size(); ++i) {
    SCOPED_TRACE(i);
    ConferirAssinadoEValido(xmls[i], c.versao, schema);
  }
  // The unused slot of the short admission adds no dependant, with the empty slot's Log line.
  if (evento == "S2200") {
    EXPECT_EQ(xmls[1].find("<dependente>"), std::string::npos) << xmls[1];
    const std::string texto = kS2200;
    const std::string linha = std::to_string(
        std::count(texto.begin(), texto.begin() + static_cast<std::ptrdiff_t>(texto.rfind("[dependente01]")), '\n') + 1);
    EXPECT_NE(std::find(janela.Log.begin(), janela.Log.end(),
                        "S2200.ini, linha " + linha +
                            ": dependente sem valores não incluído em [dependente01]: depIRRF=n, depSF=N, incTrab=N"),
              janela.Log.end())
        << testing::PrintToString(janela.Log);
  }
}

std::vector<CasoAdmissaoFimAFim> CasosAdmissoes() {
  std::vector<CasoAdmissaoFimAFim> r;
  for (TVersaoeSocial v : {ve02_05_00, veS01_00_00}) {
    // S-1.0 declares the worker's registration and category, from the worker's payroll row.
    r.push_back({v, "S2190",
                 v == veS01_00_00 ? "<cpfTrab>52998224725</cpfTrab><dtNascto>1980-02-01</dtNascto>"
                                    "<dtAdm>2024-04-03</dtAdm><matricula>000002</matricula><codCateg>721</codCateg>"
                                  : "<cpfTrab>52998224725</cpfTrab><dtNascto>1980-02-01</dtNascto>"});
    r.push_back({v, "S2300", "<nmTrab>ANA SEM VINCULO</nmTrab>"});
  }
  r.push_back({ve02_05_00, "S2200", "<infoDeficiencia><defFisica>S</defFisica><defVisual>N</defVisual>"});
  r.push_back({veS01_00_00, "S2200", "<nmCargo>ANALISTA</nmCargo><CBOCargo>252105</CBOCargo>"});
  for (TVersaoeSocial v : {ve02_05_00, veS01_00_00})
    r.push_back({v, "S2200",
                 "<dependente><tpDep>03</tpDep><nmDep>PEDRO DA CONCEICAO</nmDep><dtNascto>2015-05-04</dtNascto>"
                 "<depIRRF>S</depIRRF><depSF>S</depSF><incTrab>N</incTrab></dependente>",
                 "_DependenteSemCpf"});
  return r;
}

INSTANTIATE_TEST_SUITE_P(Leiautes, FimAFimAdmissoes, ::testing::ValuesIn(CasosAdmissoes()),
                         [](const ::testing::TestParamInfo<CasoAdmissaoFimAFim>& i) {
                           return "v" + testing_support::NomeDeCaso(VersaoeSocialToStr(i.param.versao)) + "_" +
                                  i.param.evento + i.param.nome;
                         });

// ---- The working hours' gate: tpRegJor decides whether the working hours (and their schedule
// days) are written. Every code, in every layout, on both roads: a schedule given is sent where the
// layout writes it, otherwise refused naming its key or named in the Log; nothing is demanded of
// schedule days the layout does not write.

// The payroll's contract change, with the regime's workday code NN.
const char* const kS2206Folha =
    "[evtAltContratual]\r\nSequencial=31\r\n[ideEvento]\r\nindRetif=1\r\nverProc=Folha 3.2\r\n"
    "[ideVinculo]\r\ncpfTrab=52998224725\r\nnisTrab=12345678901\r\nmatricula=MAT5\r\n"
    "[altContratual]\r\ndtAlteracao=01/03/2021\r\ndtEf=02/03/2021\r\ndscAlt=Promocao\r\n"
    "[vinculo]\r\ntpRegPrev=1\r\n[infoCeletista]\r\ntpRegJor=NN\r\nnatAtividade=1\r\n"
    "cnpjSindCategProf=11222333000262\r\n[infoContrato]\r\nnmCargo=ANALISTA\r\ncodCateg=101\r\n"
    "[remuneracao]\r\nvrSalFx=1500.50\r\nundSalFixo=4\r\n[duracao]\r\ntpContr=0\r\n"
    "[localTrabGeral]\r\ntpInsc=0\r\nnrInsc=11222333000181\r\n";

// The text without the section [Secao] and its keys (lines ended by "\n" or "\r\n").
std::string SemSecaoJornada(std::string t, const std::string& Secao) {
  const size_t i = t.find("[" + Secao + "]");
  if (i == std::string::npos) return t;
  const size_t f = t.find("\n[", i);
  return t.erase(i, f == std::string::npos ? std::string::npos : f + 1 - i);
}

std::string TrocarJornada(std::string t, const std::string& De, const std::string& Para) {
  const size_t i = t.find(De);
  EXPECT_NE(i, std::string::npos) << De;
  return i == std::string::npos ? t : t.replace(i, De.size(), Para);
}

// What became of the working hours: "recusa:<key>" when the text was refused naming the key
// (compared without letter case: the payroll's files write "TpJornada"), else whether the event
// holds horContratual and its days, and whether the Log names the days as not sent.
std::string RecusaJornada(const std::string& Mensagem) {
  const std::string m = LowerCase(Mensagem);
  if (m.find("tpjornada") != std::string::npos) return "recusa:tpJornada";
  if (m.find("horario01] dia") != std::string::npos || m.find("horario01], chave dia") != std::string::npos)
    return "recusa:dia";
  return "recusa:" + Mensagem;
}

std::string DescreverJornada(TeSocialEvento& Ev) {
  const std::string xml = Ev.XML();
  std::string r = xml.find("<horContratual>") != std::string::npos ? "horContratual" : "-";
  if (xml.find("<horario>") != std::string::npos) r += "+horario";
  for (int i = 0; i < Ev.AlertasLeiaute().Count(); ++i)
    if (Ev.AlertasLeiaute()[i].find("horario não cabe no leiaute S-1.0 e não será enviado") != std::string::npos)
      r += " log:horario";
  return r;
}

TEST_F(AdmissaoTeste, WorkingHoursByTheWorkdayRegimeTheSameOnBothRoads) {
  enum TCaso { csDiasSemJornada, csDiasComJornada, csDiaSemDia };
  // The layouts' rules: 2.x "O preenchimento é obrigatório se {tpRegJor} = [1]" (minOccurs 0: optional
  // otherwise), with the days; S-1.0 "O (se tpRegJor = [1] ...); OC (...)", without days.
  const auto esperado = [](TVersaoeSocial v, int codigo, TCaso caso) -> std::string {
    const bool s10 = v == veS01_00_00;
    switch (caso) {
      case csDiasSemJornada:  // days given, none of the working hours' own keys
        return !s10 || codigo == 1 ? "recusa:tpJornada" : "- log:horario";
      case csDiasComJornada:
        return s10 ? "horContratual log:horario" : "horContratual+horario";
      case csDiaSemDia:  // a day without its "dia", with the working hours
        return s10 ? "horContratual log:horario" : "recusa:dia";
    }
    return "";
  };
  const std::string fixtures = std::string(ESOCIAL_TEST_FIXTURES) + "/esocial/";
  std::string ini2200 = testing_support::ReadFile(fixtures + "S2200-utf8.ini");
  std::string ini2206 = testing_support::ReadFile(fixtures + "S2206-utf8.ini");
  for (const char* secao : {"horContratual", "horario01", "horario02", "desligamento"}) {
    ini2200 = SemSecaoJornada(ini2200, secao);
    ini2206 = SemSecaoJornada(ini2206, secao);
  }
  // The payroll's admission: the second record of the folder above, without its schedule.
  const std::string folha2200 = std::string(kS2200).substr(std::string(kS2200).rfind("[evtAdmissao]"));

  for (TVersaoeSocial v : {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00}) {
    ConfigurarComponente(v, tePessoaJuridica);
    janela.SetIndice("cbTEmpregador", tePessoaJuridica);
    const bool s10 = v == veS01_00_00;
    for (bool s2206 : {false, true}) {
      for (int codigo = 1; codigo <= 4; ++codigo) {
        for (TCaso caso : {csDiasSemJornada, csDiasComJornada, csDiaSemDia}) {
          const std::string n = IntToStr(codigo);
          SCOPED_TRACE(VersaoeSocialToStr(v) + (s2206 ? " S-2206" : " S-2200") + " tpRegJor " + n + " caso " +
                       IntToStr(caso));
          const std::string dia = caso == csDiaSemDia ? "" : "dia=2\r\n";
          const std::string jornada = caso == csDiasSemJornada ? ""
                                      : std::string("tpJornada=2\r\ntmpParc=0\r\n") +
                                            (s10 ? "dscJorn=SEGUNDA A SEXTA\r\n" : "");
          // The INI road.
          std::string ini = TrocarJornada(s2206 ? ini2206 : ini2200, "tpRegJor=1", "tpRegJor=" + n);
          ini += "\n[horario01]\r\n" + dia + "codHorContrat=H1\r\n";
          if (!jornada.empty()) ini += "[horContratual]\r\n" + jornada;
          ini.erase(std::remove(ini.begin(), ini.end(), '\r'), ini.end());
          std::string peloIni;
          try {
            if (s2206) {
              TEvtAltContratual ev(&janela.Componente());
              ev.LerArqIni(ini);
              peloIni = DescreverJornada(ev);
            } else {
              TEvtAdmissao ev(&janela.Componente());
              ev.LerArqIni(ini);
              peloIni = DescreverJornada(ev);
            }
          } catch (const std::exception& e) {
            peloIni = RecusaJornada(e.what());
          }
          // The payroll road: the file imported and built.
          std::string arquivo = s2206 ? TrocarJornada(kS2206Folha, "tpRegJor=NN", "tpRegJor=" + n)
                                      : TrocarJornada(folha2200, "TpRegJor=2", "TpRegJor=" + n);
          arquivo += "[horario01]\r\n" + dia + "codHorContrat=H1\r\n";
          if (!jornada.empty()) arquivo += (s2206 ? "[horContratual]\r\n" : "[HorContratual]\r\n") + jornada;
          const std::string nome = s2206 ? "S2206.ini" : "S2200.ini";
          const std::string caminho = Arquivo("gate", nome, arquivo) + "/" + nome;
          janela.Componente().Eventos()->Clear();
          janela.Mensagens.clear();
          std::string pelaFolha;
          try {
            if (s2206) {
              folha.LerIniS2206(caminho);
              folha.GerarS2206();
            } else {
              folha.LerIniS2200(caminho);
              folha.GerarS2200();
            }
            TNaoPeriodicos& np = *janela.Componente().Eventos()->NaoPeriodicos();
            if (!janela.Mensagens.empty()) {
              pelaFolha = RecusaJornada(janela.Mensagens.back());
            } else {
              TeSocialEvento* ev = nullptr;
              if (s2206)
                for (TS2206CollectionItem* i : *np.S2206()) ev = i->EvtAltContratual();
              else
                for (TS2200CollectionItem* i : *np.S2200()) ev = i->EvtAdmissao();
              ASSERT_NE(ev, nullptr);
              ev->GerarXML();
              pelaFolha = DescreverJornada(*ev);
            }
          } catch (const std::exception& e) {
            pelaFolha = RecusaJornada(e.what());
          }
          EXPECT_EQ(peloIni, esperado(v, codigo, caso)) << ini;
          EXPECT_EQ(pelaFolha, peloIni) << arquivo;
        }
      }
    }
  }
}

}  // namespace
