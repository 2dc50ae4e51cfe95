/*
 * Checks how components learn of each other's destruction: FreeNotification links two, one is
 * destroyed, and the survivor's recorded list is read.
 */
#include "platform/Components.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class Observador : public TComponent {
public:
  using TComponent::TComponent;
  // Addresses for comparison only: the components they name are being destroyed.
  std::vector<TComponent*> removidos;

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override {
    if (Operation == opRemove) removidos.push_back(AComponent);
  }
};

TEST(Components, OwnerIsABackReferenceOnly) {
  TComponent dono;
  // Declared after dono, so destroyed first, while its owner still exists.
  auto filho = std::make_unique<TComponent>(&dono);
  EXPECT_EQ(filho->Owner(), &dono);
  EXPECT_EQ(dono.Owner(), nullptr);
}

TEST(Components, EachLinkedComponentHearsOfTheOthersDestructionOnce) {
  Observador a;
  auto b = std::make_unique<Observador>();
  b->FreeNotification(&a);
  b->FreeNotification(&a);  // linked once
  // Taken before the reset, after which b.get() is null.
  TComponent* endereco = b.get();
  b.reset();
  ASSERT_EQ(a.removidos.size(), 1u);
  EXPECT_EQ(a.removidos[0], endereco);

  // The link works both ways.
  auto c = std::make_unique<Observador>();
  {
    Observador d;
    c->FreeNotification(&d);
  }
  EXPECT_EQ(c->removidos.size(), 1u);
}

TEST(Components, RemovedLinkIsNotNotified) {
  Observador a;
  {
    Observador b;
    b.FreeNotification(&a);
    // Undone from the opposite side to the call that made the link.
    a.RemoveFreeNotification(&b);
  }
  EXPECT_TRUE(a.removidos.empty());
}

}  // namespace
