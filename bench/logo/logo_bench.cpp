// Run: build/bin/logo_bench. Works in a temporary folder of its own; the encoder plugin is
// found next to the program. The ffmpeg case is skipped when ffmpeg is not installed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/logo/test_files.h"
#include "upgrade/logo/convert_logo.h"
#include "upgrade/logo/ycbcr_conversion.h"

namespace {

class NoPrompts : public Prompts {
 public:
  void message(const std::string& text, const std::string&, PromptIcon) override { lastMessage = text; }
  bool askYesNo(const std::string&, const std::string&, PromptIcon) override { return false; }
  std::optional<std::string> askOpenPath(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<std::string> askSavePath(const std::string&, const std::string&) override { return std::nullopt; }
  std::string lastMessage;
};

// Sends standard output (the conversion's "Conversion OK") to /dev/null while it lives;
// the benchmark's own report goes there too, so it is restored at once.
class QuietStdout {
 public:
  QuietStdout() : saved_(::dup(STDOUT_FILENO)) {
    std::fflush(stdout);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(null, STDOUT_FILENO);
    ::close(null);
  }
  ~QuietStdout() {
    std::fflush(stdout);
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
  }

 private:
  int saved_;
};

// A fresh temporary working folder holding the two pictures, entered once.
void EnterWorkFolder() {
  static const bool entered = [] {
    char pattern[] = "/tmp/logo_bench.XXXXXX";
    if (!::mkdtemp(pattern)) std::abort();
    std::filesystem::current_path(pattern);
    logo_test::WriteBytes("gradient.bmp", logo_test::Bmp24(720, 576, logo_test::GradientPicture(720, 576)));
    logo_test::WriteBytes("detailed.bmp", logo_test::Bmp24(720, 576, logo_test::DetailedPicture(720, 576)));
    return true;
  }();
  (void)entered;
}

void BM_ColourConversion(benchmark::State& state) {
  logo::RgbPicture picture{720, 576, logo_test::DetailedPicture(720, 576)};
  const logo::BgrBottomUp bgr = logo::ToBottomUpBgr(picture);
  for (auto _ : state) benchmark::DoNotOptimize(logo::ConvertToYcbcr420(bgr));
}
BENCHMARK(BM_ColourConversion)->Unit(benchmark::kMillisecond);

void WholeConversion(benchmark::State& state, const char* picture) {
  EnterWorkFolder();
  NoPrompts prompts;
  for (auto _ : state) {
    QuietStdout quiet;
    const bool ok = logo::ConvertLogo(picture, 0, prompts);
    if (!ok) {
      state.SkipWithError(("conversion failed: " + prompts.lastMessage).c_str());
      break;
    }
  }
  state.counters["logo_bytes"] = static_cast<double>(std::filesystem::file_size("logo.bin"));
}
void BM_WholeConversionGradient(benchmark::State& state) { WholeConversion(state, "gradient.bmp"); }
void BM_WholeConversionDetailed(benchmark::State& state) { WholeConversion(state, "detailed.bmp"); }
BENCHMARK(BM_WholeConversionGradient)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeConversionDetailed)->Unit(benchmark::kMillisecond);

// The reference: the ffmpeg command encoding the same "logo0.yuv" to one MPEG-2 frame.
void FfmpegEncode(benchmark::State& state, const char* picture) {
  EnterWorkFolder();
  NoPrompts prompts;
  bool converted;
  {
    QuietStdout quiet;
    converted = logo::ConvertLogo(picture, 0, prompts);  // leaves that picture's logo0.yuv
  }
  if (!converted) {
    state.SkipWithError("conversion failed");
    return;
  }
  if (std::system("ffmpeg -version >/dev/null 2>&1") != 0) {
    state.SkipWithError("ffmpeg not installed");
    return;
  }
  for (auto _ : state) {
    const int rc = std::system(
        "ffmpeg -v error -y -f rawvideo -pix_fmt yuv420p -s 720x576 -r 25 -i logo0.yuv "
        "-frames:v 1 -c:v mpeg2video -b:v 2985000 -aspect 4:3 ffmpeg.m2v");
    if (rc != 0) {
      state.SkipWithError("ffmpeg failed");
      break;
    }
  }
}
void BM_FfmpegCommandGradient(benchmark::State& state) { FfmpegEncode(state, "gradient.bmp"); }
void BM_FfmpegCommandDetailed(benchmark::State& state) { FfmpegEncode(state, "detailed.bmp"); }
BENCHMARK(BM_FfmpegCommandGradient)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FfmpegCommandDetailed)->Unit(benchmark::kMillisecond);

}  // namespace
