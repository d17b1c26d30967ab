#pragma once
// fileHandler: the progress store. One small text file "<key>.txt" per key in
// the documents folder, with a cache in front that lives for the run.
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/services.hpp"

namespace qv::core {

// Nothing, a boolean, a number or a text, as callers see a stored value.
using Value = std::variant<std::monostate, bool, double, std::string>;

// The text form a value is stored as: "true"/"false", a number's shortest
// decimal text (integers without a point, fractions to 14 significant digits).
std::string textForm(const Value& v);
// A value as a number: numbers as they are, texts that read as numbers, else `fallback`.
double toNumber(const Value& v, double fallback = 0);
bool isTrue(const Value& v);  // the boolean true (the text "true" already reads as true)
// Keys are letters, digits and underscores only: they become file names.
bool validKey(const std::string& key);

class FileHandler {
 public:
  explicit FileHandler(const Files& files);

  // The key's value: from the cache, else from its file (read once a run), else
  // `fallback`, which is then written. "true" and "false" read as booleans.
  Value getValue(const std::string& key, const Value& fallback);
  // Caches the value as given and rewrites the key's file at once.
  void setValue(const std::string& key, const Value& value);

  // Console lines go here (a failed write, a key of the wrong form).
  std::function<void(const std::string&)> log;

 private:
  static Value mapped(const Value& v);
  const Files& files_;
  std::map<std::string, Value> cache_;
};

}  // namespace qv::core
