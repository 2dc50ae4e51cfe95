#pragma once
// The saving of a run's signed event files and the purge that follows it: from the folder the files
// were written to, the event files an earlier run saved there for the same employer (the names the
// component gives them) are removed, so that the folder holds this run's events only. Nothing else
// is touched: files of other names (the user's, the lot and answer files), other employers' event
// files, sub-folders and their content stay. Folders where a mistake would cost the user's data are
// refused outright. The purge cleans a folder only when it holds the very files this run saved
// (their identities, as the save took them from the files it wrote), reached by a path no other
// user could have made lead elsewhere: anything else is refused, the run's files staying saved.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/FileUtils.h"

class IJanelaFolha;
class TROZodIvavuv;

// Whether the file name (without folder) is one the component gives a signed event file when it
// saves its events: the digits of the event's Id, "-", the event code ("S-1000"), "-", the event's
// index and ".xml" ("1112223330001812021030514301500001-S-1000-0.xml"). The lot load sends these
// files only.
bool EhArquivoDeEvento(const std::string& NomeArquivo);

// What a purge must never clean: the program's folder, the folder holding the settings file, the
// schema folder (and any folder with schema files), the user's home folder (platform::HomeFolders:
// as HOME names it and as the user database gives it, both when they differ) and the root.
struct TPastasProtegidas {
  std::string PastaPrograma;        // the program's folder
  std::string ArquivoConfiguracao;  // the settings file (program file + ".ini")
  std::string PastaSchemas;         // the component's schema folder
};

// The protection of the running program (platform::ProgramFilePath) and of the component's schema
// folder.
TPastasProtegidas PastasProtegidasDoPrograma(const TROZodIvavuv& Componente);

// Refuses a folder a purge must never clean, as it is now (the folder the path names, opened and
// compared by identity as LimparArquivosDeEventos does): raises Exception "A pasta de arquivos
// "<folder>" não pode ser limpa: <reason>", the names written as the Log shows them
// (platform::QuoteForOneLine); an empty name raises too. A folder that does not exist (yet) passes.
void ConferirPastaDeEventos(const std::string& Pasta, const TPastasProtegidas& Protegidas);

// The 15 digits that open the event files of one employer, as the event's Id carries them after
// "ID": the inscription kind and the 14 inscription digits. Empty when the digits are fewer.
std::string EmpregadorDoArquivo(const std::string& DigitosId);

// The files a run saved in one folder: each name with the identity (device and inode) of the file
// the save wrote (TGeradosCollectionItem::Identidade), taken from the file as it was written.
using TArquivosSalvos = std::map<std::string, platform::FileIdentity>;

// Removes, directly inside the folder, the event files (EhArquivoDeEvento) of the employers given
// (their names start with one of those 15-digit openings and carry more digits after it) whose
// names are not among Salvos (the files the run just saved there); returns how many. Files of other
// names, of other employers or without an employer's digits, and sub-folders, stay; a link is
// removed itself, never followed.
// The folder is opened once (platform::FolderHandle::OpenOnTrustedPath: its path followed from the
// root one folder at a time, by descriptors) and everything is decided and done on what was opened,
// as EsvaziarPastaExceto does: its path is never resolved again, it is listed from its descriptor
// and each file is removed by its name in it, so another program that swaps the folder for a link
// meanwhile never changes where files go. With no file of the run (Salvos empty), a folder that
// does not exist gives 0. Refused before anything is removed, raising Exception "A pasta de
// arquivos "<folder>" não pode ser limpa: <reason>":
//  - another user than the one running the program (and root) could have made the path lead
//    elsewhere: a folder on the way (one an entry is looked up in, or one a ".." leaves), or a link
//    on the way, belongs to another user, or a folder on the way, without the sticky bit, lets
//    others rename its entries: written by others, by a group that could hold another user (a
//    member or an account whose primary group it is: the user's own private group is the user's),
//    or by another user or such a group an entry of its ACL names, or written by a group when the
//    user and group databases, or its ACL, cannot tell who may write; the reason names that folder
//    or link, and the group or user ("o caminho passa pela pasta "<folder>" (modo 0775), em que o
//    grupo "equipe", que tem outros membros, pode ...");
//  - the folder the run saved to (Salvos not empty) is missing or no folder, or an entry on the
//    path kept changing while it was followed (another program exchanging it without pause): "a
//    pasta mudou depois da gravação (<why>)";
//  - the folder opened is the root, the program's folder, the settings file's folder, the schema
//    folder or the user's home folder (compared by identity, as EsvaziarPastaExceto compares
//    them), or holds the settings file or schema files;
//  - it lacks one of the files of Salvos, the very file the save wrote (the same identity) under
//    its name: a folder without them, or with other files of the same names (a copy, a backup, a
//    file planted there), is not the one they were saved to.
// A file gone meanwhile is skipped; an entry where another file system is mounted is left as it
// is. What could not be removed raises Exception naming each entry with its reason and telling
// how many went (they stay removed). Every name in a message is written as the Log shows it
// (platform::QuoteForOneLine): a message is one line that reads back to its names.
int LimparArquivosDeEventos(const std::string& Pasta, const TPastasProtegidas& Protegidas,
                            const std::set<std::string>& Empregadores, const TArquivosSalvos& Salvos);

// What an emptying of Docs did: the refusal, or what went and what stayed.
// Paths are relative to the folder emptied and cut to a readable length, their end kept
// (platform::RemovalReport::kMaxPathLength): a path cut says so, its first character then being
// the cut mark "…", not a name's.
struct TNaoRemovido {
  std::string Caminho;  // "sub/a.txt"; empty: the folder itself
  std::string Motivo;   // the system's reason in Portuguese (platform::SysErrorMessage)
  bool Cortado = false;  // Caminho is the end of a longer path (platform::ListedPath::Cut)
};
struct TCaminhoListado {
  std::string Caminho;
  bool Cortado = false;
};
struct TResultadoEsvaziamento {
  // Why nothing was removed: the whole refusal message, naming the folder and the reason, written
  // as the Log shows it (each name between double quotes, platform::QuoteForOneLine). Empty when
  // the folder was walked.
  std::string Recusa;
  int Removidos = 0;     // entries removed (a folder removed with its content counts once)
  int NaoRemovidos = 0;  // entries that should have gone and stay
  std::vector<TNaoRemovido> Detalhes;          // the first of them (platform::RemovalReport::kMaxListed)
  int PontosDeMontagem = 0;                    // other file systems mounted inside, left as they are
  std::vector<TCaminhoListado> PastasMontadas;  // the first of them
  bool Mantida = false;  // the folder is itself a path to keep, or lies in one: nothing was removed
  // The emptying stopped part way (memory ran out, or another failure): the entry where, and why.
  // What it removed before is counted in Removidos; what it had not reached stays.
  std::optional<TNaoRemovido> Parada;
};

// Empties the folder (Docs) except the paths named in Manter: every other file, link and
// sub-folder inside it goes, links removed themselves and never followed. A file to keep stays; a
// folder to keep stays with everything in it; a sub-folder that leads to a path to keep stays with
// that path (its other content goes). Every entry on the way to a path to keep, as Manter spells
// it, stays too: a link through which it is reached, wherever that link lies, and the links a link
// leads through, so that the path keeps resolving; and a link of a folder entered that leads to a
// path to keep or to a folder above one. Paths are compared as the file system resolves them
// (links, ".", ".." and relative parts). What stays is decided before the walk, every link's fate
// included, and held by the identity of the entries (device and inode), never by their names: an
// entry renamed or swapped during the walk keeps the fate it was given. The folder itself a link
// (Docs kept on another disk) stays a link, and the folder it names is emptied by the same rule.
// The folder is opened once, and everything is decided on what was opened: its path is never
// resolved again, so another program that swaps the folder for a link meanwhile never changes what
// is emptied. Refused before anything is removed (Recusa: "A pasta "<Pasta>" não pode ser
// esvaziada: <reason>", with "(que leva a "<folder>")" after Pasta when it is a link): the folder
// opened is the root, or is or holds the user's home folder (as HOME names it and as the user
// database gives it), the program's folder, the settings file's folder or the schema folder
// (Protegidas), compared by identity (device and inode) with each of them and with every folder
// above it; a Docs link to any other folder is emptied. The folder opened being
// itself a path to keep, or lying in one, nothing goes (Mantida). The walk holds each folder by
// its descriptor (platform::FolderHandle::Walk): it never goes through a link, never leaves the
// folder's file system (a mount point inside is left and listed), walks any depth with a bounded
// stack and descriptors, lists what could not be removed with the reason, and when it stops part
// way tells where and why beside what it had removed. The folder is created when missing (never
// in place of a link). Never raises.
TResultadoEsvaziamento EsvaziarPastaExceto(const std::string& Pasta, const std::vector<std::string>& Manter,
                                           const TPastasProtegidas& Protegidas);
// The Log lines that tell the user what an emptying of the folder did: the refusal and "; nada foi
// removido"; "Limpeza da pasta "<Pasta>": a pasta está entre os caminhos a manter; nada foi
// removido"; one line per mount point left; "Limpeza da pasta "<Pasta>": N itens removidos"
// followed, when the emptying stopped part way, by ", interrompida em <path> (<reason>)" and, when
// anything stayed, by ", M não removidos: <path> (<reason>); ..." (the first ten, then "e mais K":
// M is always the entries listed and K). No line when nothing was there to remove. Each line is one
// line whatever the names in it, and reads back to exactly the names it lists: every name (the
// folder, each path) is written between double quotes as platform::QuoteForOneLine gives it (no
// double quote of a name, nor of the program's texts, is left bare: platform::EscapeForOneLine),
// "." stands for the folder itself, and a path cut to a readable length has its cut mark "…" before
// the quotes (…"end/of/the/path"), never inside them.
std::vector<std::string> LinhasDoLogDaLimpeza(const std::string& Pasta, const TResultadoEsvaziamento& R);
// For the tests: a function EsvaziarPastaExceto and LimparArquivosDeEventos call with the folder as
// named (Pasta without its final "/") once it is opened and before anything is decided, then, during
// the walk, with each entry (the folder opened, "/", the entry's path in it) after it was looked at
// and before it is removed or entered; an empty function takes it away. What it raises stops the
// emptying or the purge there.
void DefinirGanchoEsvaziarPasta(std::function<void(const std::string& Entrada)> Gancho);

// What an emptying of Docs keeps around the files of a run or a lot: the files themselves and the
// event files (EhArquivoDeEvento) of the folders they lie in, which only the purge of older event
// files of the same employer removes (LimparArquivosDeEventos).
std::vector<std::string> ArquivosAManterNaLimpeza(const std::vector<std::string>& Arquivos);

// The end of a run that builds events for the lot load (the generate step and the S-1210 runs),
// called with the run's events built. With no event built nothing is written, saved or removed
// (Docs included) and the result is empty. Otherwise: the events are written, signed and validated
// (TEventos::GerarXMLs); the folder they go to is checked (ConferirPastaDeEventos) before anything
// is saved; the events are saved (TEventos::SaveToFiles: a save that fails ends the run with
// nothing emptied or removed; each file's identity is kept as the save took it); "Limpar Pasta
// Docs" then asks the window to empty Docs keeping the files just saved (IJanelaFolha::
// LimparPastaDocs with those files: the window decides what else stays, and when the run goes on
// to a send it empties Docs only after that send); then, from each folder the files went to, the
// older event files of the employers of this run are removed (LimparArquivosDeEventos, with the
// files just saved and their identities) and the Log says how many ("Limpeza da pasta "<folder>":
// N arquivos de eventos anteriores removidos"), or why the purge was refused or failed ("Erro na
// limpeza da pasta "<folder>" (os eventos desta rodada foram gravados): <message>": a path another
// user could redirect among the reasons), each name between double quotes as
// platform::QuoteForOneLine gives it. The run's files stay saved whatever the purge does.
// edtPath50Evento shows the folder of the files (the component's eSocial folder of now when none
// was saved). Returns the paths of the files saved, in the order they were saved.
std::vector<std::string> GravarEventosDaRodada(TROZodIvavuv& Componente, IJanelaFolha& Janela);
