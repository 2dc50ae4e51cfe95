#pragma once
// The employer record of "S1000.ini" (event S-1000): one text per key of the payroll's file, as
// the reader stored it; the builder converts them. All empty after construction.
#include <string>

class TS1000 {
public:
  std::string Sequencial;
  std::string evtInfoEmpregadorId;
  std::string tpAmb;
  std::string procEmi;
  std::string verProc;
  std::string tpInsc;
  std::string nrInsc;
  std::string iniValid;
  std::string fimValid;
  std::string nmRazao;
  std::string classTrib;
  std::string natJurid;
  std::string indCoop;
  std::string indConstr;
  std::string indDesFolha;
  std::string indOptRegEletron;
  std::string multTabRubricas;
  std::string indEntEd;
  std::string indEtt;
  std::string ideMinLei;
  std::string nrCertif;
  std::string dtEmisCertif;
  std::string dtVencCertif;
  std::string nrProtRenov;
  std::string dtProtRenov;
  std::string dtDou;
  std::string pagDou;
  std::string nmCtt;
  std::string cpfCtt;
  std::string foneFixo;
  std::string foneCel;
  std::string email;
  std::string nrSiafi;
  std::string ideEFR;
  std::string nmEnte;
  std::string uf;
  std::string indRPPS;
  std::string subteto;
  std::string vrSubteto;
  std::string indAcordoIsenMulta;
  std::string cnpjSoftHouse;
  std::string nmRazaoSoftHouse;
  std::string nmContSoftHouse;
  std::string telefoneSoftHouse;
  std::string emailSoftHouse;
  std::string indSitPJ;
  std::string indSitPF;
  std::string modoLancamento;
  std::string nrRegEtt;
  std::string NovaValidadeiniValid;
  std::string NovaValidadefimValid;
  std::string cnpjEFR;
};
