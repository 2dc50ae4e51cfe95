#include "payroll/assembly/PurgaEventos.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/pcesConversaoeSocial.h"
#include "framework/ZIDiUtil.h"
#include "payroll/JanelaFolha.h"
#include "platform/CodePage.h"
#include "platform/FileUtils.h"
#include "platform/Process.h"
#include "platform/StrUtils.h"
#include "platform/SysUtils.h"

namespace {

namespace fs = std::filesystem;

bool SoDigitos(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The folder as the file system resolves it ("/a/b/", "/a/b" and "/a/x/../b" alike); empty when it
// cannot be resolved.
fs::path Canonica(const std::string& Pasta) {
  if (Trim(Pasta).empty()) return {};
  std::error_code ec;
  fs::path p = fs::weakly_canonical(platform::ExcludeTrailingPathDelimiter(Trim(Pasta)), ec);
  if (ec) return {};
  return p.has_filename() || p == p.root_path() ? p : p.parent_path();
}

bool TemSchemas(const std::string& Pasta) {
  for (const std::string& nome : platform::ListFiles(Pasta, "*")) {
    const std::string minusculo = LowerCase(nome);
    if (minusculo.size() > 4 && minusculo.compare(minusculo.size() - 4, 4, ".xsd") == 0) return true;
  }
  return false;
}

// What an emptying keeps: the paths to keep as the file system resolves them (a folder among them
// is kept with everything in it), and every entry met on the way to them as their names spell it,
// links and the links they lead through included, each as the entry's name in its resolved folder.
struct TGuardados {
  std::vector<fs::path> Alvos;
  std::set<fs::path> Caminho;
};

// Walks the path as the file system does, from the root, noting each entry met (a link is
// followed through its own text, so that a link to a link is noted too); returns the path
// resolved. Links nested deeper than the system allows are not followed further.
fs::path Percorrer(const fs::path& caminho, TGuardados& g, int profundidade = 0) {
  std::error_code ec;
  fs::path atual = caminho.root_path();
  for (const fs::path& parte : caminho.relative_path()) {
    if (parte.empty() || parte == ".") continue;
    if (parte == "..") {
      atual = atual.parent_path();
      continue;
    }
    const fs::path entrada = atual / parte;
    g.Caminho.insert(entrada);
    const fs::file_status st = fs::symlink_status(entrada, ec);
    if (!ec && fs::is_symlink(st) && profundidade < 40) {
      fs::path alvo = fs::read_symlink(entrada, ec);
      if (ec) {
        atual = fs::weakly_canonical(entrada, ec);
        continue;
      }
      if (alvo.is_relative()) alvo = atual / alvo;
      atual = Percorrer(alvo, g, profundidade + 1);
    } else {
      atual = entrada;
    }
  }
  return atual;
}

std::function<void(const std::string&)>& Gancho() {
  static std::function<void(const std::string&)> gancho;
  return gancho;
}

// An entry by its identity: device and inode.
using TIdentidade = platform::FileIdentity;

bool IdentidadeDe(const fs::path& p, bool seguirLink, TIdentidade& id) {
  struct stat st;
  if ((seguirLink ? ::stat(p.c_str(), &st) : ::lstat(p.c_str(), &st)) != 0) return false;
  id = {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
  return true;
}

// The fate of every entry, decided before the walk and held by identity: the paths to keep
// (kept whole), the folders above them (Acima), the folders entered and kept (those above the
// paths to keep and those on the way as spelled), and the links to keep (on the way, or leading to
// a path to keep or above one).
struct TDestinos {
  std::set<TIdentidade> Alvos;
  std::set<TIdentidade> Acima;
  std::set<TIdentidade> Entrar;
  std::set<TIdentidade> Links;
};

// The identities a protected folder gives the refusal: its own first, then every folder above it.
// A protected folder that does not exist (yet) is held by the folders that would hold it: from the
// nearest one that exists up, each counting as one above it. With Acima false, its own only.
std::vector<TIdentidade> IdentidadesDaProtegida(const std::string& protegida, bool Acima, bool& existe) {
  existe = false;
  const fs::path q = Canonica(protegida);
  if (q.empty()) return {};
  platform::FolderHandle h = platform::FolderHandle::Open(q.string(), true);
  if (h.IsOpen()) {
    existe = true;
    if (!Acima) {
      TIdentidade id;
      return h.Identity(id) ? std::vector<TIdentidade>{id} : std::vector<TIdentidade>{};
    }
    return h.Ancestry();
  }
  if (!Acima) return {};
  for (fs::path p = q.parent_path(); !p.empty(); p = p.parent_path()) {
    h = platform::FolderHandle::Open(p.string(), true);
    if (h.IsOpen()) return h.Ancestry();
    if (p == p.root_path()) break;
  }
  return {};
}

// Why the folder open as Pasta must never be cleaned, empty when it may be. It is compared by
// identity (device and inode: a bind mount of a protected folder is that folder) with the root and
// each protected folder. ComConteudo: the folder would lose everything under it, so a folder above
// a protected one is refused too (the folders above a protected one are found going up from it by
// "..", never by the names of its path); otherwise only the folder itself counts.
std::string MotivoDaRecusa(const platform::FolderHandle& Pasta, const TPastasProtegidas& p, bool ComConteudo) {
  TIdentidade alvo;
  if (!Pasta.Identity(alvo)) return platform::SysErrorMessage(errno);
  // 0: the protected folder is this one; 1: it lies under it; -1: neither.
  const auto relacao = [&](const std::string& protegida) {
    bool existe = false;
    const std::vector<TIdentidade> ids = IdentidadesDaProtegida(protegida, ComConteudo, existe);
    const auto it = std::find(ids.begin(), ids.end(), alvo);
    if (it == ids.end()) return -1;
    return existe && it == ids.begin() ? 0 : 1;
  };
  TIdentidade raiz;
  if (platform::FolderHandle::Open("/", false).Identity(raiz) && raiz == alvo) return "é a raiz do sistema de arquivos";
  if (!p.PastaPrograma.empty()) {
    const int r = relacao(p.PastaPrograma);
    if (r == 0) return "é a pasta do programa";
    if (r == 1) return "contém a pasta do programa";
  }
  if (!p.ArquivoConfiguracao.empty() && relacao(platform::ExtractFileDir(p.ArquivoConfiguracao)) >= 0)
    return "contém o arquivo de configuração " + platform::ExtractFileName(p.ArquivoConfiguracao);
  if (!Trim(p.PastaSchemas).empty()) {
    const int r = relacao(p.PastaSchemas);
    if (r == 0) return "contém os schemas (arquivos .xsd)";
    if (r == 1) return "contém a pasta dos schemas";
  }
  if (const std::string home = platform::HomeFolder(); !home.empty()) {
    const int r = relacao(home);
    if (r == 0) return "é a pasta pessoal do usuário";
    if (r == 1) return "contém a pasta pessoal do usuário";
  }
  return "";
}

}  // namespace

void DefinirGanchoEsvaziarPasta(std::function<void(const std::string& Entrada)> Gancho_) {
  Gancho() = std::move(Gancho_);
}

TResultadoEsvaziamento EsvaziarPastaExceto(const std::string& Pasta, const std::vector<std::string>& Manter,
                                           const TPastasProtegidas& Protegidas) {
  using Acao = platform::FolderHandle::Action;
  using Tipo = platform::FolderHandle::Kind;
  TResultadoEsvaziamento r;
  // Whatever stops the emptying outside the walk is told as where it stopped: the folder itself.
  const auto parar = [&r](const std::string& motivo) noexcept {
    try {
      r.Parada = TNaoRemovido{"", motivo};
    } catch (...) {
    }
  };
  try {
    const std::string nome = platform::ExcludeTrailingPathDelimiter(Trim(Pasta));
    if (nome.empty()) return r;
    // The folder is opened once (Docs itself a link, Docs kept on another disk: the folder it names,
    // the link staying as it is). Everything is decided on what was opened, the refusal first, and
    // the walk goes on from it: its path is never resolved again, so a folder swapped meanwhile for
    // a link to a protected one is never the folder emptied.
    const platform::FolderHandle docs = platform::FolderHandle::Open(nome, true);
    if (!docs.IsOpen()) {
      const int erro = errno;
      if (erro != ENOENT) {
        r.NaoRemovidos = 1;
        r.Detalhes.push_back({"", platform::SysErrorMessage(erro)});
      }
    } else {
      if (Gancho()) Gancho()(nome);
      std::string aberta = docs.PathNow();
      if (aberta.empty()) aberta = Canonica(nome).string();
      if (const std::string motivo = MotivoDaRecusa(docs, Protegidas, true); !motivo.empty()) {
        std::error_code ec;
        const bool link = fs::is_symlink(fs::symlink_status(nome, ec));
        r.Recusa = "A pasta " + nome + (link ? " (que leva a " + aberta + ")" : "") +
                   " não pode ser esvaziada: " + motivo;
        return r;
      }
      // What stays is decided before the walk.
      TGuardados g;
      for (const std::string& m : Manter) {
        std::error_code ec;
        if (Trim(m).empty()) continue;
        const fs::path absoluto = fs::absolute(platform::ExcludeTrailingPathDelimiter(m), ec);
        if (ec) continue;
        const fs::path p = Percorrer(absoluto, g);
        if (!p.empty()) g.Alvos.push_back(p);
      }
      // The entries on the way to the folder itself stay (a link to a folder that holds it).
      {
        std::error_code ec;
        const fs::path absoluto = fs::absolute(nome, ec);
        if (!ec) Percorrer(absoluto, g);
      }
      TDestinos d;
      TIdentidade id;
      for (const fs::path& a : g.Alvos) {
        if (IdentidadeDe(a, true, id)) d.Alvos.insert(id);
        for (fs::path acima = a.parent_path(); !acima.empty(); acima = acima.parent_path()) {
          if (IdentidadeDe(acima, true, id)) {
            d.Acima.insert(id);
            d.Entrar.insert(id);
          }
          if (acima == acima.root_path()) break;
        }
      }
      for (const fs::path& c : g.Caminho) {
        if (!IdentidadeDe(c, false, id)) continue;
        struct stat st;
        if (::lstat(c.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
          d.Links.insert(id);
        else
          d.Entrar.insert(id);
      }
      // The folder opened is itself a path to keep, or lies in one: nothing goes.
      const std::vector<TIdentidade> acimaDeDocs = docs.Ancestry();
      r.Mantida = std::any_of(acimaDeDocs.begin(), acimaDeDocs.end(), [&d](const TIdentidade& i) { return d.Alvos.count(i) > 0; });
      if (r.Mantida) return r;
      // The links of the folders entered, decided before anything is removed: a link stays when what
      // it leads to (followed from the folder it lies in) is a path to keep or a folder above one.
      platform::RemovalReport antes;
      if (!g.Alvos.empty()) {
        const platform::FolderHandle::Decider ver = [&d](const platform::FolderHandle::Entry& e) {
          const TIdentidade eid{e.Device, e.Inode};
          if (d.Alvos.count(eid)) return Acao::Keep;
          if (e.What == Tipo::Folder) return d.Entrar.count(eid) ? Acao::Enter : Acao::Keep;
          struct stat st;
          if (e.What == Tipo::Link && !d.Links.count(eid) && ::fstatat(e.FolderDescriptor, e.Name.c_str(), &st, 0) == 0) {
            const TIdentidade leva{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
            if (d.Alvos.count(leva) || d.Acima.count(leva)) d.Links.insert(eid);
          }
          return Acao::Keep;
        };
        antes = docs.Walk(ver);
      }
      if (antes.Stopped) {
        r.Parada = TNaoRemovido{antes.StoppedAt, antes.StopReason};
      } else {
        const platform::FolderHandle::Decider decidir = [&d](const platform::FolderHandle::Entry& e) {
          const TIdentidade eid{e.Device, e.Inode};
          if (d.Alvos.count(eid)) return Acao::Keep;
          if (e.What == Tipo::Link) return d.Links.count(eid) ? Acao::Keep : Acao::Remove;
          if (e.What == Tipo::Folder && d.Entrar.count(eid)) return Acao::Enter;
          return Acao::Remove;
        };
        const platform::EntryHook aviso = [&aberta](const std::string& relativo) {
          if (Gancho()) Gancho()(aberta + "/" + relativo);
        };
        const platform::RemovalReport feito = docs.Walk(decidir, aviso);
        r.Removidos = static_cast<int>(feito.Removed);
        r.NaoRemovidos = static_cast<int>(feito.LeftCount);
        if (feito.Stopped) r.Parada = TNaoRemovido{feito.StoppedAt, feito.StopReason};
        for (const platform::EntryLeft& e : feito.Left)
          r.Detalhes.push_back({e.Path, platform::SysErrorMessage(e.Error)});
        r.PontosDeMontagem = static_cast<int>(feito.MountPointCount);
        r.PastasMontadas = feito.MountPoints;
      }
    }
  } catch (const std::bad_alloc&) {
    parar(platform::SysErrorMessage(ENOMEM));
  } catch (const std::exception& e) {
    parar(e.what());
  }
  try {
    platform::ForceDirectories(Pasta);
  } catch (...) {
  }
  return r;
}

std::vector<std::string> LinhasDoLogDaLimpeza(const std::string& Pasta, const TResultadoEsvaziamento& R) {
  // Every line is one line whatever the names in it: each is written escaped, and the paths of
  // what stayed are cut to a readable length.
  std::vector<std::string> linhas;
  const auto linha = [&linhas](const std::string& texto) { linhas.push_back(platform::EscapeForOneLine(texto)); };
  const auto caminho = [](const std::string& c) {
    return c.empty() ? std::string(".") : platform::PathTail(c, platform::RemovalReport::kMaxPathLength);
  };
  if (!R.Recusa.empty()) {
    linha(R.Recusa + "; nada foi removido");
    return linhas;
  }
  const std::string inicio = "Limpeza da pasta " + Pasta + ": ";
  if (R.Mantida) {
    linha(inicio + "a pasta está entre os caminhos a manter; nada foi removido");
    return linhas;
  }
  for (const std::string& m : R.PastasMontadas)
    linha(inicio + caminho(m) + " é um ponto de montagem de outro sistema de arquivos e ficou como está");
  if (R.PontosDeMontagem > static_cast<int>(R.PastasMontadas.size()))
    linha(inicio + "e mais " + std::to_string(R.PontosDeMontagem - R.PastasMontadas.size()) +
          " pontos de montagem ficaram como estão");
  if (R.Removidos == 0 && R.NaoRemovidos == 0 && !R.Parada) return linhas;
  std::string l = inicio + std::to_string(R.Removidos) + (R.Removidos == 1 ? " item removido" : " itens removidos");
  if (R.Parada) l += ", interrompida em " + caminho(R.Parada->Caminho) + " (" + R.Parada->Motivo + ")";
  if (R.NaoRemovidos > 0) {
    constexpr size_t kNoLog = 10;
    l += ", " + std::to_string(R.NaoRemovidos) + (R.NaoRemovidos == 1 ? " não removido: " : " não removidos: ");
    for (size_t i = 0; i < R.Detalhes.size() && i < kNoLog; ++i)
      l += (i ? "; " : "") + caminho(R.Detalhes[i].Caminho) + " (" + R.Detalhes[i].Motivo + ")";
    const size_t listados = std::min(R.Detalhes.size(), kNoLog);
    if (static_cast<size_t>(R.NaoRemovidos) > listados)
      l += "; e mais " + std::to_string(R.NaoRemovidos - listados);
  }
  linha(l);
  return linhas;
}

std::vector<std::string> ArquivosAManterNaLimpeza(const std::vector<std::string>& Arquivos) {
  std::vector<std::string> manter = Arquivos;
  std::set<std::string> vistos(Arquivos.begin(), Arquivos.end());
  std::set<std::string> pastas;
  for (const std::string& a : Arquivos) {
    const std::string pasta = platform::ExtractFilePath(a);
    if (pasta.empty() || !pastas.insert(pasta).second) continue;
    for (const std::string& nome : platform::ListFiles(pasta, "*")) {
      const std::string caminho = pasta + nome;
      if (EhArquivoDeEvento(nome) && vistos.insert(caminho).second) manter.push_back(caminho);
    }
  }
  return manter;
}

bool EhArquivoDeEvento(const std::string& NomeArquivo) {
  // <digits>-S-nnnn-<index>.xml
  static constexpr std::string_view kExtensao = ".xml";
  std::string_view n = NomeArquivo;
  if (n.size() <= kExtensao.size() || n.substr(n.size() - kExtensao.size()) != kExtensao) return false;
  n.remove_suffix(kExtensao.size());
  const size_t traco = n.rfind('-');
  if (traco == std::string_view::npos || traco + 1 == n.size() || !SoDigitos(n.substr(traco + 1))) return false;
  n = n.substr(0, traco);
  constexpr size_t kCodigo = 6;  // "S-1000"
  if (n.size() < kCodigo + 1 || n[n.size() - kCodigo - 1] != '-') return false;
  const std::string_view codigo = n.substr(n.size() - kCodigo);
  bool ok = false;
  const TTipoEvento tipo = StrToTipoEvento(ok, codigo);
  if (!ok || TipoEventoToStr(tipo) != codigo) return false;
  return SoDigitos(n.substr(0, n.size() - kCodigo - 1));
}

TPastasProtegidas PastasProtegidasDoPrograma(const TROZodIvavuv& Componente) {
  TPastasProtegidas p;
  const std::string programa = platform::ProgramFilePath();
  if (!programa.empty()) {
    p.PastaPrograma = platform::ExtractFileDir(programa);
    p.ArquivoConfiguracao = programa + ".ini";
  }
  p.PastaSchemas = Componente.Configuracoes()->Arquivos()->PathSchemas();
  return p;
}

void ConferirPastaDeEventos(const std::string& Pasta, const TPastasProtegidas& Protegidas) {
  const auto recusar = [&](const std::string& motivo) {
    throw Exception("A pasta de arquivos " + Pasta + " não pode ser limpa: " + motivo);
  };
  if (Trim(Pasta).empty()) throw Exception("A pasta de arquivos a limpar não foi informada");
  const fs::path pasta = Canonica(Pasta);
  if (pasta.empty()) recusar("o caminho não pode ser resolvido");
  // Only the files directly inside go: the folder itself counts, and the files it holds. A folder
  // that does not exist holds nothing to lose.
  if (const platform::FolderHandle h = platform::FolderHandle::Open(pasta.string(), true); h.IsOpen())
    if (const std::string motivo = MotivoDaRecusa(h, Protegidas, false); !motivo.empty()) recusar(motivo);
  const std::string dir = platform::IncludeTrailingPathDelimiter(pasta.string());
  if (!Protegidas.ArquivoConfiguracao.empty()) {
    const std::string nomeConfiguracao = platform::ExtractFileName(Protegidas.ArquivoConfiguracao);
    if (platform::FileExists(dir + nomeConfiguracao)) recusar("contém o arquivo de configuração " + nomeConfiguracao);
  }
  if (TemSchemas(dir)) recusar("contém os schemas (arquivos .xsd)");
}

std::string EmpregadorDoArquivo(const std::string& DigitosId) {
  constexpr size_t kEmpregador = 15;  // the inscription kind and the 14 inscription digits
  if (DigitosId.size() < kEmpregador || !SoDigitos(std::string_view(DigitosId).substr(0, kEmpregador))) return "";
  return DigitosId.substr(0, kEmpregador);
}

int LimparArquivosDeEventos(const std::string& Pasta, const TPastasProtegidas& Protegidas,
                            const std::set<std::string>& Empregadores, const std::set<std::string>& Manter) {
  ConferirPastaDeEventos(Pasta, Protegidas);
  const fs::path pasta = Canonica(Pasta);
  const std::string dir = platform::IncludeTrailingPathDelimiter(pasta.string());
  struct stat st;
  if (::lstat(pasta.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return 0;
  int removidos = 0;
  for (const platform::FileEntry& e : platform::ListFolder(dir)) {
    if (e.IsDirectory || !EhArquivoDeEvento(e.Name) || Manter.count(e.Name)) continue;
    // The digits of the Id go up to the "-" before the event code; the employer's 15 open them and
    // the date-time and sequence follow.
    const std::string digitos = e.Name.substr(0, e.Name.find('-'));
    const std::string empregador = EmpregadorDoArquivo(digitos);
    if (empregador.empty() || digitos.size() == empregador.size() || !Empregadores.count(empregador)) continue;
    const std::string caminho = dir + e.Name;
    if (::lstat(caminho.c_str(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))) continue;
    // A link is removed itself, never followed.
    if (::unlink(caminho.c_str()) != 0)
      throw Exception("Não foi possível apagar o arquivo de evento " + caminho + ": " + std::strerror(errno));
    ++removidos;
  }
  return removidos;
}

std::vector<std::string> GravarEventosDaRodada(TROZodIvavuv& Componente, IJanelaFolha& Janela) {
  TConfiguracoeseSocial& conf = *Componente.Configuracoes();
  TEventos& eventos = *Componente.Eventos();
  const std::string previsto = IncluirBarraFinal(conf.Arquivos()->GetPatheSocial(Now(), conf.Geral()->IdEmpregador));
  Janela.SetTexto("edtPath50Evento", previsto);
  if (eventos.Count() == 0) {
    Janela.AdicionarLog("Nenhum evento gerado: nada gravado nem apagado em " + previsto);
    return {};
  }
  eventos.GerarXMLs();
  const TPastasProtegidas protegidas = PastasProtegidasDoPrograma(Componente);
  ConferirPastaDeEventos(previsto, protegidas);
  // A save that fails ends the run here: nothing of Docs or of the folder is removed.
  eventos.SaveToFiles();

  // The files just saved, by folder (a save across midnight at a month's end may use two), and
  // the employers whose older files are removed.
  std::vector<std::string> arquivos;
  std::vector<std::string> pastas;
  std::map<std::string, std::set<std::string>> salvos;
  std::set<std::string> empregadores;
  const TGeradosCollection& gerados = *eventos.Gerados();
  for (int i = 0; i < gerados.Count(); ++i) {
    const TGeradosCollectionItem& g = *gerados.Items(i);
    arquivos.push_back(g.PathNome + ".xml");
    const std::string pasta = platform::ExtractFilePath(arquivos.back());
    if (!salvos.count(pasta)) pastas.push_back(pasta);
    salvos[pasta].insert(platform::ExtractFileName(arquivos.back()));
    const std::string empregador = EmpregadorDoArquivo(g.idEvento);
    if (!empregador.empty()) empregadores.insert(empregador);
  }
  // Docs is emptied only once the run's files are saved, and never of them nor of the event files
  // beside them (the save folder may lie inside Docs: its other employers' files stay, and this
  // employer's older ones go by the purge below).
  if (Janela.Marcado("chkClear")) Janela.LimparPastaDocs(ArquivosAManterNaLimpeza(arquivos));
  // The run's files are saved: a purge that fails leaves older files behind (never sent by this
  // run, which sends its own list) and says so, but does not undo the run.
  for (const std::string& pasta : pastas) {
    try {
      const int removidos = LimparArquivosDeEventos(pasta, protegidas, empregadores, salvos[pasta]);
      Janela.AdicionarLog("Limpeza da pasta " + pasta + ": " + std::to_string(removidos) +
                          (removidos == 1 ? " arquivo de evento anterior removido" : " arquivos de eventos anteriores removidos"));
    } catch (const std::exception& e) {
      Janela.AdicionarLog("Erro na limpeza da pasta " + pasta + " (os eventos desta rodada foram gravados): " +
                          e.what());
    }
  }
  if (!pastas.empty()) Janela.SetTexto("edtPath50Evento", pastas.front());
  return arquivos;
}
