#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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
// file or the new one, never a mix. Several processes may share the file (the game and `turfmark
// prefs`): a save takes a lock beside the file, reads it again and writes only the keys this store
// changed over what it found, so no process loses another's keys.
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
  // an empty store; a damaged one is moved aside (logged) and the store starts with the entries of it
  // that are well formed (none when the document itself is broken), saved again soon. A file that
  // cannot be read (permissions, an I/O error, not a regular file) is left where it is and the store
  // starts empty; saves refuse to replace it while it stays unreadable. Temporary files of saves
  // that were cut off are removed. Returns false only for a damaged file.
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
  // Adds to the whole number under the key (0 when missing or of another kind), stopping at the
  // limits of an int rather than wrapping round: counters of goals or loads never turn negative.
  void addInt(std::string_view key, int amount);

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

  // Writes the unsaved changes now, merged over what the file holds; true when the file holds them
  // afterwards. The store then holds the merged contents.
  bool save();
  // Saves once an unsaved change has waited kFlushDelay; the frame loop calls this every frame with
  // the real time. A change is timed from the first call that sees it.
  void flushIfDue(double realNow);
  // True while some change has not reached the file.
  bool dirty() const { return dirty_; }
  // True while the last save could not reach the file (a folder that cannot be written, a full disk).
  bool saveFailing() const { return lastSaveFailed_; }

  // Makes the next save stop at the given point, as if the process died there.
  void injectSaveFault(SaveFault fault) { fault_ = fault; }
  // Called with the call's name ("open", "write", "fsync", "close", "rename", "fsync folder") before
  // each system call of a save that changes the disk, so a test can end the process at any of them.
  void setSaveCallHook(std::function<void(std::string_view call)> hook) { saveCallHook_ = std::move(hook); }

  // The name of a kind as the file, the trace and the command line write it: "int", "float", "text".
  static std::string_view kindName(Kind kind);
  // The kind a name stands for; Kind::None for any other text.
  static Kind kindFromName(std::string_view name);

 private:
  using Value = std::variant<std::int32_t, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  const Value* find(std::string_view key) const;
  void store(std::string_view key, Value value);
  static std::string serialise(const Values& values);
  // The entries of a saved document; empty with `problem` set when it is damaged. A damaged document
  // whose outline is sound still gives its well-formed entries in `readable`, when asked for them.
  static std::optional<Values> parse(const std::string& content, std::string& problem,
                                     Values* readable = nullptr);
  // One entry's key and value; empty when it is malformed.
  static std::optional<std::pair<std::string, Value>> parseEntry(const nlohmann::json& entry);
  std::filesystem::path lockFile() const;
  void removeStaleTemporaries() const;
  bool writeFile(const std::string& content);
  bool saveFailed(std::string_view why);
  void aboutToCall(std::string_view call) const;
  // Moves a damaged file aside and says so, with how many of its entries were kept.
  void setAside(const std::string& problem, std::size_t kept = 0);

  Values values_;
  // The keys set (a value) or deleted (none) since the last save, written over the file's keys.
  std::map<std::string, std::optional<Value>, std::less<>> changes_;
  // deleteAll() since the last save: the file's other keys go too.
  bool cleared_ = false;
  std::filesystem::path file_;
  bool dirty_ = false;
  std::optional<double> changedAt_;
  bool lastSaveFailed_ = false;
  SaveFault fault_ = SaveFault::None;
  std::function<void(std::string_view)> saveCallHook_;
};

}  // namespace engine
