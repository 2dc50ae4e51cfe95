#pragma once
// Components: objects with an owner, a name and free notification, as the document components and
// their settings expect of the run-time library.
//
// The owner is a plain back reference: a component does not free what it owns through this class
// (ownership is held with std::unique_ptr by whoever creates the object). Free notification links
// two components so that each is told, through Notification(..., opRemove), when the other goes
// away; the link is removed from both sides at that moment.
//
// Two-phase creation. A class whose construction must reach virtual operations of the concrete
// class (a factory of settings groups, a namespace) offers two constructors: a public one that
// builds a complete object of that very class, and a protected one taking `DuasFases` that leaves
// the second phase, `Inicializar()`, to the most-derived class. A descendant calls the protected
// base constructor and runs `Inicializar()` at the end of its own constructor, so the overrides of
// the concrete class are the ones used. A descendant meant to be derived further offers the same
// pair of constructors.
#include <string>
#include <vector>

enum TOperation : int { opInsert, opRemove };

// Tag of the constructors that leave Inicializar() to the most-derived class.
struct TDuasFases {
  explicit TDuasFases() = default;
};
inline constexpr TDuasFases DuasFases{};

class TComponent {
public:
  explicit TComponent(TComponent* AOwner = nullptr) : FOwner(AOwner) {}
  virtual ~TComponent();
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  // The class name that messages show.
  virtual std::string NomeClasse() const { return "TComponent"; }

  TComponent* Owner() const { return FOwner; }

  std::string Name;

  // A component that stands as a property of its owner.
  bool SubComponent() const { return FSubComponent; }
  void SetSubComponent(bool Value) { FSubComponent = Value; }

  // Design mode: components created by a form designer. Never set by the program itself.
  bool Designing() const { return FDesigning; }
  void SetDesigning(bool Value) { FDesigning = Value; }

  // Links this component and AComponent: each is told when the other goes away. Linking twice
  // keeps one link; a null component or the component itself is ignored.
  void FreeNotification(TComponent* AComponent);
  // Removes the link from both sides.
  void RemoveFreeNotification(TComponent* AComponent);

protected:
  // Called on a linked component when the other one is being destroyed (opRemove).
  virtual void Notification(TComponent* AComponent, TOperation Operation);

private:
  void Link(TComponent* AComponent);
  void Unlink(TComponent* AComponent);

  TComponent* FOwner;
  std::vector<TComponent*> FFreeNotifies;
  bool FSubComponent = false;
  bool FDesigning = false;
};
