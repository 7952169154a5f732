// Switches the process to a German locale (decimal comma), generating it with localedef into a
// private folder when the system has none. Used to show that numbers ignore the user's locale.
#pragma once

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

// True when LC_ALL is now German; the caller restores "C" afterwards.
inline bool UseGermanLocale() {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8")) return true;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("veltrin-locale-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string command =
      "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0 && !std::filesystem::exists(dir / "de_DE.UTF-8")) return false;
  ::setenv("LOCPATH", dir.c_str(), 1);
  return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}
