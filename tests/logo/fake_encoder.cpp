// A stand-in for the encoder library in the conversion tests. Each call appends what it was
// given to "fake_encoder_calls.txt" and writes an output of the size that the next entry of
// "fake_encoder_sizes.txt" names (the last entry repeats; -1 writes no output at all).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Calls made so far: the number of calls already in the log.
int CallsLogged() {
  std::ifstream in("fake_encoder_calls.txt");
  int calls = 0;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("call ", 0) == 0) ++calls;
  return calls;
}

long SizeForCall(int call) {
  std::ifstream in("fake_encoder_sizes.txt");
  std::vector<long> sizes;
  for (long size; in >> size;) sizes.push_back(size);
  if (sizes.empty()) return 1000;
  return sizes[std::min<size_t>(static_cast<size_t>(call), sizes.size() - 1)];
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int mpeg2enc(char** params, const char* outputPath) {
  const int call = CallsLogged();
  std::ofstream log("fake_encoder_calls.txt", std::ios::app);
  log << "call " << call << "\n";
  for (int i = 0; i < 55; ++i) log << "[" << params[i] << "]\n";
  log << "output [" << outputPath << "]\n";
  log << "shared " << (params[14] == params[30] && params[15] == params[31] ? 1 : 0) << "\n";

  const long size = SizeForCall(call);
  if (size < 0) return 1;
  FILE* out = std::fopen(outputPath, "wb");
  if (!out) return 1;
  for (long i = 0; i < size; ++i) std::fputc(static_cast<int>((i * 31 + call) & 0xFF), out);
  std::fclose(out);
  return 0;
}
