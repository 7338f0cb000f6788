#include "engine/platform/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <functional>
#include <limits>
#include <set>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Trace.h"
#include "engine/platform/FileContent.h"
#include "engine/platform/FileLock.h"

namespace engine {

namespace {

using nlohmann::json;

// The file is a JSON object {"version": 1, "entries": [...]}, one entry per key:
//   {"key": K, "kind": "int",   "value": 12}
//   {"key": K, "kind": "float", "value": 0.5, "bits": "3f000000"}   bits are the authority; value
//                                                                   is there for people reading it
//   {"key": K, "kind": "text",  "value": "Ann"}
// JSON carries any UTF-8 text exactly, NUL and control characters included. A key or text that is
// not valid UTF-8 is written as "keyHex" / "valueHex" instead, so any bytes survive.
constexpr int kFormatVersion = 1;

// The most one write() call is given, so that a save of a large store is several calls and a cut
// between any two of them can be tested.
constexpr std::size_t kWriteChunk = 1 << 16;

bool isUtf8(const std::string& text) {
  try {
    (void)json(text).dump();
    return true;
  } catch (const json::type_error&) {
    return false;
  }
}

// The text with every invalid UTF-8 sequence replaced, for places that accept only UTF-8 (the trace).
std::string readable(const std::string& text) {
  if (isUtf8(text)) return text;
  return json::parse(json(text).dump(-1, ' ', false, json::error_handler_t::replace)).get<std::string>();
}

std::string toHex(std::string_view bytes) {
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const char c : bytes) hex += fmt::format("{:02x}", static_cast<unsigned char>(c));
  return hex;
}

std::optional<std::string> fromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
    if (error != std::errc() || end != hex.data() + i + 2) return std::nullopt;
    bytes.push_back(static_cast<char>(value));
  }
  return bytes;
}

std::uint32_t floatBits(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

float floatFromBits(std::uint32_t bits) {
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// A float as a JSON number with its shortest digits, so 0.1f reads 0.1 rather than 0.100000001490116.
json floatJson(float value) {
  if (!std::isfinite(value)) return nullptr;
  // Zero keeps its sign, which the shortest text drops.
  if (value == 0.0f) return static_cast<double>(value);
  const std::string text = text::defaultForm(value);
  double asDouble = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), asDouble);
  return asDouble;
}

void putText(json& entry, const char* field, const char* hexField, const std::string& text) {
  if (isUtf8(text)) {
    entry[field] = text;
  } else {
    entry[hexField] = toHex(text);
  }
}

std::optional<std::string> getText(const json& entry, const char* field, const char* hexField) {
  const auto plain = entry.find(field);
  if (plain != entry.end()) {
    if (!plain->is_string()) return std::nullopt;
    return plain->get<std::string>();
  }
  const auto hex = entry.find(hexField);
  if (hex == entry.end() || !hex->is_string()) return std::nullopt;
  return fromHex(hex->get<std::string>());
}

bool writeAll(int fd, const char* data, std::size_t size, const std::function<void()>& beforeEachCall) {
  while (size > 0) {
    beforeEachCall();
    const ssize_t written = ::write(fd, data, std::min(size, kWriteChunk));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// Parses JSON as a strict reader would: a name repeated inside one object is damage rather than
// "the last one wins", and so is a number too large for a double.
json parseStrictly(const std::string& content, std::string& problem) {
  std::vector<std::set<std::string>> namesPerObject;
  bool repeated = false;
  const json::parser_callback_t callback = [&](int, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::object_start) namesPerObject.emplace_back();
    if (event == json::parse_event_t::object_end) namesPerObject.pop_back();
    if (event == json::parse_event_t::key && !namesPerObject.back().insert(parsed.get<std::string>()).second)
      repeated = true;
    return true;
  };
  json document;
  try {
    document = json::parse(content, callback, false);
  } catch (const json::exception& e) {
    problem = std::string("not valid JSON (") + e.what() + ")";
    return json::value_t::discarded;
  }
  if (document.is_discarded()) {
    problem = content.empty() ? "the file is empty" : "not valid JSON";
  } else if (repeated) {
    problem = "a name is repeated inside an object";
    return json::value_t::discarded;
  }
  return document;
}

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

}  // namespace

PreferenceStore& PreferenceStore::global() {
  static PreferenceStore instance;
  return instance;
}

std::string_view PreferenceStore::kindName(Kind kind) {
  switch (kind) {
    case Kind::Int:
      return "int";
    case Kind::Float:
      return "float";
    case Kind::Text:
      return "text";
    case Kind::None:
      break;
  }
  return "none";
}

PreferenceStore::Kind PreferenceStore::kindFromName(std::string_view name) {
  if (name == "int") return Kind::Int;
  if (name == "float") return Kind::Float;
  if (name == "text") return Kind::Text;
  return Kind::None;
}

bool PreferenceStore::open(const std::filesystem::path& file) {
  file_ = file;
  values_.clear();
  changes_.clear();
  cleared_ = false;
  dirty_ = false;
  changedAt_.reset();
  lastSaveFailed_ = false;

  removeStaleTemporaries();
  const FileContent content = FileContent::read(file_);
  if (content.status == FileContent::Status::Missing) return true;
  if (content.status == FileContent::Status::Unreadable) {
    log::error(
        fmt::format("Cannot read the preferences file {} ({}); starting from defaults and leaving "
                    "the file untouched",
                    file_.string(), content.problem));
    return true;
  }
  std::string problem;
  Values readable;
  auto parsed = parse(content.bytes, problem, &readable);
  if (!parsed) {
    setAside(problem, readable.size());
    // One bad entry must not cost the player every other value: what could be read is kept, and
    // saved again into a file of its own.
    for (const auto& [key, value] : readable) changes_.emplace(key, value);
    dirty_ = !readable.empty();
    values_ = std::move(readable);
    return false;
  }
  values_ = std::move(*parsed);
  return true;
}

const PreferenceStore::Value* PreferenceStore::find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

int PreferenceStore::getInt(std::string_view key, int defaultValue) const {
  const Value* value = find(key);
  const auto* held = value ? std::get_if<std::int32_t>(value) : nullptr;
  return held ? *held : defaultValue;
}

float PreferenceStore::getFloat(std::string_view key, float defaultValue) const {
  const Value* value = find(key);
  const auto* held = value ? std::get_if<float>(value) : nullptr;
  return held ? *held : defaultValue;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
  const Value* value = find(key);
  const auto* held = value ? std::get_if<std::string>(value) : nullptr;
  return held ? *held : std::string(defaultValue);
}

void PreferenceStore::setInt(std::string_view key, int value) {
  store(key, std::int32_t{value});
}

void PreferenceStore::setFloat(std::string_view key, float value) {
  store(key, value);
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
  store(key, std::string(value));
}

void PreferenceStore::addInt(std::string_view key, int amount) {
  const std::int64_t sum = std::int64_t{getInt(key)} + amount;
  setInt(key, static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max())));
}

void PreferenceStore::store(std::string_view key, Value value) {
  if (const Value* old = find(key); old && old->index() == value.index()) {
    // Floats compare by bit pattern: -0 replacing 0 is a change, the same NaN again is not.
    const bool same = std::holds_alternative<float>(value)
                          ? floatBits(std::get<float>(*old)) == floatBits(std::get<float>(value))
                          : *old == value;
    if (same) return;
  }
  changes_.insert_or_assign(std::string(key), value);
  values_.insert_or_assign(std::string(key), std::move(value));
  dirty_ = true;
  json shown = jsonValue(key);
  if (shown.is_string()) shown = readable(shown.get<std::string>());
  trace::event("pref",
               {{"key", readable(std::string(key))}, {"kind", kindName(kindOf(key))}, {"value", shown}});
}

nlohmann::json PreferenceStore::jsonValue(std::string_view key) const {
  const Value* value = find(key);
  if (!value) return nullptr;
  if (const auto* i = std::get_if<std::int32_t>(value)) return *i;
  if (const auto* f = std::get_if<float>(value)) return floatJson(*f);
  return std::get<std::string>(*value);
}

bool PreferenceStore::hasKey(std::string_view key) const {
  return find(key) != nullptr;
}

PreferenceStore::Kind PreferenceStore::kindOf(std::string_view key) const {
  const Value* value = find(key);
  if (!value) return Kind::None;
  if (std::holds_alternative<std::int32_t>(*value)) return Kind::Int;
  if (std::holds_alternative<float>(*value)) return Kind::Float;
  return Kind::Text;
}

std::vector<std::string> PreferenceStore::keys() const {
  std::vector<std::string> result;
  result.reserve(values_.size());
  for (const auto& [key, value] : values_) result.push_back(key);
  return result;
}

void PreferenceStore::deleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  changes_.insert_or_assign(std::string(key), std::nullopt);
  dirty_ = true;
  trace::event("pref", {{"key", readable(std::string(key))}, {"kind", kindName(Kind::None)}});
}

void PreferenceStore::deleteAll() {
  for (const std::string& key : keys()) deleteKey(key);
  changes_.clear();
  cleared_ = true;
  dirty_ = true;
}

bool PreferenceStore::save() {
  if (!dirty_) return true;
  if (!file_.empty()) {
    std::error_code error;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    std::string problem;
    const std::optional<FileLock> lock = FileLock::acquire(lockFile(), problem);
    if (!lock) return saveFailed(problem);
    // Another process may have saved since this store read the file: its keys are kept, and only
    // what this store changed is written over them.
    Values merged;
    const FileContent current = FileContent::read(file_);
    if (current.status == FileContent::Status::Unreadable) {
      return saveFailed(fmt::format("the file cannot be read ({}), so it is kept rather than overwritten",
                                    current.problem));
    }
    if (current.status == FileContent::Status::Read) {
      std::optional<Values> onDisk = parse(current.bytes, problem);
      if (onDisk) {
        merged = std::move(*onDisk);
      } else {
        setAside(problem);
      }
    }
    if (cleared_) merged.clear();
    for (const auto& [key, change] : changes_) {
      if (change) {
        merged.insert_or_assign(key, *change);
      } else {
        merged.erase(key);
      }
    }
    if (!writeFile(serialise(merged))) return false;
    values_ = std::move(merged);
  }
  changes_.clear();
  cleared_ = false;
  dirty_ = false;
  changedAt_.reset();
  return true;
}

void PreferenceStore::flushIfDue(double realNow) {
  if (!dirty_) return;
  if (!changedAt_) {
    changedAt_ = realNow;
    return;
  }
  // Real time adds up in steps (ten of 0.1 s make 0.99999999999999989), hence the tolerance.
  constexpr double kTolerance = 1e-9;
  if (realNow - *changedAt_ < kFlushDelay - kTolerance) return;
  // A failed save is retried a delay later rather than every frame.
  if (!save()) changedAt_ = realNow;
}

std::string PreferenceStore::serialise(const Values& values) {
  json entries = json::array();
  for (const auto& [key, value] : values) {
    json entry = json::object();
    putText(entry, "key", "keyHex", key);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      entry["kind"] = kindName(Kind::Int);
      entry["value"] = *i;
    } else if (const auto* f = std::get_if<float>(&value)) {
      entry["kind"] = kindName(Kind::Float);
      entry["value"] = floatJson(*f);
      entry["bits"] = fmt::format("{:08x}", floatBits(*f));
    } else {
      entry["kind"] = kindName(Kind::Text);
      putText(entry, "value", "valueHex", std::get<std::string>(value));
    }
    entries.push_back(std::move(entry));
  }
  const json document = {{"version", kFormatVersion}, {"entries", std::move(entries)}};
  return document.dump(2) + "\n";
}

std::optional<std::pair<std::string, PreferenceStore::Value>> PreferenceStore::parseEntry(const json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const std::optional<std::string> key = getText(entry, "key", "keyHex");
  const auto kindField = entry.find("kind");
  if (!key || kindField == entry.end() || !kindField->is_string()) return std::nullopt;
  const auto valueField = entry.find("value");
  Value value;
  switch (kindFromName(kindField->get<std::string>())) {
    case Kind::Int: {
      if (valueField == entry.end() || !valueField->is_number_integer()) return std::nullopt;
      // Read as unsigned, a number above the signed 64-bit range would come back negative.
      if (valueField->is_number_unsigned() &&
          valueField->get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
      }
      const auto number = valueField->get<std::int64_t>();
      if (number < std::numeric_limits<std::int32_t>::min() ||
          number > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
      }
      value = static_cast<std::int32_t>(number);
      break;
    }
    case Kind::Float: {
      const auto bitsField = entry.find("bits");
      if (bitsField == entry.end() || !bitsField->is_string()) return std::nullopt;
      const auto bitsText = bitsField->get<std::string>();
      std::uint32_t bits = 0;
      const auto [end, error] = std::from_chars(bitsText.data(), bitsText.data() + bitsText.size(), bits, 16);
      if (bitsText.size() != 8 || error != std::errc() || end != bitsText.data() + bitsText.size()) {
        return std::nullopt;
      }
      value = floatFromBits(bits);
      break;
    }
    case Kind::Text: {
      std::optional<std::string> text = getText(entry, "value", "valueHex");
      if (!text) return std::nullopt;
      value = std::move(*text);
      break;
    }
    case Kind::None:
      return std::nullopt;
  }
  return std::pair{*key, std::move(value)};
}

std::optional<PreferenceStore::Values> PreferenceStore::parse(const std::string& content,
                                                              std::string& problem, Values* readable) {
  // The JSON reader stops at a NUL as if the text ended there; a file we wrote never holds one.
  if (content.find('\0') != std::string::npos) {
    problem = "the file holds a NUL byte";
    return std::nullopt;
  }
  const json document = parseStrictly(content, problem);
  if (document.is_discarded()) return std::nullopt;
  const auto version = document.is_object() ? document.find("version") : document.end();
  if (version == document.end() || !version->is_number_integer() || *version != kFormatVersion) {
    problem = "not a version 1 preferences document";
    return std::nullopt;
  }
  const auto entries = document.find("entries");
  if (entries == document.end() || !entries->is_array()) {
    problem = "no entries";
    return std::nullopt;
  }
  Values values;
  std::set<std::string, std::less<>> repeated;
  std::string firstProblem;
  for (std::size_t index = 0; index < entries->size(); ++index) {
    auto entry = parseEntry((*entries)[index]);
    if (!entry) {
      if (firstProblem.empty()) firstProblem = fmt::format("entry {} is malformed", index);
      continue;
    }
    if (!values.emplace(entry->first, std::move(entry->second)).second) {
      if (firstProblem.empty()) firstProblem = fmt::format("entry {} repeats a key", index);
      repeated.insert(entry->first);
    }
  }
  if (firstProblem.empty()) {
    problem.clear();
    return values;
  }
  problem = firstProblem;
  if (readable) {
    // A key written twice has no value to trust; every other well-formed entry is as it was saved.
    for (const auto& key : repeated) values.erase(key);
    *readable = std::move(values);
  }
  return std::nullopt;
}

bool PreferenceStore::writeFile(const std::string& content) {
  const SaveFault fault = fault_;
  fault_ = SaveFault::None;
  const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : ".";
  // A name of our own per process, so two processes saving into one folder never write into each
  // other's temporary file.
  const std::filesystem::path temporary = file_.string() + ".tmp-" + std::to_string(::getpid());

  const auto fail = [&](std::string_view what, int code) {
    const std::string reason = std::strerror(code);
    ::unlink(temporary.c_str());
    return saveFailed(fmt::format("{} failed ({})", what, reason));
  };
  const auto eachWrite = [&] { aboutToCall("write"); };

  aboutToCall("open");
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("creating " + temporary.string(), errno);
  if (fault == SaveFault::MidWrite) {
    writeAll(fd, content.data(), content.size() / 2, eachWrite);
    ::close(fd);
    return false;
  }
  if (!writeAll(fd, content.data(), content.size(), eachWrite)) {
    const int code = errno;
    ::close(fd);
    return fail("writing", code);
  }
  // The data must be on disk before the rename makes it the file, or a power cut could leave the
  // new name pointing at an empty file.
  aboutToCall("fsync");
  if (::fsync(fd) != 0) {
    const int code = errno;
    ::close(fd);
    return fail("flushing", code);
  }
  aboutToCall("close");
  if (::close(fd) != 0) return fail("closing", errno);
  if (fault == SaveFault::BeforeRename) return false;
  aboutToCall("rename");
  if (::rename(temporary.c_str(), file_.c_str()) != 0) return fail("renaming", errno);
  // The rename itself lives in the folder: flush the folder so the new name survives a power cut.
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    aboutToCall("fsync folder");
    ::fsync(folderFd);
    ::close(folderFd);
  }
  lastSaveFailed_ = false;
  return true;
}

bool PreferenceStore::saveFailed(std::string_view why) {
  // A disk that stays full would repeat the same line every retry; once per run of failures is enough.
  if (!lastSaveFailed_) log::error(fmt::format("Cannot save the preferences to {}: {}", file_.string(), why));
  lastSaveFailed_ = true;
  return false;
}

void PreferenceStore::aboutToCall(std::string_view call) const {
  if (saveCallHook_) saveCallHook_(call);
}

std::filesystem::path PreferenceStore::lockFile() const {
  return file_.string() + ".lock";
}

void PreferenceStore::removeStaleTemporaries() const {
  const std::string prefix = file_.filename().string() + ".tmp-";
  const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : ".";
  const auto temporaries = [&] {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
      if (it->path().filename().string().rfind(prefix, 0) == 0) found.push_back(it->path());
    }
    return found;
  };
  if (temporaries().empty()) return;
  // Every save writes its temporary file while it holds the lock, so with the lock held any
  // temporary file left is one whose save was cut off.
  std::string problem;
  const std::optional<FileLock> lock = FileLock::acquire(lockFile(), problem);
  if (!lock) return;
  std::error_code error;
  for (const std::filesystem::path& stale : temporaries()) std::filesystem::remove(stale, error);
}

void PreferenceStore::setAside(const std::string& problem, std::size_t kept) {
  const std::string base = file_.string() + ".corrupt-" + timestamp();
  std::filesystem::path aside = base;
  std::error_code error;
  for (int n = 2; std::filesystem::exists(aside, error); ++n) aside = base + "-" + std::to_string(n);
  std::filesystem::rename(file_, aside, error);
  const std::string carryOn =
      kept == 0 ? "starting from defaults" : fmt::format("keeping the {} entries that could be read", kept);
  if (error) {
    log::warning(fmt::format("The preferences file {} is damaged ({}) and could not be moved to {} ({}); {}",
                             file_.string(), problem, aside.string(), error.message(), carryOn));
    return;
  }
  log::warning(fmt::format("The preferences file {} is damaged ({}); moved it to {} and {}", file_.string(),
                           problem, aside.string(), carryOn));
}

}  // namespace engine
