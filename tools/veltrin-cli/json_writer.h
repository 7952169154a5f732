// A small streaming JSON writer for the dump command. Text fields are byte strings from the
// receiver; bytes above 0x7F are written as the Latin-1 characters they stand for.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "database/name_charset.h"

namespace cli {

class JsonWriter {
 public:
  explicit JsonWriter(std::FILE* out) : out_(out) {}

  void BeginObject(std::string_view key = {}) { Open(key, '{'); }
  void EndObject() { Close('}'); }
  void BeginArray(std::string_view key = {}) { Open(key, '['); }
  void EndArray() { Close(']'); }

  void Number(std::string_view key, int64_t value) {
    Key(key);
    std::fprintf(out_, "%lld", static_cast<long long>(value));
  }
  void String(std::string_view key, std::string_view value) {
    Key(key);
    Quoted(value);
  }
  void Bool(std::string_view key, bool value) {
    Key(key);
    std::fputs(value ? "true" : "false", out_);
  }
  void Bytes(std::string_view key, const void* data, std::size_t size) {
    BeginArray(key);
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i) Number({}, bytes[i]);
    EndArray();
  }
  void Finish() { std::fputc('\n', out_); }

 private:
  void Open(std::string_view key, char bracket) {
    Key(key);
    std::fputc(bracket, out_);
    first_.push_back(true);
  }
  void Close(char bracket) {
    const bool empty = first_.back();
    first_.pop_back();
    if (!empty) Indent();
    std::fputc(bracket, out_);
  }
  void Key(std::string_view key) {
    if (!first_.empty()) {
      if (!first_.back()) std::fputc(',', out_);
      first_.back() = false;
      Indent();
    }
    if (!key.empty()) {
      Quoted(key);
      std::fputs(": ", out_);
    }
  }
  void Indent() {
    std::fputc('\n', out_);
    for (std::size_t i = 0; i < first_.size(); ++i) std::fputs("  ", out_);
  }
  // UTF-8 text is written as it is; other bytes above 0x7E are escaped one by one.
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
  std::vector<bool> first_;
};

}  // namespace cli
