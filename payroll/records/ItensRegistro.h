#pragma once
// What the record units with repeated groups share: a new, empty entry appended to an owning list.
#include <memory>

#include "framework/ZODaZeze.h"

template <class T>
T& NovoItemRegistro(TZIDiObjectList<T>& Lista) {
  return *Lista[Lista.Add(std::make_unique<T>())];
}
