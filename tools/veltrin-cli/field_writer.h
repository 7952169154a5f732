// A small streaming writer for the dump command, in one of two styles:
//   Json   an indented JSON document;
//   Lines  one "path = value" line per field (satellites[0].name = Astra), for grep and diff.
// Text fields are byte strings from the receiver: UTF-8 text is written as it is, other bytes
// above 0x7E are escaped one by one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "database/name_charset.h"

namespace cli {

class FieldWriter {
 public:
  enum class Style { Json, Lines };

  FieldWriter(std::FILE* out, Style style) : out_(out), style_(style) {}

  void BeginObject(std::string_view key = {}) { Open(key, '{', false); }
  void EndObject() { Close('}'); }
  void BeginArray(std::string_view key = {}) { Open(key, '[', true); }
  void EndArray() { Close(']'); }

  void Number(std::string_view key, int64_t value) {
    Key(key);
    std::fprintf(out_, "%lld", static_cast<long long>(value));
    EndLine();
  }
  void String(std::string_view key, std::string_view value) {
    Key(key);
    Quoted(value);
    EndLine();
  }
  void Bool(std::string_view key, bool value) {
    Key(key);
    std::fputs(value ? "true" : "false", out_);
    EndLine();
  }
  void Bytes(std::string_view key, const void* data, std::size_t size) {
    BeginArray(key);
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i) Number({}, bytes[i]);
    EndArray();
  }
  void Finish() {
    if (style_ == Style::Json) std::fputc('\n', out_);
  }

 private:
  struct Level {
    bool array;
    size_t count = 0;  // members written so far
    std::string path;  // Lines: the path of this object or array
  };

  void Open(std::string_view key, char bracket, bool array) {
    std::string path = MemberPath(key);
    if (style_ == Style::Json) {
      Key(key);
      std::fputc(bracket, out_);
    } else if (!levels_.empty()) {
      ++levels_.back().count;
    }
    levels_.push_back({array, 0, std::move(path)});
  }
  void Close(char bracket) {
    const bool empty = levels_.back().count == 0;
    levels_.pop_back();
    if (style_ == Style::Lines) return;
    if (!empty) Indent();
    std::fputc(bracket, out_);
  }
  // The path of the next member of the innermost level.
  std::string MemberPath(std::string_view key) const {
    if (levels_.empty()) return std::string(key);
    const Level& level = levels_.back();
    if (level.array) return level.path + "[" + std::to_string(level.count) + "]";
    return level.path.empty() ? std::string(key) : level.path + "." + std::string(key);
  }
  void Key(std::string_view key) {
    if (style_ == Style::Lines) {
      std::fputs(MemberPath(key).c_str(), out_);
      std::fputs(" = ", out_);
      if (!levels_.empty()) ++levels_.back().count;
      return;
    }
    if (!levels_.empty()) {
      if (levels_.back().count++ > 0) std::fputc(',', out_);
      Indent();
    }
    if (!key.empty()) {
      Quoted(key);
      std::fputs(": ", out_);
    }
  }
  void EndLine() {
    if (style_ == Style::Lines) std::fputc('\n', out_);
  }
  void Indent() {
    std::fputc('\n', out_);
    for (std::size_t i = 0; i < levels_.size(); ++i) std::fputs("  ", out_);
  }
  void Quoted(std::string_view text) {
    const bool utf8 = chdb::IsValidUtf8(text);
    std::fputc('"', out_);
    for (unsigned char c : text) {
      if (c == '"' || c == '\\') {
        std::fputc('\\', out_);
        std::fputc(c, out_);
      } else if (c < 0x20 || c == 0x7F || (c > 0x7F && !utf8)) {
        std::fprintf(out_, "\\u%04x", c);
      } else {
        std::fputc(c, out_);
      }
    }
    std::fputc('"', out_);
  }

  std::FILE* out_;
  Style style_;
  std::vector<Level> levels_;
};

}  // namespace cli
