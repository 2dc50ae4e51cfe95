#include "payroll/assembly/PurgaEventos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <typeinfo>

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

// A path of a report as the Log shows it: between double quotes (platform::QuoteForOneLine), the
// cut mark of a path cut to a readable length before them, never inside; "." the folder itself.
std::string CaminhoNoLog(const std::string& Caminho, bool Cortado) {
  if (Caminho.empty()) return ".";  // never an entry's name
  static constexpr std::string_view kCorte = "\u2026";
  constexpr size_t kMax = platform::RemovalReport::kMaxPathLength;
  if (Cortado && Caminho.compare(0, kCorte.size(), kCorte) == 0)
    return std::string(kCorte) + platform::QuoteForOneLine(std::string_view(Caminho).substr(kCorte.size()));
  if (Caminho.size() > kMax)
    return std::string(kCorte) + platform::QuoteForOneLine(platform::PathTail(Caminho, kMax).substr(kCorte.size()));
  return platform::QuoteForOneLine(Caminho);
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
// each protected folder, the user's home folder as HOME names it and as the user database gives it
// (platform::HomeFolders). ComConteudo: the folder would lose everything under it, so a folder above
// a protected one is refused too (the folders above a protected one are found going up from it by
// "..", never by the names of its path); otherwise only the folder itself counts. A name in the
// reason is written as the Log shows it (platform::QuoteForOneLine).
std::string MotivoDaRecusa(const platform::FolderHandle& Pasta, const TPastasProtegidas& p, bool ComConteudo) {
  TIdentidade alvo;
  if (!Pasta.Identity(alvo)) return platform::SysErrorInOwnWords(errno);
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
    return "contém o arquivo de configuração " + platform::QuoteForOneLine(platform::ExtractFileName(p.ArquivoConfiguracao));
  if (!Trim(p.PastaSchemas).empty()) {
    const int r = relacao(p.PastaSchemas);
    if (r == 0) return "contém os schemas (arquivos .xsd)";
    if (r == 1) return "contém a pasta dos schemas";
  }
  for (const std::string& home : platform::HomeFolders()) {
    const int r = relacao(home);
    if (r == 0) return "é a pasta pessoal do usuário";
    if (r == 1) return "contém a pasta pessoal do usuário";
  }
  return "";
}

// Why the folder open as Pasta must never be purged of event files, empty when it may be: only the
// files directly inside it go, so it is refused when it is itself the root or a protected folder
// (MotivoDaRecusa), or holds the settings file or schema files, each looked at in the folder opened.
std::string MotivoDaRecusaDaPurga(const platform::FolderHandle& Pasta, const TPastasProtegidas& p) {
  if (std::string motivo = MotivoDaRecusa(Pasta, p, false); !motivo.empty()) return motivo;
  const int fd = Pasta.Descriptor();
  struct stat st;
  if (!p.ArquivoConfiguracao.empty()) {
    const std::string nome = platform::ExtractFileName(p.ArquivoConfiguracao);
    if (!nome.empty() && ::fstatat(fd, nome.c_str(), &st, 0) == 0 && S_ISREG(st.st_mode))
      return "contém o arquivo de configuração " + platform::QuoteForOneLine(nome);
  }
  for (const std::string& nome : Pasta.Names()) {
    const std::string minusculo = LowerCase(nome);
    if (minusculo.size() > 4 && minusculo.compare(minusculo.size() - 4, 4, ".xsd") == 0 &&
        ::fstatat(fd, nome.c_str(), &st, 0) == 0 && S_ISREG(st.st_mode))
      return "contém os schemas (arquivos .xsd)";
  }
  return "";
}

// Why the path of the folder cannot be trusted: another user could have made it lead to another
// folder since the files were saved.
std::string MotivoDoCaminho(const platform::UntrustedStep& p) {
  using Why = platform::UntrustedStep::Why;
  const std::string onde = platform::QuoteForOneLine(p.Path);
  const std::string dono = "do usuário de uid " + std::to_string(p.Owner) + ", que poderia levá-lo a outra pasta";
  if (p.Reason == Why::LinkOfOtherUser) return "o caminho passa pelo link " + onde + ", " + dono;
  if (p.Reason == Why::FolderOfOtherUser) return "o caminho passa pela pasta " + onde + ", " + dono;
  char modo[8];
  std::snprintf(modo, sizeof modo, "%04o", p.Mode & 07777);
  const std::string pasta = "o caminho passa pela pasta " + onde + " (modo " + modo + "), ";
  const std::string desvio = " e levar o caminho a outra pasta";
  const std::string grupo =
      "grupo " + (p.Name.empty() ? "de gid " + std::to_string(p.Id) : platform::QuoteForOneLine(p.Name));
  using Alcance = platform::GroupReach::Why;
  switch (p.Reason) {
    case Why::FolderOthersRename:
      return pasta + "em que outros usuários podem renomear e criar entradas (gravável por outros, sem o bit sticky)" +
             desvio;
    case Why::FolderGroupRename: {
      // Why the group can hold another user, as the databases told it.
      std::string porque;
      switch (p.Reach) {
        case Alcance::PrimaryGroup: porque = "que é o grupo principal de outra conta"; break;
        case Alcance::ShadowMember: porque = "que tem outros membros no gshadow"; break;
        case Alcance::ShadowAdministrator: porque = "que tem outros administradores no gshadow"; break;
        case Alcance::Password: porque = "que tem uma senha com que outros usuários podem entrar nele"; break;
        default: porque = "que tem outros membros"; break;
      }
      if (!p.Entry.empty()) {
        porque += " (na entrada " + platform::QuoteForOneLine(p.Entry) + " do mesmo gid";
        if (p.EntryLine != 0) {
          // A line commented out is skipped by every lookup of the group, not by a login.
          const size_t inicio = p.Entry.find_first_not_of(" \t\n\v\f\r");
          const bool comentada = inicio != std::string::npos && p.Entry[inicio] == '#';
          porque += ", linha " + std::to_string(p.EntryLine) + " do /etc/group" +
                    (comentada ? ", que o login lê mesmo comentada" : "");
        }
        porque += ")";
      }
      return pasta + "em que o " + grupo + ", " + porque + ", pode renomear e criar entradas (" +
             (p.ByAcl ? "por uma ACL" : "gravável pelo grupo") + ", sem o bit sticky)" + desvio;
    }
    case Why::FolderUserRename:
      return pasta + "em que o usuário " +
             (p.Name.empty() ? "de uid " + std::to_string(p.Id)
                             : platform::QuoteForOneLine(p.Name) + " (uid " + std::to_string(p.Id) + ")") +
             " pode renomear e criar entradas (por uma ACL, sem o bit sticky)" + desvio;
    default:
      break;
  }
  // Who may write could not be told: refused as other users.
  // The source of nsswitch.conf judged, when one was.
  const std::string fonte = p.Source.empty() ? ""
                                             : " (a fonte " + platform::QuoteForOneLine(p.Source) + " da linha " +
                                                   platform::EscapeForOneLine(p.SourceDatabase) +
                                                   ": de /etc/nsswitch.conf)";
  std::string causa;
  switch (p.Reach) {
    case Alcance::None: causa = "a ACL da pasta não pôde ser lida (" + platform::SysErrorInOwnWords(p.Error) + ")"; break;
    case Alcance::UsersUnlisted: causa = "a base de usuários do sistema não lista todas as contas" + fonte; break;
    case Alcance::GroupsUnlisted: causa = "a base de grupos do sistema não lista todos os grupos" + fonte; break;
    case Alcance::ConfigurationUnusable:
      causa = "com o /etc/nsswitch.conf, a biblioteca C não lê as bases de usuários e grupos";
      break;
    default:
      causa = "as bases de usuários e grupos do sistema não puderam ser lidas (" +
              (p.Error == ERANGE ? std::string("uma entrada é grande demais para ser lida")
                                 : platform::SysErrorInOwnWords(p.Error)) +
              ")";
      break;
  }
  const std::string quem = p.Reach == Alcance::None ? "pelo grupo" : "pelo " + grupo + (p.ByAcl ? " por uma ACL" : "");
  return pasta + "gravável " + quem +
         " sem o bit sticky, em que não se pode saber se outros usuários podem renomear e criar entradas e levar o "
         "caminho a outra pasta: " +
         causa;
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
        r.Recusa = "A pasta " + platform::QuoteForOneLine(nome) +
                   (link ? " (que leva a " + platform::QuoteForOneLine(aberta) + ")" : "") +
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
        r.Parada = TNaoRemovido{antes.StoppedAt, antes.StopReason, antes.StoppedAtCut};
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
        if (feito.Stopped) r.Parada = TNaoRemovido{feito.StoppedAt, feito.StopReason, feito.StoppedAtCut};
        for (const platform::EntryLeft& e : feito.Left)
          r.Detalhes.push_back({e.Path, platform::SysErrorMessage(e.Error), e.Cut});
        r.PontosDeMontagem = static_cast<int>(feito.MountPointCount);
        for (const platform::ListedPath& m : feito.MountPoints) r.PastasMontadas.push_back({m.Path, m.Cut});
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
  // Every line is one line whatever the names in it, and reads back to them: each name is written
  // between double quotes as the Log shows it (platform::QuoteForOneLine: no double quote of a name
  // is left bare), the program's own texts escaped the same way; a path cut to a readable length has
  // its cut mark before the quotes, never inside them.
  std::vector<std::string> linhas;
  const auto texto = [](const std::string& t) { return platform::EscapeForOneLine(t); };
  const auto caminho = CaminhoNoLog;
  if (!R.Recusa.empty()) {
    linhas.push_back(R.Recusa + "; nada foi removido");
    return linhas;
  }
  const std::string inicio = "Limpeza da pasta " + platform::QuoteForOneLine(Pasta) + ": ";
  if (R.Mantida) {
    linhas.push_back(inicio + "a pasta está entre os caminhos a manter; nada foi removido");
    return linhas;
  }
  for (const TCaminhoListado& m : R.PastasMontadas)
    linhas.push_back(inicio + caminho(m.Caminho, m.Cortado) +
                     " é um ponto de montagem de outro sistema de arquivos e ficou como está");
  if (R.PontosDeMontagem > static_cast<int>(R.PastasMontadas.size()))
    linhas.push_back(inicio + "e mais " + std::to_string(R.PontosDeMontagem - R.PastasMontadas.size()) +
                     " pontos de montagem ficaram como estão");
  if (R.Removidos == 0 && R.NaoRemovidos == 0 && !R.Parada) return linhas;
  std::string l = inicio + std::to_string(R.Removidos) + (R.Removidos == 1 ? " item removido" : " itens removidos");
  if (R.Parada)
    l += ", interrompida em " + caminho(R.Parada->Caminho, R.Parada->Cortado) + " (" + texto(R.Parada->Motivo) + ")";
  // The count shown is the entries listed and "e mais" those not listed.
  constexpr size_t kNoLog = 10;
  const size_t listados = std::min(R.Detalhes.size(), kNoLog);
  const size_t total = std::max(static_cast<size_t>(std::max(R.NaoRemovidos, 0)), listados);
  if (total > 0) {
    l += ", " + std::to_string(total) + (total == 1 ? " não removido: " : " não removidos: ");
    for (size_t i = 0; i < listados; ++i)
      l += (i ? "; " : "") + caminho(R.Detalhes[i].Caminho, R.Detalhes[i].Cortado) + " (" +
           texto(R.Detalhes[i].Motivo) + ")";
    if (total > listados) l += (listados ? "; e mais " : "e mais ") + std::to_string(total - listados);
  }
  linhas.push_back(l);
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
  if (Trim(Pasta).empty()) throw Exception("A pasta de arquivos a limpar não foi informada");
  // A folder that cannot be opened (it does not exist yet) holds nothing to lose.
  const platform::FolderHandle h = platform::FolderHandle::Open(platform::ExcludeTrailingPathDelimiter(Trim(Pasta)), true);
  if (!h.IsOpen()) return;
  if (const std::string motivo = MotivoDaRecusaDaPurga(h, Protegidas); !motivo.empty())
    throw Exception("A pasta de arquivos " + platform::QuoteForOneLine(Pasta) + " não pode ser limpa: " + motivo);
}

std::string EmpregadorDoArquivo(const std::string& DigitosId) {
  constexpr size_t kEmpregador = 15;  // the inscription kind and the 14 inscription digits
  if (DigitosId.size() < kEmpregador || !SoDigitos(std::string_view(DigitosId).substr(0, kEmpregador))) return "";
  return DigitosId.substr(0, kEmpregador);
}

int LimparArquivosDeEventos(const std::string& Pasta, const TPastasProtegidas& Protegidas,
                            const std::set<std::string>& Empregadores, const TArquivosSalvos& Salvos) {
  using Acao = platform::FolderHandle::Action;
  using Tipo = platform::FolderHandle::Kind;
  if (Trim(Pasta).empty()) throw Exception("A pasta de arquivos a limpar não foi informada");
  const std::string nome = platform::ExcludeTrailingPathDelimiter(Trim(Pasta));
  const std::string pastaNoLog = platform::QuoteForOneLine(Pasta);
  const auto recusar = [&](const std::string& motivo) {
    throw Exception("A pasta de arquivos " + pastaNoLog + " não pode ser limpa: " + motivo);
  };
  // The folder is opened once, its path followed from the root by descriptors, and only when no
  // other user could have made the path lead elsewhere; everything is then decided and done on what
  // was opened: its path is never resolved again, so a folder swapped meanwhile for a link never
  // changes what is purged.
  platform::UntrustedStep passo;
  const platform::FolderHandle pasta = platform::FolderHandle::OpenOnTrustedPath(nome, passo);
  if (!pasta.IsOpen()) {
    const int erro = errno;
    if (passo.Reason != platform::UntrustedStep::Why::None) recusar(MotivoDoCaminho(passo));
    // The folder the run has just saved to, missing or no folder now, or a path that changed at
    // every look, is no folder that does not exist: it changed since the save (another program
    // moved or exchanged it), and nothing is purged.
    constexpr const char* kMudou = "a pasta mudou depois da gravação";
    if (erro == EAGAIN)
      recusar(std::string(kMudou) + " (o caminho mudou a cada vez que foi seguido: outro programa o está trocando)");
    if (erro == ENOENT || erro == ENOTDIR) {
      if (Salvos.empty()) return 0;
      recusar(std::string(kMudou) + " (" + platform::SysErrorInOwnWords(erro) + ")");
    }
    throw Exception("Não foi possível abrir a pasta de arquivos " + pastaNoLog + ": " + platform::SysErrorInOwnWords(erro));
  }
  if (Gancho()) Gancho()(nome);
  if (const std::string motivo = MotivoDaRecusaDaPurga(pasta, Protegidas); !motivo.empty()) recusar(motivo);
  // The folder opened is the one the run's files were saved to: each is there under its name, the
  // very file the save wrote (its identity). A folder without them, or with other files of the same
  // names, is another one (the path made to lead elsewhere since they were saved).
  for (const auto& salvo : Salvos) {
    struct stat st;
    const std::string& n = salvo.first;
    if (n.find('/') != std::string::npos || ::fstatat(pasta.Descriptor(), n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode) ||
        platform::FileIdentity{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)} !=
            salvo.second)
      recusar("não contém o arquivo desta rodada " + platform::QuoteForOneLine(n));
  }
  // Only the entries directly inside: an event file of the employers given (a link is removed itself,
  // never followed), never a sub-folder; an entry gone meanwhile is skipped, one whose kind changed is
  // looked at again.
  const platform::FolderHandle::Decider decidir = [&](const platform::FolderHandle::Entry& e) {
    if (e.What == Tipo::Folder || !EhArquivoDeEvento(e.Name) || Salvos.count(e.Name)) return Acao::Keep;
    // The digits of the Id go up to the "-" before the event code; the employer's 15 open them and
    // the date-time and sequence follow.
    const std::string digitos = e.Name.substr(0, e.Name.find('-'));
    const std::string empregador = EmpregadorDoArquivo(digitos);
    if (empregador.empty() || digitos.size() == empregador.size() || !Empregadores.count(empregador)) return Acao::Keep;
    return Acao::Remove;
  };
  std::string aberta = pasta.PathNow();
  if (aberta.empty()) aberta = Canonica(nome).string();
  const platform::EntryHook aviso = [&aberta](const std::string& relativo) {
    if (Gancho()) Gancho()(aberta + "/" + relativo);
  };
  // Another file system mounted on an entry (a sub-folder, most often) is never walked nor removed,
  // and is no failure: the purge never goes into sub-folders.
  const platform::RemovalReport feito = pasta.Walk(decidir, aviso);
  if (!feito.Stopped && feito.LeftCount == 0) return static_cast<int>(feito.Removed);
  // What stayed, each name as the Log shows it.
  std::string falha = "Não foi possível limpar a pasta de arquivos " + pastaNoLog + " (" + std::to_string(feito.Removed) +
                      (feito.Removed == 1 ? " arquivo de evento anterior removido" : " arquivos de eventos anteriores removidos");
  if (feito.Stopped)
    falha += ", interrompida em " + CaminhoNoLog(feito.StoppedAt, feito.StoppedAtCut) + " (" +
             platform::EscapeForOneLine(feito.StopReason) + ")";
  if (feito.LeftCount > 0) {
    falha += ", " + std::to_string(feito.LeftCount) + (feito.LeftCount == 1 ? " não removido: " : " não removidos: ");
    constexpr size_t kListados = 10;
    size_t i = 0;
    for (; i < feito.Left.size() && i < kListados; ++i)
      falha += (i ? "; " : "") + CaminhoNoLog(feito.Left[i].Path, feito.Left[i].Cut) + " (" +
               platform::SysErrorInOwnWords(feito.Left[i].Error) + ")";
    if (feito.LeftCount > i) falha += (i ? "; e mais " : "e mais ") + std::to_string(feito.LeftCount - i);
  }
  throw Exception(falha + ")");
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
  std::map<std::string, TArquivosSalvos> salvos;
  std::set<std::string> empregadores;
  const TGeradosCollection& gerados = *eventos.Gerados();
  for (int i = 0; i < gerados.Count(); ++i) {
    const TGeradosCollectionItem& g = *gerados.Items(i);
    arquivos.push_back(g.PathNome + ".xml");
    const std::string pasta = platform::ExtractFilePath(arquivos.back());
    if (!salvos.count(pasta)) pastas.push_back(pasta);
    salvos[pasta][platform::ExtractFileName(arquivos.back())] = g.Identidade;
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
      Janela.AdicionarLog("Limpeza da pasta " + platform::QuoteForOneLine(pasta) + ": " + std::to_string(removidos) +
                          (removidos == 1 ? " arquivo de evento anterior removido" : " arquivos de eventos anteriores removidos"));
    } catch (const std::exception& e) {
      // The purge's own messages are one line already, each name in them as the Log shows it.
      const bool propria = typeid(e) == typeid(Exception);
      Janela.AdicionarLog("Erro na limpeza da pasta " + platform::QuoteForOneLine(pasta) +
                          " (os eventos desta rodada foram gravados): " +
                          (propria ? std::string(e.what()) : platform::EscapeForOneLine(e.what())));
    }
  }
  if (!pastas.empty()) Janela.SetTexto("edtPath50Evento", pastas.front());
  return arquivos;
}
