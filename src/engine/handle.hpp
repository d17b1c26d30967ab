#pragma once
// Ownership: a parent owns its children; everyone else holds a Ref, which
// knows when its object is gone. An Owner is anything whose end should end a
// timer or a callback: a display object, or a scene while it is shown.
#include <memory>

namespace qv {

using Owner = std::weak_ptr<const void>;

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::shared_ptr<T> p) : p_(p) {}  // NOLINT: implicit on purpose
  Ref(std::weak_ptr<T> p) : p_(std::move(p)) {}
  template <class U>
  Ref(const Ref<U>& o) : p_(o.weak()) {}  // NOLINT: upcast

  T* get() const { return p_.lock().get(); }  // the parent keeps it alive
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return !p_.expired(); }
  bool alive() const { return !p_.expired(); }
  std::weak_ptr<T> weak() const { return p_; }
  Owner owner() const { return p_; }
  void reset() { p_.reset(); }
  friend bool operator==(const Ref& a, const Ref& b) { return !a.p_.owner_before(b.p_) && !b.p_.owner_before(a.p_); }

 private:
  std::weak_ptr<T> p_;
};

// A token that lives while something lasts; Owners made from it expire with it.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>()) {}
  Owner owner() const { return token_; }
  void end() { token_.reset(); }
  void renew() { token_ = std::make_shared<char>(); }
  bool alive() const { return token_ != nullptr; }

 private:
  std::shared_ptr<char> token_;
};

}  // namespace qv
