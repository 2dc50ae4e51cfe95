#pragma once
// The payroll database of the main window: the three connections on the companies folder, the
// query objects bound to them for the window's life, and the two lookups that read the reference
// tables. Everything reads the payroll's FoxPro tables through platform/VfpTabelas.h; nothing is
// ever written to them.
//
//   adConexao   <companies folder><company code>/  FPFUC001, FPFUC002, fpfucsfm, FPFUCFER, FPERIODO,
//                                                  geralemp, the monthly "ca"/"RE" + MMYY tables
//   adConexCid  <companies folder>TAB/ESOCIAL/     codcid
//   adTabelas   <companies folder>TAB/             FPTABEMP, fptabfun, evento
#include <optional>
#include <string>

#include "payroll/JanelaFolha.h"
#include "platform/VfpTabelas.h"

class TBancoFolha {
public:
  TBancoFolha() = default;
  TBancoFolha(const TBancoFolha&) = delete;
  TBancoFolha& operator=(const TBancoFolha&) = delete;

  // (Re)opens the three connections on the folders named by edCamEMpresas ("\" read as "/", with
  // or without its final separator: the names are joined to it by one) and edCodEmpresa. The
  // first failure leaves it and every connection not reopened closed, logs the reason and shows
  // "ERRO AO CONECTAR NO BANCO" once, with the reason naming the folder on the next line. Returns
  // whether adConexao is open.
  bool ConectarBanco(IJanelaFolha& janela);

  // The codigo of the first codcid row whose upper-cased uf and cidade equal the trimmed and
  // upper-cased arguments; 0 when there is none. Query errors raise.
  int LerCodigoCidade(const std::string& uf, const std::string& cidade);

  // "+" when the evento row of the code has pd "P" exactly, else "-". A code missing from evento
  // raises Exception naming the code.
  std::string LerSinalEvento(const std::string& codigo);
  // The same lookup, with nullopt for a code missing from evento (query errors still raise).
  std::optional<std::string> SinalEvento(const std::string& codigo);

  platform::TVfpConnection adConexao;
  platform::TVfpConnection adConexCid;
  platform::TVfpConnection adTabelas;

  platform::TVfpQuery qryCategTrab{adConexao};
  platform::TVfpQuery qryCategTrab_02{adConexao};
  platform::TVfpQuery qryFucFer{adConexao};
  platform::TVfpQuery qryFunc0001{adConexao};
  platform::TVfpQuery qryFunc0002{adConexao};
  platform::TVfpQuery qryDependente{adConexao};
  platform::TVfpQuery qryMovimentoMes{adConexao};
  platform::TVfpQuery qryRecisao{adConexao};
  platform::TVfpQuery qryPeriodo{adConexao};
  platform::TVfpQuery qryGeralEmp{adConexao};
  platform::TVfpQuery qryEventos{adTabelas};
  platform::TVfpQuery qryFuncao{adTabelas};
  platform::TVfpQuery qryCAEPF{adTabelas};
};
