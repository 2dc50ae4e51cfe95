/*
 * Keeps every link as two mutual entries, so a component being destroyed can reach its partners
 * and erase itself from their lists.
 */
#include "platform/Components.h"

#include <algorithm>

TComponent::~TComponent() {
  // Every linked component forgets this one before it hears of the removal.
  std::vector<TComponent*> linked;
  // Emptying the member first means a handler that calls RemoveFreeNotification cannot alter the
  // list being looped over.
  linked.swap(FFreeNotifies);
  for (TComponent* other : linked) other->Unlink(this);
  for (TComponent* other : linked) other->Notification(this, opRemove);
}

void TComponent::Link(TComponent* AComponent) {
  if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end())
    FFreeNotifies.push_back(AComponent);
}

void TComponent::Unlink(TComponent* AComponent) {
  // Erases nothing when the component is absent, so removing a link twice is allowed.
  FFreeNotifies.erase(std::remove(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent), FFreeNotifies.end());
}

void TComponent::FreeNotification(TComponent* AComponent) {
  if (AComponent == nullptr || AComponent == this) return;
  Link(AComponent);
  AComponent->Link(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  if (AComponent == nullptr) return;
  Unlink(AComponent);
  AComponent->Unlink(this);
}

void TComponent::Notification(TComponent*, TOperation) {}
