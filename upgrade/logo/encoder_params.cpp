#include "upgrade/logo/encoder_params.h"

#include <cstdio>
#include <cstring>

namespace logo {
namespace {

constexpr size_t kPaddedLength = 36;

constexpr const char* kDefaultTexts[kEncoderParamCount] = {
    "MPEG-2 Test Sequence, 25 frames/sec",  // 1 sequence name
    "logo%d",                               // 2 source picture file name pattern
    "-",                                    // 3 reconstructed pictures file
    "-",                                    // 4 intra quantiser matrix file
    "-",                                    // 5 non-intra quantiser matrix file
    "-",                                    // 6 statistics file
    "1",                                    // 7 input picture file format: one .yuv file per picture
    "1",                                    // 8 number of frames
    "0",                                    // 9 number of the first frame
    "00:00:00:00",                          // 10 time code of the first frame
    "1",                                    // 11 N, frames per group of pictures
    "1",                                    // 12 M, distance between I or P frames
    "0",                                    // 13 MPEG-1 stream
    "0",                                    // 14 picture format: frame
    "720",                                  // 15 horizontal size
    "576",                                  // 16 vertical size
    "2",                                    // 17 aspect ratio information (4:3)
    "3",                                    // 18 frame rate code (25 frames per second)
    "3000000.0",                            // 19 bit rate in bit/s
    "112",                                  // 20 video buffering verifier buffer size
    "0",                                    // 21 low delay
    "0",                                    // 22 constrained parameters flag
    "4",                                    // 23 profile (Main)
    "8",                                    // 24 level (Main)
    "0",                                    // 25 progressive sequence
    "1",                                    // 26 chroma format (4:2:0)
    "1",                                    // 27 video format (PAL)
    "5",                                    // 28 colour primaries
    "5",                                    // 29 transfer characteristics
    "5",                                    // 30 matrix coefficients
    "720",                                  // 31 display horizontal size (shares text 15)
    "576",                                  // 32 display vertical size (shares text 16)
    "0",                                    // 33 intra DC precision (8 bits)
    "1",                                    // 34 top field first
    "0 0 0",                                // 35 frame prediction and frame DCT, I P B
    "0 0 0",                                // 36 concealment motion vectors, I P B
    "1 1 1",                                // 37 quantiser scale type, I P B
    "1 0 0",                                // 38 intra VLC format, I P B
    "0 0 0",                                // 39 alternate scan, I P B
    "0",                                    // 40 repeat first field
    "0",                                    // 41 progressive frame
    "0",                                    // 42 P distance between complete intra slice refresh
    "0",                                    // 43 rate control: reaction parameter
    "0",                                    // 44 average activity
    "0",                                    // 45 Xi
    "0",                                    // 46 Xp
    "0",                                    // 47 Xb
    "0",                                    // 48 d0i
    "0",                                    // 49 d0p
    "0",                                    // 50 d0b
    "2 2 11 11",                            // 51 P frames: forward f_codes, search width and height
    "1 1 3  3",                             // 52 first B frame, forward
    "1 1 7  7",                             // 53 first B frame, backward
    "1 1 7  7",                             // 54 second B frame, forward
    "1 1 3  3",                             // 55 second B frame, backward
};

}  // namespace

EncoderParams::EncoderParams() {
  for (int i = 0; i < kEncoderParamCount; ++i) {
    char* slot = slots_[i].data();
    std::snprintf(slot, kEncoderParamSlotSize, "%-*s", static_cast<int>(kPaddedLength), kDefaultTexts[i]);
    pointers_[i] = slot;
  }
  // The display size is the picture size: one text each.
  pointers_[kParamDisplayHorizontalSize - 1] = pointers_[kParamHorizontalSize - 1];
  pointers_[kParamDisplayVerticalSize - 1] = pointers_[kParamVerticalSize - 1];
}

void EncoderParams::Write(int number, const char* text) {
  std::snprintf(pointers_[number - 1], kEncoderParamSlotSize, "%s", text);
}

void EncoderParams::SetPictureSize(int width, int height) {
  char text[kEncoderParamSlotSize];
  std::snprintf(text, sizeof text, "%d", width);
  Write(kParamHorizontalSize, text);
  std::snprintf(text, sizeof text, "%d", height);
  Write(kParamVerticalSize, text);
}

void EncoderParams::SetBitRate(int bitsPerSecond) {
  char text[kEncoderParamSlotSize];
  std::snprintf(text, sizeof text, "%d.0", bitsPerSecond);
  Write(kParamBitRate, text);
}

}  // namespace logo
