/*
 * Holds one worker's registration data as plain public texts, with an int code and two lists of
 * child objects that the Adicionar methods extend. The texts are neither checked nor converted
 * here, so an absent value is simply an empty string. A child carries an int code but no pointer
 * back to its record. The child classes sit in a namespace of their own because other records
 * declare classes of the same names with different key fields.
 */
#pragma once
// The registration-change record (event S-2205), shaped as the admission record; nothing fills it: one text per key of the
// payroll's file as the reader stored it (several codes already as the component's ordinals), the
// worker's dependants and contractual working-hours entries in two owned lists. 154 properties.
#include <memory>
#include <string>
#include <vector>

namespace US2205 {

// One dependant of the worker.
class TSDependentes {
public:
  // 0 until a code is given. Nothing here compares it with the record's own code, so the caller
  // keeps the two in step. US2205.cpp takes this member's address, so a rename must be made there
  // too.
  int tpCodigoTS2205 = 0;
  std::string tpDep;
  std::string nmDep;
  std::string DtNascto;
  std::string cpfDep;
  std::string depIRRF;
  std::string depSF;
  std::string incTrab;
};

// One contractual working-hours entry of the worker.
class TSHorario {
public:
  // The key field that AdicionarHorario passes to the shared helper by pointer to member; it has
  // to stay an int member of this class.
  int tpCodigoTS2205 = 0;
  std::string HorarioSemana;
  std::string Dia;
  std::string codHorContrat;
};

}  // namespace US2205

// Owns its children through unique_ptr, so a record can be moved but not copied. The two aliases
// let US2205.cpp name the child classes without their namespace.
class TS2205 {
public:
  using TSDependentes = US2205::TSDependentes;
  using TSHorario = US2205::TSHorario;

  std::string cadIni;
  std::string ModoLancamento;
  // The record's own code. It is no default for the children: both Adicionar methods take theirs
  // as an argument.
  int tpCodigoTS2205 = 0;
  std::string sequencial;
  std::string IdeEventoindRetif;
  std::string IdeEventoNrRecibo;
  std::string IdeEventoTpAmb;
  std::string IdeEventoProcEmi;
  std::string IdeEventoVerProc;
  // The prefix keeps apart fields that share an ending: TpInsc and NrInsc come back under
  // IdeTomadorServ, aprend and LocalTrabGeral.
  std::string IdeEmpregadorTpInsc;
  std::string IdeEmpregadorNrInsc;
  std::string CpfTrab;
  std::string NisTrab;
  std::string NmTrab;
  std::string Sexo;
  std::string RacaCor;
  std::string EstCiv;
  std::string GrauInstr;
  std::string IndPriEmpr;
  std::string nmSoc;
  // Dates are texts like the rest, so comparing or calculating with them needs a conversion first.
  std::string NascimentoDtNascto;
  std::string NascimentocodMunic;
  std::string Nascimentouf;
  std::string NascimentoPaisNascto;
  std::string NascimentoPaisNac;
  std::string NascimentoNmMae;
  std::string NascimentoNmPai;
  // Six identity documents follow, each under its own prefix. They do not have the same parts:
  // only OC and CNH have a DtValid, and CTPS has no issue date.
  std::string CTPSNrCtps;
  std::string CTPSSerieCtps;
  std::string CTPSUfCtps;
  std::string RICNrRic;
  std::string RICOrgaoEmissor;
  std::string RICDtExped;
  std::string RGNrRg;
  std::string RGOrgaoEmissor;
  std::string RGDtExped;
  std::string RNENrRne;
  std::string RNEOrgaoEmissor;
  std::string RNEDtExped;
  std::string OCNrOc;
  std::string OCOrgaoEmissor;
  std::string OCDtExped;
  std::string OCDtValid;
  std::string CNHnrRegCnh;
  std::string CNHDtExped;
  std::string CNHufCnh;
  std::string CNHDtValid;
  std::string CNHdtPriHab;
  std::string CNHcategoriaCnh;
  // The Brasil and Exterior addresses are separate sets of fields, and nothing in this class stops
  // both from being filled.
  std::string BrasilTpLograd;
  std::string BrasilDscLograd;
  std::string BrasilNrLograd;
  std::string BrasilComplemento;
  std::string BrasilBairro;
  std::string BrasilCep;
  std::string BrasilcodMunic;
  std::string Brasiluf;
  std::string ExteriorPaisResid;
  std::string ExteriorDscLograd;
  std::string ExteriorNrLograd;
  std::string ExteriorComplemento;
  std::string ExteriorBairro;
  std::string ExteriorNmCid;
  std::string ExteriorCodPostal;
  std::string TrabEstrangeiroDtChegada;
  std::string TrabEstrangeiroClassTrabEstrang;
  std::string TrabEstrangeiroCasadoBr;
  std::string TrabEstrangeiroFilhosBr;
  std::string InfoDeficienciaDefFisica;
  std::string InfoDeficienciaDefVisual;
  std::string InfoDeficienciaDefAuditiva;
  std::string InfoDeficienciaDefMental;
  std::string InfoDeficienciaDefIntelectual;
  std::string InfoDeficienciaReabReadap;
  std::string InfoDeficienciainfoCota;
  std::string InfoDeficienciaobservacao;
  // Never set by this program: stays null.
  TSDependentes* Dependentes = nullptr;
  std::string AposentadoriaTrabAposent;
  std::string ContatoFonePrinc;
  std::string ContatoFoneAlternat;
  std::string ContatoEmailPrinc;
  std::string ContatoEmailAlternat;
  std::string Matricula;
  std::string TpRegTrab;
  std::string TpRegPrev;
  std::string NrRecInfPrelim;
  std::string DtAdm;
  std::string TpAdmissao;
  std::string IndAdmissao;
  std::string TpRegJor;
  std::string NatAtividade;
  std::string dtBase;
  std::string cnpjSindCategProf;
  std::string FGTSOpcFGTS;
  std::string FGTSDtOpcFGTS;
  std::string hipLeg;
  std::string justContr;
  std::string tpinclContr;
  std::string IdeTomadorServTpInsc;
  std::string IdeTomadorServNrInsc;
  std::string IdeTomadorServideEstabVincTpInsc;
  std::string IdeTomadorServideEstabVincNrInsc;
  std::string CpfTrabSubst;
  std::string aprendTpInsc;
  std::string aprendNrInsc;
  std::string InfoEstatutarioIndProvim;
  std::string InfoEstatutarioTpProv;
  std::string InfoEstatutarioDtNomeacao;
  std::string InfoEstatutarioDtPosse;
  std::string InfoEstatutarioDtExercicio;
  std::string CodCargo;
  std::string CodFuncao;
  std::string CodCateg;
  std::string codCarreira;
  std::string dtIngrCarr;
  std::string RemuneracaoVrSalFx;
  std::string RemuneracaoUndSalFixo;
  std::string RemuneracaoDscSalVar;
  std::string DuracaoTpContr;
  std::string DuracaodtTerm;
  std::string LocalTrabGeralTpInsc;
  std::string LocalTrabGeralNrInsc;
  std::string LocalTrabGeralDescComp;
  // The same eight parts as the Brasil address, but here CodMunic and Uf begin with a capital,
  // which C++ treats as different names.
  std::string LocalTrabDomTpLograd;
  std::string LocalTrabDomDscLograd;
  std::string LocalTrabDomNrLograd;
  std::string LocalTrabDomComplemento;
  std::string LocalTrabDomBairro;
  std::string LocalTrabDomCep;
  std::string LocalTrabDomCodMunic;
  std::string LocalTrabDomUf;
  std::string HorContratualQtdHrsSem;
  std::string HorContratualTpJornada;
  std::string HorContratualDscTpJorn;
  std::string HorContratualtmpParc;
  // Never set by this program: stays null.
  TSHorario* Horarios = nullptr;
  std::string CnpjSindTrab;
  std::string AlvaraJudicialnrProcJud;
  // Separate from InfoDeficienciaobservacao and SucessaoVincobservacao, which belong to their own
  // groups.
  std::string observacao;
  std::string SucessaoVinccnpjEmpregAnt;
  std::string SucessaoVincMatricAnt;
  std::string SucessaoVincdtTransf;
  std::string SucessaoVincobservacao;
  std::string transfDomcpfSubstituido;
  std::string transfDomMatricAnt;
  std::string transfDomdtTransf;
  std::string AfastamentoDtIniAfast;
  std::string AfastamentocodMotAfast;
  std::string DesligamentoDtDeslig;
  // The children are destroyed with the record. Each is allocated separately, so a pointer to one
  // stays good when the vector grows.
  std::vector<std::unique_ptr<TSDependentes>> ListaDependentes;
  // Empty when the worker has no entries. The Horarios pointer above is no view of this list.
  std::vector<std::unique_ptr<TSHorario>> ListaHorarios;
  // By its prefix this belongs with the InfoEstatutario fields above, although it is declared
  // after the lists.
  std::string InfoEstatutariotpPlanRP;
  std::string InfoEstatutarionrProcJud;
  // A text in its own right, not a holder for the fields that use its name as their prefix.
  std::string HorContratual;

  // Appends a dependant with the values given, unchanged; NovoDependente is not used.
  void AdicionarDependentes(int tpCodigoTS2205, const std::string& tpDep, const std::string& nmDep,
                            const std::string& DtNascto, const std::string& cpfDep, const std::string& depIRRF,
                            const std::string& depSF, const std::string& incTrab, const std::string& NovoDependente);
  // Appends a working-hours entry; NovoHorario goes into HorarioSemana.
  void AdicionarHorario(int tpCodigoTS2205, const std::string& Dia, const std::string& codHorContrat,
                        const std::string& NovoHorario);
};
