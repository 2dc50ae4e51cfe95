#pragma once
// The contract-change record of "S2206.ini" (event S-2206): 53 texts as the reader stored them
// (codes as the component's ordinals) and the working-day schedules in an owned list.
#include <memory>
#include <string>
#include <vector>

namespace US2206 {

// One working-day schedule of the contract.
class TSHorario {
public:
  int tpCodigoTS2206 = 0;
  std::string HorarioSemana;
  std::string Dia;
  std::string codHorContrat;
};

}  // namespace US2206

class TS2206 {
public:
  std::string Sequencial;
  std::string indRetif;
  std::string nrRecibo;
  std::string tpAmb;
  std::string procEmi;
  std::string verProc;
  std::string tpInsc;
  std::string nrInsc;
  std::string cpfTrab;
  std::string nisTrab;
  std::string matricula;
  std::string dtAlteracao;
  std::string dtEf;
  std::string dscAlt;
  std::string tpRegPrev;
  std::string tpRegJor;
  std::string natAtividade;
  std::string dtBase;
  std::string cnpjSindCategProf;
  std::string justContr;
  std::string aprendtpInsc;
  std::string aprendnrInsc;
  std::string tpPlanRP;
  std::string codCargo;
  std::string codFuncao;
  std::string codCateg;
  std::string codCarreira;
  std::string dtIngrCarr;
  std::string vrSalFx;
  std::string undSalFixo;
  std::string dscSalVar;
  std::string tpContr;
  std::string dtTerm;
  std::string localTrabGeraltpInsc;
  std::string localTrabGeralnrInsc;
  std::string descComp;
  std::string tpLograd;
  std::string dscLograd;
  std::string nrLograd;
  std::string complemento;
  std::string bairro;
  std::string cep;
  std::string codMunic;
  std::string uf;
  std::string qtdHrsSem;
  std::string tpJornada;
  std::string dscTpJorn;
  // Description of the working day, which the S-1.0 layout requires.
  std::string dscJorn;
  std::string tmpParc;
  std::string cnpjSindTrab;
  std::string nrProcJud;
  std::string observacao;
  std::string mtvAlter;

  // Never set by this program: stays null.
  US2206::TSHorario* Horarios = nullptr;
  std::vector<std::unique_ptr<US2206::TSHorario>> ListaHorarios;

  // Appends a schedule with the values given.
  void AdicionarHorario(int tpCodigoTS2206, const std::string& Dia, const std::string& codHorContrat,
                        const std::string& HorarioSemana);
};
