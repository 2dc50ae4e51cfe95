#pragma once
// The XML reader: reads values out of an XML text by searching for tag texts, without a parser.
// A reading walks down the document by extracting a group at a numbered level (rExtrai), which
// becomes the current group, and then reads fields (rCampo) and attributes (rAtributo) from the
// current group, converting each field by its kind.
//
//   Leitor.Arquivo = resposta;
//   if (!Leitor.rExtrai(1, "retornoProcessamentoLoteEventos").empty()) {
//     if (!Leitor.rExtrai(2, "status").empty())
//       cdResposta = Leitor.rCampo(tcInt, "cdResposta").AsInteger();
//     for (int i = 1; !Leitor.rExtrai(3, "evento", "", i).empty(); ++i)
//       Id = Leitor.rAtributo("Id").AsString();
//   }
//
// Level n is searched inside the group last extracted at level n - 1 (level 0 is Arquivo). The
// levels keep what was extracted at them until overwritten, also across documents; a failed
// extraction keeps its level and empties Grupo.
#include <array>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

#include "framework/pcnConversao.h"
#include "platform/Variants.h"

class TLeitor {
public:
  TLeitor();

  std::string Arquivo;  // the whole XML text
  std::string Grupo;    // the current group: the text last extracted (or assigned by the owner)

  // Arquivo becomes the text of the file: UTF-8 (a byte-order mark is dropped; UTF-16 with a mark
  // is converted), or Windows-1252 when the bytes are no UTF-8; every line ends with CR LF.
  // File errors raise EFileError.
  bool CarregarArquivo(const std::string& CaminhoArquivo);
  // Arquivo becomes the stream's remaining text.
  bool CarregarArquivo(std::istream& Stream);

  // Extracts the item-th group TagInicio ... TagFim (TagFim defaults to TagInicio) from the group
  // held at level nivel - 1, holds it at level nivel and makes it Grupo. Tags are matched
  // exactly (case included); an opening tag may carry attributes or a namespace suffix. Returns
  // Grupo, empty when the group is missing. nivel outside 1 to 10 raises EArgumentOutOfRange.
  //
  // Reading the items of a list one after the other (item 1, 2, 3, ... of the same parent, at
  // levels 2 to 10) continues from where the previous item ended, so a whole list costs one pass
  // over it. Items at level 1 are counted from the start of Arquivo on every call, since the
  // owner may change Arquivo at any time.
  const std::string& rExtrai(int nivel, std::string_view TagInicio, std::string_view TagFim = {},
                             int item = 1);

  // The content of the first element TAG of Grupo (compared without regard to ASCII case),
  // converted by kind:
  //   tcStr  entities decoded, trimmed (text)      tcEsp  trimmed, not decoded (text)
  //   tcInt  the digits only, as an integer        tcDe2..tcDe10  "." or "," as decimal (double)
  //   tcDat, tcDatCFe, tcDatVcto, tcHor, tcHorCFe  a date-time value
  //   tcDatHor, tcDatHorCFe                        a day count (double); a time-zone suffix is ignored
  // An empty or missing field gives the integer 0 (the empty text for tcStr and tcEsp). A date or
  // time that does not exist raises EConvertError; tcBoolStr, tcStrOrig and tcNumStr cannot be
  // read and raise Exception "Tag <TAG> com conteúdo inválido. " + content. With TAGparada, a
  // field that stands after <TAGparada> reads as empty.
  Variant rCampo(TpcnTipoCampo Tipo, std::string_view TAG, std::string_view TAGparada = {});

  // The value of the attribute of Grupo (searched after Tag when Tag is given), entities decoded;
  // the empty text when absent.
  Variant rAtributo(std::string_view Atributo, std::string_view Tag = {});

  // CNPJ, or CPF when there is no CNPJ.
  std::string rCampoCNPJCPF(std::string_view TAGparada = {});

  // Position (from 1) of the last occurrence of SubStr in S; 0 when absent.
  static int PosLast(std::string_view SubStr, std::string_view S) noexcept;

private:
  static constexpr int kNiveis = 11;

  std::string_view TextoNivel(int n) const noexcept {
    return n == 0 ? std::string_view(Arquivo) : std::string_view(FNivel[n]);
  }

  // Where the last list read at a level stopped: after skipping item - 1 closing tags FTagFim of
  // the parent (identified by its generation), the search went on at offset.
  struct Cursor {
    uint64_t geracaoPai = 0;
    std::string tagFim;
    int item = 0;
    size_t offset = 0;
  };

  std::array<std::string, kNiveis> FNivel;  // level 0 is Arquivo itself
  std::array<uint64_t, kNiveis> FGeracao{};  // bumped each time a level is set
  std::array<Cursor, kNiveis> FCursor;
  uint64_t FProximaGeracao = 1;
  // Scratch for search patterns, reused from call to call.
  std::string FFecha, FFechaPrefixo, FAbre;
};
