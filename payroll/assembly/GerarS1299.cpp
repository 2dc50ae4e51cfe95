// The S-1299 builder: one closing of the periodic events of the period in mskFechaPeriodico, with
// the person responsible taken from the company's row of the payroll table geralemp.
#include <algorithm>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1299.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US1299.h"
#include "payroll/records/UUtil.h"
#include "platform/StrUtils.h"

namespace {

using namespace folhaconstrutor;

// The period MMYY as "20YY-MM"; an incomplete text gives what it has at those places.
std::string PeriodoApuracao(const std::string& Mmaa) {
  auto parte = [&](size_t inicio) { return inicio < Mmaa.size() ? Mmaa.substr(inicio, 2) : std::string(); };
  return "20" + parte(2) + "-" + parte(0);
}

std::string SemParenteses(std::string Texto) {
  std::erase_if(Texto, [](char c) { return c == '(' || c == ')'; });
  return Texto;
}

}  // namespace

void TFolha::GerarS1299() {
  // The company's row: a missing table or a closed company connection ends the generation here,
  // before any event is added.
  platform::TVfpQuery& geral = Banco.qryGeralEmp;
  geral.Close();
  geral.SetSQL(" select * from geralemp where codigo = " + QuotedStr(FJanela.Texto("edCodEmpresa")));
  geral.Open();

  TConstrucao construcao(*this, "S1299.ini", "S1299");
  construcao.Proteger([&](TConstrucao& c) {
    TS1299Collection& lista = *FJanela.Componente().Eventos()->Periodicos()->S1299();
    TS1299CollectionItem* item = lista.New();
    c.Desfazer = [&lista, item] { lista.Delete(lista.IndexOf(item)); };
    TEvtFechaEvPer& ev = *item->EvtFechaEvPer();

    ev.Sequencial = 0;
    // The period kind as the imported closing file states it (1 monthly, 2 annual: the 13th salary),
    // never another; without an imported file, the monthly closing of the period typed. An annual
    // closing names the year only.
    tpIndApuracao apuracao = iapuMensal;
    for (size_t i = 0; i < VetorTS1299.size(); ++i) {
      c.Registro = static_cast<int>(i);
      const std::string& lido = VetorTS1299[i]->indApuracao;
      if (!Informado(lido)) ErroCampo("indApuracao", lido, "indicativo de período de apuração não informado (aceitos: 1, 2)");
      const tpIndApuracao a = OrdinalDoArquivo<tpIndApuracao>("indApuracao", lido, 2);
      if (i > 0 && a != apuracao)
        ErroCampo("indApuracao", CodigoDaFaixa<1, 2>(lido),
                  "o arquivo fecha períodos de apuração diferentes (registro 1: " + CodigoDaFaixa<1, 2>(VetorTS1299[0]->indApuracao) +
                      "); um fechamento é gerado por vez");
      apuracao = a;
    }
    c.Registro = -1;
    // The file's period kind and the period typed must agree: a month (01 to 12) for a monthly
    // closing, a year (month 13, 00 or blank) for the annual one; never one closed for the other.
    if (!VetorTS1299.empty()) {
      const std::string periodo = FJanela.Texto("mskFechaPeriodico");
      const std::string mes = Trim(periodo.substr(0, std::min<size_t>(2, periodo.size())));
      int m = 0;
      const bool umMes = folhaini::TextoInteiro(mes, m) && m >= 1 && m <= 12;
      if (umMes != (apuracao == iapuMensal))
        throw Exception("o arquivo S1299.ini fecha o período " + std::string(apuracao == iapuMensal ? "mensal" : "anual") +
                        " (indApuracao " + CodigoDaFaixa<1, 2>(VetorTS1299[0]->indApuracao) + ") e o período digitado em " +
                        "mskFechaPeriodico (\"" + periodo + "\") é " + (umMes ? "um mês" : "um ano") +
                        ": informe " + (apuracao == iapuMensal ? "o mês (MMAA)" : "o ano (13AA)") +
                        " ou corrija indApuracao; nenhum fechamento foi gerado");
    }
    ev.IdeEvento.IndApuracao = apuracao;
    ev.IdeEvento.perApur = PeriodoApuracao(FJanela.Texto("mskFechaPeriodico"));
    if (apuracao == ipaAnual) ev.IdeEvento.perApur = ev.IdeEvento.perApur.substr(0, 4);
    PreencherIdentificacao(*this, ev.IdeEvento, ev.IdeEmpregador, "", true);

    // A company code with no row leaves the responsible person empty.
    const std::string nome = geral.FieldByName("filer3").AsString();
    ev.IdeRespInf.nmResp = nome.substr(0, Utf8PrefixBytes(nome, 20));
    // The CPF column may hold punctuation: its first eleven digits.
    ev.IdeRespInf.cpfResp = ApenasDigitos(geral.FieldByName("filer7").AsString()).substr(0, 11);
    ev.IdeRespInf.telefone = SemParenteses(geral.FieldByName("telefone").AsString());
    ev.IdeRespInf.email = geral.FieldByName("filer2").AsString();

    ev.InfoFech.evtRemun = tpSim;
    ev.InfoFech.evtPgtos = tpSim;
    ev.InfoFech.evtAqProd = tpNao;
    ev.InfoFech.evtComProd = tpNao;
    ev.InfoFech.evtContratAvNP = tpNao;
    ev.InfoFech.evtInfoComplPer = tpNao;
    ev.InfoFech.compSemMovto = "";
    c.Desfazer = nullptr;
  });
}
