#pragma once
// The payroll side of the main window: the records imported from the payroll's per-event INI files
// (arrays VetorTS1005 ... and single records RegistroTS1000 ...), the import command, the builders
// that turn the records into the component's events, and the state they share (the period of the
// table-driven runs, the folder of the error files, the folder of the last import).
//
// The window owns one TFolha and keeps its own method names (CarregarArquivosINI, GerarS1000 ...)
// as thin calls into it. TFolha reaches the window only through IJanelaFolha.
//
// Adding an event kind is one line in each table:
//  - its record class in payroll/records/US<code>.h, its array or single record below, and its
//    creation in CriarRegistrosEventos (payroll/import/CarregarArquivosINI.cpp);
//  - its reader LerIniS<code> as a member, and the reader in its row of ArquivosIniPadrao;
//  - its builder GerarS<code> as a member, and the builder in its row of ConstrutoresPadrao
//    (payroll/assembly/GerarEventosSelecionados.cpp).
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "payroll/JanelaFolha.h"
#include "payroll/assembly/BancoFolha.h"
#include "platform/SysUtils.h"

// The record classes (payroll/records/US1000.h ... US2300.h).
class TS1000;
class TS1005;
class TS1010;
class TS1020;
class TS1030;
class TS1035;
class TS1040;
class TS1050;
class TS1060;
class TS1070;
class TS1080;
class TS1200;
class TS1207;
class TS1210;
class TS1299;
class TS2190;
class TS2200;
class TS2205;
class TS2206;
class TS2230;
class TS2250;
class TS2299;
class TS2300;

class TFolha;

// The line between two messages of one error file.
inline constexpr const char* kSeparadorLogErro = "----------------------------------------";

// An owned record. The deleter travels with the pointer, so this header holds arrays of record
// classes it only declares; a record is made (with its deleter) where its class is complete.
template <class T>
using TRegistroFolha = std::unique_ptr<T, void (*)(T*)>;

template <class T>
TRegistroFolha<T> NovoRegistroFolha() {
  return TRegistroFolha<T>(new T(), [](T* p) { delete p; });
}

// A record array of the window (VetorTS1005 ...): element 0 first, each element owned.
template <class T>
using TVetorRegistros = std::vector<TRegistroFolha<T>>;

// A single record of the window (RegistroTS1000 ...): made by Criar, made afresh by Recriar.
template <class T>
class TRegistroUnico {
public:
  void Criar() {
    FNovo = &NovoRegistroFolha<T>;
    FObj = FNovo();
  }
  // A new, empty record in place of the current one (nothing when never created).
  void Recriar() {
    if (FNovo) FObj = FNovo();
  }
  T* get() const { return FObj.get(); }
  T* operator->() const { return FObj.get(); }
  T& operator*() const { return *FObj; }
  explicit operator bool() const { return FObj != nullptr; }

private:
  TRegistroFolha<T> FObj{nullptr, nullptr};
  TRegistroFolha<T> (*FNovo)() = nullptr;
};

// A row of the table of the payroll's per-event files: the file name as the payroll writes it, its
// reader (the path of the file; the number of records read) and the event box the import ticks.
// A row without reader is a file this program does not read yet: it is listed in memoLog.
struct TArquivoIniFolha {
  std::string Arquivo;
  std::function<int(TFolha&, const std::string&)> Leitor;
  std::string Caixa;
};

// A row of the dispatcher: the event box, the builder's name and the builder. A row without
// builder adds nothing.
struct TConstrutorFolha {
  std::string Caixa;
  std::string Nome;
  std::function<void(TFolha&)> Construtor;
};

// The layouts of the eSocial component (esocial/pcesConversaoeSocial.h).
enum TVersaoeSocial : int;

// The layout as the user knows it: "2.04.01", "2.04.02", "2.05.00", "S-1.0".
std::string NomeLeiaute(TVersaoeSocial Versao);
// The event code of an event box ("cbS1030" and "cbs2260" give "S-1030" and "S-2260").
std::string EventoDaCaixa(const std::string& Caixa);
// Whether the layout has the event kind ("S-1030"): the kinds without a schema of that layout in
// the official schema set are not part of it (S-1030 ... S-2400 in S-1.0, S-2221 and S-2245 before
// 2.05.00). Kinds unknown to the table count as present.
bool EventoExisteNoLeiaute(const std::string& Evento, TVersaoeSocial Versao);
// "S-1030 não existe no leiaute S-1.0: não será gerado".
std::string AvisoEventoForaDoLeiaute(const std::string& Evento, TVersaoeSocial Versao);

// The 21 rows of the per-event files in the payroll's order ("S1000.ini" ... "S2299.ini").
std::vector<TArquivoIniFolha> ArquivosIniPadrao();
// The 41 rows of the dispatcher in the order the events are built (cbS1000 ... cbS3000).
std::vector<TConstrutorFolha> ConstrutoresPadrao();

class TFolha {
public:
  explicit TFolha(IJanelaFolha& Janela);
  ~TFolha();
  TFolha(const TFolha&) = delete;
  TFolha& operator=(const TFolha&) = delete;

  IJanelaFolha& Janela() const { return FJanela; }

  // ---- Records ------------------------------------------------------------------------------------
  TRegistroUnico<TS1000> RegistroTS1000;
  TRegistroUnico<TS1005> RegistroTS1005;
  TRegistroUnico<TS1010> RegistroTS1010;
  TRegistroUnico<TS1020> RegistroTS1020;
  TRegistroUnico<TS1030> RegistroTS1030;
  TRegistroUnico<TS1035> RegistroTS1035;
  TRegistroUnico<TS1040> RegistroTS1040;
  TRegistroUnico<TS1050> RegistroTS1050;
  TRegistroUnico<TS1060> RegistroTS1060;
  TRegistroUnico<TS1070> RegistroTS1070;
  TRegistroUnico<TS1080> RegistroTS1080;
  TRegistroUnico<TS1200> RegistroTS1200;
  TRegistroUnico<TS1207> RegistroTS1207;
  TRegistroUnico<TS1210> RegistroTS1210;
  TRegistroUnico<TS2190> RegistroTS2190;
  // Whether "S1000.ini" was read into RegistroTS1000 since the records were last emptied.
  bool RegistroTS1000Lido = false;

  TVetorRegistros<TS1005> VetorTS1005;
  TVetorRegistros<TS1010> VetorTS1010;
  TVetorRegistros<TS1020> VetorTS1020;
  TVetorRegistros<TS1030> VetorTS1030;
  TVetorRegistros<TS1035> VetorTS1035;
  TVetorRegistros<TS1040> VetorTS1040;
  TVetorRegistros<TS1050> VetorTS1050;
  TVetorRegistros<TS1060> VetorTS1060;
  TVetorRegistros<TS1070> VetorTS1070;
  TVetorRegistros<TS1080> VetorTS1080;
  TVetorRegistros<TS1200> VetorTS1200;
  TVetorRegistros<TS1210> VetorTS1210;
  TVetorRegistros<TS1299> VetorTS1299;
  TVetorRegistros<TS2190> VetorTS2190;
  TVetorRegistros<TS2200> VetorTS2200;
  TVetorRegistros<TS2205> VetorTS2205;
  TVetorRegistros<TS2206> VetorTS2206;
  TVetorRegistros<TS2230> VetorTS2230;
  TVetorRegistros<TS2250> VetorTS2250;
  TVetorRegistros<TS2299> VetorTS2299;
  TVetorRegistros<TS2300> VetorTS2300;

  // ---- Shared state -------------------------------------------------------------------------------
  // The MMYY period of the ticked S-1210 run box, taken by "Carregar Arquivo".
  std::string periodo1210;
  // The event files the last S-1210 run saved (empty when it saved none or failed): what the send
  // step of "Gerar e Enviar" sends.
  std::vector<std::string> ArquivosGravados;
  // Folder of the error files: the program's folder with its final "/" (set by
  // CriarRegistrosEventos; tests set their own).
  std::string PastaErro;
  // The folder chosen in the last folder import ("" before the first); the builders' file entries
  // in lbCompactados are made from it.
  std::string PastaImportacao;
  // The name each known file had in that folder: upper-cased table name ("S1000.INI") to the entry
  // as listed ("s1000.ini").
  std::map<std::string, std::string> ArquivosListados;
  // The files of the last folder import that gave no value (upper-cased names, "S2200.INI"): each
  // holds one empty record, which its builder reports instead of building an event.
  std::set<std::string> ArquivosSemValor;
  // The keys the files of the last folder import write otherwise than the key they are read as
  // ("cod|IncCP"): upper-cased file name to "SECTION KEY" (upper-cased) to the key as written.
  std::map<std::string, std::map<std::string, std::string>> ChavesEscritas;
  // Start folder of the folder picker when edtLocalArquivosINI names no existing folder.
  std::string PastaInicialDialogo;
  // Opens the payroll tables; false when they cannot be opened (it has shown its own message).
  // Unset: the tables count as open. UsarBanco() points it at Banco.
  std::function<bool()> ConectarBanco;
  // The payroll's tables: the three connections and the query objects the builders read.
  TBancoFolha Banco;
  // Makes ConectarBanco open Banco on the window's companies folder and company code.
  void UsarBanco();
  // The Id counter of the readers that generate event Ids: one per folder import, so that the Ids of
  // two files never collide.
  int ContadorId = 1;

  // The file table of the import and the dispatcher's rows (tests put their own builders in).
  std::vector<TArquivoIniFolha> ArquivosIni;
  std::vector<TConstrutorFolha> Construtores;

  // ---- Import (payroll/import) --------------------------------------------------------------------
  // Creates the single records and sets PastaErro to the program's folder + "/".
  void CriarRegistrosEventos();
  // "Carregar Arquivo": the period road or the folder road.
  void btnCarregarArquivosClick();
  // The folder import; returns the folder's entries it worked through.
  std::vector<std::string> CarregarArquivosINI();
  // Every entry of the folder (files, folders, links, dangling ones too) except "." and "..", sorted
  // by name without regard to case; a folder that cannot be listed gives an empty list.
  static std::vector<std::string> ListarArquivosPasta(const std::string& Pasta);
  // The 36-character event Id of the employer number, the sequence number and the moment, by the
  // component's identifier with its configured employer kind.
  std::string GerarIdEvento(const std::string& Empregador, int Sequencial, TDateTime DataHora) const;
  // The next generated Id of a reader (the counter then moves on by 1), blanks removed.
  std::string ProximoIdEvento();

  // Readers: the full path of the file; the number of records read.
  int LerIniS1000(const std::string& Caminho);
  int LerIniS1005(const std::string& Caminho);
  int LerIniS1010(const std::string& Caminho);
  int LerIniS1020(const std::string& Caminho);
  int LerIniS1030(const std::string& Caminho);
  // S-1035 and S-1080: flat files (keys under any section) into the single record, which is then
  // also the only element of the array when the file stored any key.
  int LerIniS1035(const std::string& Caminho);
  int LerIniS1040(const std::string& Caminho);
  int LerIniS1050(const std::string& Caminho);
  int LerIniS1060(const std::string& Caminho);
  int LerIniS1070(const std::string& Caminho);
  int LerIniS1080(const std::string& Caminho);
  int LerIniS1200(const std::string& Caminho);
  int LerIniS1210(const std::string& Caminho);
  int LerIniS1299(const std::string& Caminho);
  int LerIniS2190(const std::string& Caminho);
  // The layout in use (the settings' VersaoDF): a reader asks for the keys of a group only where the
  // layout writes it.
  TVersaoeSocial Leiaute() const;
  int LerIniS2200(const std::string& Caminho);
  int LerIniS2206(const std::string& Caminho);
  int LerIniS2230(const std::string& Caminho);
  int LerIniS2250(const std::string& Caminho);
  // Counts the calls of "S2260.ini" (its root lines); stores nothing.
  int LerIniS2260(const std::string& Caminho);
  int LerIniS2299(const std::string& Caminho);

  // ---- Builders (payroll/assembly) ----------------------------------------------------------------
  // Clears the component's events and runs the builder of every ticked box in the dispatcher's order.
  void GerarEventosSelecionados();
  // Progress of a builder: panel 4 "<nome>: <posicao> - de - <ultima>", the bar, the pauses.
  void MostrarProgresso(const std::string& Nome, int Posicao, int Ultima, int PausaFinal);
  // Writes the text as lines (each ended by CR LF) into Pasta + "ArquivosEnviados/" + Tag +
  // "_ddmmyyyy_hhnnss.txt" (the folder created when missing); with an empty Pasta into the program's
  // folder + "Erro" + Tag + ".txt"; an empty Tag is "Log". A file of that name already there (two
  // errors of a tag within one second) is kept: the text is appended after kSeparadorLogErro.
  // EFileError when it cannot be written.
  void GravarLogErro(const std::string& Texto, const std::string& Pasta, const std::string& Tag = "Log");

  void GerarS1000();
  void GerarS1005();
  void GerarS1010();
  // S-1035: one pass over RegistroTS1035, whatever VetorTS1035 holds; no file entry.
  void GerarS1035();
  // S-1080: one event per element of VetorTS1080, filled from that element.
  void GerarS1080();
  void GerarS1020();
  // Pauses 2000 ms before each record.
  void GerarS1030();
  void GerarS1040();
  void GerarS1050();
  void GerarS1060();
  void GerarS1070();
  // S-1200: one event per worker of VetorTS1200 that has pay items.
  void GerarS1200();
  // S-1210: one event per beneficiary of VetorTS1210.
  void GerarS1210();
  // One closing per run, from geralemp and mskFechaPeriodico (not from the imported records). A
  // missing table or closed company connection raises to the caller.
  void GerarS1299();
  // S-2190: the preliminary admissions of VetorTS2190 with a CPF.
  void GerarS2190();
  // S-2200: every admission of VetorTS2200; the job title and CBO from fptabfun.
  void GerarS2200();
  // S-2300 from the payroll tables: every worker of category '11' in fpfuc001. Its errors reach the
  // caller (the events after it are not built).
  void GerarS2300DaFolha();
  void GerarS2206();
  // S-2220 and S-2241 have nothing to build: their boxes add no event, no file entry, no progress.
  void GerarS2220();
  void GerarS2230();
  void GerarS2241();
  void GerarS2250();
  void GerarS2299();

  // The S-1210 runs from the payroll tables, which "Gerar e Enviar" starts in place of the
  // dispatcher when an S-1210 run box is ticked. Each checks the employer number and its period
  // (MMYY, month 01 to 12), builds its events (one per vacation row of the month, or one per
  // employee terminated in the month) and ends as GravarEventosDaRodada says: with events built,
  // they are written, signed, validated and saved, Docs is emptied when "Limpar Pasta Docs" is
  // ticked (never of the files saved nor of the event files beside them), and the employer's older
  // event files are removed from their folder (the
  // program's folder, the settings and schema folders and the home folder are refused); with none
  // built, nothing is saved or removed. ArquivosGravados receives the files saved. A run that
  // fails before the saving deletes nothing. A failure of the run itself is written to an error file
  // ("Erro Envio"), shown and logged, and nothing of the run is saved; a failure of one
  // employee's event drops that event only ("Gerar S1210"). The events are cleared and the
  // selection reset in every case. True when the run ended without failure (also with no event).
  // The vacation run: the rows of FPFUCFER whose dat4 falls in the month of periodo1210.
  bool GerarS1210Ferias();
  // The termination run: the employees of the table "RE" + the MMYY of msk1210Recisao, with the
  // net value of their movement rows.
  bool GerarS1210Recisao();

  // Samples of fixed values (no record, no database), one event each; they refuse to run when the
  // component sends to production.
  void GerarS1202();
  void GerarS1207();
  void GerarS1250();
  void GerarS1260();
  void GerarS1270();
  void GerarS1280();
  void GerarS1295();
  void GerarS1298();
  void GerarS1300();
  void GerarS2205();
  void GerarS2210();
  void GerarS2240();
  void GerarS2260();
  void GerarS2298();
  void GerarS2306();
  void GerarS2399();
  void GerarS2400();
  void GerarS3000();

private:
  // The frame both S-1210 runs share around their body; Periodo is the run's MMYY, already read.
  bool ExecutarRodadaS1210(const std::string& CaixaPeriodo, const std::string& Periodo,
                           const std::function<void(const std::string&)>& Corpo);
  // One vacation event for the current row of qryFucFer (its position Linha, from 1).
  void GerarS1210FeriasTrabalhador(int Sequencial, int Linha, const std::string& Periodo);
  // One termination event for the employee Codigo with the net value of the month.
  void GerarS1210RecisaoTrabalhador(int Sequencial, const std::string& Codigo, double Liquido,
                                    const std::string& Periodo);

  // Empties every array and makes every single record afresh.
  void EsvaziarRegistros();

  IJanelaFolha& FJanela;
};
