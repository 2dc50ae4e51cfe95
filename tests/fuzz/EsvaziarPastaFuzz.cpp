// The emptying of Docs ("Limpar Pasta Docs", EsvaziarPastaExceto) over trees of names and links,
// with sub-folders swapped for links while the emptying walks them, as another program or a sync
// client could do. The input is a list of lines, each building part of a scratch tree that holds
// the program's folder ("programa", with Docs in it) and a folder outside ("fora"):
//   d P       a folder (and its missing parents)
//   f P       a file (and its missing parents); its text is its path
//   l P T     a link at P with the text T
//   D T       Docs itself a link with the text T (before anything is put in Docs)
//   k P       a path to keep, as spelled (it may go through links, "." and "..")
//   t E F T   when the walk reaches the entry E (as the walk names it: its folder resolved), the
//             folder F is moved to "F.movida" beside it and a link with the text T put in its place
//   c P N     a chain of N folders "c" (at most kMaxCadeia) under the folder P, with a file at the
//             bottom: deeper than the walk keeps descriptors open
//   x E       when the walk reaches the entry E, memory runs out (the hook raises bad_alloc)
//   X A B     once the emptying has opened Docs and before it decides anything, the entries A and B
//             are exchanged in one step (renameat2 with RENAME_EXCHANGE), as another program could
//   m P M     the folder P gets the permission bits M (octal: its group's and others' bits and the
//             sticky bit; the owner keeps all of its own)
//   g P G     the folder P gets the group G: "e" the test's group with another member, "s" a group
//             whose gid has a second entry with another member, "d" a group the databases do not
//             know (root only), any other the user's own private group
//   o P       the path P (spelled as for k) is opened as the purge opens its folder
//             (FolderHandle::OpenOnTrustedPath), before the emptying
// P, E, F, A and B are relative to the scratch folder; "docs/" opens a path in Docs
// ("programa/Docs/"). The names are letters, digits, ".", "_" and "-", and "%" with two hex digits
// for any other byte but "/" and NUL (a line feed, an escape, a byte that is not UTF-8 ...); a line
// that builds through a link, or any other line, is skipped. T is "@" followed by a path (the
// scratch folder's path is put before it) or a relative text whose ".." open it and climb no
// higher than the scratch folder: so that no link, however it is followed, leads out of the
// scratch folder.
// The program's folder is "programa" (with its settings file "programa/eSocialGerador.ini"; its
// schema folder "programa/Schemas").
// Properties of each opening (o): it opens a folder exactly when the path leads to one and every
// place the system passes through following it (each folder an entry is looked up in, each folder a
// ".." leaves, each link) lets no one but this user and root make it lead elsewhere (a folder: this
// user's or root's, and sticky, or written neither by others nor by a group holding another user; a
// link: this user's or root's), and the folder reached is this user's or root's; the folder opened is
// the one the path leads to; a refusal names the first place that fails.
// Properties of the emptying: the folder opened is refused when it is, or holds, the program's folder or its
// schema folder (as they are when it is judged, after any exchange), and then nothing at all is
// touched; otherwise nothing outside the folder opened is touched (every entry there, links and
// their texts included, is as it was); Docs that is a link stays that link; Docs that names no
// folder (a file) loses nothing; Docs among the paths to keep, or in one, loses nothing and says
// so; a failure injected at Docs' opening stops the emptying before anything is decided, whatever
// Docs is (kept, leading to a protected folder, any other): it tells where it stopped and nothing
// at all is removed; each Log line is one line of visible characters, valid UTF-8, whatever the names, and
// reads back to exactly the names it lists (the folder first; the count line to the entries of the
// result, each as it was or as the end of a cut path told as cut, its count the entries listed and
// "e mais"); a failure injected is told as where the emptying stopped. With no swap and Docs a folder: the count of
// what was removed is exact (a folder removed whole counts once), nothing is reported left behind
// but where a failure stopped the walk, and, with no failure, every path to keep that led to a file
// still leads to it with its text, and with nothing to keep either, the folder Docs names is left
// empty.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <new>
#include <set>
#include <sstream>
#include <vector>

#include "FuzzSupport.h"
#include "payroll/assembly/PurgaEventos.h"
#include "support/ContasDeTeste.h"
#include "support/LinhaDoLog.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxLinhas = 64;
constexpr size_t kMaxPartes = 8;
constexpr size_t kMaxNome = 16;
constexpr int kMaxCadeia = 200;

int DigitoHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A name as the input spells it ("%0a" a line feed): the bytes it stands for, or empty when it
// spells none.
std::string NomeDecodificado(const std::string& n) {
  std::string r;
  for (size_t i = 0; i < n.size(); ++i) {
    const char c = n[i];
    if (c == '%') {
      if (i + 2 >= n.size()) return "";
      const int a = DigitoHex(n[i + 1]), b = DigitoHex(n[i + 2]);
      if (a < 0 || b < 0 || (a == 0 && b == 0) || a * 16 + b == '/') return "";
      r.push_back(static_cast<char>(a * 16 + b));
      i += 2;
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-') {
      r.push_back(c);
    } else {
      return "";
    }
  }
  return r;
}

// A path as the input spells it, every "%" and two hex digits decoded as in NomeDecodificado and the
// rest (slashes, ".", ".." and doubled slashes) as it is.
std::string TextoDecodificado(const std::string& t) {
  std::string r, atual;
  for (char c : t) {
    if (c == '/') {
      r += atual == "." || atual == ".." || atual.empty() ? atual : NomeDecodificado(atual);
      r += '/';
      atual.clear();
    } else {
      atual.push_back(c);
    }
  }
  return r + (atual == "." || atual == ".." || atual.empty() ? atual : NomeDecodificado(atual));
}

bool NomeValido(const std::string& n) { return !n.empty() && n.size() <= kMaxNome && n != "." && n != ".."; }

// The parts of a path, each name decoded ("." and ".." as they are; a part that spells no name is
// kept empty, which no name check passes).
std::vector<std::string> Partes(const std::string& p) {
  std::vector<std::string> r;
  std::string atual;
  const auto fechar = [&] {
    if (!atual.empty()) r.push_back(atual == "." || atual == ".." ? atual : NomeDecodificado(atual));
    atual.clear();
  };
  for (char c : p) {
    if (c == '/')
      fechar();
    else
      atual.push_back(c);
  }
  fechar();
  return r;
}

// "docs/x" -> "programa/Docs/x".
std::string Expandir(const std::string& p) {
  if (p == "docs") return "programa/Docs";
  if (p.rfind("docs/", 0) == 0) return "programa/Docs/" + p.substr(5);
  return p;
}

// The parts of a path to build: valid names only, no more than kMaxPartes.
bool PartesDeCriacao(const std::string& p, std::vector<std::string>& partes) {
  partes = Partes(Expandir(p));
  if (partes.empty() || partes.size() > kMaxPartes) return false;
  for (const std::string& n : partes)
    if (!NomeValido(n)) return false;
  return true;
}

// Whether every folder on the way to the entry (below the scratch folder) is a real folder, or
// missing: nothing is built through a link.
bool SemLinksNoCaminho(const fs::path& raiz, const std::vector<std::string>& partes) {
  fs::path atual = raiz;
  for (size_t i = 0; i + 1 < partes.size(); ++i) {
    atual /= partes[i];
    struct stat st;
    if (::lstat(atual.c_str(), &st) != 0) return true;
    if (!S_ISDIR(st.st_mode)) return false;
  }
  return true;
}

// The text of a link at the depth given (folders below the scratch folder), or empty when it could
// lead out of the scratch folder.
std::string TextoDeLink(const fs::path& raiz, const std::string& t, size_t profundidade) {
  if (!t.empty() && t[0] == '@') {
    const std::vector<std::string> partes = Partes(Expandir(t.substr(1)));
    if (partes.size() > kMaxPartes) return "";
    std::string r = raiz.string();
    for (const std::string& n : partes) {
      if (!NomeValido(n)) return "";
      r += "/" + n;
    }
    return r;
  }
  const std::vector<std::string> partes = Partes(t);
  if (partes.empty() || partes.size() > kMaxPartes || t[0] == '/') return "";
  size_t subidas = 0;
  while (subidas < partes.size() && partes[subidas] == "..") ++subidas;
  if (subidas > profundidade) return "";
  std::string r;
  for (size_t i = 0; i < partes.size(); ++i) {
    if (i >= subidas && !NomeValido(partes[i])) return "";
    r += (r.empty() ? "" : "/") + partes[i];
  }
  return r;
}

bool Dentro(const fs::path& p, const fs::path& pasta) {
  if (pasta.empty()) return false;
  auto ip = p.begin();
  for (auto ia = pasta.begin(); ia != pasta.end(); ++ia, ++ip)
    if (ip == p.end() || *ia != *ip) return false;
  return true;
}

// What an entry is, as the check compares it: its kind, and a link's text or a file's bytes.
std::string Estado(const fs::path& p) {
  struct stat st;
  if (::lstat(p.c_str(), &st) != 0) return "ausente";
  if (S_ISLNK(st.st_mode)) {
    std::error_code ec;
    return "link " + fs::read_symlink(p, ec).string();
  }
  if (S_ISDIR(st.st_mode)) return "pasta";
  try {
    return "arquivo " + platform::ReadFileBytes(p.string());
  } catch (const std::exception&) {
    return "ilegível";
  }
}

// Every entry of the scratch folder outside the folder Docs names, links never followed.
std::map<std::string, std::string> Retrato(const fs::path& raiz, const fs::path& docs) {
  std::map<std::string, std::string> r;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(raiz, ec), fim; !ec && it != fim; it.increment(ec)) {
    const fs::path p = it->path();
    if (Dentro(p, docs)) {
      it.disable_recursion_pending();
      continue;
    }
    r[p.string()] = Estado(p);
  }
  return r;
}

struct Troca {
  std::string entrada;  // as the walk names it
  fs::path pasta;
  std::string texto;
  size_t profundidade;
};

using Identidade = std::pair<unsigned long long, unsigned long long>;

bool IdentidadeDe(const fs::path& p, bool seguir, Identidade& id) {
  struct stat st;
  if ((seguir ? ::stat(p.c_str(), &st) : ::lstat(p.c_str(), &st)) != 0) return false;
  id = {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
  return true;
}

// The folders the emptying must never empty as they are now: the program's folder and its schema
// folder (links followed), and every folder above them.
std::set<Identidade> Protegidas(const fs::path& raiz) {
  std::set<Identidade> r;
  for (const char* q : {"programa", "programa/Schemas"}) {
    std::error_code ec;
    for (fs::path p = fs::canonical(raiz / q, ec); !ec && !p.empty(); p = p.parent_path()) {
      Identidade id;
      if (IdentidadeDe(p, false, id)) r.insert(id);
      if (p == p.root_path()) break;
    }
  }
  return r;
}

// Where the folder of that identity lies in the scratch folder now (links never followed).
fs::path OndeEsta(const fs::path& raiz, const Identidade& id) {
  Identidade i;
  if (IdentidadeDe(raiz, false, i) && i == id) return raiz;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(raiz, ec), fim; !ec && it != fim; it.increment(ec))
    if (IdentidadeDe(it->path(), false, i) && i == id) return it->path();
  return {};
}

// The entries under the folder, for the count of what went: the entries gone whose folder stayed
// (or is the folder itself) are what the emptying counts, a folder removed whole once.
int RemovidasDe(const fs::path& pasta, const std::map<std::string, std::string>& antes) {
  int n = 0;
  for (const auto& par : antes) {
    const fs::path c(par.first);
    struct stat st;
    if (::lstat(c.c_str(), &st) == 0) continue;
    if (c.parent_path() == pasta || ::lstat(c.parent_path().c_str(), &st) == 0) ++n;
  }
  return n;
}

// The path of the entry as the walk names it (the scratch folder's real path before it).
std::string NomeNaVarredura(const fs::path& raiz, const std::string& e) {
  std::string nome = raiz.string();
  for (const std::string& parte : Partes(Expandir(e))) nome += "/" + parte;
  return nome;
}

// The groups of the openings: the user's own private group, one with another member, one whose gid
// has a second entry with another member, one the databases do not know.
constexpr unsigned long kGrupoEquipe = 4243, kGrupoSegundaEntrada = 4251, kGrupoDesconhecido = 4247;

// Whether the folder lets no one but this user and root rename its entries, judged on its bits and
// on what the test's databases say of its group (no ACL is given in the scratch folder).
bool PastaConfiavel(const struct stat& st) {
  if (st.st_uid != ::geteuid() && st.st_uid != 0) return false;
  if (st.st_mode & S_ISVTX) return true;
  if (st.st_mode & S_IWOTH) return false;
  return !(st.st_mode & S_IWGRP) || (st.st_gid != kGrupoEquipe && st.st_gid != kGrupoSegundaEntrada);
}

// The places the system passes through following the path from the root, in order: each folder an
// entry is looked up in and each folder a ".." leaves (false), each link (true); and the folder it
// leads to. False when it leads to no folder. Followed by names, nothing changing meanwhile.
bool Percurso(const std::string& caminho, std::vector<std::pair<std::string, bool>>& lugares, std::string& fim) {
  std::deque<std::string> resto;
  const auto por = [&resto](const std::string& texto) {
    std::vector<std::string> partes;
    std::string atual;
    for (const char ch : texto + "/") {
      if (ch != '/') {
        atual.push_back(ch);
      } else if (!atual.empty()) {
        partes.push_back(atual);
        atual.clear();
      }
    }
    resto.insert(resto.begin(), partes.begin(), partes.end());
  };
  por(caminho);
  std::string atual = "/";
  int links = 0;
  while (!resto.empty()) {
    const std::string nome = resto.front();
    resto.pop_front();
    if (nome == ".") continue;
    lugares.push_back({atual, false});
    if (nome == "..") {
      atual = fs::path(atual).parent_path().string();
      continue;
    }
    const std::string e = atual == "/" ? "/" + nome : atual + "/" + nome;
    struct stat st;
    if (::lstat(e.c_str(), &st) != 0) return false;
    if (S_ISLNK(st.st_mode)) {
      lugares.push_back({e, true});
      std::error_code ec;
      const std::string texto = fs::read_symlink(e, ec).string();
      if (ec || texto.empty() || ++links > 40) return false;
      por(texto);
      if (texto[0] == '/') atual = "/";
      continue;
    }
    if (!S_ISDIR(st.st_mode)) return false;
    atual = e;
  }
  fim = atual;
  return true;
}

// Opens the path as the purge does and checks what it did against the places the path passes.
void ConferirAbertura(const std::string& caminho) {
  platform::UntrustedStep passo;
  const platform::FolderHandle h = platform::FolderHandle::OpenOnTrustedPath(caminho, passo);
  std::vector<std::pair<std::string, bool>> lugares;
  std::string fim;
  const bool leva = Percurso(caminho, lugares, fim);
  std::string falha;  // the first place that fails
  for (const auto& [lugar, link] : lugares) {
    struct stat st;
    if (::lstat(lugar.c_str(), &st) != 0) break;
    if (link ? st.st_uid != ::geteuid() && st.st_uid != 0 : !PastaConfiavel(st)) {
      falha = lugar;
      break;
    }
  }
  struct stat st;
  if (falha.empty() && leva && ::stat(fim.c_str(), &st) == 0 && st.st_uid != ::geteuid() && st.st_uid != 0) falha = fim;
  if (h.IsOpen()) {
    platform::FileIdentity id;
    fuzz::Exigir(leva && falha.empty() && h.Identity(id) && ::stat(fim.c_str(), &st) == 0 &&
                     id == platform::FileIdentity{st.st_dev, st.st_ino},
                 "an opening opens the folder the path leads to, every place on the way trusted");
    return;
  }
  if (passo.Reason == platform::UntrustedStep::Why::None) {
    if (leva && falha.empty()) std::fprintf(stderr, "fuzz: %s not opened\n", caminho.c_str());
    fuzz::Exigir(!leva || !falha.empty(), "a path that leads to a folder on trusted places opens");
    return;
  }
  if (passo.Path != falha) std::fprintf(stderr, "fuzz: refused at %s, fails at %s\n", passo.Path.c_str(), falha.c_str());
  fuzz::Exigir(passo.Path == falha, "a refusal names the first place that fails");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path raiz = [] {
    const fs::path r = fs::path(fuzz::PastaTemporaria()) / "arvore";
    return fs::weakly_canonical(r);
  }();
  static const testing_support::ContasInstaladas contas([] {
    auto c = std::make_shared<testing_support::ContasDeTeste>();
    c->Grupo(::getegid(), "eu").Conta("eu", ::geteuid(), ::getegid());
    c->Grupo(kGrupoEquipe, "equipe", {"eu", "outro"}).Conta("outro", 4245, 4245);
    c->Grupo(kGrupoSegundaEntrada, "solo", {"eu"}).Grupo(kGrupoSegundaEntrada, "solo-extra", {"outro"});
    return c;
  }());
  platform::DeleteTree(raiz.string());
  fs::create_directories(raiz / "programa");
  fs::create_directories(raiz / "fora");
  fuzz::GravarArquivo((raiz / "programa/eSocialGerador.ini").string(), "[Geral]");

  std::istringstream entrada(fuzz::Texto(data, size));
  std::string linha;
  std::vector<std::string> manter;
  std::vector<Troca> trocas;
  std::vector<std::string> falhas;
  std::vector<fs::path> permuta;  // the two entries exchanged once Docs is opened
  std::vector<std::string> aberturas;
  bool docsCriado = false;
  bool docsLink = false;
  for (size_t n = 0; n < kMaxLinhas && std::getline(entrada, linha); ++n) {
    std::istringstream campos(linha);
    std::string op, a, b, c;
    campos >> op >> a >> b >> c;
    std::vector<std::string> partes;
    std::error_code ec;
    if (op == "k" && !a.empty()) {
      manter.push_back((raiz / TextoDecodificado(Expandir(a))).string());
    } else if (op == "o" && !a.empty()) {
      aberturas.push_back((raiz / TextoDecodificado(Expandir(a))).string());
    } else if ((op == "m" || op == "g") && PartesDeCriacao(a, partes) && SemLinksNoCaminho(raiz, partes)) {
      fs::path p = raiz;
      for (const std::string& parte : partes) p /= parte;
      struct stat st;
      if (::lstat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
      if (op == "m") {
        unsigned long bits = 0;
        try {
          bits = std::stoul(b, nullptr, 8);
        } catch (const std::exception&) {
          continue;
        }
        ::chmod(p.c_str(), static_cast<mode_t>((bits & 01077) | 0700));
      } else {
        const unsigned long g = b == "e"   ? kGrupoEquipe
                                : b == "s" ? kGrupoSegundaEntrada
                                : b == "d" ? kGrupoDesconhecido
                                           : ::getegid();
        if (::chown(p.c_str(), static_cast<uid_t>(-1), static_cast<gid_t>(g)) != 0) continue;
      }
    } else if (op == "x" && !a.empty()) {
      falhas.push_back(NomeNaVarredura(raiz, a));
    } else if (op == "X" && permuta.empty()) {
      // Two entries at the same depth, reached without a link: the relative links they hold or are
      // climb no higher than the scratch folder once exchanged.
      std::vector<std::string> outras;
      if (PartesDeCriacao(a, partes) && PartesDeCriacao(b, outras) && partes.size() == outras.size() &&
          SemLinksNoCaminho(raiz, partes) && SemLinksNoCaminho(raiz, outras)) {
        fs::path pa = raiz, pb = raiz;
        for (const std::string& parte : partes) pa /= parte;
        for (const std::string& parte : outras) pb /= parte;
        permuta = {pa, pb};
      }
    } else if (op == "D" && !a.empty() && !docsCriado) {
      const std::string texto = TextoDeLink(raiz, a, 1);
      docsCriado = true;
      if (texto.empty()) continue;
      fs::create_symlink(texto, raiz / "programa/Docs", ec);
      docsLink = !ec;
    } else if ((op == "d" || op == "f" || op == "l") && PartesDeCriacao(a, partes) && SemLinksNoCaminho(raiz, partes)) {
      fs::path p = raiz;
      for (const std::string& parte : partes) p /= parte;
      if (partes.size() >= 2 && partes[0] == "programa" && partes[1] == "Docs") docsCriado = true;
      if (op != "d") fs::create_directories(p.parent_path(), ec);
      if (op == "d") {
        fs::create_directories(p, ec);
      } else if (op == "f") {
        if (!fs::exists(fs::symlink_status(p))) fuzz::GravarArquivo(p.string(), a);
      } else {
        const std::string texto = TextoDeLink(raiz, b, partes.size() - 1);
        if (!texto.empty()) fs::create_symlink(texto, p, ec);
      }
    } else if (op == "c" && PartesDeCriacao(a, partes) && SemLinksNoCaminho(raiz, partes)) {
      int n = 0;
      try {
        n = std::stoi(b);
      } catch (const std::exception&) {
        continue;
      }
      if (n < 1 || n > kMaxCadeia) continue;
      fs::path p = raiz;
      for (const std::string& parte : partes) p /= parte;
      if (partes.size() >= 2 && partes[0] == "programa" && partes[1] == "Docs") docsCriado = true;
      struct stat st;
      if (::lstat(p.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) continue;
      fs::create_directories(p, ec);
      for (int i = 0; i < n; ++i) p /= "c";
      fs::create_directories(p, ec);
      if (!ec) fuzz::GravarArquivo((p / "fundo.txt").string(), "fundo");
    } else if (op == "t" && PartesDeCriacao(b, partes)) {
      fs::path pasta = raiz;
      for (const std::string& parte : partes) pasta /= parte;
      trocas.push_back({NomeNaVarredura(raiz, a), pasta, c, partes.size() - 1});
    }
  }

  for (const std::string& a : aberturas) ConferirAbertura(a);

  const std::string docs = (raiz / "programa/Docs").string();
  std::error_code ec;
  // The folder the emptying opens, where it is, and what is around it; an exchange once Docs is
  // opened moves them.
  fs::path resolvida = fs::is_directory(docs, ec) ? fs::canonical(docs, ec) : fs::path();
  const std::string docsAntes = Estado(docs);
  std::map<std::string, std::string> antes = Retrato(raiz, resolvida);
  std::map<std::string, std::string> tudoAntes = Retrato(raiz, fs::path());
  const std::map<std::string, std::string> dentroAntes =
      resolvida.empty() ? std::map<std::string, std::string>() : Retrato(resolvida, fs::path());
  // Refused: Docs is or holds the program's folder, or is or holds its schema folder (as resolved).
  const fs::path schemas = fs::weakly_canonical(raiz / "programa/Schemas", ec);
  bool protegida =
      !resolvida.empty() && (Dentro(raiz / "programa", resolvida) || (!schemas.empty() && Dentro(schemas, resolvida)));
  // Docs among the paths to keep, or in one of them.
  bool mantida = false;
  for (const std::string& m : manter) {
    std::error_code e;
    const fs::path c = fs::canonical(m, e);
    if (!e && !resolvida.empty() && fs::is_directory(c, e) && Dentro(resolvida, c)) mantida = true;
  }
  std::map<std::string, std::string> guardados;
  for (const std::string& m : manter) {
    struct stat st;
    if (::stat(m.c_str(), &st) == 0 && S_ISREG(st.st_mode)) guardados[m] = platform::ReadFileBytes(m);
  }

  // A swap moves a real folder inside Docs and puts a link where it was; an exchange swaps two
  // entries once Docs is opened; a failure raises where the walk is.
  int trocadas = 0;
  bool permutou = false;
  bool falhou = false;
  DefinirGanchoEsvaziarPasta([&](const std::string& alcancada) {
    if (alcancada == docs && !permuta.empty() && !permutou && !resolvida.empty()) {
      Identidade aberta;
      if (IdentidadeDe(resolvida, false, aberta) &&
          ::renameat2(AT_FDCWD, permuta[0].c_str(), AT_FDCWD, permuta[1].c_str(), RENAME_EXCHANGE) == 0) {
        permutou = true;
        resolvida = OndeEsta(raiz, aberta);
        protegida = Protegidas(raiz).count(aberta) > 0;
        antes = Retrato(raiz, resolvida);
        tudoAntes = Retrato(raiz, fs::path());
      }
    }
    for (const std::string& f : falhas) {
      if (f == alcancada && !falhou) {
        falhou = true;
        throw std::bad_alloc();
      }
    }
    for (Troca& t : trocas) {
      if (t.entrada.empty() || t.entrada != alcancada) continue;
      t.entrada.clear();
      std::vector<std::string> partes;
      for (const auto& parte : t.pasta.lexically_relative(raiz)) partes.push_back(parte.string());
      const std::string texto = TextoDeLink(raiz, t.texto, t.profundidade);
      struct stat st;
      if (texto.empty() || !Dentro(t.pasta, resolvida) || t.pasta == resolvida || !SemLinksNoCaminho(raiz, partes) ||
          ::lstat(t.pasta.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        continue;
      std::error_code e;
      fs::rename(t.pasta, t.pasta.string() + ".movida", e);
      if (e) continue;
      fs::create_symlink(texto, t.pasta, e);
      ++trocadas;
    }
  });
  const TResultadoEsvaziamento r =
      EsvaziarPastaExceto(docs, manter,
                          TPastasProtegidas{(raiz / "programa").string(), (raiz / "programa/eSocialGerador.ini").string(),
                                            (raiz / "programa/Schemas").string()});
  DefinirGanchoEsvaziarPasta({});

  const std::vector<std::string> log = LinhasDoLogDaLimpeza(docs, r);
  for (const std::string& l : log) {
    fuzz::Exigir(platform::IsValidUtf8(l), "each Log line is valid UTF-8");
    for (const char ch : l)
      fuzz::Exigir(static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7f, "each Log line is one line of visible characters");
    std::vector<std::string> nomes;
    fuzz::Exigir(testing_support::NomesDaLinha(l, nomes) && !nomes.empty() && nomes.front() == docs,
                 "each Log line reads back to its names, the folder first");
  }
  if (r.Recusa.empty() && !r.Mantida && (r.Removidos > 0 || r.NaoRemovidos > 0 || r.Parada)) {
    testing_support::TLinhaDeLimpezaLida lida;
    std::string erro;
    const bool lido = !log.empty() && testing_support::LerLinhaDeLimpeza(log.back(), lida, erro);
    if (!lido) std::fprintf(stderr, "fuzz: %s\n", erro.c_str());
    fuzz::Exigir(lido, "the count line reads back");
    fuzz::Exigir(lida.Pasta == docs && lida.Removidos == r.Removidos, "the count line names the folder and the count");
    fuzz::Exigir(lida.Parada.has_value() == r.Parada.has_value(), "the count line tells where it stopped");
    if (r.Parada)
      fuzz::Exigir(lida.Parada->first == testing_support::CaminhoEsperado(r.Parada->Caminho, r.Parada->Cortado) &&
                       lida.Parada->second == platform::EscapeForOneLine(r.Parada->Motivo),
                   "where it stopped reads back");
    std::vector<testing_support::TCaminhoLido> esperados, lidos;
    for (size_t i = 0; i < r.Detalhes.size() && i < 10; ++i)
      esperados.push_back(testing_support::CaminhoEsperado(r.Detalhes[i].Caminho, r.Detalhes[i].Cortado));
    for (const auto& e : lida.Lista) lidos.push_back(e.first);
    fuzz::Exigir(lidos == esperados, "the list reads back to the entries left");
    fuzz::Exigir(lida.NaoRemovidos == static_cast<long>(lida.Lista.size()) + lida.EMais &&
                     lida.NaoRemovidos >= r.NaoRemovidos,
                 "the count shown is the entries listed and e mais");
  }
  if (falhou)
    fuzz::Exigir(r.Parada.has_value() && r.Parada->Motivo == "memória insuficiente", "a failure is told where it stopped");
  // A failure at Docs' opening stops the emptying before anything is decided, whatever Docs is (kept,
  // leading to a protected folder, any other): the stop is told, and nothing at all is removed.
  if (falhou && r.Parada.has_value() && r.Parada->Caminho.empty() && r.Removidos == 0) {
    fuzz::Exigir(r.Recusa.empty() && !r.Mantida && r.NaoRemovidos == 0 && log.size() == 1,
                 "a stop before anything was decided is told in one line");
    for (const auto& [caminho, estado] : tudoAntes) {
      if (Estado(caminho) != estado)
        std::fprintf(stderr, "fuzz: %s was %s, is %s\n", caminho.c_str(), estado.c_str(), Estado(caminho).c_str());
      fuzz::Exigir(Estado(caminho) == estado, "a stop before anything was decided removes nothing");
    }
    return 0;
  }

  if (!r.Recusa.empty() || protegida) {
    if (r.Recusa.empty()) std::fprintf(stderr, "fuzz: %s not refused\n", resolvida.c_str());
    fuzz::Exigir(!r.Recusa.empty(), "Docs that is or holds the program's or the schema folder is refused");
    fuzz::Exigir(protegida, "only the folders that must never be emptied are refused");
    fuzz::Exigir(Retrato(raiz, fs::path()) == tudoAntes, "a refused folder loses nothing");
    return 0;
  }

  for (const auto& [caminho, estado] : antes) {
    if (Estado(caminho) != estado)
      std::fprintf(stderr, "fuzz: %s was %s, is %s\n", caminho.c_str(), estado.c_str(), Estado(caminho).c_str());
    fuzz::Exigir(Estado(caminho) == estado, "nothing outside the folder Docs names is touched");
  }
  if (permutou) {
    // What was opened is what is emptied, wherever it lies now.
    if (manter.empty() && !falhou && trocadas == 0)
      fuzz::Exigir(fs::is_empty(resolvida, ec), "the folder opened is emptied, wherever the exchange put it");
    return 0;
  }
  if (docsLink) fuzz::Exigir(Estado(docs) == docsAntes, "Docs that is a link stays that link");
  if (resolvida.empty()) fuzz::Exigir(r.Removidos == 0, "Docs that names no folder loses nothing");
  if (mantida) {
    fuzz::Exigir(r.Mantida && r.Removidos == 0 && log.size() == 1,
                 "Docs among the paths to keep loses nothing and says so");
    fuzz::Exigir(Retrato(resolvida, fs::path()) == dentroAntes, "Docs among the paths to keep loses nothing");
  }
  if (trocadas == 0) {
    if (!resolvida.empty()) {
      fuzz::Exigir(r.NaoRemovidos == 0 && r.PontosDeMontagem == 0, "nothing is reported left behind");
      if (r.Removidos != RemovidasDe(resolvida, dentroAntes))
        std::fprintf(stderr, "fuzz: %d removed, %d counted\n", RemovidasDe(resolvida, dentroAntes), r.Removidos);
      fuzz::Exigir(r.Removidos == RemovidasDe(resolvida, dentroAntes), "the count of what was removed is exact");
    }
    for (const auto& [caminho, texto] : guardados) {
      struct stat st;
      fuzz::Exigir(::stat(caminho.c_str(), &st) == 0 && S_ISREG(st.st_mode) && platform::ReadFileBytes(caminho) == texto,
                   "a path to keep still leads to its file");
    }
    if (manter.empty() && !falhou && !resolvida.empty() && !Dentro(fs::path(docs), resolvida)) {
      fuzz::Exigir(fs::is_empty(resolvida, ec), "with nothing to keep, the folder Docs names is emptied");
    }
  }
  return 0;
}
