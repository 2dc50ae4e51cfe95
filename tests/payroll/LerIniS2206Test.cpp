// The reader of "S2206.ini" on the payroll's own export (Windows-1252, CR LF).
#include <gtest/gtest.h>

#include "payroll/records/US2206.h"
#include "tests/payroll/NaoPeriodicosTestSupport.h"

namespace {

using folhatest::Fixture;

class LeituraS2206 : public folhatest::LeitorTeste {
protected:
  std::string Um(const std::string& texto) { return Ini("S2206.ini", "[evtAltContratual]\nSequencial=1\n" + texto); }
  const TS2206& R(size_t i = 0) { return *folha.VetorTS2206.at(i); }
};

TEST_F(LeituraS2206, EveryPropertyHoldsItsKeysValueAfterItsTreatment) {
  ASSERT_EQ(folha.LerIniS2206(Fixture("S2206.ini")), 2);
  using T = TS2206;
  const struct {
    size_t registro;
    std::string T::*propriedade;
    const char* esperado;
  } casos[] = {
      {0, &T::Sequencial, "31"},
      {0, &T::indRetif, "0"},
      {0, &T::nrRecibo, "1.8.000"},
      {0, &T::tpAmb, "2"},
      {0, &T::procEmi, "1"},
      {0, &T::verProc, "Folha 3.2"},
      {0, &T::tpInsc, "1"},
      {0, &T::nrInsc, "12345678"},
      {0, &T::cpfTrab, "52998224725"},
      {0, &T::nisTrab, "12345678901"},
      {0, &T::matricula, "MAT 5"},
      {0, &T::dtAlteracao, "01/03/2021"},
      {0, &T::dtEf, "02/03/2021"},
      {0, &T::dscAlt, "Promoção de João"},
      {0, &T::tpRegPrev, "1"},
      {0, &T::tpRegJor, "2"},
      {0, &T::natAtividade, "1"},
      {0, &T::dtBase, "05"},
      {0, &T::cnpjSindCategProf, "11222333000262"},
      {0, &T::justContr, "Acréscimo"},
      {0, &T::aprendtpInsc, "1"},
      {0, &T::aprendnrInsc, "33444555000166"},
      {0, &T::tpPlanRP, "1"},
      {0, &T::codCargo, "CARGO 2"},
      {0, &T::codFuncao, "FUNC 3"},
      {0, &T::codCateg, "101"},
      {0, &T::codCarreira, "CAR1"},
      {0, &T::dtIngrCarr, "03/03/2003"},
      {0, &T::vrSalFx, "2.345,67"},
      {0, &T::undSalFixo, "5"},
      {0, &T::dscSalVar, "Comissão"},
      {0, &T::tpContr, "1"},
      {0, &T::dtTerm, "31/12/2021"},
      {0, &T::localTrabGeraltpInsc, "1"},
      {0, &T::localTrabGeralnrInsc, "11222333000181"},
      {0, &T::descComp, "Filial"},
      {0, &T::tpLograd, "R"},
      {0, &T::dscLograd, "Rua Conceição"},
      {0, &T::nrLograd, "10"},
      {0, &T::complemento, "Fundos"},
      {0, &T::bairro, "Vila"},
      {0, &T::cep, "03003000"},
      {0, &T::codMunic, "3550308"},
      {0, &T::uf, "SP"},
      {0, &T::qtdHrsSem, "40"},
      {0, &T::tpJornada, "6"},
      {0, &T::dscTpJorn, "Escala"},
      {0, &T::dscJorn, "Segunda a sexta"},
      {0, &T::tmpParc, "1"},
      {0, &T::cnpjSindTrab, "11222333000343"},
      {0, &T::nrProcJud, "PROC 3"},
      {0, &T::observacao, "Observação"},
      {0, &T::mtvAlter, "2"},
      {1, &T::Sequencial, "32"},
      {1, &T::cpfTrab, ""},
      {1, &T::tmpParc, ""},
      {1, &T::justContr, ""},
  };
  for (const auto& c : casos) EXPECT_EQ(R(c.registro).*c.propriedade, c.esperado) << c.esperado;
  // The spelled-out temporary-work section is no section of this file: its key changes nothing.
  ASSERT_EQ(janela.Log.size(), 0u) << janela.Log.front();

  ASSERT_EQ(R(0).ListaHorarios.size(), 2u);
  const US2206::TSHorario& h = *R(0).ListaHorarios[0];
  EXPECT_EQ(h.Dia, "1");
  EXPECT_EQ(h.codHorContrat, "001");
  EXPECT_EQ(h.HorarioSemana, "HORARIO01");
  EXPECT_EQ(h.tpCodigoTS2206, 0);
  EXPECT_EQ(R(0).ListaHorarios[1]->Dia, "7");
  // Each contract change numbers its schedules from 1.
  ASSERT_EQ(R(1).ListaHorarios.size(), 1u);
  EXPECT_EQ(R(1).ListaHorarios[0]->HorarioSemana, "HORARIO01");
  EXPECT_EQ(R(1).ListaHorarios[0]->tpCodigoTS2206, 1);
  EXPECT_EQ(R(1).Horarios, nullptr);
}

TEST_F(LeituraS2206, CodesAndErrors) {
  using T = TS2206;
  const struct {
    const char* texto;
    std::string T::*propriedade;
    const char* esperado;
  } casos[] = {
      {"[horContratual]\ntmpParc=2", &T::tmpParc, "1"},
      {"[horContratual]\ntpJornada=1", &T::tpJornada, "0"},
      {"[horContratual]\ntpJornada=9", &T::tpJornada, "7"},
      {"[horContratual]\ntpJornada=  ", &T::tpJornada, ""},
      {"[horContratual]\ndscJorn=   ", &T::dscJorn, ""},
      {"[ideEvento]\nindRetif=2", &T::indRetif, "1"},
      {"[altContratual]\ndtEf=31/02/2020", &T::dtEf, "31/02/2020"},
      // Outside the lists, kept as read for the builder to refuse; "0" is eSocial's "not part-time";
      // an empty one stays empty.
      {"[horContratual]\ntmpParc=7", &T::tmpParc, "7"},
      {"[horContratual]\ntmpParc=0", &T::tmpParc, "0"},
      {"[horContratual]\ntmpParc=   ", &T::tmpParc, ""},
      {"[horContratual]\ntpJornada=8", &T::tpJornada, "8"},
      {"[ideEvento]\nindRetif=3", &T::indRetif, "3"},
      {"[ideEvento]\nindRetif=  ", &T::indRetif, ""},
  };
  for (const auto& c : casos) {
    ASSERT_EQ(folha.LerIniS2206(Um(c.texto)), 1) << c.texto;
    EXPECT_EQ(R().*c.propriedade, c.esperado) << c.texto;
  }
  ASSERT_EQ(folha.LerIniS2206(Um("[horario01]\ndia=9\ncodHorContrat=1\n")), 1);
  ASSERT_EQ(R().ListaHorarios.size(), 1u);
  EXPECT_EQ(R().ListaHorarios[0]->Dia, "8");

  // An empty day stays empty (the builder asks for it where the layout writes schedules); a day that
  // is no integer stops the import there.
  ASSERT_EQ(folha.LerIniS2206(Um("[horario01]\ndia=\ncodHorContrat=1\n")), 1);
  ASSERT_EQ(R().ListaHorarios.size(), 1u);
  EXPECT_EQ(R().ListaHorarios[0]->Dia, "");
  const std::string erro = Erro([&] { folha.LerIniS2206(Um("[horario01]\ndia=seg")); });
  EXPECT_NE(erro.find("S2206.ini, linha 4, seção [horario01], chave dia, valor \"seg\""), std::string::npos) << erro;

  // A schedule out of sequence is dropped with one memoLog line; one without its code stops the
  // import naming file, line, section and the key.
  janela.Log.clear();
  ASSERT_EQ(folha.LerIniS2206(Um("[horario01]\ndia=1\ncodHorContrat=1\n[horario03]\ndia=2\ncodHorContrat=3\n")), 1);
  ASSERT_EQ(R().ListaHorarios.size(), 1u);
  EXPECT_EQ(janela.Log, (std::vector<std::string>{
                            "S2206.ini, linha 6: seção fora de sequência ignorada (esperada [HORARIO02]): [horario03]"}));
  const std::string semCodigo = Erro([&] {
    folha.LerIniS2206(Um("[horario01]\ndia=1\ncodHorContrat=1\n[horario02]\ndia=2\n"));
  });
  EXPECT_NE(semCodigo.find("S2206.ini, linha 7, seção [horario02]: grupo sem a chave codHorContrat (terminou no fim do "
                           "arquivo)"),
            std::string::npos)
      << semCodigo;

  // S-1.0 describes the working day in words and sends no schedule: one without its code is passed
  // over with a warning, and the rest of the file is read.
  ConfigurarComponente(veS01_00_00, tePessoaJuridica);
  janela.Log.clear();
  ASSERT_EQ(folha.LerIniS2206(Um("[horario01]\ndia=2\n[horContratual]\ntpJornada=2\n")), 1);
  EXPECT_TRUE(R().ListaHorarios.empty());
  EXPECT_EQ(R().tpJornada, "1");
  ASSERT_EQ(janela.Log.size(), 1u);
  EXPECT_NE(janela.Log[0].find("grupo sem a chave codHorContrat"), std::string::npos) << janela.Log[0];
}

}  // namespace
