#pragma once
// The XML writer: builds a document as text, one call per group tag (wGrupo) and one per field
// (wCampo). Every field is checked against its size and occurrence rules while it is written;
// each breach becomes a line in ListaDeAlertas instead of an error, so that all problems of a
// document show at once. The owner empties ArquivoFormatoXML before a document and reads it when
// the document is complete; an empty ListaDeAlertas means the document is sound.
//
// Typical use by an event writer:
//
//   Gerador.wGrupo("evtInfoEmpregador Id=\"" + Id + "\"");
//   Gerador.wCampo(tcStr, "", "nmRazao", 1, 100, 1, InfoEmpregador.nmRazao);
//   Gerador.wCampo(tcDat, "", "iniValid", 10, 10, 1, IdePeriodo.IniValid);   // a TDateTime
//   Gerador.wCampo(tcDe2, "", "vrSalFx", 1, 14, 1, Remuneracao.VrSalFx);
//   Gerador.wGrupo("/evtInfoEmpregador");
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/pcnConversao.h"
#include "platform/Classes.h"
#include "platform/Variants.h"

class TGerador;

// Options of the writer, with the defaults it starts with.
class TGeradorOpcoes {
public:
  char DecimalChar = '.';         // decimal separator of decimal fields
  bool SomenteValidar = false;    // check fields and record alerts, write nothing
  bool IdentarXML = false;        // indent tags and end each written line with CR LF
  bool RetirarEspacos = true;     // collapse runs of blanks in field content
  bool RetirarAcentos = true;     // replace accented letters in field content
  int TamanhoIdentacao = 3;       // blanks per indentation depth
  bool SuprimirDecimais = false;  // write whole decimal values without decimals
  bool TagVaziaNoFormatoResumido = true;  // an empty required element as <tag/>
  std::string FormatoAlerta = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";
  std::string QuebraLinha;  // replacement for line breaks inside field content

  // Current indentation depth; only wGrupo changes it.
  int NivelIdentacao() const noexcept { return FNivelIdentacao; }

private:
  friend class TGerador;
  int FNivelIdentacao = 0;
};

class TGerador {
public:
  TGerador();

  std::string ArquivoFormatoXML;              // the XML written so far (only appended to)
  std::string ArquivoFormatoTXT;              // the TXT rendering built through the TXT layout
  TStringList LayoutArquivoTXT;  // TXT layout lines; empty unless a caller fills it
  TStringList ListaDeAlertas;    // alert lines in the order raised (only appended to)
  std::string IDNivel;                        // upper-cased identifier of the last group written
  TGeradorOpcoes Opcoes;
  // Namespace prefix of every tag written ("ns1" or "ns1:" both write <ns1:tag>); empty by default.
  std::string Prefixo;

  // Starts a new document: the text (XML and TXT), the alerts, the last group identifier, the path
  // of open groups and the indentation depth are emptied; the options, the prefix and the TXT
  // layout stay. A writer used for one document after another starts each with this, so that
  // alert paths never carry a former document's groups.
  void Reiniciar();

  // Frees the path of open groups and the scratch buffers once a document is complete, so that a
  // writer kept beside its document holds no memory it no longer needs; the text, the alerts, the
  // options and the prefix stay. The next document starts with Reiniciar.
  void LiberarRascunho();

  // Opens a group, or closes it when TAG begins with "/". TAG may carry attributes after the
  // name (`evtInfoEmpregador Id="ID1..."`). Identar false leaves the indentation depth unchanged
  // (the XML declaration is written so).
  void wGrupo(std::string_view TAG, std::string_view ID = {}, bool Identar = true);

  // Writes one field element of kind Tipo. min and max bound the length (in characters) of the
  // text written; ocorrencias is -1 (skip the field), 0 (optional: nothing is written when the
  // value is empty) or 1 (required: an empty element is written when the value is empty).
  // Problems of size and presence become alert lines; a date or time kind given a value that is
  // no date-time raises EConvertError and writes nothing.
  void wCampo(TpcnTipoCampo Tipo, std::string_view ID, std::string_view TAG, int min, int max,
              int ocorrencias, const Variant& valor, std::string_view Descricao = {},
              bool ParseTextoXML = true, std::string_view Atributo = {});

  // Records one alert line built from Opcoes.FormatoAlerta; a blank Alerta records nothing.
  void wAlerta(std::string_view ID, std::string_view TAG, std::string_view Descricao,
               std::string_view Alerta);

  // Appends the text to ArquivoFormatoXML unchanged.
  void wTexto(std::string_view Texto);

  // Writes ArquivoFormatoXML (fgXML) or ArquivoFormatoTXT (fgTXT) to the file, followed by CR LF,
  // replacing it. File errors raise EFileError.
  bool SalvarArquivo(const std::string& CaminhoArquivo, TpcnFormatoGravacao FormatoGravacao = fgXML);

  // Tax-number fields: the digits of the number, with an alert when its check digits fail.
  void wCampoCNPJCPF(std::string_view ID1, std::string_view ID2, std::string_view CNPJCPF,
                     bool obrigatorio = true, bool PreencheZeros = true);
  void wCampoCNPJ(std::string_view ID, std::string_view CNPJ, int cPais, bool obrigatorio);
  void wCampoCPF(std::string_view ID, std::string_view CPF, int cPais, bool obrigatorio);

  // TXT layout: with an empty LayoutArquivoTXT gtNivel only records IDNivel and the others do
  // nothing.
  void gtNivel(std::string_view ID);
  void gtCampo(std::string_view Tag, std::string_view ConteudoProcessado);
  void gtAjustarRegistros(std::string_view ID);

private:
  // One entry of the path of open groups. The path text is FTagNivel, the concatenation of the
  // entries' texts ("<" + tag as written + ">"). An entry written with attributes is not removed
  // when its group closes (later alert texts show it), but it is replaced when a group of the
  // same name opens again, so the path never grows past the open groups plus one closed entry
  // per element name.
  struct EntradaNivel {
    size_t inicio;   // offset in FTagNivel
    size_t tamanho;  // length of "<...>"
    size_t tamNome;  // length of the element name (up to the first blank)
    bool aberto;     // false once its closing tag was written
  };

  void AbrirNivel(std::string_view T);
  void FecharNivel(std::string_view nome);
  void RemoverEntrada(size_t indice);
  std::string_view NomeEntrada(const EntradaNivel& e) const {
    return std::string_view(FTagNivel).substr(e.inicio + 1, e.tamNome);
  }
  void Identar();
  void MontarNome(std::string_view TAG);  // Prefixo + TAG into FNome

  std::string FTagNivel;
  std::vector<EntradaNivel> FEntradas;

  // Scratch buffers reused from call to call, so that writing a field allocates nothing once
  // they have grown.
  std::string FNome;
  std::string FTexto;
  std::string FAlerta;
};
