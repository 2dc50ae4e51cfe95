#include "esocial/pcesLeitorIniConta.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <tuple>

#include "esocial/pcesLeitorIni.h"
#include "framework/ZIDiUtil.h"
#include "platform/StrUtils.h"

using pcesLeitorIniConta::DigitosFinais;
using pcesLeitorIniConta::MensagemDaChave;

void TLeitorIniEvento::RecusarRepeticoes() const {
  // The INI layer keeps one section of a name, and the first value of a key: a second occurrence with
  // other values would lose them without a word.
  const auto r = FIni.FirstConflictingRepeat();
  if (!r) return;
  if (r->key.empty())
    throw EConvertError(ConverterTextoNativo(
        "Evento " + FEvento + ": a seção [" + r->section + "] aparece duas vezes (linhas " +
        std::to_string(r->firstLine) + " e " + std::to_string(r->secondLine) +
        ") com valores diferentes; o evento não foi carregado."));
  throw EConvertError(ConverterTextoNativo(MensagemDaChave(
      FEvento, r->section, r->key,
      "chave dada duas vezes, com o valor \"" + r->firstValue + "\" (linha " + std::to_string(r->firstLine) +
          ") e o valor \"" + r->secondValue + "\" (linha " + std::to_string(r->secondLine) +
          "); o evento não foi carregado.")));
}


namespace {

// The reader of the exploring reading while it runs.
thread_local TLeitorIniEvento* tExplorador = nullptr;

}  // namespace

TLeitorIniEvento* TLeitorIniEvento::Explorador() { return tExplorador; }

TLeitorIniEvento::TPadrao TLeitorIniEvento::PadraoDe(std::string_view Secao) {
  const size_t d = DigitosFinais(Secao);
  return {LowerCase(Secao.substr(0, Secao.size() - d)), d};
}

TLeitorIniEvento::TItemAberto::TItemAberto(const TLeitorIniEvento& Leitor, const std::string& Secao) : FLeitor(Leitor) {
  FLeitor.FItens.push_back(LowerCase(Secao));
  if (FLeitor.FExplorando) FLeitor.FExplorados.insert(PadraoDe(Secao));
}

TLeitorIniEvento::TItemAberto::~TItemAberto() { FLeitor.FItens.pop_back(); }

void TLeitorIniEvento::Marcar(std::string_view Secao) const {
  if (FSondando > 0 || Secao == FUltimaMarcada) return;
  FUltimaMarcada.assign(Secao.data(), Secao.size());
  std::string nome = LowerCase(Secao);
  if (!FLidas.insert(nome).second) return;
  const size_t d = DigitosFinais(nome);
  if (FExplorando && !FUltimoFantasma.empty() && Ini().SectionExists(Secao)) FGuardas.emplace(nome, FUltimoFantasma);
  if (d == 0 || d == nome.size()) return;
  const TPadrao padrao(nome.substr(0, nome.size() - d), d);
  FPadroes.emplace(padrao, std::string(Secao.substr(0, Secao.size() - d)));
  // The group it is asked for under: the innermost item being read whose number begins its number.
  for (auto it = FItens.rbegin(); it != FItens.rend(); ++it) {
    const size_t di = DigitosFinais(*it);
    if (di == 0 || di >= d || nome.compare(nome.size() - d, di, *it, it->size() - di, di) != 0) continue;
    FPais[padrao].insert(PadraoDe(*it));
    break;
  }
}

bool TLeitorIniEvento::Fantasma(std::string_view Secao) const {
  // The items at the lists' ends and, where asked for, the groups without a number the text does not
  // give that the reading asked for (but those whose reading as given stopped an earlier one).
  if (DigitosFinais(Secao) == 0) {
    if ((!FProcuradas && !FTudo) || Ini().SectionExists(Secao)) return false;
    const std::string nome = LowerCase(Secao);
    return (FTudo || FProcuradas->count(nome) > 0) && FReais.count(nome) == 0;
  }
  return !FFantasmas.empty() && FFantasmas.count(LowerCase(Secao)) > 0;
}

void TLeitorIniEvento::ItemFantasma(const std::string& Secao, const std::function<void()>& Item) const {
  if (FExplorados.count(PadraoDe(Secao)) > 0) return;  // its group is known already
  const std::string nome = LowerCase(Secao);
  const bool jaEra = !FFantasmas.insert(nome).second;
  {
    const TItemAberto aberto(*this, Secao);
    try {
      Item();
    } catch (const std::exception&) {
    }
  }
  if (!jaEra) FFantasmas.erase(nome);
}

std::pair<std::string, char> TLeitorIniEvento::ItemAusenteAcima(const std::string& Secao) const {
  // A group without a number, or a numbered one asked for under none: the group without a number
  // the text does not give whose keys were read last before it, while exploring.
  const auto guarda = [&]() -> std::pair<std::string, char> {
    const auto it = FGuardas.find(LowerCase(Secao));
    if (it != FGuardas.end() && !Ini().SectionExists(it->second)) return {it->second, 'a'};
    return {};
  };
  const TPadrao padrao = PadraoDe(Secao);
  const auto it = FPais.find(padrao);
  if (padrao.second == 0 || it == FPais.end() || it->second.empty()) return guarda();
  // The groups it was asked for under, the nearest first.
  std::vector<TPadrao> pais(it->second.begin(), it->second.end());
  std::stable_sort(pais.begin(), pais.end(), [](const TPadrao& a, const TPadrao& b) { return a.second > b.second; });
  const std::string numero = Secao.substr(Secao.size() - padrao.second);
  for (const TPadrao& p : pais) {
    if (p.second >= numero.size()) continue;
    const std::string acima = FPadroes.at(p) + numero.substr(0, p.second);
    if (!Ini().SectionExists(acima)) {
      // Missing: the outermost of the items missing one under another is named.
      if (auto r = ItemAusenteAcima(acima); !r.first.empty()) return r;
      return {acima, 'a'};
    }
    if (FLidas.count(LowerCase(acima)) == 0) {
      // Present, but not read either: the item missing lies above it.
      const auto r = ItemAusenteAcima(acima);
      if (!r.first.empty()) return r;
      continue;
    }
    if (FFins.count(LowerCase(acima)) > 0) return {acima, 'f'};
  }
  return guarda();
}

bool TLeitorIniEvento::NaoEscrito(const TPadrao& Padrao) const {
  if (FNaoEscritos.count(Padrao) > 0) return true;
  const auto it = FPais.find(Padrao);
  if (it == FPais.end()) return false;
  for (const TPadrao& p : it->second)
    if (p.second < Padrao.second && NaoEscrito(p)) return true;
  return false;
}

bool TLeitorIniEvento::NumeroSoletrado(const TPadrao& Padrao, std::string_view Numero) const {
  const auto naoZero = [](std::string_view n) { return n.find_first_not_of('0') != std::string_view::npos; };
  const auto it = FPais.find(Padrao);
  if (it == FPais.end() || it->second.empty()) return naoZero(Numero);
  for (const TPadrao& p : it->second)
    if (p.second < Numero.size() && naoZero(Numero.substr(p.second)) && NumeroSoletrado(p, Numero.substr(0, p.second)))
      return true;
  return false;
}

void TLeitorIniEvento::SecaoNaoLida(const std::string& Secao) const {
  const auto [acima, como] = ItemAusenteAcima(Secao);
  std::string msg = "Evento " + FEvento + ": a seção [" + Secao + "] não foi lida: ";
  if (como == 'a')
    msg += "não há a seção [" + acima + "] acima dela";
  else if (como == 'f')
    msg += "a lista acima dela terminou na seção [" + acima + "] (vazia ou com \"FIM\")";
  else
    msg += "o leitor do evento não chegou a ela";
  msg += "; o evento não foi carregado.";
  throw EConvertError(ConverterTextoNativo(msg));
}

bool TLeitorIniEvento::Explorar(const std::function<void()>& LerOutro, bool GruposSemNumero,
                                std::unordered_set<std::string>& Lidas, bool Tudo) const {
  // Reading a group without a number as given may stop the reading (a group the code of another
  // forbids): that group is read as missing in the next one, and so on while one stops.
  std::unordered_set<std::string> reais;
  for (int vez = 0; vez < 16; ++vez) {
    TLeitorIniEvento explorador(*this, TExplorar{});
    if (GruposSemNumero) {
      if (Tudo) explorador.FTudo = true;
      else explorador.FProcuradas = &FLidas;
      explorador.FReais = reais;
    }
    std::string parou;
    {
      struct TExplorando {
        explicit TExplorando(TLeitorIniEvento* e) { tExplorador = e; }
        ~TExplorando() { tExplorador = nullptr; }
      } explorando(&explorador);
      try {
        LerOutro();
      } catch (const std::exception& e) {
        parou = e.what();
      }
    }
    // What was asked for until then is known all the same.
    for (const auto& [p, nome] : explorador.FPadroes) FPadroes.emplace(p, nome);
    for (const auto& [p, pais] : explorador.FPais) FPais[p].insert(pais.begin(), pais.end());
    FNaoEscritos.insert(explorador.FNaoEscritos.begin(), explorador.FNaoEscritos.end());
    for (const auto& [s, g] : explorador.FGuardas) FGuardas.emplace(s, g);
    Lidas.insert(explorador.FLidas.begin(), explorador.FLidas.end());
    if (parou.empty() || !GruposSemNumero) return parou.empty();
    // The groups the failure names, or else the last one read as given.
    const size_t antes = reais.size();
    for (size_t a = parou.find('['); a != std::string::npos; a = parou.find('[', a + 1)) {
      const size_t b = parou.find(']', a);
      if (b == std::string::npos) break;
      const std::string nome = parou.substr(a + 1, b - a - 1);
      if (explorador.Fantasma(nome)) reais.insert(LowerCase(nome));
    }
    if (reais.size() == antes && !explorador.FUltimoFantasma.empty()) reais.insert(LowerCase(explorador.FUltimoFantasma));
    if (reais.size() == antes) return false;
  }
  return false;
}

namespace {

std::mutex& MutexDosVocabularios() {
  static std::mutex m;
  return m;
}

std::map<TLeitorIniEvento::TChaveVocabulario, std::unique_ptr<const TLeitorIniEvento::TVocabulario>>& Vocabularios() {
  static std::map<TLeitorIniEvento::TChaveVocabulario, std::unique_ptr<const TLeitorIniEvento::TVocabulario>> v;
  return v;
}

}  // namespace

std::map<TLeitorIniEvento::TChaveVocabulario, const TLeitorIniEvento::TVocabulario*>
TLeitorIniEvento::VocabulariosAprendidos() {
  const std::lock_guard<std::mutex> trava(MutexDosVocabularios());
  std::map<TChaveVocabulario, const TVocabulario*> r;
  for (const auto& [k, v] : Vocabularios()) r.emplace(k, v.get());
  return r;
}

const TLeitorIniEvento::TVocabulario& TLeitorIniEvento::Vocabulario(const std::function<void()>& LerOutro) const {
  static const TVocabulario nenhum;
  if (!LerOutro) return nenhum;
  std::mutex& mutex = MutexDosVocabularios();
  auto& aprendidos = Vocabularios();
  const TChaveVocabulario chave(FEvento, static_cast<int>(FVersao), static_cast<int>(FEmpregador));
  {
    const std::lock_guard<std::mutex> trava(mutex);
    const auto it = aprendidos.find(chave);
    if (it != aprendidos.end()) return *it->second;
  }
  // A reader of no text but the employer's inscription (which every event reads first, and checks),
  // a company's and a person's: every list's end an item, every other group given.
  TLeitorIniEvento vazio(FEvento);
  vazio.FVersao = FVersao;
  vazio.FEmpregador = FEmpregador;
  auto v = std::make_unique<TVocabulario>();
  std::unordered_set<std::string> lidas;
  v->Completo = true;
  for (const char* empregador : {"[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000190\n",
                                 "[ideEmpregador]\ntpInsc=2\nnrInsc=52998224725\n"}) {
    vazio.FIni.SetText(empregador);
    v->Completo = vazio.Explorar(LerOutro, true, lidas, true) && v->Completo;
  }
  for (const auto& [p, grafia] : vazio.FPadroes) {
    v->Numerados.insert(p);
    if (vazio.NaoEscrito(p)) continue;
    v->Larguras[p.first].insert(p.second);
    v->Grafias.emplace(p.first, grafia);
  }
  for (const std::string& nome : lidas)
    if (DigitosFinais(nome) == 0) v->SemNumero.insert(nome);
  const std::lock_guard<std::mutex> trava(mutex);
  return *aprendidos.emplace(chave, std::move(v)).first->second;
}

void TLeitorIniEvento::ConferirSecoes(const std::function<void()>& LerOutro) const {
  if (FExplorando) return;
  const TSondagem sondagem(*this);  // asking about the sections reads none of them
  TStringList secoes;
  Ini().ReadSections(secoes);
  std::vector<std::string> naoLidas;
  for (int i = 0; i < secoes.Count(); ++i) {
    const std::string& s = secoes[i];
    if (DigitosFinais(s) == s.size() || FLidas.count(LowerCase(s)) > 0 || !SecaoComValor(s)) continue;
    // A section the Part leaves out, or whose keys it names for a reason, is not one the readers missed.
    if (FNaoEnviados.count(LowerCase(s)) > 0) continue;
    naoLidas.push_back(s);
  }
  if (naoLidas.empty()) return;
  const TVocabulario& vocabulario = Vocabulario(LerOutro);
  // A numbered group's name with a number of another width: no reader spells it so.
  for (const std::string& s : naoLidas) {
    const TPadrao p = PadraoDe(s);
    if (p.second == 0 || SemNumeroProprio(s)) continue;
    // A section that gives "FIM" alone ends a list: it states nothing.
    if (FimSomente(s)) continue;
    std::set<size_t> larguras;
    std::string grafia;
    if (const auto it = vocabulario.Larguras.find(p.first); it != vocabulario.Larguras.end()) {
      larguras = it->second;
      grafia = vocabulario.Grafias.at(p.first);
    }
    for (auto it = FPadroes.lower_bound(TPadrao(p.first, 0)); it != FPadroes.end() && it->first.first == p.first; ++it)
      if (!NaoEscrito(it->first)) {
        larguras.insert(it->first.second);
        grafia = it->second;
      }
    if (!larguras.empty() && larguras.count(p.second) == 0) SecaoDeOutraLargura(s, grafia, larguras);
  }
  // A section of a group not asked for (a numbered group the reader asked for under no item of this
  // text, or a group without a number): the reader may ask for it under an item or a group the text
  // does not give. Known by reading the text again with the lists' ends read as items, and then,
  // where a section is still unknown, with the groups without a number the text does not give read
  // as given too. A section of no group the kind's readers ask for in the layout gives nothing to
  // learn: it alone never makes the text read again.
  const auto doEvento = [&](const std::string& s) {
    if (!vocabulario.Completo) return true;
    const TPadrao p = PadraoDe(s);
    return p.second > 0 ? vocabulario.Numerados.count(p) > 0 : vocabulario.SemNumero.count(p.first) > 0;
  };
  const auto desconhecidas = [&](const std::unordered_set<std::string>& Lidas) {
    for (const std::string& s : naoLidas) {
      if (!doEvento(s)) continue;
      const TPadrao p = PadraoDe(s);
      if (p.second > 0 ? FPadroes.count(p) == 0 : Lidas.count(LowerCase(s)) == 0) return true;
    }
    return false;
  };
  std::unordered_set<std::string> lidasExplorando;
  if (LerOutro && desconhecidas(lidasExplorando)) {
    bool numeradas = false;
    for (const std::string& s : naoLidas)
      numeradas = numeradas || (DigitosFinais(s) > 0 && doEvento(s) && FPadroes.count(PadraoDe(s)) == 0);
    if (numeradas) Explorar(LerOutro, false, lidasExplorando);
    if (desconhecidas(lidasExplorando)) Explorar(LerOutro, true, lidasExplorando);
  }
  for (const std::string& s : naoLidas) {
    const TPadrao p = PadraoDe(s);
    if (p.second == 0) {
      if (lidasExplorando.count(LowerCase(s)) > 0) SecaoNaoLida(s);
      continue;
    }
    if (FPadroes.count(p) > 0 && !NaoEscrito(p) && NumeroSoletrado(p, std::string_view(s).substr(s.size() - p.second)))
      SecaoNaoLida(s);
  }
}

bool TLeitorIniEvento::FimSomente(const std::string& Secao) const {
  TStringList chaves;
  Ini().ReadSection(Secao, chaves);
  bool fim = false;
  for (int i = 0; i < chaves.Count(); ++i) {
    const std::string v = Ini().ReadString(Secao, chaves[i], "");
    if (v.empty()) continue;
    if (v != "FIM" || fim) return false;
    fim = true;
  }
  return fim;
}

void TLeitorIniEvento::SecaoDeOutraLargura(const std::string& Secao, const std::string& Grupo,
                                           const std::set<size_t>& Larguras) const {
  std::string larguras;
  for (size_t l : Larguras) {
    if (!larguras.empty()) larguras += " ou ";
    larguras += std::to_string(l);
  }
  // "1 dígito", "2 dígitos", "1 ou 2 dígitos".
  const bool um = Larguras.size() == 1 && *Larguras.begin() == 1;
  throw EConvertError(ConverterTextoNativo(
      "Evento " + FEvento + ": a seção [" + Secao + "] não foi lida: o grupo " + Grupo + " é numerado com " +
      larguras + (um ? " dígito" : " dígitos") + " neste leiaute, e ela tem " + std::to_string(DigitosFinais(Secao)) +
      "; o evento não foi carregado."));
}

bool TLeitorIniEvento::SemNumeroProprio(const std::string& Secao) {
  const size_t d = DigitosFinais(Secao);
  return d > 0 && Secao.find_first_not_of('0', Secao.size() - d) == std::string::npos;
}

std::vector<std::pair<std::string, std::string>> TLeitorIniEvento::LinhasNaoLidas() const {
  std::vector<std::pair<std::string, std::string>> r;
  if (FExplorando || (NaoNomear && NaoNomear(FEvento))) return r;
  const TSondagem sondagem(*this);  // asking about the sections reads none of them
  const TMemIniFile& ini = Ini();
  const auto linha = [](uint32_t n) { return "linha " + std::to_string(n); };
  for (const auto& [n, texto] : ini.LooseLines())
    r.emplace_back(std::string(), linha(n) + ", antes da primeira seção, texto \"" + texto +
                                      "\": linha não lida; não será enviada");
  std::string_view secao;
  bool lida = false;
  bool inteira = false;  // the section is named whole as not sent, for the reason the reader gave
  ini.ForEachLine([&](const TMemIniFile::LineView& l) {
    if (secao.data() != l.section.data()) {
      secao = l.section;
      const std::string nome(l.section);
      // A section whose keys a reader names for a reason was looked at by it: its other keys with a
      // value are named each, never the section whole as unread beside the reason.
      lida = FLidas.count(LowerCase(nome)) > 0 || FNaoEnviados.count(LowerCase(nome)) > 0;
      inteira = false;
      // A section the Part leaves out (the other side of a layout's choice): named whole, with the
      // reason and what was sent instead.
      if (const std::string* motivo = MotivoNaoEnviado(nome, ""); motivo && SecaoComValor(nome)) {
        inteira = true;
        r.emplace_back(nome, "seção [" + nome + "] (" + linha(l.sectionLine) + "): não será enviada; " + *motivo);
      }
      // A section no reader asked for, with a fact of its own: its values are not sent (one numbered
      // with zeros alone too: an item of a list counted from 0, which no reader spells). One that
      // gives nothing and a list's "FIM" state none.
      else if (!lida && SecaoComValor(nome) && !FimSomente(nome))
        r.emplace_back(nome, "seção [" + nome + "] (" + linha(l.sectionLine) +
                                 "): seção não lida; nenhum valor dela será enviado");
    }
    if (inteira) return;
    if (!l.isKey) {
      r.emplace_back(l.section, "seção [" + std::string(l.section) + "], " + linha(l.lineNo) + ", texto \"" +
                                    std::string(l.key) + "\": linha sem \"=\" não lida; não será enviada");
      return;
    }
    // A value the Part leaves out for a reason of the text (a key of a layout's choice, one that a
    // code leaves without its element): named with the reason, whether or not a reader looked at it.
    if (l.firstOfKey && ValorDado(l.key, l.value))
      if (const std::string* motivo = MotivoNaoEnviado(l.section, l.key)) {
        r.emplace_back(l.section, "seção [" + std::string(l.section) + "], chave " + std::string(l.key) + " (" +
                                      linha(l.lineNo) + "), valor \"" + std::string(l.value) +
                                      "\": não será enviado; " + *motivo);
        return;
      }
    if (!lida || l.read || !l.firstOfKey || !ValorDado(l.key, l.value)) return;
    r.emplace_back(l.section, "seção [" + std::string(l.section) + "], chave " + std::string(l.key) + " (" +
                                  linha(l.lineNo) + "), valor \"" + std::string(l.value) +
                                  "\": chave não lida; o valor não será enviado");
  });
  return r;
}
