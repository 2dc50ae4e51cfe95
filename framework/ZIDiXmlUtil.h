#pragma once
// Text-level operations on XML documents (no parser): the UTF-8 declaration, element content
// and text between delimiters, character entities, the field-content filter of the XML writer,
// the content decoding of the XML reader, line breaks; and the loader of INI content or INI
// files that every event reader uses.
//
// Texts are UTF-8 (see framework/ZIDiUtil.h); the functions never split a multi-byte character.
#include <string>
#include <string_view>
#include <vector>

#include "platform/IniFiles.h"

// The first 50 bytes, lower-cased, hold "encoding" and, after it, "utf-8".
bool XMLDeclaraUTF8(std::string_view xml);
// The text unchanged when it declares UTF-8; otherwise <?xml version="1.0" encoding="UTF-8"?>
// in front of the text as UTF-8 (an existing declaration of another encoding stays).
std::string AdicionarDeclaracaoXML(std::string_view xml);
// From the first "<?" to the first "?>" after it, both included; empty when either is missing.
std::string ObterDeclaracaoXML(std::string_view xml);
std::string RemoverDeclaracaoXML(std::string_view xml);

// Content of the first element whose name starts with the tag (letter case ignored), or the
// whole element with manterTags. With prefixoPermitido, when nothing is found, the tag is
// looked for once more with the namespace prefix that stands before ":" + tag in the text.
// Empty when not found.
std::string ExtrairConteudoTag(std::string_view texto, std::string_view tag, bool manterTags = false,
                               bool prefixoPermitido = false);
// The text between the first start delimiter and the first end delimiter after it (empty
// without an end delimiter). With incluirDelimitadores both delimiters are included; without an
// end delimiter only its length less one characters from the start delimiter are given.
std::string ExtrairTextoEntre(std::string_view texto, std::string_view inicio, std::string_view fim,
                              bool incluirDelimitadores = false);
// Content after the exact opening tag "<tag>" up to the first "</tag>" after it, or to the end
// of the text when the closing tag is missing. Empty without the opening tag.
std::string LerConteudoElemento(std::string_view xml, std::string_view tag, bool ignorarCaixa);

// Position of the ">" that ends the tag whose "<" stands at `inicio`, skipping quoted attribute
// values; npos when the tag never ends.
size_t FimDaTagInicial(std::string_view texto, size_t inicio) noexcept;

// Encoding: "&", "<", ">", double quote and "'" become "&amp;", "&lt;", "&gt;", "&quot;" and
// "&#39;". Decoding: the bytes read as UTF-8 (or Windows-1252 when utf8 is false), "&amp;"
// decoded first, then the other four, the named accented letters and "&apos;" (so "&amp;lt;"
// gives "<").
std::string TratarEntidadesXML(std::string_view texto, bool decodificar = false, bool utf8 = true);
// Every occurrence of the part replaced (exact case); the text unchanged without one.
std::string SubstituirSeContem(std::string_view texto, std::string_view parte, std::string_view substituto);
// CR LF and CR become LF, then every LF becomes the replacement (an empty one removes the line
// breaks); a blank text stays as it is.
std::string TrocarQuebrasDeLinha(std::string_view texto, std::string_view substituto);
// The XML writer's field filter: accents removed (optional), characters outside Windows-1252
// replaced, XML special characters encoded, runs of blanks collapsed (optional), line breaks
// replaced (optional), trimmed.
std::string FiltrarTextoXML(bool retirarEspacos, std::string_view texto, bool retirarAcentos,
                            bool substituirQuebras, std::string_view quebraLinha);
// The XML reader's content decoding: a CDATA section is unwrapped (its first "<![CDATA[" and
// first "]]>" removed, nothing decoded); otherwise the five basic entities ("&amp;" first) and
// the numeric character references (&#xHHHH; and &#NNNN;, each one Unicode character written
// as UTF-8) are decoded. The result is trimmed.
std::string DecodificarConteudoXML(std::string_view texto);

bool TextoEhXML(std::string_view texto);           // holds "<" and ">"
bool TextoEhIni(std::string_view texto);           // holds "[", "]" and "=" anywhere
bool TextoEhNomeDeArquivo(std::string_view texto);  // not empty, not XML, not INI, under 255 characters
// "\x" followed by two hexadecimal digits becomes the Windows-1252 character of that byte
// ("\x41" gives "A", "\x0D\x0A" a line break); other "\x" stay.
// With Escapados, one flag per byte of the result: whether an escape gave it (empty when the text
// holds no escape).
std::string DecodificarEscapesIni(std::string_view texto, std::vector<bool>* Escapados = nullptr);
// INI content (escapes decoded) or the name of an INI file replaces the INI object's content.
// Raises Exception "String INI informada não é válida." for a text that is neither, and
// "Arquivo: <name> não encontrado." for a missing file; file read errors pass unchanged.
void CarregarIniTextoOuArquivo(const std::string& iniOuArquivo, TMemIniFile& ini);
