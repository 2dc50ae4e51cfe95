#pragma once
// The account of an INI event text (the TLeitorIniEvento members defined in pcesLeitorIniConta.cpp):
// what the event's readers read, what is refused by name, and what is named as not sent. Every line
// of the text ends in one of three places:
//  - read: a section the readers asked for (Marcar), a key they asked for (Texto marks its line);
//  - refused by name, the event not loaded: a section or key given twice with other values
//    (RecusarRepeticoes, when the text is loaded); a section of a group of the event that no reader
//    reached because an item above it is missing or ended its list (SecaoNaoLida), or numbered in a
//    width its group never takes (SecaoDeOutraLargura) (ConferirSecoes, after the reading);
//  - named in the event's alerts as not sent (LinhasNaoLidas, after ConferirSecoes): a key with a
//    value that no reader asked for in a section they read (misspelt, of another layout, or read
//    only under another value of the text), a section with a value that no reader asked for (no
//    reader knows it, another layout spells it so, a group the mode does not read), a line without
//    "=" and a line before the first section; a section numbered with zeros alone that gives a value
//    is named so too (an item of a list counted from 0: no reader spells that number). A section that
//    gives nothing and one whose only value is "FIM" (a list's end) state no fact and get no line.
// The groups each kind's readers ask for, by layout and employer kind, are learnt once by a reading
// of no text and kept (Vocabulario): they tell a section of a group of the event from one no reader
// knows without reading the text again.
#include <cstddef>
#include <string>
#include <string_view>

namespace pcesLeitorIniConta {

// "Evento S-2230, seção [iniAfastamento], chave codMotAfast: " + the fault.
std::string MensagemDaChave(std::string_view Evento, std::string_view Secao, std::string_view Chave,
                            std::string_view Falta);
// The digits that end a section's name (its number).
size_t DigitosFinais(std::string_view s);

}  // namespace pcesLeitorIniConta
