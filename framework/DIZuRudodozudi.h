#pragma once
// The fiscal integrator component that a document component can be attached to. The program
// attaches none; the document component only keeps the reference and drops it when the
// integrator goes away.
#include <string>

#include "platform/Components.h"

class TDIZuRudodozudi : public TComponent {
public:
  using TComponent::TComponent;
  std::string NomeClasse() const override { return "TDIZuRudodozudi"; }
};
