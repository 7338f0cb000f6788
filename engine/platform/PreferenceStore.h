#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The player's stored values: whole numbers, reals and texts by case-sensitive key. Kept in memory
// and written to one file atomically and durably, so a crash or power cut leaves either the old
// file or the new one, never a mix.
class PreferenceStore {
 public:
  // What a key holds.
  enum class Kind { None, Int, Float, Text };

  // A point where a save can be cut off, as if the process died there; for tests of crash safety.
  enum class SaveFault {
    None,
    // Half of the new content is in the temporary file, which is never renamed.
    MidWrite,
    // All of the new content is in the temporary file, which is never renamed.
    BeforeRename,
  };

  // How long a change may wait in memory before flushIfDue() writes it, in seconds of real time.
  static constexpr double kFlushDelay = 1.0;

  // An empty store that keeps its values in memory only until open() gives it a file.
  PreferenceStore() = default;
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // The store the game uses.
  static PreferenceStore& global();

  // Replaces the contents with those of this file and saves to it from now on. A missing file gives
  // an empty store; a damaged one is moved aside (logged) and the store starts empty. Returns false
  // only for a damaged file.
  bool open(const std::filesystem::path& file);
  // The file the store saves to; empty when it has none.
  const std::filesystem::path& file() const { return file_; }

  // The whole number under the key; the default when the key is missing or holds another kind.
  int getInt(std::string_view key, int defaultValue = 0) const;
  // The real under the key; the default when the key is missing or holds another kind.
  float getFloat(std::string_view key, float defaultValue = 0.0f) const;
  // The text under the key; the default when the key is missing or holds another kind.
  std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
  // Stores a whole number, replacing whatever the key held, of any kind.
  void setInt(std::string_view key, int value);
  // Stores a real, replacing whatever the key held, of any kind.
  void setFloat(std::string_view key, float value);
  // Stores a text, replacing whatever the key held, of any kind.
  void setString(std::string_view key, std::string_view value);

  // True when the key holds a value of any kind.
  bool hasKey(std::string_view key) const;
  // Kind::None for a key that is not stored.
  Kind kindOf(std::string_view key) const;
  // The value as JSON: a number (a float with its shortest digits, null if not finite), the text, or
  // null for a key that is not stored. Texts are returned as stored, even when not valid UTF-8.
  nlohmann::json jsonValue(std::string_view key) const;
  // Every stored key in byte order.
  std::vector<std::string> keys() const;
  // Removes the key and its value.
  void deleteKey(std::string_view key);
  // Removes every key.
  void deleteAll();

  // Writes the unsaved changes now; true when the file holds the store's contents afterwards.
  bool save();
  // Saves once an unsaved change has waited kFlushDelay; the frame loop calls this every frame with
  // the real time. A change is timed from the first call that sees it.
  void flushIfDue(double realNow);
  // True while some change has not reached the file.
  bool dirty() const { return dirty_; }

  // Makes the next save stop at the given point, as if the process died there.
  void injectSaveFault(SaveFault fault) { fault_ = fault; }

  // The name of a kind as the file, the trace and the command line write it: "int", "float", "text".
  static std::string_view kindName(Kind kind);
  // The kind a name stands for; Kind::None for any other text.
  static Kind kindFromName(std::string_view name);

 private:
  using Value = std::variant<std::int32_t, float, std::string>;

  const Value* find(std::string_view key) const;
  void store(std::string_view key, Value value);
  std::string serialise() const;
  std::optional<std::map<std::string, Value, std::less<>>> parse(const std::string& content,
                                                                 std::string& problem) const;
  bool writeFile(const std::string& content);
  void setAside(const std::string& problem);

  std::map<std::string, Value, std::less<>> values_;
  std::filesystem::path file_;
  bool dirty_ = false;
  std::optional<double> changedAt_;
  bool lastSaveFailed_ = false;
  SaveFault fault_ = SaveFault::None;
};

}  // namespace engine
