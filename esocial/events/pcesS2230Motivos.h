#pragma once
// The rules of S-2230 by which the leave's reason (codMotAfast) and the rectification decide where
// each part of the start goes, by layout: one place for the INI reader, the writer and the payroll
// builder.
#include "esocial/pcesConversaoeSocial.h"

namespace pcesS2230 {

// The parts of the start of a leave (iniAfastamento) whose place the leave's reason (codMotAfast)
// decides, by layout. One rule, read by the INI reader, the writer and the payroll builder, so that
// both roads give the same outcome for the same input.
enum TParteDoMotivo : int {
  pmInfoMesmoMtv,
  pmTpAcidTransito,
  pmInfoAtestado,  // each certificate with its issuer
  pmPerAquis,
  pmInfoCessao,
  pmInfoMandSind,
  pmInfoMandElet
};

// Where a part given goes: sent; refused naming it and the reason (the layout has it, not for this
// reason); or left out and named in the Log (the layout has no such element).
enum TLugarDaParte : int { lpEnviada, lpRecusada, lpSemLugar };

TLugarDaParte LugarDaParte(TParteDoMotivo Parte, tpMotivosAfastamento Motivo, TVersaoeSocial Versao);
// True where the layout requires the part for the reason ("O (se codMotAfast = [14])"): a start of
// that reason without it is refused naming its first required key.
bool ParteExigida(TParteDoMotivo Parte, tpMotivosAfastamento Motivo, TVersaoeSocial Versao);
// The part's element or group name ("infoAtestado").
const char* NomeDaParte(TParteDoMotivo Parte);
// Whether the layout takes the rectification's group (infoRetif) of an event: 2.x always; S-1.0
// "OC ((se {indRetif} = [2]) E (o grupo {iniAfastamento} estiver preenchido); N (nos demais
// casos)". A group given where it has no place is refused naming its key and what excludes it.
bool InfoRetifCabe(tpIndRetificacao IndRetif, bool ComInicio, TVersaoeSocial Versao);

}  // namespace pcesS2230
