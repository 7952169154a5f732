// The five transfers the receiver knows, in the order of the upgrade tool's mode list.
#pragma once

namespace rxlink {

enum class UpgradeMode { DownloadSoftware, DownloadData, UploadData, DownloadStartLogo, DownloadRadioLogo };

inline constexpr bool IsImageMode(UpgradeMode mode) {
  return mode == UpgradeMode::DownloadSoftware || mode == UpgradeMode::DownloadStartLogo ||
         mode == UpgradeMode::DownloadRadioLogo;
}

inline constexpr bool IsLogoMode(UpgradeMode mode) {
  return mode == UpgradeMode::DownloadStartLogo || mode == UpgradeMode::DownloadRadioLogo;
}

}  // namespace rxlink
