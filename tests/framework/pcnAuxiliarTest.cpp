#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/pcnAuxiliar.h"
#include "platform/SysUtils.h"

namespace {

class RelogioFixo : public platform::Clock {
 public:
  explicit RelogioFixo(int offset) : offset_(offset) {}
  TDateTime Now() override { return 44260.5; }
  int UtcOffsetMinutes(TDateTime) override { return offset_; }
  int Random(int) override { return 0; }

 private:
  int offset_;
};

class FusoHorario : public ::testing::Test {
 protected:
  // The clock that was in place before the test is the one restored, however often the test switches.
  void UsarFuso(int minutos) {
    auto anterior = platform::SetClock(std::make_shared<RelogioFixo>(minutos));
    if (!anterior_) anterior_ = anterior;
  }
  void SetUp() override { UsarFuso(-180); }
  void TearDown() override { platform::SetClock(anterior_); }

 private:
  std::shared_ptr<platform::Clock> anterior_;
};

TEST_F(FusoHorario, SystemOffsetIsSignHoursColonMinutes) {
  EXPECT_EQ(FusoHorarioDoSistema(), "-03:00");
  UsarFuso(0);
  EXPECT_EQ(FusoHorarioDoSistema(), "+00:00");
  UsarFuso(330);
  EXPECT_EQ(FusoHorarioDoSistema(), "+05:30");
  UsarFuso(-570);
  EXPECT_EQ(FusoHorarioDoSistema(), "-09:30");
}

TEST_F(FusoHorario, ManualModeChecksEveryTextInOrderAndKeepsTheOldValue) {
  TTimeZoneConf conf;
  conf.SetModoDeteccao(tzManual);
  EXPECT_EQ(conf.TimeZoneStr(), "-03:00");  // switching to manual takes the system offset
  conf.SetTimeZoneStr("+05:30");
  EXPECT_EQ(conf.TimeZoneStr(), "+05:30");
  struct Caso {
    const char* valor;
    const char* mensagem;
  } casos[] = {
      {"-3:00", "Tamanho de TimeZone deve ser 6. Ex: -03:00"},
      {" -03:00", "Tamanho de TimeZone deve ser 6. Ex: -03:00"},
      {"03:000", "Primeiro caractere deve ser \"+,-\". Ex: -03:00"},
      {"-03-00", "Quarto caractere deve ser \":\". Ex: -03:00"},
      {"+15:00", "Hora deve estar entre -11 a +14. Ex: -03:00"},
      {"+a3:00", "Hora deve estar entre -11 a +14. Ex: -03:00"},
      {"-03:60", "Minuto deve estar entre 0 a 59. Ex: -03:00"},
      {"-03:-1", "Minuto deve estar entre 0 a 59. Ex: -03:00"},
      {"-03:xx", "Minuto deve estar entre 0 a 59. Ex: -03:00"},
      {"-03:0é", "Minuto deve estar entre 0 a 59. Ex: -03:00"},  // six characters, seven bytes
  };
  for (const auto& c : casos) {
    try {
      conf.SetTimeZoneStr(c.valor);
      ADD_FAILURE() << c.valor << " was accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.mensagem) << c.valor;
    }
    EXPECT_EQ(conf.TimeZoneStr(), "+05:30") << c.valor;
  }
  for (const char* aceito : {"-03:00", "+14:00", "-12:00", "+00:59"}) {
    conf.SetTimeZoneStr(aceito);
    EXPECT_EQ(conf.TimeZoneStr(), aceito);
  }
  UsarFuso(60);
  conf.SetTimeZoneStr("   ");
  EXPECT_EQ(conf.TimeZoneStr(), "+01:00");
  conf.SetTimeZoneStr("-03:00");
  conf.SetTimeZoneStr("");
  EXPECT_EQ(conf.TimeZoneStr(), "+01:00");
}

TEST_F(FusoHorario, OtherModesKeepTheTextEmpty) {
  TTimeZoneConf conf;
  EXPECT_EQ(conf.ModoDeteccao(), tzSistema);
  EXPECT_EQ(conf.TimeZoneStr(), "");
  conf.SetTimeZoneStr("-03:00");
  EXPECT_EQ(conf.TimeZoneStr(), "");
  conf.SetTimeZoneStr("lixo");  // not checked outside the manual mode
  EXPECT_EQ(conf.TimeZoneStr(), "");

  conf.SetModoDeteccao(tzManual);
  conf.SetTimeZoneStr("+02:00");
  conf.SetModoDeteccao(tzManual);  // same mode: nothing changes
  EXPECT_EQ(conf.TimeZoneStr(), "+02:00");
  conf.SetModoDeteccao(tzSistema);
  EXPECT_EQ(conf.TimeZoneStr(), "");
  conf.SetModoDeteccao(tzManual);
  EXPECT_EQ(conf.TimeZoneStr(), "-03:00");
  conf.SetModoDeteccao(tzPCN);
  EXPECT_EQ(conf.TimeZoneStr(), "");
}

TEST_F(FusoHorario, AssignCopiesWithoutChecksAndTheGlobalCopyIsShared) {
  TTimeZoneConf origem;
  origem.SetModoDeteccao(tzManual);
  origem.SetTimeZoneStr("+04:00");
  TTimeZoneConf destino;
  destino.Assign(origem);
  EXPECT_EQ(destino.ModoDeteccao(), tzManual);
  EXPECT_EQ(destino.TimeZoneStr(), "+04:00");

  TTimeZoneConf& global = ConfiguracaoFusoGlobal();
  EXPECT_EQ(&global, &ConfiguracaoFusoGlobal());
  TTimeZoneConf guardado;
  guardado.Assign(global);
  global.Assign(origem);
  EXPECT_EQ(ConfiguracaoFusoGlobal().TimeZoneStr(), "+04:00");
  global.Assign(guardado);
}

}  // namespace
