/*
 * Walks the lists in FColecoes, which the concrete group's members fill as they are constructed,
 * and reaches events only through IColecaoEventos. Assinar signs whatever XML the event holds, so
 * Gerar comes first for events filled in by code; nothing here checks that order. Loading goes the
 * other way: the kind found in the text picks the list, and that list creates the event.
 */
#include "esocial/pcesGrupoEventos.h"

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "framework/ZIDiUtil.h"

// The derived group's lists are already destroyed when this runs, so the pointers in FColecoes
// must not be followed here.
TGrupoEventos::~TGrupoEventos() = default;

int TGrupoEventos::Count() const {
  int n = 0;
  for (const IColecaoEventos* c : FColecoes) n += c->Count();
  return n;
}

void TGrupoEventos::Clear() {
  for (IColecaoEventos* c : FColecoes) c->Clear();
}

IColecaoEventos* TGrupoEventos::Colecao(TTipoEvento Tipo) const {
  for (IColecaoEventos* c : FColecoes)
    if (c->TipoEvento() == Tipo) return c;
  return nullptr;
}

void TGrupoEventos::Gerar() {
  for (IColecaoEventos* c : FColecoes) {
    const int n = c->Count();
    for (int i = 0; i < n; ++i) {
      TeSocialEvento* ev = c->Evento(i);
      ev->GerarXML();
      // Data left out because the layout has no place for it: the user reads why in the log.
      const TStringList& semLugar = ev->AlertasLeiaute();
      for (int a = 0; a < semLugar.Count(); ++a) FROZodIvavuv->FazerLog(semLugar[a]);
    }
  }
}

void TGrupoEventos::Assinar() {
  for (IColecaoEventos* c : FColecoes) {
    const int n = c->Count();
    for (int i = 0; i < n; ++i) {
      TeSocialEvento* ev = c->Evento(i);
      // The signed text holds its signature, so the setter only stores it.
      ev->SetXML(ev->Assinar(ev->XML(), c->Tag()));
    }
  }
}

void TGrupoEventos::Validar() {
  for (IColecaoEventos* c : FColecoes) {
    const int n = c->Count();
    for (int i = 0; i < n; ++i) c->Evento(i)->Validar(c->Schema());
  }
}

void TGrupoEventos::SaveToFiles() {
  TConfiguracoeseSocial& conf = *FROZodIvavuv->Configuracoes();
  // Taken once, so a run that crosses midnight still uses one folder.
  const TDateTime data = Now();
  const std::string pasta =
      IncluirBarraFinal(conf.Arquivos()->GetPatheSocial(data, conf.Geral()->IdEmpregador));
  TGeradosCollection& gerados = *FROZodIvavuv->Eventos()->Gerados();

  for (IColecaoEventos* c : FColecoes) {
    const int n = c->Count();
    const std::string codigo = TipoEventoToStr(c->TipoEvento());
    for (int i = 0; i < n; ++i) {
      TeSocialEvento* ev = c->Evento(i);
      const std::string digitos = SomenteDigitos(ev->Id);
      // The index restarts at 0 in each list: it keeps events with equal Ids apart within a kind,
      // as the code does between kinds. Id "ID123" at index 2 gives "123-", the code, then "-2".
      const std::string nome = pasta + digitos + "-" + codigo + "-" + std::to_string(i);
      const platform::FileIdentity id = ev->SaveToFile(nome);

      // Added after the save, so an event whose save raises gets no item.
      TGeradosCollectionItem* g = gerados.New();
      g->Identidade = id;
      g->TipoEvento = c->TipoEvento();
      g->PathNome = nome;
      g->idEvento = digitos;
      g->XML = ev->XMLCompartilhado();
    }
  }
}

bool TGrupoEventos::LoadFromString(const std::string& AXMLString) {
  bool achou = false;
  const TTipoEvento tipo = XMLToTipoEvento(achou, AXMLString);
  if (achou)
    if (IColecaoEventos* c = Colecao(tipo)) c->CarregarXML(AXMLString);
  // Counts the whole group: with two events already held, an unrecognised text adds none and still
  // gives true.
  return Count() > 0;
}

bool TGrupoEventos::LoadFromIni(const std::string& AIniString) {
  bool achou = false;
  const TTipoEvento tipo = IniToTipoEvento(achou, AIniString);
  if (achou)
    if (IColecaoEventos* c = Colecao(tipo)) c->CarregarIni(AIniString);
  return Count() > 0;
}
