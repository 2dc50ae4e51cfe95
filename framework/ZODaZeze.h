#pragma once
// The object list under every collection of the system, and the list of HTTP header lines.
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Classes.h"
#include "platform/SysUtils.h"

// An ordered list of objects that, when created with FreeObjects true, owns them: an object
// that leaves the list by Clear, Delete, Remove or replacement is freed, and so is every object
// still in it when the list goes away. Extract takes an object out without freeing it.
// Sort marks the list as sorted; Add and Insert mark it unsorted; FindObject searches a sorted
// list only. Comparers answer a negative number, zero or a positive number.
template <class T>
class TZIDiObjectList {
public:
  explicit TZIDiObjectList(bool FreeObjects = true) : ownsObjects_(FreeObjects) {}
  virtual ~TZIDiObjectList() { ReleaseAll(); }
  TZIDiObjectList(const TZIDiObjectList&) = delete;
  TZIDiObjectList& operator=(const TZIDiObjectList&) = delete;

  bool OwnsObjects() const { return ownsObjects_; }
  bool IsSorted() const { return fIsSorted; }
  int Count() const { return static_cast<int>(items_.size()); }

  // Appends the object (the list takes it over when it owns its objects); returns its index.
  int Add(T* AObject) {
    items_.emplace_back(AObject);
    fIsSorted = false;
    return Count() - 1;
  }
  template <class U>
  int Add(std::unique_ptr<U> AObject) {
    RequireOwnership();
    return Add(static_cast<T*>(AObject.release()));
  }

  // Index from 0 to Count; EArgumentOutOfRange otherwise.
  void Insert(int Index, T* AObject) {
    if (Index < 0 || Index > Count()) throw EArgumentOutOfRange();
    items_.emplace(items_.begin() + Index, AObject);
    fIsSorted = false;
  }
  template <class U>
  void Insert(int Index, std::unique_ptr<U> AObject) {
    RequireOwnership();
    if (Index < 0 || Index > Count()) throw EArgumentOutOfRange();
    Insert(Index, static_cast<T*>(AObject.release()));
  }

  // Reading or replacing an index outside 0 .. Count-1 raises EArgumentOutOfRange.
  T* GetItem(int Index) const {
    CheckIndex(Index);
    return items_[static_cast<size_t>(Index)].get();
  }
  T* operator[](int Index) const { return GetItem(Index); }
  T* Items(int Index) const { return GetItem(Index); }
  // Replaces the object at the index, freeing the replaced one when the list owns its objects.
  void SetItem(int Index, T* AObject) {
    CheckIndex(Index);
    auto& slot = items_[static_cast<size_t>(Index)];
    if (slot.get() == AObject) return;
    if (ownsObjects_) slot.reset(AObject);
    else {
      (void)slot.release();
      slot.reset(AObject);
    }
  }
  template <class U>
  void SetItem(int Index, std::unique_ptr<U> AObject) {
    RequireOwnership();
    CheckIndex(Index);
    SetItem(Index, static_cast<T*>(AObject.release()));
  }

  int IndexOf(const T* AObject) const {
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i].get() == AObject) return static_cast<int>(i);
    return -1;
  }

  void Delete(int Index) {
    CheckIndex(Index);
    auto it = items_.begin() + Index;
    if (!ownsObjects_) (void)it->release();
    items_.erase(it);
  }
  // Removes the object (freeing it when owned); returns its former index, -1 when absent.
  int Remove(T* AObject) {
    int i = IndexOf(AObject);
    if (i >= 0) Delete(i);
    return i;
  }
  // Takes the object out without freeing it: for an owning list the caller now owns it.
  // nullptr when the object is not in the list.
  T* Extract(T* AObject) {
    int i = IndexOf(AObject);
    if (i < 0) return nullptr;
    T* p = items_[static_cast<size_t>(i)].release();
    items_.erase(items_.begin() + i);
    return p;
  }
  // The owning form of Extract.
  std::unique_ptr<T> ExtractOwned(T* AObject) {
    RequireOwnership();
    return std::unique_ptr<T>(Extract(AObject));
  }

  // Removes every object, freeing them when the list owns its objects.
  virtual void Clear() { ReleaseAll(); }

  // Clear, then every object of the source, in order, with Add. The two lists then share the
  // objects, so at most one of them may own them.
  void Assign(const TZIDiObjectList& ObjectListSource) {
    if (&ObjectListSource == this) return;
    if (ownsObjects_ && ObjectListSource.ownsObjects_ && ObjectListSource.Count() > 0)
      throw Exception("Lista de Objetos: as duas listas seriam donas dos mesmos objetos");
    Clear();
    for (const auto& p : ObjectListSource.items_) Add(p.get());
  }

  // Sorts with the comparer (a stable sort) and marks the list as sorted.
  template <class Comparer>
  void Sort(Comparer AComparer) {
    std::stable_sort(items_.begin(), items_.end(), [&](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) {
      return AComparer(a.get(), b.get()) < 0;
    });
    fIsSorted = true;
  }

  // Binary search for Item in the sorted list: the index of the first item equal to it; when
  // none is and Nearest is set, the index where it would be inserted; else -1.
  template <class Comparer>
  int FindObject(const T* Item, Comparer AComparer, bool Nearest) const {
    if (!fIsSorted) throw Exception("Lista de Objetos não foi ordenada por chamada ao método \"Sort\"");
    int low = 0, high = Count() - 1, result = -1;
    while (result == -1 && high >= low) {
      int middle = (low + high) / 2;
      int c = AComparer(Item, items_[static_cast<size_t>(middle)].get());
      if (c < 0) high = middle - 1;
      else if (c > 0) low = middle + 1;
      else result = middle;
    }
    if (result >= 0) {
      while (result > low && AComparer(Item, items_[static_cast<size_t>(result - 1)].get()) == 0) --result;
      return result;
    }
    return Nearest ? low : -1;
  }

  // Iteration over the objects: for (T* item : list).
  class const_iterator {
  public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = T* const*;
    using reference = T*;
    explicit const_iterator(typename std::vector<std::unique_ptr<T>>::const_iterator it) : it_(it) {}
    T* operator*() const { return it_->get(); }
    const_iterator& operator++() {
      ++it_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator r = *this;
      ++it_;
      return r;
    }
    bool operator==(const const_iterator& o) const { return it_ == o.it_; }
    bool operator!=(const const_iterator& o) const { return it_ != o.it_; }

  private:
    typename std::vector<std::unique_ptr<T>>::const_iterator it_;
  };
  const_iterator begin() const { return const_iterator(items_.begin()); }
  const_iterator end() const { return const_iterator(items_.end()); }

protected:
  bool fIsSorted = false;

private:
  void CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count()) throw EArgumentOutOfRange();
  }
  void RequireOwnership() const {
    if (!ownsObjects_) throw Exception("Lista de Objetos: a lista não é dona dos seus objetos");
  }
  void ReleaseAll() {
    if (!ownsObjects_)
      for (auto& p : items_) (void)p.release();
    items_.clear();
  }

  std::vector<std::unique_ptr<T>> items_;
  bool ownsObjects_;
};

// HTTP header lines "Name: value", looked up by the beginning of the line.
class THttpHeader : public TStringList {
public:
  // The first line that begins with the text (exact case: "Content" also finds
  // "Content-Type"); -1 when none.
  int GetHeaderIndex(std::string_view AHeader) const;
  // The text after the first ":" of that line, trimmed; "" when there is none.
  std::string GetHeaderValue(std::string_view AHeader) const;
  std::string GetHeaderValue(int AIndex) const;
  // "Header: value" replaces the line that GetHeaderIndex finds, or is appended; returns its index.
  int AddHeader(std::string_view AHeader, std::string_view AValue);
};

// Receiver of a component's log lines: it sets Tratado when it took care of the line (the
// component then neither shows nor raises anything for it).
using TZIDiGravarLog = std::function<void(const std::string& ALogLine, bool& Tratado)>;
