// The S-1210 runs from the payroll tables: vacation payments of the month (FPFUCFER) and the net
// payments of the employees terminated in the month (the "RE" + MMYY table), straight from the
// tables to signed files in the component's save folder.
#include <filesystem>
#include <map>
#include <optional>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1210.h"
#include "framework/ZIDiUtil.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/assembly/PurgaEventos.h"
#include "payroll/records/UUtil.h"
#include "platform/FileUtils.h"
#include "platform/Process.h"
#include "platform/StrUtils.h"

namespace {

using namespace folhaconstrutor;

const char* const kSemEmpregador = "Sem Numero de Empregador cadastrado, favor digitar para poder enviar";
// The page "Resposta" of pgWebservice.
constexpr int kPaginaResposta = 2;
// The income-tax deduction per dependant.
constexpr double kDeducaoDependente = 189.59;

// Characters Inicio to Inicio + Tamanho - 1 (from 1) of the text as read, counted in characters.
std::string Trecho(std::string_view Texto, size_t Inicio, size_t Tamanho) {
  const size_t de = Utf8PrefixBytes(Texto, Inicio - 1);
  const size_t ate = Utf8PrefixBytes(Texto, Inicio - 1 + Tamanho);
  return std::string(Texto.substr(de, ate - de));
}

// The run's period: four digits MMYY with a month from 01 to 12; anything else stops the run
// before a table name or a query is made of it.
void ConferirPeriodo(const std::string& Caixa, const std::string& Periodo) {
  bool valido = Periodo.size() == 4;
  for (char c : Periodo) valido = valido && c >= '0' && c <= '9';
  if (valido) {
    const int mes = (Periodo[0] - '0') * 10 + (Periodo[1] - '0');
    valido = mes >= 1 && mes <= 12;
  }
  if (!valido)
    throw Exception("Período inválido em " + Caixa + ": \"" + Periodo +
                    "\" (informe o mês e o ano com quatro dígitos, MMAA, mês de 01 a 12)");
}

// Runs the query text on the query object (closed first); the cursor stands on its first row.
void Abrir(platform::TVfpQuery& Query, const std::string& SQL) {
  Query.Close();
  Query.SetSQL(SQL);
  Query.Open();
}

// "20" + YY + "-" + MM.
std::string AnoMes(const std::string& Periodo) { return "20" + Periodo.substr(2, 2) + "-" + Periodo.substr(0, 2); }

// The identification both runs give their events.
void PreencherCabecalho(TFolha& Folha, TEvtPgtos& Evento, int Sequencial, const std::string& Periodo) {
  Evento.Sequencial = Sequencial;
  Evento.Id = IntToStr(Sequencial);
  Evento.IdeEvento.indRetif = ireOriginal;
  Evento.IdeEvento.NrRecibo = "";
  Evento.IdeEvento.IndApuracao = iapuMensal;
  Evento.IdeEvento.perApur = AnoMes(Periodo);
  PreencherIdentificacao(Folha, Evento.IdeEvento, Evento.IdeEmpregador, "1.0", true);
}

// The employee's fpfuc001 row: its category and its code, as the payment's detail takes them.
void PreencherDetalheTrabalhador(platform::TVfpQuery& Funcionario, TDetPgtoFerItem& Detalhe) {
  if (Funcionario.RecordCount() <= 0) throw Exception("funcionário não encontrado em fpfuc001");
  const std::string categoria = Funcionario.FieldByName("categtrab").AsString();
  Detalhe.codCateg = Inteiro32("categtrab", Trim(categoria));
  Detalhe.matricula = Funcionario.FieldByName("codigo").AsString();
}

// True when the component writes the layout S-1.0.
bool EmS10(TFolha& Folha) {
  return Folha.Leiaute() == veS01_00_00;
}

// The message of a caught error; one without text is named as such.
std::string MensagemDe(const std::exception& e) {
  std::string m = e.what();
  return Trim(m).empty() ? std::string("erro sem texto (std::exception)") : m;
}

// Builds one employee's event in Lista; an error removes the event (the others are written) and is
// reported as a builder error of "S1210.ini", naming the row.
template <class FPreencher>
void ConstruirEvento(TFolha& Folha, const std::string& Onde, FPreencher&& Preencher) {
  TS1210Collection& lista = *Folha.Janela().Componente().Eventos()->Periodicos()->S1210();
  TS1210CollectionItem* item = nullptr;
  std::string mensagem;
  try {
    item = lista.New();
    Preencher(*item->evtPgtos());
    return;
  } catch (const std::exception& e) {
    mensagem = MensagemDe(e);
  } catch (...) {
    mensagem = "erro sem texto (erro desconhecido)";
  }
  if (item) lista.Delete(lista.IndexOf(item));
  TConstrucao(Folha, "S1210.ini", "S1210").Relatar(Onde + ": " + mensagem);
}

}  // namespace

bool TFolha::ExecutarRodadaS1210(const std::string& CaixaPeriodo, const std::string& Periodo,
                                 const std::function<void(const std::string&)>& Corpo) {
  IJanelaFolha& janela = FJanela;
  bool gravou = false;
  ArquivosGravados.clear();
  if (Trim(janela.Texto("edtIdEmpregador")).empty()) {
    janela.MostrarMensagem(kSemEmpregador);
    janela.Focar("edtIdEmpregador");
    janela.LimparSelecaoEventos();
    return false;
  }
  TROZodIvavuv& componente = janela.Componente();
  const auto falhou = [&](const std::string& mensagem) {
    std::string falhaArquivo;
    try {
      GravarLogErro(mensagem, PastaErro, "Erro Envio");
    } catch (const std::exception& e) {
      falhaArquivo = e.what();
    }
    std::string texto = "Erro Ao Validar o Envio: " + mensagem;
    if (!falhaArquivo.empty()) texto += "\r\n(o arquivo de erro não pôde ser gravado: " + falhaArquivo + ")";
    janela.MostrarMensagem(texto);
    janela.AdicionarLog("Erro: " + mensagem);
  };
  try {
    ConferirPeriodo(CaixaPeriodo, Periodo);
    janela.LimparCompactados();
    TConfiguracoeseSocial& conf = *componente.Configuracoes();
    conf.WebServices()->Ambiente = janela.Indice("rgTipoAmb") == 0 ? taProducao : taHomologacao;

    Corpo(Periodo);
    // Written, signed and saved; Docs and the employer's older event files are cleaned only when
    // something was built. The send step takes exactly these files.
    ArquivosGravados = GravarEventosDaRodada(componente, janela);
    janela.SetIndice("pgWebservice", kPaginaResposta);
    gravou = true;
  } catch (const std::exception& e) {
    falhou(MensagemDe(e));
  } catch (...) {
    falhou("erro sem texto (erro desconhecido)");
  }
  componente.Eventos()->Clear();
  janela.LimparSelecaoEventos();
  return gravou;
}

// ---- Vacation run ---------------------------------------------------------------------------------

bool TFolha::GerarS1210Ferias() {
  return ExecutarRodadaS1210("S1210 - Ferias (MMYY)", periodo1210, [this](const std::string& periodo) {
    platform::TVfpQuery& ferias = Banco.qryFucFer;
    Abrir(ferias, " select * from FPFUCFER order by codigo ");
    int sequencial = 1;
    int linha = 0;
    for (ferias.First(); !ferias.Eof(); ferias.Next()) {
      ++linha;
      // dat4 is year, month, day: the rows of the period's month and year.
      const std::string dat4 = ferias.FieldByName("dat4").AsString();
      if (Trecho(dat4, 5, 2) != periodo.substr(0, 2) || Trecho(dat4, 3, 2) != periodo.substr(2, 2)) continue;
      GerarS1210FeriasTrabalhador(sequencial, linha, periodo);
      ++sequencial;
    }
  });
}

void TFolha::GerarS1210FeriasTrabalhador(int Sequencial, int Linha, const std::string& Periodo) {
  TBancoFolha& b = Banco;
  const std::string codigo = b.qryFucFer.FieldByName("codigo").AsString();
  const std::string chave = QuotedStr(codigo);
  Abrir(b.qryFunc0001, " select * from fpfuc001 where codigo = " + chave);
  Abrir(b.qryFunc0002, " select * from fpfuc002 where codigo = " + chave);
  Abrir(b.qryDependente, " select * from fpfucsfm where codigo = " + chave);
  Abrir(b.qryMovimentoMes, " select * from ca" + Periodo + " where codigo = " + chave);

  const std::string onde =
      "GerarS1210Ferias, FPFUCFER linha " + IntToStr(Linha) + " (codigo " + QuotedStr(codigo) + ")";
  ConstruirEvento(*this, onde, [&](TEvtPgtos& ev) {
    platform::TVfpQuery& ferias = b.qryFucFer;
    PreencherCabecalho(*this, ev, Sequencial, Periodo);
    ev.IdeBenef.CpfBenef = b.qryFunc0002.FieldByName("cpf").AsString();
    // S-1.0 has no place for the deduction: it is made there only of dependants the tables hold,
    // for the alert that tells it is left out.
    if (b.qryDependente.RecordCount() > 0 || !EmS10(*this)) {
      TSomaMonetaria deducao("vrDedDep");
      deducao.Somar(kDeducaoDependente, b.qryDependente.RecordCount());
      ev.IdeBenef.deps().vrDedDep = deducao.Valor();
    }

    const TDateTime data = DataAnoMesDia("dat4", ferias.FieldByName("dat4").AsString());
    TInfoPgtoItem& pagamento = *ev.IdeBenef.InfoPgto.New();
    pagamento.DtPgto = data;
    pagamento.TpPgto = tpPgtoFerias;
    pagamento.IndResBr = tpSim;

    TDetPgtoFerItem& detalhe = *pagamento.detPgtoFer().New();
    PreencherDetalheTrabalhador(b.qryFunc0001, detalhe);
    detalhe.dtIniGoz = data;
    detalhe.qtDias = static_cast<int>(ferias.FieldByName("diasm").AsInteger() + ferias.FieldByName("diasp").AsInteger());
    const double ferias131 = ferias.FieldByName("vrferi").AsFloat();
    const double terco146 = ferias.FieldByName("umterc").AsFloat();
    TSomaMonetaria liquido("vrLiq");
    liquido.Somar(ferias131);
    liquido.Somar(terco146);
    detalhe.vrLiq = liquido.Valor();

    const auto rubrica = [&](const char* codRubr, double valor) {
      TRubricasComPensaoItem& r = *detalhe.detRubrFer.New();
      r.codRubr = codRubr;
      r.ideTabRubr = codRubr;
      r.vrRubr = valor;
    };
    rubrica("131", ferias131);
    rubrica("146", terco146);
    const std::string filer11 = Trim(Trecho(ferias.FieldByName("filer11").AsString(), 15, 10));
    rubrica("502", Decimal("filer11 (posições 15 a 24)", filer11));
    platform::TVfpQuery& movimento = b.qryMovimentoMes;
    for (movimento.First(); !movimento.Eof(); movimento.Next())
      if (Trim(movimento.FieldByName("evento").AsString()) == "506")
        rubrica("506", movimento.FieldByName("val").AsFloat());
  });
}

// ---- Termination run ------------------------------------------------------------------------------

bool TFolha::GerarS1210Recisao() {
  // One period for the whole run: the termination box's MMYY names the table, the reference period
  // of FPERIODO, perRef and perApur alike.
  return ExecutarRodadaS1210("S1210 - Recisão (MMYY)", FJanela.Texto("msk1210Recisao"), [this](const std::string& periodo) {
    platform::TVfpQuery& recisao = Banco.qryRecisao;
    Abrir(recisao, " select * from RE" + periodo + " order by codigo ");
    // The table is ordered by codigo: each employee's rows follow one another, and their net value
    // is summed in the one pass (the rows are those of "where codigo = " the employee's code).
    std::map<std::string, bool> avisados;
    int sequencial = 1;
    recisao.First();
    while (!recisao.Eof()) {
      const std::string codigo = recisao.FieldByName("codigo").AsString();
      TSomaMonetaria liquido("val");
      bool fim = false;
      while (!fim && recisao.FieldByName("codigo").AsString() == codigo) {
        const std::string evento = recisao.FieldByName("evento").AsString();
        const std::optional<std::string> sinal = Banco.SinalEvento(evento);
        if (!sinal && !avisados[evento]) {
          avisados[evento] = true;
          FJanela.AdicionarLog("Aviso: o evento " + QuotedStr(evento) + " de RE" + periodo +
                               " não está na tabela evento e foi descontado do líquido");
        }
        const double valor = recisao.FieldByName("val").AsFloat();
        if (sinal && *sinal == "+")
          liquido.Somar(valor);
        else
          liquido.Subtrair(valor);
        recisao.Next();
        fim = recisao.Eof();
      }
      GerarS1210RecisaoTrabalhador(sequencial, codigo, liquido.Valor(), periodo);
      ++sequencial;
    }
  });
}

void TFolha::GerarS1210RecisaoTrabalhador(int Sequencial, const std::string& Codigo, double Liquido,
                                          const std::string& Periodo) {
  TBancoFolha& b = Banco;
  const std::string chave = QuotedStr(Codigo);
  Abrir(b.qryFunc0001, " select * from fpfuc001 where codigo = " + chave);
  Abrir(b.qryFunc0002, " select * from fpfuc002 where codigo = " + chave);

  const std::string onde = "GerarS1210Recisao, RE" + Periodo + " codigo " + chave;
  ConstruirEvento(*this, onde, [&](TEvtPgtos& ev) {
    PreencherCabecalho(*this, ev, Sequencial, Periodo);
    ev.IdeBenef.CpfBenef = b.qryFunc0002.FieldByName("cpf").AsString();

    TInfoPgtoItem& pagamento = *ev.IdeBenef.InfoPgto.New();
    if (b.qryFunc0001.RecordCount() <= 0) throw Exception("funcionário não encontrado em fpfuc001");
    // Paid the day after the termination.
    pagamento.DtPgto = DataAnoMesDia("dtdemi", b.qryFunc0001.FieldByName("dtdemi").AsString()) + 1;
    pagamento.TpPgto = tpPgtoResc2299;
    pagamento.IndResBr = tpSim;
    pagamento.perRef = AnoMes(Periodo);
    Abrir(b.qryPeriodo, " select * from FPERIODO where mesref = " +
                            QuotedStr(Periodo.substr(0, 2) + "/20" + Periodo.substr(2, 2)));
    pagamento.ideDmDev = b.qryPeriodo.FieldByName("periodo").AsString();
    pagamento.vrLiq = Liquido;
    // The 2.x payment's detail repeats the worker and the net amount: S-1.0, which has no place
    // for it, is given none.
    if (EmS10(*this)) return;

    TDetPgtoFerItem& detalhe = *pagamento.detPgtoFer().New();
    PreencherDetalheTrabalhador(b.qryFunc0001, detalhe);
    detalhe.vrLiq = Liquido;
  });
}
