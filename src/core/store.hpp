#pragma once
// fileHandler: the progress store. One small text file "<key>.txt" per key in
// the documents folder, with a cache in front that lives for the run.
#include <functional>
#include <map>
#include <optional>
#include <set>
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
  // `fallback`, which is then written. "true" and "false" read as booleans. A
  // file that cannot be a value (a pipe, a folder, larger than any value) is
  // said once on the console, left as it is and read as `fallback`.
  Value getValue(const std::string& key, const Value& fallback);
  // The key's value as getValue reads it, but nothing is written: a key with
  // no readable file is nothing.
  Value peek(const std::string& key);

  // The numbers a key may hold.
  struct Range {
    double lo, hi;
    bool whole = true;
  };
  // A number kept under `key`, read as getValue reads it. A stored text that is
  // no number, lies outside `range` or is not whole where the range asks it is
  // damaged: it is said once on the console and `fallback` stands for it.
  double getNumber(const std::string& key, double fallback, Range range);
  // Caches the value as given and rewrites the key's file at once.
  void setValue(const std::string& key, const Value& value);

  // Removes what interrupted writes left behind ("<key>.txt.tmp"); run at start-up.
  void removeLeftovers();

  // Console lines go here (a failed write, a key of the wrong form, a damaged value).
  std::function<void(const std::string&)> log;

  // The longest text a stored value may have; anything longer is damage.
  static constexpr size_t kMaxValueBytes = 4096;

 private:
  static Value mapped(const Value& v);
  std::optional<Value> readStored(const std::string& key);
  void sayOnce(const std::string& key, const std::string& line);
  const Files& files_;
  std::map<std::string, Value> cache_;
  std::set<std::string> reported_;  // keys whose damage has been said
};

}  // namespace qv::core
