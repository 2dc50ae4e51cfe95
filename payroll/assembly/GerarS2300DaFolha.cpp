// The S-2300 builder from the payroll tables: one start event of a worker without employment bond
// for every worker of category '11' in fpfuc001, with the person's data of fpfuc002. No INI file is
// involved.
//
// The builder has no error path of its own: an error (a table or column missing, a value that
// does not convert) removes the event being filled and reaches the generate command naming the
// worker, and the builders after this one do not run.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2300.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "platform/StrUtils.h"
#include "platform/VfpTabelas.h"

using namespace folhaconstrutor;

namespace {

// Brazil, where the person's row names no country.
const char* const kBrasil = "105";

// The n-th character (from 1) of a UTF-8 text; "" past its end.
std::string_view Caractere(std::string_view Texto, size_t n) {
  const size_t inicio = Utf8PrefixBytes(Texto, n - 1);
  return Texto.substr(inicio, Utf8PrefixBytes(Texto, n) - inicio);
}

// The race or colour code: the 9th character of diverso, a digit.
int RacaCor(const std::string& Diverso) {
  const std::string_view c = Caractere(Diverso, 9);
  if (c.size() != 1 || c[0] < '0' || c[0] > '9')
    ErroCampo("diverso", Diverso, "o 9º caractere (raça/cor) não é um algarismo");
  return c[0] - '0';
}

// The payroll's civil-state letters, compared with their case; 0 for a letter it does not know.
int EstadoCivil(const std::string& Letra) {
  if (Letra == "S") return 1;
  if (Letra == "C" || Letra == "W" || Letra == "X" || Letra == "Z" || Letra == "Y") return 2;
  if (Letra == "Q" || Letra == "D") return 3;
  if (Letra == "V") return 5;
  return 0;
}

// The worker's category code as the column holds it; a number past the event's integer is an error.
int Categoria(int64_t Valor) {
  if (Valor < std::numeric_limits<int>::min() || Valor > std::numeric_limits<int>::max())
    ErroCampo("categtrab", IntToStr(Valor), "número fora do limite");
  return static_cast<int>(Valor);
}

}  // namespace

void TFolha::GerarS2300DaFolha() {
  platform::TVfpQuery& trabalhador = Banco.qryCategTrab;
  platform::TVfpQuery& pessoa = Banco.qryCategTrab_02;
  trabalhador.Close();
  trabalhador.SetSQL(" select * from fpfuc001     where categoria = '11'   order by codigo           ");
  trabalhador.Open();

  TS2300Collection& lista = *FJanela.Componente().Eventos()->NaoPeriodicos()->S2300();
  const auto f1 = [&](const char* Coluna) { return trabalhador.FieldByName(Coluna).AsString(); };
  const auto f2 = [&](const char* Coluna) { return pessoa.FieldByName(Coluna).AsString(); };
  for (; !trabalhador.Eof(); trabalhador.Next()) {
    TS2300CollectionItem* item = lista.New();
    std::string codigo;
    try {
      codigo = Trim(f1("codigo"));
      TEvtTSVInicio& ev = *item->EvtTSVInicio();
      ev.Sequencial = 0;
      ev.IdeEvento.ProcEmi = peAplicEmpregador;
      ev.IdeEvento.VerProc = "1.0";
      ev.IdeEmpregador.TpInsc = tiCNPJ;
      ev.IdeEmpregador.NrInsc = FJanela.Texto("edtIdEmpregador");

      pessoa.Close();
      pessoa.SetSQL(" select * from fpfuc002     where codigo = " + QuotedStr(codigo) + " order by codigo           ");
      pessoa.Open();

      TTrabalhador& t = ev.Trabalhador;
      t.CpfTrab = Trim(f2("cpf"));
      if (Leiaute() != veS01_00_00) t.NisTrab = Trim(f2("pis"));  // the NIS only where the layout writes it
      t.NmTrab = UpperCase(Trim(f1("nome")));
      t.Sexo = Trim(f2("sexo"));
      t.RacaCor = RacaCor(f1("diverso"));
      if (const int estCiv = EstadoCivil(Trim(f2("estcivil")))) t.EstCiv = estCiv;
      t.GrauInstr = Trim(f2("ginst"));
      if (const std::string nmSoc = Trim(f1("cpl_nome")); !nmSoc.empty()) t.nmSoc = nmSoc;

      TNascimento& n = t.Nascimento;
      if (const std::string dtnasc = f1("dtnasc"); !Trim(dtnasc).empty()) n.dtNascto = DataAnoMesDia("dtnasc", dtnasc);
      n.codMunic = Banco.LerCodigoCidade(Trim(f1("duf")), Trim(f1("dcidade")));
      n.UF = Trim(f1("duf"));
      const std::string paisNascto = Trim(f2("paisnascto"));
      const std::string paisNac = Trim(f2("paisnac"));
      n.PaisNascto = paisNascto.empty() ? kBrasil : paisNascto;
      n.PaisNac = paisNac.empty() ? kBrasil : paisNac;
      n.NmMae = Trim(f2("mae"));
      if (const std::string pai = Trim(f2("pai")); !pai.empty()) n.NmPai = pai;

      TBrasil& b = t.Endereco.Brasil;
      b.TpLograd = std::string(Caractere(Trim(f2("tipoend")), 1));
      b.DscLograd = Trim(f2("end"));
      b.NrLograd = Trim(f2("numero"));
      b.Complemento = Trim(f2("compl"));
      b.Bairro = Trim(f2("bairro"));
      b.Cep = Trim(f2("cep"));
      b.CodMunic = Banco.LerCodigoCidade(Trim(f2("uf")), Trim(f2("cidade")));
      b.UF = Trim(f2("uf"));

      TInfoDeficiencia& def = t.InfoDeficiencia;
      def.DefFisica = def.DefVisual = def.DefAuditiva = def.DefMental = def.DefIntelectual = def.ReabReadap = tpNao;
      def.Observacao = "sem deficiencia";
      t.Contato.FonePrinc = t.Contato.FoneAlternat = t.Contato.EmailPrinc = t.Contato.EmailAlternat = "";

      TinfoTSVInicio& inicio = ev.infoTSVInicio;
      inicio.codCateg = Categoria(trabalhador.FieldByName("categtrab").AsInteger());
      inicio.dtInicio = DataAnoMesDia("dtadim", f1("dtadim"));
      inicio.infoComplementares.cargoFuncao.codCargo = Trim(f1("funcao"));
      inicio.infoComplementares.Remuneracao.VrSalFx = trabalhador.FieldByName("salario").AsFloat();
      inicio.infoComplementares.Remuneracao.UndSalFixo = sfPorMes;
    } catch (const std::exception& e) {
      // Nothing half-built is sent: the event being filled goes.
      lista.Delete(lista.IndexOf(item));
      throw Exception("GerarS2300DaFolha, trabalhador " + QuotedStr(codigo) + " de fpfuc001: " + e.what());
    }
  }
}
