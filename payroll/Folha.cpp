/*
 * Builds the payroll object with its file and dispatcher tables, drops what an import left in it,
 * and installs the call that opens the payroll tables.
 */
#include "payroll/Folha.h"

TFolha::TFolha(IJanelaFolha& Janela)
    : ArquivosIni(ArquivosIniPadrao()), Construtores(ConstrutoresPadrao()), FJanela(Janela) {}

TFolha::~TFolha() = default;

void TFolha::EsvaziarRegistros() {
  RegistroTS1000.Recriar();
  // Falls together with the record it describes: left true, the fresh empty RegistroTS1000 would
  // pass for one read from its file.
  RegistroTS1000Lido = false;
  RegistroTS1005.Recriar();
  RegistroTS1010.Recriar();
  RegistroTS1020.Recriar();
  RegistroTS1030.Recriar();
  RegistroTS1035.Recriar();
  RegistroTS1040.Recriar();
  RegistroTS1050.Recriar();
  RegistroTS1060.Recriar();
  RegistroTS1070.Recriar();
  RegistroTS1080.Recriar();
  RegistroTS1200.Recriar();
  RegistroTS1207.Recriar();
  RegistroTS1210.Recriar();
  RegistroTS2190.Recriar();

  VetorTS1005.clear();
  VetorTS1010.clear();
  VetorTS1020.clear();
  VetorTS1030.clear();
  VetorTS1035.clear();
  VetorTS1040.clear();
  VetorTS1050.clear();
  VetorTS1060.clear();
  VetorTS1070.clear();
  VetorTS1080.clear();
  VetorTS1200.clear();
  VetorTS1210.clear();
  VetorTS1299.clear();
  VetorTS2190.clear();
  VetorTS2200.clear();
  VetorTS2205.clear();
  VetorTS2206.clear();
  VetorTS2230.clear();
  VetorTS2250.clear();
  VetorTS2299.clear();
  VetorTS2300.clear();
  ArquivosSemValor.clear();
  ChavesEscritas.clear();
}

void TFolha::UsarBanco() {
  // Nothing is opened here; each later call of ConectarBanco reads the folder and company code the
  // window shows at that moment.
  ConectarBanco = [this] { return Banco.ConectarBanco(FJanela); };
}
