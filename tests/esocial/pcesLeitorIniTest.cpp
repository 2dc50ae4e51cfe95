// Reading the INI event format: conversions by field kind, refusal of values that do not convert,
// numbered sections bounded by their width, and the sections every event shares.
#include "esocial/pcesLeitorIni.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "support/TestSupport.h"
#include "tests/esocial/ESocialTestSupport.h"

namespace {

using esocialtest::MensagemDe;

std::unique_ptr<TLeitorIniEvento> Carregar(const std::string& texto) {
  auto ini = std::make_unique<TLeitorIniEvento>("evtTeste");
  ini->Carregar(texto);
  return ini;
}

TEST(LeitorIniEvento, ValuesByKindWithTheirDefaults) {
  const auto ini_ = Carregar(
      "[grupo]\nTexto= com blanks \nInteiro=12345678901234\nNegativo=-7\nHexa=$1F\nDecimal=1.234,56\n"
      "Ponto=0.5\nData=15/03/2024\nDataTraco=15-03-2024\nZero=0\nVazio=\n");
  const TLeitorIniEvento& ini = *ini_;
  EXPECT_EQ(ini.Texto("GRUPO", "texto"), "com blanks");  // names without regard to case
  EXPECT_EQ(ini.Texto("grupo", "falta", "padrao"), "padrao");
  // 64-bit integers: a 14-digit code keeps every digit.
  EXPECT_EQ(ini.Inteiro("grupo", "Inteiro"), 12345678901234LL);
  EXPECT_EQ(ini.Inteiro("grupo", "Negativo"), -7);
  EXPECT_EQ(ini.Inteiro("grupo", "Hexa"), 31);
  EXPECT_EQ(ini.Inteiro("grupo", "falta", 9), 9);
  EXPECT_EQ(ini.Inteiro("grupo", "Vazio", 9), 9);
  EXPECT_DOUBLE_EQ(ini.Decimal("grupo", "Decimal"), 1234.56);
  EXPECT_DOUBLE_EQ(ini.Decimal("grupo", "Ponto"), 0.5);
  EXPECT_DOUBLE_EQ(ini.Decimal("grupo", "falta"), 0);
  EXPECT_DOUBLE_EQ(ini.Decimal("grupo", "Vazio"), 0);
  EXPECT_EQ(ini.Data("grupo", "Data"), EncodeDate(2024, 3, 15));
  EXPECT_EQ(ini.Data("grupo", "DataTraco"), EncodeDate(2024, 3, 15));
  EXPECT_EQ(ini.Data("grupo", "Zero"), 0);
  EXPECT_EQ(ini.Data("grupo", "Vazio"), 0);
  EXPECT_EQ(ini.Data("grupo", "falta"), 0);
  EXPECT_EQ(ini.Codigo("grupo", "falta", "2", StrToTpInsc), tiCPF);
}

TEST(LeitorIniEvento, ValuesThatDoNotConvertAreRefusedWithEventSectionKeyAndValue) {
  const auto ini_ = Carregar(
      "[ideEmpregador]\ntpInsc=7\n[grupo]\nInteiro=12a\nEnorme=99999999999\nDecimal=abc\nData=31/02/2020\n"
      "Sim=X\nModo=INCLUIR\n");
  const TLeitorIniEvento& ini = *ini_;
  struct Caso {
    std::function<void()> ler;
    const char* mensagem;
  };
  const std::vector<Caso> casos = {
      {[&] { ini.Codigo("ideEmpregador", "tpInsc", "1", StrToTpInsc); },
       "Evento evtTeste, seção [ideEmpregador], chave tpInsc: valor \"7\" inválido."},
      {[&] { ini.Inteiro("grupo", "Inteiro"); }, "Evento evtTeste, seção [grupo], chave Inteiro: valor \"12a\" inválido."},
      {[&] { ini.Inteiro32("grupo", "Enorme"); },
       "Evento evtTeste, seção [grupo], chave Enorme: valor \"99999999999\" inválido."},
      {[&] { ini.Decimal("grupo", "Decimal"); }, "Evento evtTeste, seção [grupo], chave Decimal: valor \"abc\" inválido."},
      {[&] { ini.Data("grupo", "Data"); }, "Evento evtTeste, seção [grupo], chave Data: valor \"31/02/2020\" inválido."},
      {[&] { ini.Codigo("grupo", "Sim", "S", StrToSimNao); }, "Evento evtTeste, seção [grupo], chave Sim: valor \"X\" inválido."},
      {[&] { ini.Codigo("grupo", "Modo", "inclusao", StrToModoLancamento); },
       "Evento evtTeste, seção [grupo], chave Modo: valor \"INCLUIR\" inválido."},
  };
  for (const Caso& k : casos) {
    try {
      k.ler();
      ADD_FAILURE() << k.mensagem;
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), k.mensagem);
    }
  }
}

TEST(LeitorIniEvento, MissingEmptyAndDefaultValuesKeepTheDocumentedResult) {
  const auto ini_ = Carregar("[s]\nopcZero=0\nopcVazio=\nsimVazio=\ntpVazio=\nmodo=EXCLUSAO\n");
  const TLeitorIniEvento& ini = *ini_;
  // A text that is no code is refused, also where it equals the default; a default that is no code
  // (a fault of the reader) is named as such, never turned into the table's first code.
  EXPECT_EQ(esocialtest::MensagemDe([&] { ini.Codigo("s", "opcZero", "0", StrToIndOpcCP); }),
            "Evento evtTeste, seção [s], chave opcZero: valor \"0\" inválido.");
  EXPECT_EQ(esocialtest::MensagemDe([&] { ini.Codigo("s", "falta", "0", StrToIndOpcCP); }),
            "Evento evtTeste, seção [s], chave falta: padrão \"0\" do leitor não é um código.");
  EXPECT_EQ(ini.Codigo("s", "falta", "", StrToIndOpcCP), icpNenhum);
  EXPECT_EQ(ini.Codigo("s", "opcVazio", "0", StrToIndOpcCP), icpNenhum);
  EXPECT_EQ(ini.Codigo("s", "simVazio", "S", StrToSimNao), tpNao);
  EXPECT_EQ(ini.Codigo("s", "tpVazio", "1", StrToTpInsc), tiCNPJ);
  EXPECT_EQ(ini.Codigo("s", "modo", "inclusao", StrToModoLancamento), mlExclusao);
}

TEST(LeitorIniEvento, NumberedSectionsEndAtFimAGapOrTheLastNumberTheWidthCanWrite) {
  auto ler = [](const std::string& texto, int largura,
                TLeitorIniEvento::TFimLista fim = TLeitorIniEvento::flFimOuVazio) {
    std::vector<std::string> itens;
    Carregar(texto)->ParaCadaSecaoNumerada(
        "item", largura, fim == TLeitorIniEvento::flSecaoAusenteOuFim ? "" : "chave",
        [&](const std::string& secao, const std::string& valor) { itens.push_back(secao + "=" + valor); }, fim);
    return itens;
  };
  EXPECT_EQ(ler("[item01]\nchave=a\n[item02]\nchave=b\n[item03]\nchave=c\n", 2),
            (std::vector<std::string>{"item01=a", "item02=b", "item03=c"}));
  // The list ends at "FIM", at a missing section and at a blank template (a section that gives no
  // value, with its keys empty or none at all, and nothing under it), in every mode; blank
  // templates after it change nothing either.
  EXPECT_EQ(ler("[item01]\nchave=a\n[item02]\nchave=FIM\n[outro]\nchave=c\n", 2),
            (std::vector<std::string>{"item01=a"}));
  for (TLeitorIniEvento::TFimLista fim : {TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::flSecaoAusenteOuFim})
    for (const char* texto : {"[item01]\nchave=a\n[item02]\nchave=\nx=\n", "[item01]\nchave=a\n[item02]\n",
                              "[item01]\nchave=a\n[item02]\n[item03]\nchave=\n[item05]\n"})
      EXPECT_EQ(ler(texto, 2, fim).size(), 1u) << texto;
  EXPECT_EQ(ler("[item01]\nchave=a\n", 2), (std::vector<std::string>{"item01=a"}));
  // A section that gives nothing itself but holds a group numbered under it that does is no blank
  // template: an item without its first key.
  EXPECT_EQ(MensagemDe([&] { ler("[item01]\nchave=a\n[item02]\n[sub02001]\nv=1\n", 2); }),
            "Evento evtTeste, seção [item02], chave chave: valor não informado.");
  // A leaf list (its items hold no numbered groups) says so: there a blank template ends the list
  // and is never refused after the end, whatever other families are numbered under its digits.
  auto folha = [](const std::string& texto) {
    std::vector<std::string> itens;
    Carregar(texto)->ParaCadaSecaoNumerada(
        "item", 2, "chave", [&](const std::string& secao, const std::string&) { itens.push_back(secao); },
        TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
    return itens;
  };
  for (const char* texto : {"[item01]\nchave=a\n[item02]\n[sub0201]\nv=1\n",
                            "[item01]\nchave=a\n[item02]\nchave=\n[sub02001]\nv=1\n[item03]\n[sub0301]\nv=2\n"}) {
    EXPECT_EQ(folha(texto), (std::vector<std::string>{"item01"})) << texto;
    EXPECT_EQ(MensagemDe([&] { ler(texto, 2); }), "Evento evtTeste, seção [item02], chave chave: valor não informado.")
        << texto;
  }
  // Its own values still count: a section that gives one is an item without its first key.
  EXPECT_EQ(MensagemDe([&] { folha("[item01]\nchave=a\n[item02]\nv=1\n"); }),
            "Evento evtTeste, seção [item02], chave chave: valor não informado.");

  // A section of the list numbered after its end would never be read: the text is refused naming
  // it and where the list ended, in every mode.
  auto aposOFim = [](const std::string& secao, const std::string& fim) {
    return "Evento evtTeste, seção [" + secao + "]: a lista terminou antes, na seção [" + fim +
           "] (ausente, vazia ou com \"FIM\"); a seção não seria lida e o evento não foi carregado.";
  };
  const struct {
    const char* texto;
    TLeitorIniEvento::TFimLista fim;
    const char* secao;
    const char* termino;
  } depois[] = {
      {"[item01]\nchave=a\n[item02]\nchave=FIM\n[item03]\nchave=c\n", TLeitorIniEvento::flFimOuVazio, "item03",
       "item02"},
      {"[item01]\nchave=a\n[item03]\nchave=c\n", TLeitorIniEvento::flFimOuVazio, "item03", "item02"},
      {"[item01]\nchave=a\n[item02]\nchave=FIM\n[item03]\nchave=c\n", TLeitorIniEvento::flSomenteFim, "item03",
       "item02"},
      {"[item01]\nx=a\n[item04]\nx=c\n", TLeitorIniEvento::flSecaoAusenteOuFim, "item04", "item02"},
      // Section names are compared without regard to case.
      {"[item01]\nchave=a\n[ITEM03]\nchave=c\n", TLeitorIniEvento::flFimOuVazio, "ITEM03", "item02"},
  };
  for (const auto& k : depois)
    EXPECT_EQ(MensagemDe([&] { ler(k.texto, 2, k.fim); }), aposOFim(k.secao, k.termino)) << k.texto;

  // Sections of another width, or of more digits than a number holds, are no items of the list.
  EXPECT_EQ(ler("[item01]\nchave=a\n[item003]\nchave=c\n[item123456789012345678901234]\nchave=d\n", 2),
            (std::vector<std::string>{"item01=a"}));

  // A section that gives values with its first key missing or blank is an item without that key:
  // the required-key error, never the end of the list with its values dropped.
  // So is a present section whose first key was left out while later items follow.
  for (const char* texto : {"[item01]\nchave=a\n[item02]\nvalor=10.00\n",
                            "[item01]\nchave=a\n[item02]\nchave=\nvalor=10.00\n",
                            "[item01]\nchave=a\n[item02]\nchave=\n[item03]\nchave=c\n",
                            "[item01]\nchave=a\n[item02]\nx=\n[item03]\nchave=c\n"})
    EXPECT_EQ(MensagemDe([&] { ler(texto, 2); }), "Evento evtTeste, seção [item02], chave chave: valor não informado.")
        << texto;
  // Where the first key is optional the section is an item by its presence; where only "FIM" ends
  // the list a present empty key is an item.
  EXPECT_EQ(ler("[item01]\nx=a\n[item02]\nx=b\n", 2, TLeitorIniEvento::flSecaoAusenteOuFim),
            (std::vector<std::string>{"item01=", "item02="}));
  EXPECT_EQ(ler("[item01]\nchave=\n[item02]\nchave=b\n[item03]\nchave=FIM\n", 2, TLeitorIniEvento::flSomenteFim),
            (std::vector<std::string>{"item01=", "item02=b"}));

  // Every number a width of one digit can write is present: the list stops at 9 instead of
  // reading item1 again for 10 (padded 10 cut to one digit is "1").
  std::string nove;
  for (int i = 1; i <= 9; ++i) nove += "[item" + std::to_string(i) + "]\nchave=v" + std::to_string(i) + "\n";
  const std::vector<std::string> itens = ler(nove, 1);
  ASSERT_EQ(itens.size(), 9u);
  EXPECT_EQ(itens.back(), "item9=v9");
  // The section numbered past the limit is refused naming the limit, with or without its first key;
  // a blank one changes nothing.
  const std::string alem = "Evento evtTeste, seção [item10]: número acima do último que a lista aceita; o evento não "
                           "foi carregado.";
  for (TLeitorIniEvento::TFimLista fim : {TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::flSecaoAusenteOuFim}) {
    EXPECT_EQ(MensagemDe([&] { ler(nove + "[item10]\nchave=v10\n", 1, fim); }), alem);
    EXPECT_EQ(MensagemDe([&] { ler(nove + "[item10]\nx=v10\n", 1, fim); }), alem);
    EXPECT_EQ(ler(nove + "[item10]\nchave=\n", 1, fim).size(), 9u);
  }
}

TEST(LeitorIniEvento, ListsWalkedByHandUseTheSameAfterTheEndCheck) {
  auto ini = Carregar("[a1]\nv=1\n[b2]\nv=\n[a4]\n[b5]\nv=5\n");
  // Each ordinal's item is told by its sections: [aN] or [bN], when one gives a value.
  auto existe = [&](const std::string& n) {
    for (const std::string& s : {"a" + n, "b" + n})
      if (ini->ExisteSecao(s) && !ini->SecaoEmBranco(s)) return s;
    return std::string();
  };
  EXPECT_EQ(MensagemDe([&] { ini->RecusarSecoesAposOFim(1, 2, existe, "a2"); }),
            "Evento evtTeste, seção [b5]: a lista terminou antes, na seção [a2] (ausente, vazia ou com \"FIM\"); a "
            "seção não seria lida e o evento não foi carregado.");
  EXPECT_NO_THROW(ini->RecusarSecoesAposOFim(1, 5, existe, "a6"));
}

TEST(LeitorIniEvento, IdeEventoOfNonPeriodicAndPeriodicEvents) {
  const auto cheio_ = Carregar(
      "[ideEvento]\nindRetif=2\nnrRecibo=1.2.3\nindApuracao=2\nperApur=2024\nprocEmi=2\nverProc=9.1\n");
  const TLeitorIniEvento& cheio = *cheio_;
  TIdeEvento2 e2;
  cheio.LerIdeEvento2(e2);
  EXPECT_EQ(e2.indRetif, ireRetificacao);
  EXPECT_EQ(e2.NrRecibo, "1.2.3");
  EXPECT_EQ(e2.ProcEmi, peAplicGovernamental);
  EXPECT_EQ(e2.VerProc, "9.1");
  TIdeEvento3 e3;
  cheio.LerIdeEvento3(e3);
  EXPECT_EQ(e3.indRetif, ireRetificacao);
  EXPECT_EQ(e3.NrRecibo, "1.2.3");
  EXPECT_EQ(e3.IndApuracao, ipaAnual);
  EXPECT_EQ(e3.perApur, "2024");
  TIdeEvento3 semRetif;
  cheio.LerIdeEvento3(semRetif, false);
  EXPECT_EQ(semRetif.indRetif, TIdeEvento3{}.indRetif);
  EXPECT_EQ(semRetif.NrRecibo, "");
  EXPECT_EQ(semRetif.perApur, "2024");
  TIdeEvento4 e4;
  cheio.LerIdeEvento4(e4);
  EXPECT_EQ(e4.IndApuracao, ipaAnual);
  EXPECT_EQ(e4.perApur, "2024");
  EXPECT_EQ(e4.ProcEmi, peAplicGovernamental);
  EXPECT_EQ(e4.VerProc, "9.1");

  // Defaults: original event, the employer's own application. The period's kind (monthly or
  // annual) is never assumed: missing, it is the required-key error where the layout writes it,
  // and no error where it does not.
  const auto vazio_ = Carregar("[ideEvento]\nperApur=2024-05\nverProc=1.0\n");
  const TLeitorIniEvento& vazio = *vazio_;
  const std::string semApuracao = "Evento evtTeste, seção [ideEvento], chave indApuracao: valor não informado.";
  TIdeEvento3 d3;
  EXPECT_EQ(MensagemDe([&] { vazio.LerIdeEvento3(d3); }), semApuracao);
  EXPECT_EQ(MensagemDe([&] { vazio.LerIdeEvento3(d3, false); }), semApuracao);
  EXPECT_EQ(MensagemDe([&] { vazio.LerIdeEvento4(e4); }), semApuracao);
  d3.indRetif = ireRetificacao;
  vazio.LerIdeEvento3(d3, true, false);
  EXPECT_EQ(d3.indRetif, ireOriginal);
  EXPECT_EQ(d3.ProcEmi, peAplicEmpregador);
  EXPECT_EQ(d3.perApur, "2024-05");
  // Where the layout does not write it, a given value is not read (the event's reader names it as
  // not sent): neither taken nor refused.
  TIdeEvento3 naoEscrito;
  cheio.LerIdeEvento3(naoEscrito, true, false);
  EXPECT_EQ(naoEscrito.IndApuracao, TIdeEvento3().IndApuracao);

  const auto ruim_ = Carregar("[ideEvento]\nindApuracao=7\n");
  EXPECT_THROW(ruim_->LerIdeEvento4(e4), EConvertError);
  EXPECT_EQ(MensagemDe([&] { ruim_->LerIdeEvento3(d3, true, false); }).find("indApuracao"), std::string::npos);
}

TEST(LeitorIniEvento, TheHeaderNeverAssumesAValueNorDropsAGivenReceipt) {
  auto erro = [](const std::string& texto, const std::function<void(const TLeitorIniEvento&)>& ler) {
    const auto ini = Carregar(texto);
    return MensagemDe([&] { ler(*ini); });
  };
  const auto le2 = [](const TLeitorIniEvento& ini) {
    TIdeEvento2 e;
    ini.LerIdeEvento2(e);
  };
  const auto le3 = [](const TLeitorIniEvento& ini) {
    TIdeEvento3 e;
    ini.LerIdeEvento3(e);
  };
  const auto le4 = [](const TLeitorIniEvento& ini) {
    TIdeEvento4 e;
    ini.LerIdeEvento4(e);
  };
  const auto periodo = [](const TLeitorIniEvento& ini) {
    TIdePeriodo p;
    ini.LerIdePeriodo("novaValidade", p);
  };
  const std::string semSeletor =
      "Evento evtTeste, seção [ideEvento], chave nrRecibo: valor informado sem a chave indRetif, que diz se ele cabe; "
      "o evento não foi carregado.";
  auto falta = [](const char* secao, const char* chave) {
    return std::string("Evento evtTeste, seção [") + secao + "], chave " + chave + ": valor não informado.";
  };
  const struct {
    std::string texto;
    std::function<void(const TLeitorIniEvento&)> ler;
    std::string mensagem;
  } casos[] = {
      // A receipt with its selector missing or blank: refused naming both, in every reader of it.
      {"[ideEvento]\nnrRecibo=1.2.3\nverProc=1\n", le2, semSeletor},
      {"[ideEvento]\nindRetif=\nnrRecibo=1.2.3\nverProc=1\n", le2, semSeletor},
      {"[ideEvento]\nnrRecibo=1.2.3\nindApuracao=1\nperApur=2024-01\nverProc=1\n", le3, semSeletor},
      // A retification names the receipt it replaces.
      {"[ideEvento]\nindRetif=2\nverProc=1\n", le2, falta("ideEvento", "nrRecibo")},
      {"[ideEvento]\nindRetif=2\nnrRecibo=\nindApuracao=1\nperApur=2024-01\nverProc=1\n", le3,
       falta("ideEvento", "nrRecibo")},
      // The program's version, the period and the start of a validity are required.
      {"[ideEvento]\nindRetif=1\n", le2, falta("ideEvento", "verProc")},
      {"[ideEvento]\nindApuracao=1\nverProc=1\n", le3, falta("ideEvento", "perApur")},
      {"[ideEvento]\nindApuracao=1\nperApur=\nverProc=1\n", le4, falta("ideEvento", "perApur")},
      {"[novaValidade]\nfimValid=2024-12\n", periodo, falta("novaValidade", "iniValid")},
  };
  for (const auto& k : casos) EXPECT_EQ(erro(k.texto, k.ler), k.mensagem) << k.texto;

  // With an explicit original the receipt is kept for the writer, which leaves it out (and says so).
  const auto original = Carregar("[ideEvento]\nindRetif=1\nnrRecibo=1.2.3\nverProc=1\n");
  TIdeEvento2 e;
  original->LerIdeEvento2(e);
  EXPECT_EQ(e.indRetif, ireOriginal);
  EXPECT_EQ(e.NrRecibo, "1.2.3");
  // Neither key: an original event.
  const auto nenhum = Carregar("[ideEvento]\nverProc=1\n");
  TIdeEvento2 n;
  n.indRetif = ireRetificacao;
  nenhum->LerIdeEvento2(n);
  EXPECT_EQ(n.indRetif, ireOriginal);
  EXPECT_EQ(n.NrRecibo, "");
}

TEST(LeitorIniEvento, SharedSectionsOfTableEvents) {
  const auto ini_ = Carregar(
      "[evtTeste]\nId=ID1\nSequencial=42\nModoLancamento=Alteracao\n[ideEvento]\nverProc=2.0\n"
      "[ideEmpregador]\nnrInsc=12345678000190\n[idePeriodo]\niniValid=2024-01\nfimValid=2024-12\n");
  const TLeitorIniEvento& ini = *ini_;
  TeSocial ev;
  ini.LerIdentificacao(ev);
  EXPECT_EQ(ev.Id, "ID1");
  EXPECT_EQ(ev.Sequencial, 42);
  EXPECT_EQ(ini.ModoLancamento(), mlAlteracao);
  TIdeEvento ide;
  ide.ProcEmi = peAplicGovernamental;
  ini.LerIdeEvento(ide);
  EXPECT_EQ(ide.ProcEmi, peAplicEmpregador);  // default "1"
  EXPECT_EQ(ide.VerProc, "2.0");
  TIdeEmpregador emp;
  emp.TpInsc = tiCPF;
  ini.LerIdeEmpregador(emp, teOrgaoPublico);
  EXPECT_EQ(emp.TpInsc, tiCNPJ);  // default "1"
  EXPECT_EQ(emp.NrInsc, "12345678000190");
  EXPECT_TRUE(emp.OrgaoPublico);
  ini.LerIdeEmpregador(emp, teOrgaoPublicoExecutivoFederal);
  EXPECT_FALSE(emp.OrgaoPublico);
  TIdePeriodo p;
  ini.LerIdePeriodo("idePeriodo", p);
  EXPECT_EQ(p.IniValid, "2024-01");
  EXPECT_EQ(p.FimValid, "2024-12");

  // Without the first section: no Id, sequence 0, inclusion.
  const auto vazio_ = Carregar("[outro]\na=b\n");
  const TLeitorIniEvento& vazio = *vazio_;
  TeSocial ev2;
  vazio.LerIdentificacao(ev2);
  EXPECT_EQ(ev2.Id, "");
  EXPECT_EQ(ev2.Sequencial, 0);
  EXPECT_EQ(vazio.ModoLancamento(), mlInclusao);
}

TEST(LeitorIniEvento, TextThatIsNeitherIniNorAFileName) {
  testing_support::TempDir dir;
  const std::string invalido = "String INI informada não é válida.";
  for (const std::string& texto : {std::string(), std::string("<a>b</a>"), std::string(255, 'x')})
    EXPECT_EQ(MensagemDe([&] { Carregar(texto); }), invalido) << texto.size();
  const std::string falta = dir.File("nao-existe.ini");
  EXPECT_EQ(MensagemDe([&] { Carregar(falta); }), "Arquivo: " + falta + " não encontrado.");
}

}  // namespace
