// The five operations of the upgrade tool, in the order of the mode list.
#pragma once

#include <optional>
#include <string_view>

namespace upgrade {

enum class UpgradeMode { DownloadSoftware, DownloadData, UploadData, DownloadStartLogo, DownloadRadioLogo };

inline constexpr bool IsImageMode(UpgradeMode mode) {
  return mode == UpgradeMode::DownloadSoftware || mode == UpgradeMode::DownloadStartLogo ||
         mode == UpgradeMode::DownloadRadioLogo;
}

inline constexpr bool IsLogoMode(UpgradeMode mode) {
  return mode == UpgradeMode::DownloadStartLogo || mode == UpgradeMode::DownloadRadioLogo;
}

// The text shown for the mode in the mode list.
inline constexpr std::string_view ModeListText(UpgradeMode mode) {
  switch (mode) {
    case UpgradeMode::DownloadSoftware: return "Download Software";
    case UpgradeMode::DownloadData: return "Download Data";
    case UpgradeMode::UploadData: return "Upload Data";
    case UpgradeMode::DownloadStartLogo: return "Download Start Logo";
    case UpgradeMode::DownloadRadioLogo: return "Download Radio Logo";
  }
  return {};
}

}  // namespace upgrade
