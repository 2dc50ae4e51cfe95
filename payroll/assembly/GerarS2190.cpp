// The S-2190 builder: the preliminary admissions of VetorTS2190 into S-2190 events, one for every
// record that names the worker's CPF. The layouts whose S-2190 also declares the worker's
// registration and category (S-1.0) take both from the worker's row in the payroll tables.
#include <utility>
#include <vector>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2190.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US2190.h"
#include "platform/StrUtils.h"
#include "platform/VfpTabelas.h"

namespace {

using namespace folhaconstrutor;

struct TCadastroFolha {
  std::string matricula;
  int codCateg = 0;
};

// The worker's registration (codigo) and category (CATEGTRAB) of the active FPFUC001 row of the
// employee whose FPFUC002 row has the CPF. A CPF without an active row, or with several (two active
// codes of the same person), is an error that names it: no registration is guessed.
TCadastroFolha CadastroDaFolha(TBancoFolha& Banco, const std::string& CpfTrab) {
  const std::string cpf = Trim(CpfTrab);
  platform::TVfpQuery& pessoas = Banco.qryCategTrab;
  platform::TVfpQuery& funcionario = Banco.qryCategTrab_02;
  pessoas.Close();
  pessoas.SetSQL("SELECT * FROM FPFUC002 WHERE CPF = " + QuotedStr(cpf));
  pessoas.Open();
  std::vector<std::pair<std::string, std::string>> ativos;  // codigo, CATEGTRAB
  for (pessoas.First(); !pessoas.Eof(); pessoas.Next()) {
    const std::string codigo = Trim(pessoas.FieldByName("CODIGO").AsString());
    funcionario.Close();
    funcionario.SetSQL(" SELECT * FROM FPFUC001 WHERE SITFUN = 'A' AND CODIGO = " + QuotedStr(codigo));
    funcionario.Open();
    for (funcionario.First(); !funcionario.Eof(); funcionario.Next())
      ativos.emplace_back(Trim(funcionario.FieldByName("CODIGO").AsString()),
                          Trim(funcionario.FieldByName("CATEGTRAB").AsString()));
  }
  if (ativos.empty())
    throw Exception("o CPF " + ValorCitado(cpf) +
                    " não tem funcionário ativo na folha (FPFUC002 e FPFUC001 com SITFUN 'A'): a matrícula e a "
                    "categoria que o leiaute pede não foram encontradas");
  if (ativos.size() > 1) {
    std::string codigos;
    for (const auto& [codigo, categoria] : ativos) codigos += (codigos.empty() ? "" : ", ") + QuotedStr(codigo);
    throw Exception("o CPF " + ValorCitado(cpf) + " tem mais de um funcionário ativo na folha (códigos " + codigos +
                    "): não se sabe de qual é a admissão");
  }
  TCadastroFolha r;
  r.matricula = ativos[0].first;
  if (!Informado(r.matricula)) ErroCampo("codigo", r.matricula, "funcionário sem código na folha");
  const std::string& categoria = ativos[0].second;
  r.codCateg = Inteiro32("CATEGTRAB", categoria);
  if (r.codCateg < 100 || r.codCateg > 999) ErroCampo("CATEGTRAB", categoria, "não é um código de categoria");
  return r;
}

}  // namespace

void TFolha::GerarS2190() {
  TConstrucao construcao(*this, "S2190.ini", "S2190");
  construcao.Executar([&](TConstrucao& c) {
    TS2190Collection& lista = *FJanela.Componente().Eventos()->NaoPeriodicos()->S2190();
    const bool comCadastro = FJanela.Componente().Configuracoes()->Geral()->VersaoDF >= veS01_00_00;
    // Numbers the events added. A record without the worker's CPF is no admission that can be sent:
    // it is refused naming the key, never left out in silence.
    int sequencial = 0;
    ConstruirRegistrosSe(
        c, lista, VetorTS2190,
        [](const TS2190& r) {
          if (!Informado(r.CpfTrab))
            ErroCampo("[infoRegPrelim] cpfTrab", r.CpfTrab, "CPF do trabalhador não informado; a admissão não foi gerada");
          return true;
        },
        [&](TS2190CollectionItem& item, const TS2190& r) {
          TEvtAdmPrelim& ev = *item.EvtAdmPrelim();
          if (Informado(r.id)) ev.Id = r.id;
          ev.Sequencial = sequencial++;
          // The file's emission process must be a number, but the window's employer kind decides.
          if (Informado(r.ProcEmi)) Inteiro("ProcEmi", r.ProcEmi);
          PreencherIdentificacao(*this, ev.IdeEvento, ev.IdeEmpregador, r.VerProc, true);
          TInfoRegPrelim& info = ev.InfoRegPrelim;
          info.cpfTrab = r.CpfTrab;
          // An unreadable date is an error: no birth or admission date is made up.
          if (Informado(r.DtNascto)) info.dtNascto = Data("dtNascto", r.DtNascto);
          if (Informado(r.DtAdm)) info.dtAdm = Data("dtAdm", r.DtAdm);
          if (comCadastro) {
            const TCadastroFolha cadastro = CadastroDaFolha(Banco, r.CpfTrab);
            info.matricula = cadastro.matricula;
            info.codCateg = cadastro.codCateg;
          }
        });
  });
}
